#pragma once
// Rules of the name fields of the entry tabs: the keyword list of a category,
// completion, the keyword check and learning, the default account and the
// latest booking of a category. QtCore only.

#include "common/booking_record.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

using Stichwortliste = std::array<QString, 5001>; // slots 1 to 5000

inline constexpr int stichwortLänge = 100;
inline const QString transferPräfix = QStringLiteral("Transfer");

// The keywords an entry prefix offers: the rest of every entry that begins with
// it, walked from slot 1 up to the first empty slot. A plain prefix test, so a
// shorter category also offers the entries of a longer one beginning with it.
QStringList stichwörterMitPräfix(const Stichwortliste& liste, const QString& präfix);

// Completion of typed text over the list in list order; each later entry that
// begins with the text taken so far replaces it. The result is cut to 100.
QString stichwortVervollständigen(const QStringList& einträge, const QString& getippt);

// The message for a keyword with a forbidden first character, "" when it is fine.
QString stichwortFehler(const QString& text);

// The keyword as a booking stores it (its first 100 characters, trailing blanks
// removed): what the keyword list learns.
QString gespeichertesStichwort(const QString& text);

enum class Stichwortstand { Bekannt, Neu, ListeVoll };
// Looks the entry up in slots 1 to 5000 and puts it into the first empty slot when new.
Stichwortstand stichwortLernen(Stichwortliste& liste, const QString& eintrag);

// The account a tab offers first: the tab's last saved account when
// `letzteskonto` is 1 and it is known, else the standard account
// (`kontovorauswahl` without its first character).
QString standardkonto(const QString& tabkonto, int letzteskonto, const QString& kontovorauswahl);

// The latest booking of the category with the given type among the last
// `höchstens` records, highest record number first; the date plays no part.
// Names are compared without trailing blanks and with case. A missing file has none.
std::optional<Buchungssatz> letzteBuchungDerKategorie(const QString& pfad, const QString& kategorie, qint16 art,
                                                      int höchstens = 200);

// Sound played when the category list is left on one of a few categories, else 0.
int kategorieklang(const QString& kategorie);
