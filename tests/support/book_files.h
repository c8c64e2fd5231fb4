#pragma once
// Writes the list files and the settings file of the open test book.

#include <QStringList>

struct Buchinhalt {
    QStringList ausgaben{QStringLiteral("Lebensmittel"), QStringLiteral("Miete")};
    QStringList einnahmen{QStringLiteral("Gehalt")};
    QStringList stichwörter{QStringLiteral("LebensmittelBäcker")};
    QStringList konten{QStringLiteral("Girokonto"), QStringLiteral("Bargeld")};
    QStringList personen{QStringLiteral("Anna")};
};

// Lists as given, settings from the shared state plus the given accounts and persons.
void buchdateienSchreiben(const Buchinhalt& inhalt = Buchinhalt());

// Old settings as the old program wrote them: the account "Kasse", the currency DM; cut after
// `zeilen` lines (64 are all).
QByteArray alteEinstellungen(int zeilen = 64);
