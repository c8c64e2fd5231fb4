// The File menu's book commands: each opens the book list for its purpose.
#include "platform/window_registry.h"
#include "startup/book_list_window.h"
#include "main_window/main_window.h"

void Form1::mnuöffnen_Click() { platform::fenster<Form6>().zeigen(Form6::öffnen); }
void Form1::mnuumbenennen_Click() { platform::fenster<Form6>().zeigen(Form6::umbenennen); }
void Form1::mnulöschen_Click() { platform::fenster<Form6>().zeigen(Form6::löschen); }
