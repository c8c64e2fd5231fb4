/*
 * Turns copied clipboard text into booking records for the displayed month. Every field of every
 * line is checked, and the first bad line ends the run with an error result and no bookings. Each
 * line after the header is split at TAB and then checked for control characters. The checks go on
 * through type, date, names against the lists of GemeinsamerZustand, luxury class and amount. Each
 * line is filled into a copy of the template. Errors are Einfügeergebnis values whose non-empty
 * title makes gut() false.
 */
#include "exchange/paste_text.h"

#include "common/betrag.h"
#include "common/locale_date.h"
#include "common/ole_date.h"
#include "common/shared_procedures.h"
#include "exchange/import_text.h"

#include <QStringList>
#include <algorithm>

namespace {

const QString zweiZeilen = QStringLiteral("\r\n\r\n");

// Compares slots 1 through bis and skips slot 0. The index also stays below N, so a bis larger
// than the array never reads past it; with N 101 and bis 100 it checks 1..100.
template <size_t N>
bool enthält(const std::array<QString, N>& plätze, const QString& name, size_t bis)
{
    for (size_t i = 1; i <= bis && i < N; ++i)
        if (plätze[i] == name) return true;
    return false;
}

// An error result has no bookings; since every title passed here is non-empty, gut() turns false.
Einfügeergebnis fehler(const QString& titel, const QString& text) { return {{}, titel, text}; }

// A pasted name that its list does not hold, e.g. "die Kategorie 'x' enthält, die ..." and
// "Erfassen Sie zunächst diese Kategorie unter 'Einstellungen'/'Kategorien'."
struct FehlenderName {
    const char* titel;
    const char* feld;     // "die Kategorie"
    const char* relativ;  // "die"
    const char* erfassen; // "diese Kategorie unter 'Einstellungen'/'Kategorien'"
};

constexpr FehlenderName fehlendeKategorie{"Kategorie nicht vorhanden", "die Kategorie", "die",
                                          "diese Kategorie unter 'Einstellungen'/'Kategorien'"};
constexpr FehlenderName fehlendesKonto{"Konto nicht vorhanden", "die Kontobezeichnung", "die",
                                       "dieses Konto unter 'Einstellungen'/'Konten'"};
constexpr FehlenderName fehlendesStichwort{"Stichwort nicht vorhanden", "das Stichwort", "das",
                                           "dieses Stichwort unter 'Einstellungen'/'Stichwörter'"};
constexpr FehlenderName fehlendePerson{"Person nicht vorhanden", "den Personennamen", "der",
                                       "diesen Personennamen unter 'Einstellungen'/'Personen'"};

// Example: fehlendesKonto with "Bank" gives "... den Sie einfügen möchten, die Kontobezeichnung
// 'Bank' enthält, die in der Datenbank nicht vorhanden ist.", a blank line, then the hint to enter
// this account.
Einfügeergebnis fehlt(const FehlenderName& f, const QString& name)
{
    return fehler(QString::fromUtf8(f.titel),
                  QStringLiteral("Das Einfügen ist nicht möglich, da ein Datensatz, den Sie einfügen möchten, ")
                      + QString::fromUtf8(f.feld) + QStringLiteral(" '") + name + QStringLiteral("' enthält, ")
                      + QString::fromUtf8(f.relativ) + QStringLiteral(" in der Datenbank nicht vorhanden ist.")
                      + zweiZeilen + QStringLiteral("Erfassen Sie zunächst ") + QString::fromUtf8(f.erfassen)
                      + QLatin1Char('.'));
}

Einfügeergebnis falschesFormat()
{
    return fehler(QStringLiteral("Falsches Format"),
                  QStringLiteral("Die Daten, die Sie einfügen möchten, entsprechen nicht dem Format des "
                                 "Zelvora-Haushaltsbuches."));
}

// Control characters (NUL, ESC, …) belong to no booking text; stored raw they
// would end a text early or show as garbage.
bool hatSteuerzeichen(const QStringList& felder)
{
    for (const QString& feld : felder)
        for (const QChar c : feld)
            if ((c.unicode() < 0x20 && c != QLatin1Char('\t')) || c.unicode() == 0x7F) return true;
    return false;
}

Einfügeergebnis steuerzeichen()
{
    return fehler(QStringLiteral("Ungültige Zeichen"),
                  QStringLiteral("Das Einfügen ist nicht möglich, da ein Datensatz, den Sie einfügen möchten, "
                                 "Steuerzeichen enthält, die in einer Buchung nicht gespeichert werden können."));
}

// The amounts a booking holds: at most eight digits before the decimal separator.
constexpr qint64 höchstbetragCent = 9'999'999'999;

Einfügeergebnis ungültigerBetrag(const QString& betrag)
{
    return fehler(QStringLiteral("Ungültiger Betrag"),
                  QStringLiteral("Das Einfügen ist nicht möglich, da ein Datensatz, den Sie einfügen möchten, den "
                                 "Betrag '")
                      + betrag
                      + QStringLiteral("' enthält. Ein Betrag muss eine Zahl mit höchstens 8 Stellen vor dem Komma "
                                       "sein."));
}

// Every stored amount is positive and the type gives the sign; a minus would
// flip the booking's effect on the way back through the export and the import.
Einfügeergebnis negativerBetrag(qsizetype zeile, const QString& betrag)
{
    return fehler(QStringLiteral("Negativer Betrag"),
                  QStringLiteral("Das Einfügen ist nicht möglich, da der Datensatz in Zeile %1 den negativen Betrag "
                                 "'%2' enthält.")
                          .arg(zeile)
                          .arg(betrag)
                      + zweiZeilen
                      + QStringLiteral("Ein Betrag wird ohne Vorzeichen eingefügt; ob er ab- oder zugeht, bestimmt "
                                       "die Art der Buchung."));
}

} // namespace

Einfügeergebnis kopiertextLesen(const QString& text, const QDate& monat, const GemeinsamerZustand& l,
                                QChar dezimaltrenner, QChar tausendertrenner, const Buchungssatz& vorlage)
{
    // The header must begin with the first column name; otherwise the whole text is refused.
    if (!text.startsWith(QStringLiteral("Art"))) return falschesFormat();
    // The header ends at its line break, whatever the extra fields were called when it was copied.
    const qsizetype kopfende = text.indexOf(QStringLiteral("\r\n"));
    // A header with no line break yields a default result: an empty title, so gut() is true with
    // zero bookings.
    if (kopfende < 0) return {};
    // Every piece after the header counts as a booking line. A text ending in CR LF therefore has
    // an empty last line, which fails the field count below.
    const QStringList zeilen = text.mid(kopfende + 2).split(QStringLiteral("\r\n"));

    Einfügeergebnis e;
    for (qsizetype index = 0; index < zeilen.size(); ++index) {
        const QStringList f = zeilen[index].split(QLatin1Char('\t'));
        // Extra pieces beyond the twelfth are ignored.
        if (f.size() < 12) return falschesFormat(); // eleven fields, each followed by a TAB
        if (hatSteuerzeichen(f)) return steuerzeichen();
        // Starting from the template keeps every field the text does not set at the template's
        // value.
        Buchungssatz s = vorlage;
        const QString& art = f[0];
        // Any other type text maps to 0 and refuses the paste.
        s.art = art == QStringLiteral("Ausgabe") ? Ausgabe
            : art == QStringLiteral("Einnahme")  ? Einnahme
            : art == QStringLiteral("Transfer")  ? Transfer
                                                 : 0;
        if (s.art == 0) return falschesFormat();

        // The text's year and month are dropped and only the day is kept, capped to the target
        // month. For example, day 31 pasted into a 30-day month becomes day 30.
        const auto datum = oledate::parseLocaleDate(f[1], monat.year());
        if (!datum) return falschesFormat();
        const int tag = std::min(datum->day(), monat.daysInMonth());
        s.datum = oledate::fromQDate(QDate(monat.year(), monat.month(), tag));

        // The category is looked up in both columns of rows 1..80. The lookup uses the
        // ohneRandblanks form, while the stored value uses ohneFührendeLeerzeichen.
        const QString kategorie = importtext::ohneRandblanks(f[2]);
        bool kategorieDa = false;
        for (int spalte = 0; spalte < 2 && !kategorieDa; ++spalte)
            for (size_t i = 1; i <= 80 && !kategorieDa; ++i) kategorieDa = l.kategorien[i][size_t(spalte)] == kategorie;
        if (!kategorieDa) return fehlt(fehlendeKategorie, kategorie);
        s.kategorie = ohneFührendeLeerzeichen(f[2]);

        const QString konto = importtext::ohneRandblanks(f[3]);
        if (!enthält(l.konten, konto, 100)) return fehlt(fehlendesKonto, konto);
        s.konto1 = ohneFührendeLeerzeichen(f[3]);
        const QString ziel = importtext::ohneRandblanks(f[4]);
        // The target account may be empty; only a non-empty one must be in the account list.
        if (!ziel.isEmpty() && !enthält(l.konten, ziel, 100)) return fehlt(fehlendesKonto, ziel);
        s.konto2 = ohneFührendeLeerzeichen(f[4]);

        const QString stichwort = importtext::ohneRandblanks(f[5]);
        if (!stichwort.isEmpty()) {
            // Keywords are listed with a prefix: "Transfer" for transfers, otherwise the category.
            // For example, a keyword "Bar" under category "Essen" must appear as "EssenBar".
            const QString eintrag = (s.art == Transfer ? QStringLiteral("Transfer") : s.kategorie.text()) + stichwort;
            if (!enthält(l.stichwörter, eintrag, 5000)) return fehlt(fehlendesStichwort, stichwort);
        }
        s.stichwort = ohneFührendeLeerzeichen(f[5]);
        s.zusatzfeld1 = ohneFührendeLeerzeichen(f[6]);
        s.zusatzfeld2 = ohneFührendeLeerzeichen(f[7]);

        const QString person = importtext::ohneRandblanks(f[8]);
        if (!person.isEmpty() && !enthält(l.personen, person, 100)) return fehlt(fehlendePerson, person);
        s.person = ohneFührendeLeerzeichen(f[8]);

        const QString luxus = ohneFührendeLeerzeichen(f[9]);
        // The class name is stored as its number text; an empty field gives "0", and any other
        // text refuses the paste.
        if (luxus == QStringLiteral("Notwendigkeit")) s.luxusklasse = QStringLiteral("1");
        else if (luxus == QStringLiteral("Standard")) s.luxusklasse = QStringLiteral("2");
        else if (luxus == QStringLiteral("Luxus")) s.luxusklasse = QStringLiteral("3");
        else if (luxus.isEmpty()) s.luxusklasse = QStringLiteral("0");
        else return falschesFormat();

        // The range check uses the cent value, ±9,999,999,999 cent. It comes before the sign
        // check, so a huge negative amount is reported as invalid rather than negative.
        const auto cent = centAusBetragstext(f[10], dezimaltrenner, tausendertrenner);
        if (!cent || *cent > höchstbetragCent || *cent < -höchstbetragCent)
            return ungültigerBetrag(importtext::ohneRandblanks(f[10]));
        if (*cent < 0) return negativerBetrag(index + 2, importtext::ohneRandblanks(f[10])); // the header is line 1
        // The stored amount comes from betragwert on the raw field; centAusBetragstext serves only
        // the checks above.
        s.betrag = betragwert(f[10], dezimaltrenner, tausendertrenner);
        // Recurrence fields are cleared whatever the template held, so a pasted booking never
        // starts a recurrence.
        s.wiederkehr = 0;
        s.wiederkehrmodus = 0;
        s.letztebuchung = QString();
        e.sätze.push_back(s);
    }
    return e;
}
