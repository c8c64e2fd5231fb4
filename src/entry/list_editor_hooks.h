#pragma once
// The list editors the entry panel opens, until their windows exist.

// Category editor on the tab of the given column (0 expenses, 1 incomes), shown modally.
void kategorieneditorZeigen(int spalte);
// Account editor, shown modally.
void konteneditorZeigen();
