#pragma once
// Opening the list editors, as the entry panel, the menu and a new book do.

// Category editor on the tab of the given column (0 expenses, 1 incomes), shown modally.
void kategorieneditorZeigen(int spalte);
// Account editor, shown modally; on a book without accounts it asks for the first one at once.
void konteneditorZeigen();
// Keyword editor on the tab of the given entry tab (0 expense, 1 income, 2 transfer), shown modally.
void stichworteditorZeigen(int spalte);
// Person editor, shown modally.
void personeneditorZeigen();
