// Amount columns of bank and hand-kept files read as the import reads them: the column decision over
// the amount column, the reader, then the tab rule. A table of the forms people write, and columns
// generated from a grammar of real forms with known values.

#include "exchange/bank_amount.h"
#include "exchange/import_row.h"
#include "exchange/import_text.h"

#include <QtTest>
#include <optional>
#include <random>

namespace {

struct Gelesen {
    std::optional<Bankbetrag> betrag;
    QString text; // as the amount box gets it under German settings
    int tab = 0;
};

// The column's cells, one a line, read through the import's own path.
QList<Gelesen> spalteLesen(const QStringList& zellen)
{
    const importtext::Zeilen zeilen(zellen.join(QLatin1Char('\n')), QStringLiteral(";"));
    std::array<int, anzahlSpaltenwahlen> auswahl;
    auswahl.fill(-1);
    auswahl[zeileBetrag - 1] = 0;
    const QChar spaltentrenner =
        betragsspalteDezimaltrenner(zeilen, QStringLiteral(";"), auswahl, 0, qint32(zeilen.size()));
    QList<Gelesen> gelesen;
    for (qsizetype z = 0; z < zeilen.size(); ++z) {
        const QString zelle =
            zeileninhalt(zeilen[z], QStringLiteral(";"), auswahl, qint32(z + 1)).inhalte[zeileBetrag - 1];
        gelesen.append({bankbetragLesen(zelle, spaltentrenner),
                        bankbetragText(zelle, spaltentrenner, u',', u'.', QStringLiteral("0,00")),
                        buchungsartTab(QString(), zelle, 0)});
    }
    return gelesen;
}

// Cents as the German amount box shows them.
QString deutsch(qint64 cent)
{
    QString ganz = QString::number(cent / 100);
    for (qsizetype i = ganz.size() - 3; i > 0; i -= 3) ganz.insert(i, QLatin1Char('.'));
    return ganz + QLatin1Char(',') + QString::number(cent % 100).rightJustified(2, QLatin1Char('0'));
}

// How one generated column writes its amounts, as one export or one hand-kept table does.
struct Schreibweise {
    QChar dezimal;              // the decimal separator
    QString gruppe;             // the thousands group, empty for none
    int stellen = 2;            // decimals; -1: each cell its own, as a spreadsheet's computed amounts
    bool tausender = false;     // whole amounts below a million only: no cell shows the decimal separator
    bool strich = false;        // some whole amounts with a dash for the cents ("12,-", "85.-")
    QChar strichtrenner;        // the separator before that dash, either one: hand-kept tables mix them
    QString strichform;         // "-", "--" or the en dash
    int vorzeichen = 0;         // index into `vorzeichenformen`
    int zeichenZumMerkmal = 0;  // with a debit or credit mark: 0 no sign, 1 the sign that agrees, 2 either
    bool zeichenDanach = false; // that sign after the number
    bool wort = false;          // a word in place of the currency
    int währung = 0;            // index into `währungsformen`, or `wortformen` for a word
};

// Sign forms: the text before and after the number of a negative and of a positive amount.
struct Vorzeichenform {
    const char* minusDavor;
    const char* minusDanach;
    const char* plusDavor;
    const char* plusDanach;
};
const Vorzeichenform vorzeichenformen[] = {
    {"-", "", "", ""},           {"\u2212", "", "", ""}, {"- ", "", "", ""},          {"-", "", "+", ""},
    {"", "-", "", ""},           {"", "\u2212", "", ""}, {"", "-", "", "+"},          {"", " -", "", ""},
    {"", " S", "", " H"},        {"", " s", "", " h"},   {"", " Soll", "", " Haben"}, {"", " SOLL", "", " HABEN"},
    {"", " soll", "", " haben"}, {"", " DR", "", " CR"}, {"", " Dr", "", " Cr"},      {"", " dr", "", " cr"},
    {"(", ")", "", ""},
};
// The sign forms the reader calls no amount: single letters in small letters, which abbreviate words
// ("30 s", "12 h"), and accounting brackets, the last sign form.
constexpr int kleineBuchstaben = 9;
constexpr int klammern = int(std::size(vorzeichenformen)) - 1;

// Currency forms: before or after the number and its sign, with or without a blank. Codes in capitals
// are read, in other letter cases only the euro's, the franc's, the dollar's and the pound's.
struct Währungsform {
    const char* davor;
    const char* danach;
    bool außen; // outside the sign ("EUR -45,00", "-45,00 EUR") rather than inside ("-€12,30", "12,30 €-")
};
const Währungsform währungsformen[] = {
    {"", "", false},       {"", " EUR", true},         {"", " eur", true},  {"", " Eur", true},  {"", " \u20ac", true},
    {"", "\u20ac", false}, {"", "\u00a0\u20ac", true}, {"", " Euro", true}, {"", " EURO", true}, {"", " euro", true},
    {"", " CHF", true},    {"", " chf", true},         {"", " USD", false}, {"EUR ", "", true},  {"eur ", "", true},
    {"\u20ac ", "", true}, {"\u20ac", "", false},      {"$", "", false},    {"$", "", true},     {"\u00a3", "", false},
    {"\u00a4 ", "", true}, {"CHF ", "", true},         {"Chf ", "", true},  {"GBP ", "", false}, {"", " usd", true},
    {"Usd ", "", true},    {"gbp ", "", true},         {"", " PLN", true},  {"TRY ", "", true},
};
// Words of three letters where a currency would stand, another code in small letters or an article
// ("Top 5", "Gel 3,99"): the cell is no amount.
const Währungsform wortformen[] = {
    {"", " pln", true}, {"Try ", "", true}, {"Top ", "", true}, {"Gel ", "", true},
    {"", " Cup", true}, {"", " all", true}, {"Pen ", "", true},
};

const QChar gruppenzeichen[] = {u'.', u',', u'\'', QChar(0x2019), u' ', QChar(0x00A0), QChar(0x202F), QChar(0x2009)};

Schreibweise schreibweiseWählen(std::mt19937& zufall)
{
    // German, English, Swiss and French conventions, and the blank groups before a decimal dot.
    static const struct {
        char16_t dezimal;
        int gruppe; // index into `gruppenzeichen`, -1 for none
    } konventionen[] = {{u',', 0}, {u',', -1}, {u'.', 1}, {u'.', -1}, {u'.', 2}, {u'.', 3}, {u',', 4},
                        {u',', 5}, {u',', 6},  {u',', 7}, {u'.', 4},  {u'.', 5}, {u'.', 6}, {u'.', 7}};
    const auto& k = konventionen[zufall() % std::size(konventionen)];
    Schreibweise s;
    s.dezimal = QChar(k.dezimal);
    if (k.gruppe >= 0) s.gruppe = gruppenzeichen[k.gruppe];
    s.stellen = int(zufall() % 8) - 1;
    // Columns of whole amounts below a million, as an English or a German file of round sums writes them.
    if (s.stellen == 0 && zufall() % 2 == 0) s.tausender = true;
    s.vorzeichen = int(zufall() % std::size(vorzeichenformen));
    s.zeichenZumMerkmal = int(zufall() % 3);
    s.zeichenDanach = zufall() % 2 == 0;
    // Hand-kept tables write a dash for the cents, and their minus in front: "12,--" is twelve.
    static const QString strichformen[] = {QStringLiteral("-"), QStringLiteral("--"), QStringLiteral("\u2013")};
    s.strich =
        (s.stellen == 2 || s.stellen == 0) && zufall() % 3 == 0 && vorzeichenformen[s.vorzeichen].minusDanach[0] != '-';
    s.strichtrenner = zufall() % 2 == 0 ? s.dezimal : s.dezimal == u',' ? QChar(u'.') : QChar(u',');
    s.strichform = strichformen[zufall() % std::size(strichformen)];
    // A sign right after a dash for the cents would be read as part of it ("12,-- H").
    if (s.strich) s.zeichenDanach = false;
    s.wort = zufall() % 8 == 0;
    s.währung = int(zufall() % (s.wort ? std::size(wortformen) : std::size(währungsformen)));
    return s;
}

struct Zelle {
    QString text;
    qint64 cent = 0; // the value rounded half away from zero
    bool negativ = false;
    bool lesbar = true;       // the reader takes it as an amount
    bool mehrdeutig = false;  // a lone separator before three digits
    bool zeigt = false;       // shows the column's decimal separator by its own form
    qint64 tausenderCent = 0; // as read where the lone separator groups thousands
};

Zelle zelleSchreiben(const Schreibweise& s, std::mt19937& zufall)
{
    static const qint64 obergrenzen[] = {1, 10, 1000, 1000000, 10000000000};
    const qint64 grenze = obergrenzen[zufall() % (std::size(obergrenzen) - (s.tausender ? 1 : 0))];
    qint64 ganz = qint64(zufall() % quint64(grenze));
    if (grenze >= 1000 && ganz < grenze / 1000) ganz += grenze / 1000; // reach the class's digits
    const int stellen = s.stellen >= 0 ? s.stellen : int(zufall() % 7);
    qint64 teil = 0; // the decimals as written
    qint64 zehnHoch = 1;
    for (int i = 0; i < stellen; ++i) zehnHoch *= 10;
    if (zufall() % 4 != 0) teil = qint64(zufall() % quint64(zehnHoch));
    if (ganz == 0 && teil == 0) ganz = 1;

    Zelle z;
    z.negativ = zufall() % 2 == 0;
    const bool strich = s.strich && teil == 0 && zufall() % 3 != 0;
    if (stellen <= 2) {
        z.cent = ganz * 100 + teil * (stellen == 0 ? 100 : stellen == 1 ? 10 : 1);
    } else {
        const qint64 teiler = zehnHoch / 100;
        z.cent = ganz * 100 + teil / teiler + ((teil / (teiler / 10)) % 10 >= 5 ? 1 : 0);
    }

    QString ziffern = QString::number(ganz);
    QString zahl;
    int gruppen = 0;
    for (qsizetype i = 0; i < ziffern.size(); ++i) {
        if (i > 0 && (ziffern.size() - i) % 3 == 0 && !s.gruppe.isEmpty()) {
            zahl += s.gruppe;
            ++gruppen;
        }
        zahl += ziffern[i];
    }
    if (strich) zahl += s.strichtrenner + s.strichform;
    else if (stellen > 0) zahl += s.dezimal + QString::number(teil).rightJustified(stellen, QLatin1Char('0'));

    const bool gruppeTrennt = s.gruppe == QStringLiteral(".") || s.gruppe == QStringLiteral(",");
    const bool dreiNachkomma = !strich && stellen == 3 && ganz >= 1 && ganz <= 999;
    const bool eineGruppe = !strich && stellen == 0 && gruppeTrennt && gruppen == 1;

    const Vorzeichenform& v = vorzeichenformen[s.vorzeichen];
    const Währungsform& w = s.wort ? wortformen[s.währung] : währungsformen[s.währung];
    QString davor = QString::fromUtf8(z.negativ ? v.minusDavor : v.plusDavor);
    QString danach = QString::fromUtf8(z.negativ ? v.minusDanach : v.plusDanach);
    const QString währungDavor = QString::fromUtf8(w.davor);
    const QString währungDanach = QString::fromUtf8(w.danach);
    const bool merkmal = danach.trimmed().size() > 0 && danach.trimmed()[0].isLetter();
    // A sign beside a debit or credit mark: one that agrees is read, one against it makes no amount.
    bool zeichenGegenMerkmal = false;
    if (merkmal && s.zeichenZumMerkmal > 0) {
        zeichenGegenMerkmal = s.zeichenZumMerkmal == 2 && zufall() % 2 == 0;
        const QString zeichen = z.negativ != zeichenGegenMerkmal ? QStringLiteral("-") : QStringLiteral("+");
        if (s.zeichenDanach) danach.prepend(zeichen);
        else davor.append(zeichen);
    }
    // A cell that is no amount shows the column nothing.
    z.lesbar =
        s.vorzeichen != kleineBuchstaben && !(s.vorzeichen == klammern && z.negativ) && !s.wort && !zeichenGegenMerkmal;
    z.mehrdeutig = z.lesbar && (dreiNachkomma || eineGruppe);
    // A dash for the cents shows nothing, nor does a separator that groups.
    z.zeigt = z.lesbar && !z.mehrdeutig && !strich && (stellen > 0 || (gruppeTrennt && gruppen > 0));
    z.tausenderCent = dreiNachkomma ? (ganz * 1000 + teil) * 100 : z.cent;
    if (w.außen || merkmal) {
        davor = währungDavor + davor;
        // A debit or credit mark stands last, after the currency.
        danach = merkmal ? währungDanach + danach : danach + währungDanach;
    } else {
        davor += währungDavor;
        danach = währungDanach + danach;
    }
    z.text = davor + zahl + danach;
    return z;
}

} // namespace

class AmountColumnsTest : public QObject {
    Q_OBJECT

private slots:
    // The forms of the table are read by the column they stand in: a lone separator before three digits
    // is the decimal separator only where the column's other amounts show that separator as theirs and
    // none shows the other; everywhere else it groups thousands. A dash for the cents shows nothing. A
    // debit mark makes an expense as a minus does, and a sign against it makes no amount.
    void amountColumns_data()
    {
        QTest::addColumn<QStringList>("zellen");
        QTest::addColumn<QStringList>("beträge");
        QTest::addColumn<QList<int>>("tabs");
        QTest::newRow("a dash for the cents")
            << QStringList{"12,-", "450,-", "-12,-", "1.500,-", "12,- EUR", "75,--"}
            << QStringList{"12,00", "450,00", "12,00", "1.500,00", "12,00", "75,00"} << QList<int>{2, 2, 1, 2, 2, 2};
        QTest::newRow("a dash for the cents after a decimal dot")
            << QStringList{"12.-", "1'500.-",
                           QStringLiteral("\u2212"
                                          "8.-"),
                           "2.345,67"}
            << QStringList{"12,00", "1.500,00", "8,00", "2.345,67"} << QList<int>{2, 2, 1, 2};
        QTest::newRow("English column") << QStringList{"2,345.67", "-1,500", "-16.665", "1,000"}
                                        << QStringList{"2.345,67", "1.500,00", "16,67", "1.000,00"}
                                        << QList<int>{2, 1, 1, 2};
        QTest::newRow("English column of whole amounts")
            << QStringList{"1,500", "-999,999", "1,234,567", "12"}
            << QStringList{"1.500,00", "999.999,00", "1.234.567,00", "12,00"} << QList<int>{2, 1, 2, 2};
        QTest::newRow("German column of whole amounts")
            << QStringList{"1.500", "-999.999", "1.234.567", "12"}
            << QStringList{"1.500,00", "999.999,00", "1.234.567,00", "12,00"} << QList<int>{2, 1, 2, 2};
        QTest::newRow("three decimals after a dot")
            << QStringList{"0.125", "2 217.593", "-16.665", "100.000"}
            << QStringList{"0,13", "2.217,59", "16,67", "100,00"} << QList<int>{2, 2, 1, 2};
        QTest::newRow("three decimals after a comma")
            << QStringList{"-0,125", "2 217,593", "16,665", "1.000,000"}
            << QStringList{"0,13", "2.217,59", "16,67", "1.000,00"} << QList<int>{1, 2, 2, 2};
        QTest::newRow("apostrophe groups decide")
            << QStringList{"1'234.567", "16.665", QStringLiteral("1\u2019000.5")}
            << QStringList{"1.234,57", "16,67", "1.000,50"} << QList<int>{2, 2, 2};
        QTest::newRow("every cell a lone separator before three digits: thousands")
            << QStringList{"1,500", "-16.665", "12"} << QStringList{"1.500,00", "16.665,00", "12,00"}
            << QList<int>{2, 1, 2};
        QTest::newRow("English column of whole amounts, no cell deciding")
            << QStringList{"-1,500", "2,450", "-3,200"} << QStringList{"1.500,00", "2.450,00", "3.200,00"}
            << QList<int>{1, 2, 1};
        QTest::newRow("German column of whole amounts, no cell deciding")
            << QStringList{"-1.500", "2.450", "3.200 EUR", "12"}
            << QStringList{"1.500,00", "2.450,00", "3.200,00", "12,00"} << QList<int>{1, 2, 2, 2};
        QTest::newRow("a dash for the cents after a dot shows nothing")
            << QStringList{"12.-", "-85.-", "1.200"} << QStringList{"12,00", "85,00", "1.200,00"}
            << QList<int>{2, 1, 2};
        QTest::newRow("a dash for the cents after a comma shows nothing")
            << QStringList{"12,-", "1,200", "-450,--", QStringLiteral("7,\u2013"), "1.500,-", "2.500"}
            << QStringList{"12,00", "1.200,00", "450,00", "7,00", "1.500,00", "2.500,00"}
            << QList<int>{2, 2, 1, 2, 2, 2};
        QTest::newRow("a decimal comma shown: a lone comma is one, a lone dot groups")
            << QStringList{"3,10", "-2,500", "1.500"} << QStringList{"3,10", "2,50", "1.500,00"} << QList<int>{2, 1, 2};
        QTest::newRow("a decimal dot shown: a lone dot is one, a lone comma groups")
            << QStringList{"3.10", "-2.500", "1,500"} << QStringList{"3,10", "2,50", "1.500,00"} << QList<int>{2, 1, 2};
        QTest::newRow("a comma led by 0 or before four digits shows it")
            << QStringList{"0,5", "16,665", "1,2345", "2,500"} << QStringList{"0,50", "16,67", "1,23", "2,50"}
            << QList<int>{2, 2, 2, 2};
        QTest::newRow("both readings shown: thousands")
            << QStringList{"12.50", "3,10", "1.500", "2,500"} << QStringList{"12,50", "3,10", "1.500,00", "2.500,00"}
            << QList<int>{2, 2, 2, 2};
        QTest::newRow("a cell's own form in any column")
            << QStringList{"1'234.50", "1.234,56", "2,345.67", "-1.234.567,8", "1,234,567.5"}
            << QStringList{"1.234,50", "1.234,56", "2.345,67", "1.234.567,80", "1.234.567,50"}
            << QList<int>{2, 2, 2, 1, 2};
        QTest::newRow("debit and credit marks")
            << QStringList{"1.150,00 S", "45,00 DR",  "12,00 soll", "3,00 Dr",
                           "2.987,41 H", "100,00 cr", "3,00 Haben", "7,00 SOLL"}
            << QStringList{"1.150,00", "45,00", "12,00", "3,00", "2.987,41", "100,00", "3,00", "7,00"}
            << QList<int>{1, 1, 1, 1, 2, 2, 2, 1};
        QTest::newRow("a sign beside a mark: against it no amount")
            << QStringList{"-12,30 H", "+7,50 S", "12,30- Haben", "+5,00 dr", "-12,30 S", "+7,50 H", "4,00- Soll"}
            << QStringList{"0,00", "0,00", "0,00", "0,00", "12,30", "7,50", "4,00"} << QList<int>{1, 2, 2, 2, 1, 2, 1};
        QTest::newRow("words of three letters and small single letters beside a number")
            << QStringList{"Top 5", "Gel 3,99", "Cup 2", "All 4", "Try 2", "Pen 1", "30 s", "12 h", "5 pln"}
            << QStringList{"0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00"}
            << QList<int>{2, 2, 2, 2, 2, 2, 2, 2, 2};
        QTest::newRow("codes in capitals, marks in any case but single letters")
            << QStringList{"TRY 2", "5 PLN", "30 S", "12 H", "3,00 Gbp", "usd 4", "Chf 1", "6 cr", "7 SOLL"}
            << QStringList{"2,00", "5,00", "30,00", "12,00", "3,00", "4,00", "1,00", "6,00", "7,00"}
            << QList<int>{2, 2, 1, 2, 2, 2, 2, 2, 1};
        QTest::newRow("currency codes and the word Euro in any case")
            << QStringList{"45,00 eur", "12,50 Euro", "EURO 3,00", "-7,50 chf", "usd 5,00", "8,00 euro"}
            << QStringList{"45,00", "12,50", "3,00", "7,50", "5,00", "8,00"} << QList<int>{2, 2, 2, 1, 2, 2};
        QTest::newRow("narrow and thin blanks group thousands")
            << QStringList{QStringLiteral("-1\u202f234,56"), QStringLiteral("1\u2009234,56 \u20ac"),
                           QStringLiteral("\u2212"
                                          "12\u202f345\u202f678,9")}
            << QStringList{"1.234,56", "1.234,56", "12.345.678,90"} << QList<int>{1, 2, 1};
        QTest::newRow("no amount") << QStringList{"0532013000",     "(45,00)", "9999999999999,995",
                                                  "12345678901234", "5 Tage",  "RE 4711"}
                                   << QStringList{"0,00", "0,00", "0,00", "0,00", "0,00", "0,00"}
                                   << QList<int>{2, 2, 2, 2, 2, 2};
        QTest::newRow("the largest amount, and leading zeros before a separator")
            << QStringList{"9999999999999,994", "07,50"} << QStringList{"9.999.999.999.999,99", "7,50"}
            << QList<int>{2, 2};
    }
    void amountColumns()
    {
        QFETCH(QStringList, zellen);
        QFETCH(QStringList, beträge);
        QFETCH(QList<int>, tabs);
        QStringList texte;
        QList<int> gewählt;
        for (const Gelesen& g : spalteLesen(zellen)) {
            texte << g.text;
            gewählt << g.tab;
        }
        QCOMPARE(texte, beträge);
        QCOMPARE(gewählt, tabs);
    }

    // Columns written by a grammar of real forms, one convention a column, with known values: no cell
    // comes out as another amount or with another sign. The only cells that may differ: three decimals
    // after a lone separator in a column where no cell shows its decimal separator (read as thousands),
    // and the forms listed as no amount: accounting brackets, small single letters, a sign against its
    // mark, and words of three letters other than eur, chf, usd and gbp outside capitals.
    void generatedColumns()
    {
        std::mt19937 zufall(20261214);
        QStringList fehler;
        int mehrdeutigGelesen = 0; // lone separators before three digits read by a column that shows its separator
        int tausenderGelesen = 0;  // lone separators grouping thousands in a column that shows none
        for (int spalte = 0; spalte < 3000; ++spalte) {
            const Schreibweise s = schreibweiseWählen(zufall);
            const int anzahl = 1 + int(zufall() % 8);
            QList<Zelle> zellen;
            QStringList texte;
            for (int i = 0; i < anzahl; ++i) {
                zellen << zelleSchreiben(s, zufall);
                texte << zellen.last().text;
            }
            const bool unentscheidbar =
                std::none_of(zellen.begin(), zellen.end(), [](const Zelle& z) { return z.zeigt; });
            const QList<Gelesen> gelesen = spalteLesen(texte);
            for (int i = 0; i < anzahl; ++i) {
                const Zelle& z = zellen[i];
                const Gelesen& g = gelesen[i];
                const qint64 cent = unentscheidbar ? z.tausenderCent : z.cent;
                if (z.mehrdeutig && !unentscheidbar) ++mehrdeutigGelesen;
                if (z.mehrdeutig && unentscheidbar && z.cent == cent) ++tausenderGelesen;
                QString erwartet = !z.lesbar
                    ? QStringLiteral("kein Betrag")
                    : deutsch(cent) + (z.negativ ? QStringLiteral(" Ausgabe") : QStringLiteral(" Einnahme"));
                QString ergebnis = !g.betrag
                    ? QStringLiteral("kein Betrag")
                    : deutsch(g.betrag->cent) + (g.tab == 1 ? QStringLiteral(" Ausgabe") : QStringLiteral(" Einnahme"));
                if (g.betrag && (g.betrag->negativ != (g.tab == 1)))
                    ergebnis += QStringLiteral(" (Vorzeichen des Lesers anders)");
                if (g.betrag && g.text != (g.betrag->cent == 0 ? QStringLiteral("0,00") : deutsch(g.betrag->cent)))
                    ergebnis += QStringLiteral(" (Betragsfeld ") + g.text + QLatin1Char(')');
                if (ergebnis != erwartet && fehler.size() < 20)
                    fehler << QStringLiteral("'%1' in [%2]: %3 statt %4")
                                  .arg(z.text, texte.join(QStringLiteral(" | ")), ergebnis, erwartet);
            }
        }
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
        QVERIFY(mehrdeutigGelesen > 0);
        QVERIFY(tausenderGelesen > 0);
    }
};

QTEST_GUILESS_MAIN(AmountColumnsTest)
#include "test_amount_columns.moc"
