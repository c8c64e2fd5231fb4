#include "platform/services.h"

#include <QUrl>

#include "platform/modal_event_loop.h"
#include "platform/qt_dialogs.h"
#include "platform/qt_system_services.h"

namespace platform {

Services& services()
{
    static Services installed;
    return installed;
}

void installQtServices()
{
    static QtMessageBox messageBox;
    static QtFileDialogs fileDialogs;
    static QtShell shell;
    static QtSound sound;
    static QtHelp help;
    static QtClock clock;
    static QtLocale locale;
    static QtSpecialFolders specialFolders;
    static QtScreen screen;
    static QtProcess process;
    static ModalEventLoop modal;
    services() = Services{&messageBox, &fileDialogs, &shell, &sound, &help, &clock,
                          &locale, &specialFolders, &screen, &process, &modal};
}

bool mayOpenUrl(const QString& url, UrlOrigin origin)
{
    const QUrl target(url, QUrl::StrictMode);
    if (!target.isValid()) return false;
    const QString scheme = target.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) return !target.host().isEmpty();
    return origin == UrlOrigin::ProgramAddress && scheme == QLatin1String("mailto") && !target.path().isEmpty();
}

int MsgBox(const QString& prompt, int style, const QString& title)
{
    return services().messageBox->msgBox(prompt, style, title);
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    return services().messageBox->inputBox(prompt, title, defaultText);
}

} // namespace platform
