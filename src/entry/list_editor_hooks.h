#pragma once
// The list editors the entry panel opens, until their windows exist. Each is
// the one place to show the editor modally once it is built.

// Category editor on the tab of the given column (0 expenses, 1 incomes), shown modally.
void kategorieneditorZeigen(int spalte);
// Account editor, shown modally.
void konteneditorZeigen();
// Keyword editor on the tab of the given entry tab (0 expense, 1 income, 2 transfer), shown modally.
void stichworteditorZeigen(int spalte);
// Person editor, shown modally.
void personeneditorZeigen();
