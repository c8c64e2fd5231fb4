#pragma once
// `tips.dat`: the 200 "do not show this hint again" flags shared by all books.

#include <QString>

QString tippdateiPfad();
void tipps_speichern();
// Reads the flags at start. A missing file is created with 200 zeros; a damaged one
// gives what it holds, the rest 0, and is written anew.
void tippsLaden();
