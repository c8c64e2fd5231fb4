#include "platform/services.h"
#include "platform/window_registry.h"
#include "startup/start_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelvora-Haushaltsbuch"));
    platform::installQtServices();
    platform::fenster<Form19>();
    return 0;
}
