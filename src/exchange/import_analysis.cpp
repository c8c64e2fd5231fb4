#include "exchange/import_analysis.h"

#include "common/locale_date.h"
#include "common/runtime_error.h"
#include "exchange/bank_amount.h"
#include "exchange/import_row.h"
#include "exchange/import_text.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

// Where detection stops counting a candidate: every occurrence up to this
// position and the first one beyond it count.
constexpr qsizetype zählgrenze = 2000;

const QString tab = QStringLiteral("\t");

struct Stichwort {
    int wahl;
    int priorität;
    const char* text; // UTF-8
    bool ganzerTitel; // matches only a title equal to it
};

// German column titles of common bank and program exports, by choice and
// priority: the highest priority wins, then the rightmost title.
const Stichwort stichwörter[] = {
    {0, 1, "ART", false},
    {0, 2, "GESCHÄFTSVORFALL", false},
    {0, 3, "Geschaeftsvorfall", false},
    {0, 4, "BUCHUNGSTEXT", false},
    {0, 5, "BUCHUNGSART", false},
    {0, 6, "art", false},
    {0, 7, "geschäftsvorfall", false},
    {0, 8, "Geschäftsvorfall", false},
    {0, 9, "buchungstext", false},
    {0, 10, "Buchungstext", false},
    {0, 11, "Art", false},
    {0, 12, "buchungsart", false},
    {0, 13, "Buchungsart", false},
    {0, 13, "Textschlüssel", false},
    {0, 14, "Vorgang", false},
    {0, 15, "VORGANG", false},
    {0, 16, "Transaktion", false},

    {1, 1, "TAG", false},
    {1, 2, "DATUM", false},
    {1, 3, "BUCHDATUM", false},
    {1, 4, "BUCHUNGSTAG", false},
    {1, 5, "BUCHUNGSDATUM", false},
    {1, 6, "WERTSTELLUNG", false},
    {1, 7, "VALUTA", false},
    {1, 8, "WERTDATUM", false},
    {1, 9, "VALUTADATUM", false},
    {1, 10, "WERTSTELLUNGSTAG", false},
    {1, 11, "tag", false},
    {1, 12, "datum", false},
    {1, 13, "Datum", false},
    {1, 14, "BuchDatum", false},
    {1, 15, "Buchungstag", false},
    {1, 16, "Buchungsdatum", false},
    {1, 17, "wertstellung", false},
    {1, 18, "valuta", false},
    {1, 19, "WertDatum", false},
    {1, 20, "Valuta", false},
    {1, 21, "Valutadatum", false},
    {1, 22, "Wertstellung", false},
    {1, 23, "Wertstellungstag", false},
    {1, 24, "Belegdatum", false},
    {1, 25, "Date", false},
    {1, 26, "date", false},

    {2, 1, "KATEGORIE", false},
    {2, 2, "kategorie", false},
    {2, 3, "Kategorie", false},

    {3, 1, "KTO", false},
    {3, 2, "AUFTRAGSKONTO", false},
    {3, 3, "AGKTO", false},
    {3, 4, "KONTO", false},
    {3, 5, "KONTONUMMER", false},
    {3, 6, "kto", false},
    {3, 7, "Kto", false},
    {3, 8, "Auftragskonto", false},
    {3, 9, "AgKto", false},
    {3, 10, "konto", false},
    {3, 11, "Kontonummer", false},
    {3, 12, "Konto", false},

    {4, 1, "GEGENSTELLE", false},
    {4, 2, "GEGENKONTO", false},
    {4, 3, "KONTO2", false},
    {4, 4, "GegenStelle", false},
    {4, 5, "gegenkonto", false},
    {4, 6, "GegenKonto", false},
    {4, 7, "Gegenkonto", false},
    {4, 8, "Konto2", false},
    {4, 9, "konto2", false},

    {5, 1, "UMSATZ", false},
    {5, 2, "WERT", true},
    {5, 3, "BETRAG", false},
    {5, 4, "umsatz", false},
    {5, 5, "Umsatz", false},
    {5, 6, "Wert", true},
    {5, 7, "betrag", false},
    {5, 8, "Betrag", false},

    {6, 1, "PRIMANOTA", false},
    {6, 2, "VORGANG", false},
    {6, 3, "BUCHUNGSHINWEIS", false},
    {6, 4, "INFO", false},
    {6, 5, "VERWENDUNGSZWECK", false},
    {6, 6, "VERWENDUNGSZWECK1", false},
    {6, 7, "UNTERKAT", false},
    {6, 8, "STICHWORT", false},
    {6, 9, "Primanota", false},
    {6, 10, "Vorgang", false},
    {6, 11, "Buchungshinweis", false},
    {6, 12, "Info", false},
    {6, 13, "vwz", false},
    {6, 14, "Vwz", false},
    {6, 15, "VWZ", false},
    {6, 16, "verwendungszweck", false},
    {6, 17, "Verwendungszweck", false},
    {6, 18, "vwz1", false},
    {6, 19, "Vwz1", false},
    {6, 20, "VWZ1", false},
    {6, 21, "verwendungszweck1", false},
    {6, 22, "Verwendungszweck1", false},
    {6, 23, "Unterkat", false},
    {6, 24, "Stichwort", false},
    {6, 25, "Buchungstext", false},
    {6, 26, "Geschäftsvorfall", false},
    {6, 27, "Umsatzbeschreibung", false},

    {7, 1, "PERSON", false},
    {7, 2, "NAME", false},
    {7, 3, "EMPFÄNGER", false},
    {7, 4, "AGNAME", false},
    {7, 5, "AUFTRAGGEBER", false},
    {7, 6, "person", false},
    {7, 7, "name", false},
    {7, 8, "Empfänger", false},
    {7, 9, "AgName", false},
    {7, 10, "Auftraggeber", false},
    {7, 11, "Name", false},
    {7, 12, "Person", false},

    {8, 1, "LUXUSKLASSE", false},
    {8, 2, "Luxusklasse", false},
    {8, 3, "luxusklasse", false},
};

int vorkommenBisGrenze(const QString& text, QChar zeichen)
{
    const qsizetype grenze = std::min(zählgrenze, text.size());
    int anzahl = 0;
    for (qsizetype pos = text.indexOf(zeichen); pos >= 0; pos = text.indexOf(zeichen, pos + 1)) {
        ++anzahl;
        if (pos + 1 > grenze) break; // positions count from 1 here
    }
    return anzahl;
}

// Enough text and at least four separators: a line that may hold column titles.
bool kannÜberschriftSein(const QString& zeile, const QString& trenner)
{
    if (QString(zeile).remove(QLatin1Char('\t')).size() <= 9) return false;
    return !trenner.isEmpty() && zeile.count(trenner) > 3;
}

// The first line that may hold titles and is not followed by an empty line
// (one at the very end excepted), so a preamble ended by an empty line is
// skipped; none when no line qualifies.
std::optional<qint32> überschriftNachLeerzeilen(const importtext::Zeilen& zeilen, const QString& trenner)
{
    const qsizetype letzte = zeilen.size() - 1;
    qsizetype v = 0;
    while (v <= letzte) {
        if (zeilen.leer(v) || !kannÜberschriftSein(zeilen[v], trenner)) {
            ++v;
            continue;
        }
        qsizetype leer = -1;
        for (qsizetype w = v + 1; w <= letzte - 2; ++w) {
            if (zeilen.leer(w)) {
                leer = w;
                break;
            }
        }
        if (leer < 0) return qint32(v);
        v = leer + 1;
    }
    return std::nullopt;
}

// The year only completes dates written without one; a leap year keeps the 29th of February.
bool datumLesbar(const QString& zelle) { return oledate::parseLocaleDate(zelle, 2000).has_value(); }

// An amount or a date: what rows and balances hold and titles do not.
bool istWert(const QString& zelle) { return bankbetragLesbar(zelle) || datumLesbar(zelle); }

// A line that may hold titles and holds no amount or date.
bool titelzeile(const importtext::Zeilen& zeilen, qsizetype v, const QString& trenner)
{
    const QString zeile = zeilen[v];
    if (zeilen.leer(v) || !kannÜberschriftSein(zeile, trenner)) return false;
    const importtext::Felder zellen = importtext::felder(zeile, trenner);
    return std::none_of(zellen.werte.begin(), zellen.werte.end(), istWert);
}

// The header line: the rule of the empty lines above. Where it takes no line (the true header is
// followed by the table's end and a closing block of short lines), or a line of amounts or dates
// (a closing balance after the table), the header is the last line of titles before it that a row
// follows; without one the rule's line stays.
qint32 überschriftSuchen(const importtext::Zeilen& zeilen, const QString& trenner)
{
    const std::optional<qint32> gefunden = überschriftNachLeerzeilen(zeilen, trenner);
    if (gefunden && titelzeile(zeilen, *gefunden, trenner)) return *gefunden;
    for (qsizetype v = (gefunden ? *gefunden : zeilen.size() - 1) - 1; v >= 0; --v)
        if (!zeilen.leer(v + 1) && titelzeile(zeilen, v, trenner)) return qint32(v);
    return gefunden.value_or(0);
}

// A profile keeps column positions, not titles. It was made for another file only where the file
// plainly says so: its date or amount column holds something in some data row, but in no row a
// date or an amount as the row's transfer reads them. Empty cells say nothing (debit and credit
// columns leave one of them empty in each row), nor does a choice of no column or of the final
// empty list entry.
std::optional<Importproblem> profilPasstNicht(const Importanalyse& a)
{
    // Every amount the row's transfer reads, the zero amount included.
    const QChar spaltentrenner =
        betragsspalteDezimaltrenner(a.dateizeilen, a.trenner, a.auswahl, a.importzeile, a.buchungsanzahl);
    const auto betragÜbernehmbar = [spaltentrenner](const QString& zelle) {
        return bankbetragLesen(zelle, spaltentrenner).has_value();
    };
    struct Prüfung {
        int wahl;
        std::function<bool(const QString&)> lesbar;
        const char* fehlt;
        qint32 ersteFremdeZeile = 0; // the first line whose cell holds something else
        bool passt = false;
    };
    Prüfung prüfungen[] = {
        {zeileBuchungsdatum - 1, datumLesbar, "Kein Datum"},
        {zeileBetrag - 1, betragÜbernehmbar, "Kein Betrag"},
    };
    const qsizetype titel = a.überschriften.size();
    for (Prüfung& p : prüfungen) {
        const int position = a.auswahl[size_t(p.wahl)];
        p.passt = position < 0 || position >= titel;
    }
    const auto allePassen = [&] {
        return std::all_of(std::begin(prüfungen), std::end(prüfungen), [](const Prüfung& p) { return p.passt; });
    };
    for (qint32 z = a.importzeile; z < a.importzeile + a.buchungsanzahl && !allePassen(); ++z) {
        const Zeileninhalt zeile = zeileninhalt(a.dateizeilen[z], a.trenner, a.auswahl, z + 1);
        if (zeile.problem) continue; // the row step says what is wrong with it
        for (Prüfung& p : prüfungen) {
            const QString& zelle = zeile.inhalte[size_t(p.wahl)];
            if (p.passt || zelle.isEmpty()) continue;
            if (p.lesbar(zelle)) p.passt = true;
            else if (p.ersteFremdeZeile == 0) p.ersteFremdeZeile = z + 1;
        }
    }
    for (const Prüfung& p : prüfungen) {
        if (p.passt || p.ersteFremdeZeile == 0) continue;
        const int position = a.auswahl[size_t(p.wahl)];
        return Importproblem{13,
                             // Short: the failure box shows it in its title.
                             QStringLiteral("%1 in Spalte '%2', Zeile %3")
                                 .arg(QString::fromUtf8(p.fehlt), a.listeneinträge[position])
                                 .arg(p.ersteFremdeZeile),
                             p.ersteFremdeZeile};
    }
    return std::nullopt;
}

Importproblem problem(int nummer, const QString& text, qint32 zeile = 0) { return {nummer, text, zeile}; }

} // namespace

QString importfehlertext(int nummer, const QString& beschreibung)
{
    return (nummer >= 0 ? QStringLiteral(" ") : QString()) + QString::number(nummer) + QStringLiteral(" / ")
        + beschreibung;
}

QString Importanalyse::fehlertext() const
{
    if (probleme.isEmpty()) return {};
    return importfehlertext(probleme.first().nummer, probleme.first().text);
}

Trennererkennung trennerErkennen(const QString& text)
{
    Trennererkennung ergebnis;
    const QChar kandidaten[] = {QLatin1Char(';'), QLatin1Char('\t'), QLatin1Char(',')};
    for (int k = 1; k <= 3; ++k) ergebnis.zähler[size_t(k)] = vorkommenBisGrenze(text, kandidaten[k - 1]);
    int beste = 1;
    if (ergebnis.zähler[2] > ergebnis.zähler[1]) beste = 2;
    if (ergebnis.zähler[3] > ergebnis.zähler[size_t(beste)]) beste = 3;
    ergebnis.trenner = QString(kandidaten[beste - 1]);
    return ergebnis;
}

std::array<int, anzahlSpaltenwahlen> spaltenVorauswählen(const QStringList& titel)
{
    std::array<int, anzahlSpaltenwahlen> position;
    std::array<int, anzahlSpaltenwahlen> priorität;
    position.fill(-1);
    priorität.fill(0);
    for (const Stichwort& s : stichwörter) {
        const QString wort = QString::fromUtf8(s.text);
        for (int t = 0; t < titel.size(); ++t) {
            const bool trifft = s.ganzerTitel ? titel[t] == wort : titel[t].contains(wort);
            if (!trifft) continue;
            int& p = priorität[size_t(s.wahl)];
            int& pos = position[size_t(s.wahl)];
            if (s.priorität > p || (s.priorität == p && t > pos)) {
                p = s.priorität;
                pos = t;
            }
        }
    }
    return position;
}

bool nächsteZeileVorhanden(const importtext::Zeilen& dateizeilen, qint32 importzeile)
{
    const qsizetype nächste = qsizetype(importzeile) + 1;
    return nächste < dateizeilen.size() && !dateizeilen.leer(nächste);
}

QByteArray importdateiLesen(const QString& pfad)
{
    if (!QFileInfo(pfad).isFile()) throw Laufzeitfehler::dateiNichtGefunden(pfad);
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) throw Laufzeitfehler::zugriffsfehler(pfad, datei);
    QByteArray bytes = datei.readAll();
    if (datei.error() != QFileDevice::NoError) throw Laufzeitfehler::zugriffsfehler(pfad, datei);
    return bytes;
}

Importanalyse importdateiAnalysieren(const QByteArray& bytes, const Importeinstellungen& einstellungen)
{
    Importanalyse a;
    const QString text = importtext::dekodieren(bytes);

    a.trenner = einstellungen.trenner;
    if (a.trenner.isEmpty()) {
        const Trennererkennung erkannt = trennerErkennen(text);
        a.trenner = erkannt.trenner;
        a.trennerzähler = erkannt.zähler;
    }

    a.dateizeilen = importtext::Zeilen(text, a.trenner);
    if (a.dateizeilen.isEmpty()) {
        a.probleme << problem(62, QStringLiteral("Die Datei ist leer."));
        return a;
    }

    a.kopfzeile = einstellungen.kopfzeile;
    if (a.kopfzeile > 0) {
        // The empty piece after the final line end is no line of the file.
        const qsizetype zeilenanzahl = a.dateizeilen.size() - (a.dateizeilen.leer(a.dateizeilen.size() - 1) ? 1 : 0);
        if (a.kopfzeile > zeilenanzahl) {
            a.probleme << problem(9,
                                  QStringLiteral("Die Zeile %1 liegt hinter dem Ende der Datei (%2 %3).")
                                      .arg(a.kopfzeile)
                                      .arg(zeilenanzahl)
                                      .arg(zeilenanzahl == 1 ? QStringLiteral("Zeile") : QStringLiteral("Zeilen")));
            return a;
        }
        a.importzeile = a.kopfzeile - 1;
    } else {
        a.importzeile = überschriftSuchen(a.dateizeilen, a.trenner);
        a.kopfzeile = a.importzeile + 1;
    }

    const importtext::Felder zellen = importtext::felder(a.dateizeilen[a.importzeile], a.trenner);
    if (zellen.zuViele) {
        a.probleme << problem(9, QStringLiteral("Die Zeile %1 hat mehr als 101 Felder.").arg(a.kopfzeile), a.kopfzeile);
        return a;
    }
    a.überschriften = zellen.werte;
    const int n = int(a.überschriften.size());
    const bool mitKopfzeile = einstellungen.ohnekopfzeile == 0;

    if (mitKopfzeile) {
        a.listeneinträge = a.überschriften;
    } else {
        for (int i = 1; i <= n; ++i) a.listeneinträge << QStringLiteral("Eingabefeld ") + QString::number(i);
    }
    a.listeneinträge << QString();

    if (einstellungen.mitProfil) {
        for (int c = 0; c < anzahlSpaltenwahlen; ++c) {
            const int position = einstellungen.spaltenzuordnung[size_t(c)];
            if (position < -1 || position >= a.listeneinträge.size()) {
                a.probleme << problem(380,
                                      QStringLiteral("Das Profil wählt die Spalte %1, die Datei hat nur %2 Spalten.")
                                          .arg(qint64(position) + 1)
                                          .arg(n));
                return a;
            }
            a.auswahl[size_t(c)] = position;
        }
    } else if (!mitKopfzeile) {
        for (int c = 0; c < std::min(n, anzahlSpaltenwahlen); ++c) a.auswahl[size_t(c)] = c;
    } else {
        a.auswahl = spaltenVorauswählen(a.überschriften);
    }

    if (mitKopfzeile) {
        ++a.importzeile;
        a.importbuchung = 1;
    }

    // The data rows run from the first data line to the first empty line or the
    // file's end; a last line without a line break is a row as well.
    qint32 anzahl = 0;
    for (qsizetype z = a.importzeile; z < a.dateizeilen.size() && !a.dateizeilen.leer(z); ++z) ++anzahl;
    a.buchungsanzahl = anzahl;
    if (anzahl == 0) {
        a.probleme << problem(
            62,
            mitKopfzeile ? QStringLiteral("Unter der Überschriftenzeile %1 steht keine Buchungszeile.").arg(a.kopfzeile)
                         : QStringLiteral("Die Zeile %1 enthält keine Buchung.").arg(a.kopfzeile),
            a.importzeile + 1);
    } else if (einstellungen.mitProfil && einstellungen.gespeichertesProfil) {
        if (const auto unpassend = profilPasstNicht(a)) a.probleme << *unpassend;
    }
    return a;
}
