/*
 * Fills the shared service table with the Qt implementations. Each one is a function-local static,
 * so it is built on the first call and lives until the program ends.
 */
#include "platform/qt_services.h"

#include "platform/modal_event_loop.h"
#include "platform/qt_dialogs.h"
#include "platform/qt_system_services.h"

namespace platform {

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
    // The pointers stay valid for the whole run. A second call keeps the same objects and only
    // writes the table again.
    services() = Services{&messageBox, &fileDialogs,    &shell,  &sound,   &help, &clock,
                          &locale,     &specialFolders, &screen, &process, &modal};
}

} // namespace platform
