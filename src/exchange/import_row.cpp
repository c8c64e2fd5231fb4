/*
 * Builds what the assistant shows for one import row. zeileninhalt cuts a line with
 * importtext::felder and picks the chosen field for each input field. betragsspalteDezimaltrenner
 * runs it over the data rows to decide the amount column's decimal separator. buchungsartTab
 * chooses the entry tab from a row's type and amount cells. The position text and the grid tooltip
 * are plain text choices over their arguments.
 */
#include "exchange/import_row.h"

#include "exchange/bank_amount.h"
#include "exchange/export_field.h"
#include "exchange/import_text.h"

#include <algorithm>

const std::array<const char*, anzahlEingabefelder> eingabefeldnamen = {
    "Buchungsart", "Buchungsdatum", "Kategorie", "Konto",       "Gegenkonto",
    "Betrag",      "Stichwort",     "Person",    "Luxusklasse", "Extra-Feld",
};

Zeileninhalt zeileninhalt(const QString& zeile, const QString& trenner,
                          const std::array<int, anzahlSpaltenwahlen>& auswahl, qint32 zeilennummer)
{
    Zeileninhalt ergebnis;
    const importtext::Felder felder = importtext::felder(zeile, trenner);
    ergebnis.zeilenfelder = felder.werte;
    // With too many fields the row keeps its fields, but every contents cell stays empty.
    if (felder.zuViele) {
        ergebnis.problem =
            Importproblem{9, QStringLiteral("Die Zeile %1 hat mehr als 101 Felder.").arg(zeilennummer), zeilennummer};
        return ergebnis;
    }
    for (int i = 0; i < anzahlSpaltenwahlen; ++i) {
        const int n = auswahl[size_t(i)];
        // A choice of -1, or a position past the row's last field, leaves the cell empty, so short
        // rows need no special case.
        if (n >= 0 && n < felder.werte.size())
            // A file this program exported protects formulas; the contents are the texts it exported.
            ergebnis.inhalte[size_t(i)] =
                exportfeldregel::formelschutzEntfernen(importtext::ohneRandblanks(felder.werte[n]));
    }
    return ergebnis;
}

QChar betragsspalteDezimaltrenner(const importtext::Zeilen& dateizeilen, const QString& trenner,
                                  const std::array<int, anzahlSpaltenwahlen>& auswahl, qint32 ersteZeile, qint32 anzahl)
{
    // When no amount column is chosen the result is a null QChar.
    if (auswahl[size_t(zeileBetrag - 1)] < 0) return {};
    QStringList zellen;
    // The loop stops at the file's end even when fewer than anzahl rows remain; z + 1 is the
    // 1-based line number.
    for (qint32 z = ersteZeile; z < ersteZeile + anzahl && z < dateizeilen.size(); ++z)
        zellen << zeileninhalt(dateizeilen[z], trenner, auswahl, z + 1).inhalte[size_t(zeileBetrag - 1)];
    return spaltenDezimaltrenner(zellen);
}

QString positionstext(qint32 importbuchung, qint32 buchungsanzahl, int ohnekopfzeile)
{
    // Without a header line the data rows count from 0, with one from 1: importbuchung 0 without a
    // header and importbuchung 1 with a header both give "Buchung 1".
    const qint32 nummer = ohnekopfzeile == 1 ? importbuchung + 1 : importbuchung;
    return QStringLiteral("Buchung %1 von %2").arg(nummer).arg(buchungsanzahl);
}

namespace {

struct Typwort {
    const char* text; // UTF-8; each lacks its first letter, so both capitalisations match
    int tab;
};

// Searched in this order; the last match decides.
const Typwort umbuchungswörter[] = {
    {"inzahlung", 3},
    {"artenverfügung", 3},
    {"INZAHLUNG", 3},
    {"ARTENVERFÜGUNG", 3},
};
const Typwort textwörter[] = {
    {"ASTSCHRIFT", 1},
    {"AUERAUFTRAG", 1},
    {"BERWEISUNG", 1},
    {"APITALERTRAGSTEUER", 1},
    {"astschrift", 1},
    {"auerauftrag", 1},
    {"berweisung", 1},
    {"apitalertragsteuer", 1},
    {"utschrift", 2},
    {"berweisungsgutschrift", 2},
    {"checkeinreichung", 2},
    {"UTSCHRIFT", 2},
    {"BERWEISUNGSGUTSCHRIFT", 2},
    {"CHECKEINREICHUNG", 2},
};

bool ziffer(QChar c) { return c >= u'0' && c <= u'9'; }

// Only a type cell of digits alone is a booking code whose digits name the tab; an IBAN's,
// a transaction code's or a text's digits say nothing about it.
void ziffernUndUmbuchungen(const QString& typ, int& tab)
{
    // Digits count only when the whole cell is digits, and the highest of 1, 2 and 3 it contains
    // wins: "12" gives tab 2, and "0" leaves the tab unchanged.
    if (!typ.isEmpty() && std::all_of(typ.begin(), typ.end(), ziffer))
        for (int z = 1; z <= 3; ++z)
            if (typ.contains(QChar(u'0' + z))) tab = z;
    for (const Typwort& w : umbuchungswörter)
        if (typ.contains(QString::fromUtf8(w.text))) tab = w.tab;
}

} // namespace

int buchungsartTab(const QString& typ, const QString& betrag, int aktuellerTab)
{
    int tab = aktuellerTab;
    if (!betrag.isEmpty()) {
        // The sign decides; the type text can only make it a transfer or give a code.
        tab = bankbetragNegativ(betrag) ? 1 : 2;
        ziffernUndUmbuchungen(typ, tab);
    } else {
        // Without an amount, the tab open now stays unless a code, a transfer word or one of the
        // text words changes it.
        ziffernUndUmbuchungen(typ, tab);
        for (const Typwort& w : textwörter)
            if (typ.contains(QString::fromUtf8(w.text))) tab = w.tab;
    }
    // When nothing matched from the overview (0), the result is the expense tab 1.
    return tab == 0 ? 1 : tab;
}

QString rastertipp(double xTwips, qint32 importbuchung)
{
    QString tipp = QStringLiteral("Das sind die Überschriften der Eingabefelder im Zelvora-Haushaltsbuch.");
    // Below 1300 the first text applies, from 1300 up to 3800 the second, and above 3800 the
    // third, which carries the row number.
    if (xTwips >= 1300)
        tipp =
            QStringLiteral("Das sind die Überschriften der einzelnen Spalten der importierten Datei, die oft nicht so "
                           "heißen wie im Programm und daher ggf. zugeordnet werden müssen.");
    if (xTwips > 3800)
        tipp = QStringLiteral("Das sind die Inhalte der %1. Zeile der importierten Datei, die automatisch in das "
                              "Hauptfenster übertragen werden.")
                   .arg(importbuchung);
    return tipp;
}
