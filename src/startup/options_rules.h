#pragma once
// The rules of the options window that need no window: the currency list, the
// currency text that decides the list entry, the threshold, the caption around
// the threshold box and the refusal of another currency. QtCore only.

#include <QString>
#include <array>
#include <optional>

struct Währungseintrag {
    QString name;   // the list entry
    QString kürzel; // what choosing it puts into the currency text ("" for "Sonstige")
};

// The 13 entries of the currency list in list order.
const std::array<Währungseintrag, 13>& währungsliste();

// The list entry a currency text stands for, for the texts that decide one
// (exact, case-sensitive); nullopt for every other text.
std::optional<int> währungsindexAusText(const QString& währung);

// True when a stored threshold means "no threshold" ("0", "0,00", "0.00").
bool ausgabengrenzeAus(const QString& ausgabengrenze);

// The caption of the threshold check box: blanks leave room for the amount box above them.
QString ausgabengrenzeBeschriftung(const QString& währung);

// Selection colours of the overview grid (BGR), by `markierungsfarbe`.
const std::array<int, 8>& markierungsfarben();

// What "Speichern" does with a different currency list entry.
enum class Währungswechsel {
    Übernehmen,   // the booking file is empty (or there is no change)
    Beispielbuch, // the example book holds bookings
    Gesperrt,     // another book holds bookings
};
Währungswechsel währungswechselPrüfen(int neuerIndex, int bisherigerIndex, qint64 buchungsdateiLänge,
                                      const QString& buchname);

// A margin or font-size box's text after its change: a value above `höchstwert`
// becomes that value's text, anything else stays.
QString aufHöchstwertBegrenzt(const QString& text, int höchstwert);

// The drive part of a path as the drive list shows it: "C:" for a Windows path,
// "/" otherwise.
QString laufwerkVon(const QString& pfad);

// The booking file's length in bytes. A missing file is created empty first, as
// opening it for records does; raises error 75 when it cannot be opened.
qint64 buchungsdateiLänge(const QString& pfad);
