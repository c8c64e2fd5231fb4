// Stand-ins until the book list arrives.
#include "startup/main_window.h"

void Form1::mnuöffnen_Click() {}
void Form1::mnuumbenennen_Click() {}
void Form1::mnulöschen_Click() {}
void Form1::mnuneu_Click() {}
