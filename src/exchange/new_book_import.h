#pragma once
// The fixed-format import into a new book. The book comes into being whole or not
// at all: nothing is written before the user has answered whether the open book's
// lists are taken over, the booking file is written whole at once, and the book
// list names the book only after all its files are in place. A kill before that
// leaves files of a book the list does not name; the next import of that name moves
// its booking file aside.

#include "common/booking_record.h"
#include "startup/orphan_booking_files.h"

#include <QString>

#include <functional>
#include <vector>

// Creates the book `zielbuch` holding exactly `sätze` and makes it the open book.
// `listenÜbernehmen` asks whether the open book's lists and settings are copied.
// Returns the booking file of the same name found there and moved aside. On any
// failure every file the book got is removed again and the error is raised.
QList<VerschobeneDatei> neuesBuchImportieren(const QString& zielbuch, const std::vector<Buchungssatz>& sätze,
                                             const std::function<bool()>& listenÜbernehmen);
