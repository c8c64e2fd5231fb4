#pragma once

#include <QString>

// The missing-file dialog: two boxes titled after the file, the offer to start the
// restore program, then the immediate end of the program.
[[noreturn]] void dateifehler53(const QString& pfad, const QString& ersterText);

// The first text the book loader passes.
QString dateifehlerTextBuch();
