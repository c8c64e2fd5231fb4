#pragma once
// Booking records and booking files for tests.

#include "common/booking_record.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

// A booking with every text field assigned (blank where not given), as a save writes it.
Buchungssatz buchung(qint16 art, const QDate& tag, const QString& konto1, qint64 cent,
                     const QString& kategorie = QStringLiteral("Lebensmittel"), const QString& konto2 = QString());

// Writes the records as the whole booking file of the open book, then `schwanz`
// (bytes of a torn last record, when given).
void buchungsdateiSchreiben(const QList<Buchungssatz>& sätze, const QByteArray& schwanz = QByteArray());
