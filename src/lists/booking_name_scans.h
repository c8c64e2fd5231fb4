#pragma once
// The list editors' scans of the booking file: is a name used, and carrying a
// new name into every booking that has the old one. Names are compared with the
// record's field without trailing blanks, exactly (case counts); deleted slots
// (art 4) never count and are never changed. Only whole records are read.
// QtCore only.

#include "common/balance_rule.h"
#include "common/betrag.h"
#include "common/booking_record.h"

#include <QList>
#include <QString>
#include <optional>

namespace listenscan {

// A list's file with its new content, replaced together with the booking file (it
// lies in the same folder): a crash leaves both old or, after the next start, both
// new, so no booking ever carries a name its list lacks.
struct Listendatei {
    QString pfad;
    QByteArray inhalt;
};
using Listendateien = QList<Listendatei>;

// Expense (art 1) or income (art 2) category.
bool kategorieVerwendet(const QString& pfad, qint16 art, const QString& name);
// Each rename replaces the booking file whole, together with `listen`; a file
// without a record to change is not written. Returns the number of records changed.
qint64 kategorieUmbenennen(const QString& pfad, qint16 art, const QString& alt, const QString& neu,
                           const Listendateien& listen = {});

bool personVerwendet(const QString& pfad, const QString& name);
qint64 personUmbenennen(const QString& pfad, const QString& alt, const QString& neu,
                        const Listendateien& listen = {});

// Carries a keyword of the bookings of type `art` with category `kategorie`; for
// transfers (art 3) the category plays no part.
qint64 stichwortUmbenennen(const QString& pfad, qint16 art, const QString& kategorie, const QString& alt,
                           const QString& neu, const Listendateien& listen = {});
// A line of the keyword file that a live booking files to: its category (for a
// transfer "Transfer") followed by its keyword.
bool stichworteintragVerwendet(const QString& pfad, const QString& eintrag);
// Any live booking of any type with a keyword.
bool irgendeinStichwortVerwendet(const QString& pfad);

// How the live bookings use a list entry.
enum class Nutzung {
    Frei,              // no live booking names it
    NurAnfangsbestand, // only an account's opening-balance bookings
    Verwendet,         // some other booking (for an account as konto1 or konto2)
};
inline Nutzung nutzung(bool verwendet) { return verwendet ? Nutzung::Verwendet : Nutzung::Frei; }
Nutzung kontonutzung(const QString& pfad, const QString& konto);
// Marks every live opening-balance booking of the account deleted; returns how many.
qint64 anfangsbeständeLöschen(const QString& pfad, const QString& konto);
// The last live opening-balance booking of the account in file order.
std::optional<Buchungssatz> letzterAnfangsbestand(const QString& pfad, const QString& konto);

// Date, sign and amount of an account's opening balance.
struct Anfangsbestand {
    double datum = 0;
    bool negativ = false;
    Betrag betrag; // not negative
};
// A new opening-balance booking, every field defined.
Buchungssatz anfangsbestandSatz(const QString& konto, const Anfangsbestand& bestand);

// A changed account: every live booking naming `alt` as konto1 or konto2 names
// `neu`, and its opening-balance bookings get the given values (their other
// fields stay); an account without one gets a new opening-balance booking. The
// file is replaced whole, together with `listen`. Returns the number of
// opening-balance bookings rewritten.
qint64 kontoÄndern(const QString& pfad, const QString& alt, const QString& neu, const Anfangsbestand& bestand,
                   const Listendateien& listen = {});

} // namespace listenscan
