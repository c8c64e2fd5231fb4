// The File menu's book commands: each opens the book list for its purpose.
#include "common/shared_state.h"
#include "platform/window_registry.h"
#include "startup/book_list_window.h"
#include "main_window/main_window.h"

namespace {

void buchlisteZeigen(int buchaktion)
{
    zustand().buchaktion = buchaktion;
    platform::fenster<Form6>().Show(platform::vbModal);
}

} // namespace

void Form1::mnuöffnen_Click() { buchlisteZeigen(1); }
void Form1::mnuumbenennen_Click() { buchlisteZeigen(2); }
void Form1::mnulöschen_Click() { buchlisteZeigen(3); }
