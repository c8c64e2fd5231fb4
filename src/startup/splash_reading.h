#pragma once
// What the splash window reads before the main window loads: the open book's
// name from the book list and the leading lines of its settings file.

#include <QString>
#include <optional>

// A failed read: the error number and text, and the file being read.
struct Startlesefehler {
    int nummer = 0;
    QString pfad;
    QString beschreibung;
};

// Reads `buchname` and the settings' accounts, persons and the options up to the
// extra-field switches into the shared state: lines 1-214 of the settings file,
// or lines 1-52 of the old one when the new one is missing. Values read before
// a failure stay; the failure is returned, not raised. A listed name that could
// lead out of the data folder counts as a damaged book list (error 53).
std::optional<Startlesefehler> startdatenLesen();
