#include "startup/start_window.h"

#include "platform/fonts.h"
#include "platform/lazy_icon_style.h"
#include "platform/qt_services.h"
#include "platform/services.h"
#include "platform/window_registry.h"
#include "startup/data_folder.h"
#include "startup/splash_window.h"

#include <QApplication>

using namespace platform;

void Form19::Form_Load()
{
    if (!systemjahrBestätigt()) services().process->end(0);
    datenordnerEinrichtenOderBeenden();
    entladen(this);

    // The splash window reads the book in its load handler, then hands over by its timers.
    fenster<Form18>().übergabeBeginnen();
}

void programmEinrichten()
{
    QApplication::setApplicationName(QStringLiteral("Zelvora-Haushaltsbuch"));
    installLazyIconStyle();
    installGermanQtTranslations();
    installStandardFont();
    QApplication::setQuitOnLastWindowClosed(false);
    installQtServices();
}
