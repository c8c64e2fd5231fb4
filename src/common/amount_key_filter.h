#pragma once
// The key filter every amount box of the program shares. QtCore only.

#include <QString>

// An amount box as its key filter sees it: text, caret and the typed character code.
struct Betragstaste {
    QString text;
    int cursor = 0;
    int taste = 0; // 0 in a result: the key is swallowed
};

// Filters one key of an amount box. The separator is ',' or, with `dezimalpunkt` 1, '.'.
// The caller writes text and caret back and hands the returned key to the box.
Betragstaste kpress(Betragstaste eingabe, int dezimalpunkt);
