#pragma once
// The editors' input loop: ask for a name, show the first failing check's
// message and ask again, until the answer passes or is empty (also Cancel).
// Trailing blanks are removed from the answer before it is checked.

#include "lists/list_names.h"

#include <functional>

using Namensprüfung = std::function<std::optional<Meldung>(const QString& name)>;

// Returns the accepted name, "" when the user gave none.
QString nameErfragen(const QString& frage, const QString& titel, const QString& vorgabe, const Namensprüfung& prüfen);

// Shows a message box of the editors.
int melden(const Meldung& meldung);

// The box of the example book, which keeps its bookings' names.
Meldung beispielbuchMeldung();
bool beispielbuchGeladen();
