#pragma once
// The fixed-format import into a new book. The book comes into being whole or not
// at all: nothing is written before the user has answered whether the open book's
// lists are taken over, the booking file is written whole at once, and the book
// list names the book only after all its files are in place. A kill before that
// leaves files of a book the list does not name; an import never makes a book under
// the name of one lying there (it is taken back through the new-book command).

#include "common/booking_record.h"

#include <QString>

#include <functional>
#include <vector>

// Creates the book `zielbuch` holding exactly `sätze` and makes it the open book.
// `listenÜbernehmen` asks whether the open book's lists and settings are copied.
// A book lying there under that name is refused with an error, before anything is
// asked or written. On any failure every file the book got is removed again and the
// error is raised.
void neuesBuchImportieren(const QString& zielbuch, const std::vector<Buchungssatz>& sätze,
                          const std::function<bool()>& listenÜbernehmen);

// The refusal of the name of a book lying in the data folder, with the way back to it.
QString liegendesBuchText(const QString& name);
