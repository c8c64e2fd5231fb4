/*
 * Opens the four list editors through the window registry, two of them on a chosen tab. The menu
 * handlers reopen the category and keyword editors on the tab they showed last.
 */
#include "lists/list_editors.h"

#include "lists/account_window.h"
#include "lists/category_window.h"
#include "lists/keyword_window.h"
#include "lists/person_window.h"
#include "platform/window_registry.h"
#include "main_window/main_window.h"

using platform::fenster;

void kategorieneditorZeigen(int spalte) { fenster<Form2>().zeigen(spalte); }

// The account editor takes no tab.
void konteneditorZeigen() { fenster<Form3>().Show(platform::vbModal); }

void stichworteditorZeigen(int spalte) { fenster<Form22>().zeigen(spalte); }

void personeneditorZeigen() { fenster<Form4>().Show(platform::vbModal); }

// The menu keeps the tab the editor showed last.
void Form1::mnukategorien_Click() { kategorieneditorZeigen(fenster<Form2>().kartei.Tab()); }
void Form1::mnukonten_Click() { konteneditorZeigen(); }
void Form1::mnupersonen_Click() { personeneditorZeigen(); }
void Form1::mnustichwörter1_Click() { stichworteditorZeigen(fenster<Form22>().kartei.Tab()); }
