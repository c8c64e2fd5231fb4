// The search over the booking file (criteria, period, rows, total) and the
// delimited-text export.

#include "common/booking_file.h"
#include "common/runtime_error.h"
#include "common/windows1252.h"
#include "common/ole_date.h"
#include "exchange/booking_search.h"
#include "exchange/export_field.h"
#include "exchange/export_file.h"
#include "support/bookings.h"
#include "support/full_disk.h"
#include "support/test_environment.h"

#include <QRandomGenerator>
#include <QtTest>

#include <sys/stat.h>

using namespace suche;

namespace {

// 1 Giro expense Miete, 2 Giro income Gehalt, 3 transfer Giro -> Bar, 4 deleted, 5 transfer Spar -> Giro,
// 6 Bar expense (recurring origin, keyword "Wohnungsmiete", luxury 2), 7 opening balance of Giro in 2025,
// 8 occurrence with a link above 32767 (reads negative), 9 expense of 1926.
void beispielbuch()
{
    const QString giro = QStringLiteral("Girokonto");
    // The list order is the file order, so the row numbers 1 to 9 used by the criteria below name
    // these records in this sequence.
    buchungsdateiSchreiben({
        buchung(Ausgabe, QDate(2026, 3, 5))
            .kategorie(QStringLiteral("Miete"))
            .konto1(giro)
            .cent(50000)
            .stichwort(QStringLiteral("MIETE")),
        buchung(Einnahme, QDate(2026, 3, 1))
            .kategorie(QStringLiteral("Gehalt"))
            .konto1(giro)
            .cent(250000)
            .person(QStringLiteral("Anna")),
        buchung(Transfer, QDate(2026, 3, 10)).konto1(giro).konto2(QStringLiteral("Bargeld")).cent(10000),
        buchung(Gelöscht, QDate(2026, 3, 10)).kategorie("Lebensmittel").konto1(giro).cent(999),
        buchung(Transfer, QDate(2026, 4, 2)).konto1(QStringLiteral("Sparbuch")).konto2(giro).cent(20000),
        buchung(Ausgabe, QDate(2026, 3, 5))
            .kategorie(QStringLiteral("Miete"))
            .konto1(QStringLiteral("Bargeld"))
            .cent(1234)
            .stichwort(QStringLiteral("Wohnungsmiete"))
            .luxusklasse(QStringLiteral("2"))
            .wiederkehr(1)
            .zusatzfeld1(QStringLiteral("Notiz, mit Komma")),
        buchung(Einnahme, QDate(2025, 12, 31))
            .kategorie(QStringLiteral("Anfangsbestand"))
            .konto1(giro)
            .cent(100000)
            .stichwort(QStringLiteral("  ")),
        buchung(Ausgabe, QDate(2026, 4, 5))
            .kategorie(QStringLiteral("Miete"))
            .konto1(giro)
            .cent(50000)
            .wiederkehr(qint16(-30000)),
        buchung(Ausgabe, QDate(1926, 3, 5)).kategorie(QStringLiteral("Lebensmittel")).konto1(giro).cent(100),
    });
}

// Fills only what every search needs: the book's path, the caption that picks the criterion, the
// names shown for the two extra fields and the currency. Each test then sets the selection, list
// index, amount or period itself. The name given here for extra field 1 is why the caption
// "Kommentar" searches that field.
Anfrage anfrage(const QString& überschrift)
{
    Anfrage a;
    a.pfad = buchungsdatei::pfad();
    a.überschrift = überschrift;
    a.zusatzname1 = QStringLiteral("Kommentar");
    a.zusatzname2 = QStringLiteral("Empfänger");
    a.währung = QStringLiteral("EUR");
    return a;
}

// Collects column 1 of every result row, in row order; the tests compare it with the record
// numbers listed above beispielbuch.
QStringList nummern(const Ergebnis& e)
{
    QStringList n;
    for (size_t i = 0; i < e.zeilen.size(); ++i) n << e.zeilen.zelle(i, 1);
    return n;
}


// The export line by line as the field rule and the calendar give it, field by field
// through the public one-field writer: the built export must equal it byte for byte.
QByteArray exportNachRegel(const QByteArray& trenner, char dezimal)
{
    QByteArray text;
    // The extra-field titles match the names the tests pass to the export, with ä written as the
    // single Windows-1252 byte 0xE4.
    const QByteArray titel[] = {"Art",   "Datum",     "Kategorie",   "Konto1",           "Konto2", "Stichwort",
                                "Zus1", "Zus\xe4tz2", "Person", "Luxusklasse", "Betrag"};
    for (const QByteArray& t : titel) text += exportfeld(t, trenner) + trenner;
    // Removes the separator after the last title; with the empty separator the size is 0 and
    // nothing is cut.
    text.chop(trenner.size());
    text += "\r\n";
    buchungsdatei::durchlaufen(buchungsdatei::pfad(), [&](qint64, Satzansicht s) {
        // Only kinds from Ausgabe to Transfer become rows (1 and 3 in the expected texts); deleted
        // records and kinds 0 and 5 are skipped.
        if (s.art() < Ausgabe || s.art() > Transfer) return true;
        const qint64 cent = s.betrag().gerundeteCent();
        // The sign is written separately from the magnitude, because integer division of a
        // negative amount splits it wrongly: -5 cents would give 0 and -5. With the magnitude, 5 /
        // 100 = 0 and 5 % 100 = 5 give "-0,05".
        const qint64 betrag = cent < 0 ? -cent : cent;
        // The two extra fields are read raw and cut of trailing blanks here; the other fields are
        // used as the record view's accessors return them.
        const QByteArrayView felder[] = {s.kategorie(), s.konto1(), s.konto2(), s.stichwort(),
                                         ohneNachgestellteBlanks(s.feld(Satzfeld::zusatzfeld1)),
                                         ohneNachgestellteBlanks(s.feld(Satzfeld::zusatzfeld2)), s.person(),
                                         s.luxusklasse()};
        // The kind is written as its number and the date as dd.MM.yyyy after conversion from the
        // stored OLE day value.
        text += QByteArray::number(s.art()) + trenner + oledate::toQDate(s.datum()).toString("dd.MM.yyyy").toLatin1();
        for (QByteArrayView feld : felder) text += trenner + exportfeld(feld, trenner);
        // The amount is always quoted, with any minus sign inside the quotes and two cent digits.
        // For example, 1250 cents with ',' becomes "12,50" in quotes.
        text += trenner + QByteArray(cent < 0 ? "\"-" : "\"") + QByteArray::number(betrag / 100) + dezimal
            + QByteArray::number(betrag % 100).rightJustified(2, '0') + "\"\r\n";
        return true;
    });
    return text;
}

// Texts with every byte the field rule looks at: quotes, separators, line breaks,
// leading and trailing blanks, formula characters, high Windows-1252 characters.
QString seltsamerText(QRandomGenerator& zufall)
{
    static const char* const teile[] = {"\"", ";", ",", "\t", "|", "\r", "\n", "\r\n", " ", "=", "+", "-", "@", "'",
                                        "a", "Miete", "\x80", "\x81", "\x9f", "\xa0", "\xe4", "\xff", "\xdf"};
    QByteArray bytes;
    // bounded(6) yields 0 to 5 pieces, so empty texts occur too.
    const int länge = int(zufall.bounded(6));
    for (int i = 0; i < länge; ++i) bytes += teile[zufall.bounded(int(std::size(teile)))];
    // The chosen bytes are read as Windows-1252 to give the text the record builder takes.
    return cp1252::decode(bytes);
}

// Texts that take every way through the export's one-pass field writer, for a field of `breite` bytes.
QList<QByteArray> felderFürJedenWeg(int breite)
{
    // Fixed cases: empty, plain, separators of each form, line breaks, blanks at the start, each
    // formula character, apostrophe combinations, high bytes and embedded NUL bytes.
    QList<QByteArray> felder = {"", "a", "Miete", "\"", "a\"b", "a;b", "a,b", "a\tb", "a|b", "a|;b", "|;", "a\rb",
                                "a\nb", "a b", " a", "  ", "=1+2", "+49", "-5", "@Anna", "'=A1", "''+x", "'s",
                                "'", "a=b", "a-", "\xe4\xdf\xff", QByteArray("a\0b", 3), QByteArray(1, '\0')};
    for (int b = 0; b < 256; ++b) {
        const char c = char(b);
        // Each of the 256 byte values appears alone, between two letters and at the start of a
        // field.
        felder << QByteArray(1, c) << "x" + QByteArray(1, c) + "y" << QByteArray(1, c) + "x";
        // At the end of a block and of the field, where the blank cut and the block mask meet.
        for (int stelle : {14, 15, 16, 17, breite - 1})
            if (stelle < breite) felder << QByteArray(stelle, 'k') + c;
    }
    // Fields filled to the full width with one byte, and the same after a leading "a", test the
    // longest output of each kind.
    for (const char* füllung : {"x", " ", "\"", ";", "=", "\r"})
        felder << QByteArray(breite, *füllung) << "a" + QByteArray(breite - 1, *füllung);
    return felder;
}

} // namespace

// QtTest calls init before and cleanup after every test function and every data row. As a result,
// each test starts from a fresh TestBook and the nine-record sample book, and tests that need
// other records overwrite that book.
class SearchAndExportTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBook> buch;

private slots:
    void init()
    {
        // The TestBook is created before beispielbuch writes the book and is released in cleanup.
        buch = std::make_unique<TestBook>();
        beispielbuch();
    }
    void cleanup() { buch.reset(); }

    void criteria_data()
    {
        QTest::addColumn<QString>("überschrift");
        QTest::addColumn<int>("listenindex");
        // The same text is used as both the selection and the search text, since the caption
        // decides which of the two a criterion reads.
        QTest::addColumn<QString>("text"); // Combo2 or Text2
        QTest::addColumn<QStringList>("treffer");
        QTest::addColumn<qint64>("summeCent"); // account totals: accountTotalAndColours
        const QString konto = QStringLiteral("Konto");
        // By date, one day in file order.
        QTest::newRow("account, transfers in and out")
            << konto << 0 << "Girokonto" << QStringList{"9", "7", "2", "1", "3", "5", "8"} << qint64(0);
        // Leading blanks in the selection still find record 6 (-12,34) and the transfer 3 into
        // Bargeld (+100,00).
        QTest::newRow("account with leading blanks")
            << konto << 0 << " Bargeld" << QStringList{"6", "3"} << qint64(-1234 + 10000);
        // Account names are matched with case.
        QTest::newRow("account in other case") << konto << 0 << "girokonto" << QStringList{} << qint64(0);
        // Records 1 and 6 share a date and keep file order; the total is the three expenses.
        QTest::newRow("category") << "Kategorie" << 0 << "Miete" << QStringList{"1", "6", "8"}
                                  << qint64(-50000 - 1234 - 50000);
        // A lower-case part finds "MIETE" and "Wohnungsmiete"; record 7's blank keyword does not
        // match.
        QTest::newRow("keyword contains, lower case")
            << "Stichwort" << 0 << "miete" << QStringList{"1", "6"} << qint64(-51234);
        // Record 7's keyword of two blanks counts as empty, so only records 1 and 6 are found.
        QTest::newRow("empty keyword finds non-blank fields")
            << "Stichwort" << 0 << "" << QStringList{"1", "6"} << qint64(-51234);
        // "KOMMA" finds "Notiz, mit Komma" in extra field 1 regardless of case.
        QTest::newRow("extra field 1 by its name") << "Kommentar" << 0 << "KOMMA" << QStringList{"6"} << qint64(-1234);
        QTest::newRow("person") << "Person" << 0 << "Anna" << QStringList{"2"} << qint64(250000);
        QTest::newRow("type transfer: no total") << "Buchungsart" << 2 << "" << QStringList{"3", "5"} << qint64(0);
        // Income includes the opening balance: 100000 + 250000 = 350000 cents, with record 7 first
        // by date.
        QTest::newRow("type income") << "Buchungsart" << 1 << "" << QStringList{"7", "2"} << qint64(350000);
        QTest::newRow("recurring origins") << "Buchungsart" << 3 << "" << QStringList{"6"} << qint64(-1234);
        // Record 8's link, written as -30000, still counts as recurring, so list index 4 finds it
        // together with origin 6.
        QTest::newRow("recurring all, links above 32767")
            << "Buchungsart" << 4 << "" << QStringList{"6", "8"} << qint64(-51234);
        // List index 1 finds the record whose class is "2".
        QTest::newRow("luxury class Standard") << "Luxusklasse" << 1 << "" << QStringList{"6"} << qint64(-1234);
        QTest::newRow("unknown caption") << "Irgendwas" << 0 << "" << QStringList{} << qint64(0);
    }
    void criteria()
    {
        QFETCH(QString, überschrift);
        QFETCH(int, listenindex);
        QFETCH(QString, text);
        QFETCH(QStringList, treffer);
        QFETCH(qint64, summeCent);
        Anfrage a = anfrage(überschrift);
        a.listenindex = listenindex;
        a.auswahl = text;
        a.suchtext = text;
        const Ergebnis e = suchen(a);
        QCOMPARE(nummern(e), treffer);
        // Account rows are excluded here because the account total follows the balance rule that
        // accountTotalAndColours checks.
        if (überschrift != QStringLiteral("Konto")) QCOMPARE(e.summe, Betrag::ausCent(summeCent));
    }

    void accountTotalAndColours()
    {
        Anfrage a = anfrage(QStringLiteral("Konto"));
        a.auswahl = QStringLiteral("Girokonto");
        const Ergebnis e = suchen(a);
        // 1926: -1,00; opening +1000; income +2500; two expenses -500 each; out -100; in +200.
        QCOMPARE(e.summe, Betrag::ausCent(-100 + 100000 + 250000 - 50000 - 10000 + 20000 - 50000));
        QStringList farben;
        // The colours follow the rows 9, 7, 2, 1, 3, 5, 8: expenses and the outgoing transfer 3
        // are red, income and the incoming transfer 5 are green.
        for (const auto& z : e.zeilen) farben << QString::number(z.betragsfarbe);
        const QString rot = QString::number(übersicht::rot), grün = QString::number(übersicht::grün);
        QCOMPARE(farben, (QStringList{rot, grün, grün, rot, rot, grün, rot}));
        // Row 4 counting from 0 is record 3, the transfer of 10 March.
        const auto transfer = e.zeilen.zellen(4);
        QCOMPARE(transfer[0], QStringLiteral("10.03.26"));
        QCOMPARE(transfer[2], QStringLiteral("Transfer"));
        // The first account is padded with blanks to 30 characters: 9 letters plus 21 blanks.
        QCOMPARE(transfer[3], QStringLiteral("Girokonto") + QString(21, QLatin1Char(' ')));
        QCOMPARE(transfer[4].trimmed(), QStringLiteral("Bargeld"));
        // The amount cell has a decimal comma and no sign; the direction is shown only by the
        // colour.
        QCOMPARE(transfer[10], QStringLiteral("100,00"));
        // Column 14 holds the day as an OLE date number, written with up to 15 significant digits.
        QCOMPARE(transfer[14], QString::number(oledate::fromQDate(QDate(2026, 3, 10)), 'g', 15));
        QCOMPARE(transfer[15], QStringLiteral("3")); // the third hit in file order
    }

    // The sum follows the balance rule: a transfer from the account to itself moves nothing,
    // and its row shows no direction.
    void transferWithinTheAccountSearchedLeavesTheSum()
    {
        const QString giro = QStringLiteral("Girokonto");
        // Replaces the sample book with a self-transfer and one income.
        buchungsdateiSchreiben({buchung(Transfer, QDate(2026, 3, 10)).konto1(giro).konto2(giro).cent(10000),
                                buchung(Einnahme, QDate(2026, 3, 1)).kategorie("Gehalt").konto1(giro).cent(250000)});
        Anfrage a = anfrage(QStringLiteral("Konto"));
        a.auswahl = giro;
        const Ergebnis e = suchen(a);
        QCOMPARE(e.summe, Betrag::ausCent(250000));
        QCOMPARE(e.zeilen.size(), size_t(2));
        // Ordered by date, the transfer of 10 March is the second row, after the income of 1
        // March.
        QCOMPARE(e.zeilen.zelle(1, 2), QStringLiteral("Transfer"));
        QCOMPARE(e.zeilen[1].betragsfarbe, übersicht::schwarz);
    }

    void amountComparisons_data()
    {
        QTest::addColumn<int>("vergleich");
        QTest::addColumn<qint64>("cent");
        QTest::addColumn<int>("anzahl");
        // List indices 0, 1 and 2 mean over, under and exactly. Over 0,00 finds all eight records
        // that are not deleted.
        QTest::newRow("Über 0,00: everything") << 0 << qint64(0) << 8;
        // The comparison is strict: records 6 (12,34) and 9 (1,00) are found, and transfer 3 at
        // exactly 100,00 is not.
        QTest::newRow("Unter 100,00") << 1 << qint64(10000) << 2;
        // Records 1 and 8 are exactly 500,00.
        QTest::newRow("Genau 500,00") << 2 << qint64(50000) << 2;
        QTest::newRow("Genau 500,01") << 2 << qint64(50001) << 0;
    }
    void amountComparisons()
    {
        QFETCH(int, vergleich);
        QFETCH(qint64, cent);
        QFETCH(int, anzahl);
        // The amount criterion's caption is derived from the currency, so it must be built with
        // the same currency as the request.
        Anfrage a = anfrage(betragsüberschrift(QStringLiteral("EUR")));
        a.betragsvergleich = vergleich;
        a.betrag = Betrag::ausCent(cent);
        QCOMPARE(int(suchen(a).zeilen.size()), anzahl);
    }

    void periodComparesWholeYearsAndMonths()
    {
        Anfrage a = anfrage(QStringLiteral("Kategorie"));
        a.auswahl = QStringLiteral("Miete");
        a.zeitraum = true;
        a.jahr = 2026;
        // Year 2026 keeps all three Miete records; month 4 then leaves only record 8 of 5 April.
        QCOMPARE(nummern(suchen(a)), (QStringList{"1", "6", "8"}));
        a.monat = 4;
        QCOMPARE(nummern(suchen(a)), QStringList{"8"});
        a = anfrage(QStringLiteral("Kategorie"));
        a.auswahl = QStringLiteral("Lebensmittel");
        a.zeitraum = true;
        a.jahr = 2026; // 1926 ends in the same two digits
        // Record 9 of 1926 is not found for 2026. The other Lebensmittel record of 2026 is
        // deleted, so the result is empty.
        QVERIFY(suchen(a).zeilen.empty());
        // Without a period the text names the whole period. With "Gesamtes Jahr" it repeats the
        // year caption. With a month it joins the month with the year taken from the caption.
        QCOMPARE(zeitraumtext(false, QStringLiteral("Jahr 2026"), QStringLiteral("März")),
                 QStringLiteral(" (gesamter Zeitraum)"));
        QCOMPARE(zeitraumtext(true, QStringLiteral("Jahr 2026"), QStringLiteral("Gesamtes Jahr")),
                 QStringLiteral(" (Jahr 2026)"));
        QCOMPARE(zeitraumtext(true, QStringLiteral("Jahr 2026"), QStringLiteral("März")),
                 QStringLiteral(" (März 2026)"));
    }

    void tornTailIsNotRead()
    {
        // One valid record is followed by 300 bytes of value 1 that form no whole record.
        buchungsdateiSchreiben({buchung(Ausgabe, QDate(2026, 1, 1))
                                    .kategorie("Lebensmittel")
                                    .konto1(QStringLiteral("Girokonto"))
                                    .cent(100)},
                               QByteArray(300, '\1'));
        Anfrage a = anfrage(QStringLiteral("Buchungsart"));
        // With the default list index the search returns the one written record and nothing from
        // the trailing bytes.
        QCOMPARE(nummern(suchen(a)), QStringList{"1"});
    }

    void exportIsByteExact()
    {
        // The deleted record in the middle must leave no line, and the transfer checks a large
        // amount: 123456789 cents becomes "1234567,89".
        buchungsdateiSchreiben({
            buchung(Ausgabe, QDate(2026, 3, 5))
                .kategorie(QStringLiteral("Miete"))
                .konto1(QStringLiteral("Girokonto"))
                .cent(1250)
                .stichwort(QStringLiteral("  Bäcker"))
                .luxusklasse(QStringLiteral("2"))
                .zusatzfeld1(QStringLiteral("a;b"))
                .zusatzfeld2(QStringLiteral("sagt \"hallo\"")),
            buchung(Gelöscht, QDate(2026, 3, 6)).kategorie("Lebensmittel").konto1(QStringLiteral("Girokonto")).cent(1),
            buchung(Transfer, QDate(2026, 12, 31))
                .konto1(QStringLiteral("Girokonto"))
                .konto2(QStringLiteral("Sparbuch"))
                .cent(123456789),
        });
        // Separator 3 is the semicolon, as the expected text shows.
        const QByteArray text = exportText(buchungsdatei::pfad(), exporttrenner(3), QStringLiteral("Kommentar"),
                                           QStringLiteral("Empfänger"), QLatin1Char(','));
        QCOMPARE(text,
                 QByteArray("Art;Datum;Kategorie;Konto1;Konto2;Stichwort;Kommentar;Empf\xe4nger;Person;"
                            "Luxusklasse;Betrag\r\n"
                            "1;05.03.2026;Miete;Girokonto;;  B\xe4"
                            "cker;\"a;b\";sagt \"hallo\";;2;"
                            "\"12,50\"\r\n"
                            "3;31.12.2026;;Girokonto;Sparbuch;;;;;;\"1234567,89\"\r\n"));
    }

    // A text a spreadsheet would evaluate is written with an apostrophe in front;
    // one that only looks so after removing it gets one more, so reading back is exact.
    void exportProtectsFormulas_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("feld");
        QTest::newRow("equals") << "=1+2" << QByteArray("'=1+2");
        QTest::newRow("plus") << "+49 170 1234" << QByteArray("'+49 170 1234");
        QTest::newRow("minus") << "-5 % Rabatt" << QByteArray("'-5 % Rabatt");
        QTest::newRow("at") << "@Anna" << QByteArray("'@Anna");
        QTest::newRow("already protected") << "'=A1" << QByteArray("''=A1");
        QTest::newRow("apostrophe alone") << "'s L\u00e4dchen"
                                          << QByteArray("'s L\xe4"
                                                        "dchen");
        // Spreadsheets skip a leading Tab or carriage return before they look for a formula.
        QTest::newRow("tab before a formula") << "\t=1+2" << QByteArray("'\t=1+2");
        // A carriage return is a line break, so the field is quoted and the apostrophe goes inside
        // the quotes.
        QTest::newRow("carriage return before a formula") << "\r@Anna" << QByteArray("\"'\r@Anna\"");
        QTest::newRow("apostrophe and tab before a formula") << "'\t-1" << QByteArray("''\t-1");
        QTest::newRow("tab without a formula") << "\tTab" << QByteArray("\tTab");
        // A NUL ends a text for many readers.
        QTest::newRow("NUL as a blank") << QString::fromLatin1("Br\0t", 4) << QByteArray("Br t");
        QTest::newRow("formula character inside") << "a=b" << QByteArray("a=b");
        // The separator forces quotes around the text that already has its apostrophe.
        QTest::newRow("with the separator") << "=a;b" << QByteArray("\"'=a;b\"");
        // A leading blank comes before the formula character, and such a field gets no apostrophe.
        QTest::newRow("leading blank") << " =x" << QByteArray(" =x");
    }
    void exportProtectsFormulas()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, feld);
        buchungsdateiSchreiben({buchung(Ausgabe, QDate(2026, 3, 5))
                                    .kategorie(QStringLiteral("Miete"))
                                    .konto1(QStringLiteral("Girokonto"))
                                    .stichwort(text)
                                    .cent(1250)});
        // The name of extra field 1 starts with '=' so the header line is checked for the same
        // protection.
        const QByteArray export_ = exportText(buchungsdatei::pfad(), exporttrenner(3), QStringLiteral("=Summe"),
                                              QStringLiteral("Empfänger"), QLatin1Char(','));
        // Splitting at '\n' leaves the '\r' of each CRLF at the end of the line.
        QCOMPARE(export_.split('\n')[1], "1;05.03.2026;Miete;Girokonto;;" + feld + ";;;;;\"12,50\"\r");
        QVERIFY(export_.startsWith("Art;Datum;Kategorie;Konto1;Konto2;Stichwort;'=Summe;"));
        // The field rule alone gives the same bytes as the whole export.
        QCOMPARE(exportfeld(text.toLatin1(), ";"), feld);
    }

    // A generated book with records of every kind, odd dates (a time of day, the
    // calendar's ends, a damaged value) and odd texts in every field, under each separator.
    void exportEqualsTheFieldRuleOnAGeneratedBook_data()
    {
        QTest::addColumn<QByteArray>("trenner");
        QTest::addColumn<QChar>("dezimal");
        QTest::newRow("semicolon") << QByteArray(";") << QChar(u',');
        QTest::newRow("comma") << QByteArray(",") << QChar(u'.');
        QTest::newRow("tab") << QByteArray("\t") << QChar(u',');
        // The empty separator writes the fields directly one after another.
        QTest::newRow("none") << QByteArray() << QChar(u',');
        QTest::newRow("two bytes") << QByteArray("|;") << QChar(u',');
    }
    void exportEqualsTheFieldRuleOnAGeneratedBook()
    {
        QFETCH(QByteArray, trenner);
        QFETCH(QChar, dezimal);
        // A fixed seed makes the generated book the same on every run.
        QRandomGenerator zufall(40);
        const double tage[] = {46086, 46086, 46086.75, 46087, -657434, 2958465, 1e308, -1, 0, 46086};
        QList<Buchungssatz> sätze;
        for (int i = 0; i < 3000; ++i) {
            const qint16 art = qint16(zufall.bounded(6)); // 0 and 5 are no live bookings
            // Every seventh record takes one of the odd days above; the others rise by one day
            // every three records from 40000.
            const double tag = i % 7 == 0 ? tage[zufall.bounded(int(std::size(tage)))] : 40000 + i / 3;
            // Cents range from -1000000 to 1000000, and every eleventh record is multiplied by
            // 100000 to reach eleven-digit amounts.
            const qint64 cent = qint64(zufall.bounded(2000001)) - 1000000;
            sätze << buchung(art, tag)
                         .kategorie(seltsamerText(zufall))
                         .konto1(seltsamerText(zufall))
                         .konto2(seltsamerText(zufall))
                         .stichwort(seltsamerText(zufall))
                         .zusatzfeld1(seltsamerText(zufall))
                         .zusatzfeld2(seltsamerText(zufall))
                         .person(seltsamerText(zufall))
                         .luxusklasse(seltsamerText(zufall).left(1))
                         .cent(i % 11 == 0 ? cent * 100000 : cent);
        }
        buchungsdateiSchreiben(sätze);
        const QByteArray export_ =
            exportText(buchungsdatei::pfad(), trenner, QStringLiteral("Zus1"), QStringLiteral("Zusätz2"), dezimal);
        const QByteArray regel = exportNachRegel(trenner, char(dezimal.unicode()));
        // Comparing line counts first reports a missing or extra row before the byte comparison.
        QCOMPARE(export_.count("\r\n"), regel.count("\r\n"));
        QCOMPARE(export_, regel);
    }

    // The export's one-pass writer of a record's field must write what the field rule writes for the
    // text without its trailing blanks, whatever follows the field in the record.
    void fieldWriterOfTheExportEqualsTheFieldRule_data()
    {
        QTest::addColumn<QByteArray>("trenner");
        QTest::newRow("semicolon") << QByteArray(";");
        QTest::newRow("comma") << QByteArray(",");
        QTest::newRow("tab") << QByteArray("\t");
        QTest::newRow("none") << QByteArray();
        QTest::newRow("two bytes") << QByteArray("|;");
        // A blank and a quote as separators meet the writer's own rules for blanks and quotes.
        QTest::newRow("blank") << QByteArray(" ");
        QTest::newRow("quote") << QByteArray("\"");
    }
    void fieldWriterOfTheExportEqualsTheFieldRule()
    {
        QFETCH(QByteArray, trenner);
        // One writer is built for the separator and used for all three widths.
        const exportfeldregel::Satzfeldschreiber schreiber(trenner);
        // The width is a template argument, so each width uses its own instance of schreiben.
        auto prüfen = [&]<int breite>() {
            using exportfeldregel::Satzfeldschreiber;
            for (const QByteArray& text : felderFürJedenWeg(breite)) {
                for (const char* danach : {" ", "\";\r\n|x=' ", "x"}) {
                    // The text is padded or cut to exactly the field width, as it lies inside a
                    // record.
                    QByteArray satz = text.leftJustified(breite, ' ', true);
                    while (satz.size() < Satzfeldschreiber::blockbreite(breite) + 16) satz += danach;
                    // The target is pre-filled with '#' and sized for the block width plus the
                    // longest field output; only the bytes up to the returned end are compared.
                    QByteArray ziel(Satzfeldschreiber::blockbreite(breite) + exportfeldregel::höchstlänge(breite),
                                    '#');
                    const char* ende = schreiber.schreiben<breite>(ziel.data(), satz.constData());
                    // The expectation is the field rule applied to the field's bytes without
                    // trailing blanks.
                    const QByteArray erwartet = exportfeld(ohneNachgestellteBlanks(satz.first(breite)), trenner);
                    if (ziel.first(ende - ziel.constData()) != erwartet)
                        QFAIL(qPrintable(QStringLiteral("width %1, field %2: %3 instead of %4")
                                             .arg(breite)
                                             .arg(QString::fromLatin1(satz.first(breite).toHex(' ')),
                                                  QString::fromLatin1(ziel.first(ende - ziel.constData()).toHex(' ')),
                                                  QString::fromLatin1(erwartet.toHex(' ')))));
                }
            }
        };
        // Width 13 is below the positions 14 to 17 of felderFürJedenWeg, so only its own last
        // position is tested there.
        prüfen.operator()<13>();
        prüfen.operator()<30>();
        prüfen.operator()<100>();
    }

    // A book large enough to be built in parts side by side: the text and the written file equal the
    // field rule, and a disk running full after some parts leaves the old file as it was.
    void exportOfALargeBookInPartsEqualsTheFieldRule()
    {
        // A different fixed seed from the generated-book test.
        QRandomGenerator zufall(41);
        QList<Buchungssatz> sätze;
        // The first records are no live bookings (0 and 5): a part without lines must not end the file.
        for (int i = 0; i < 40000; ++i)
            sätze << buchung(qint16(i < 12000 ? 5 * (i % 2) : 1 + i % 3), 40000 + i / 7)
                         .kategorie(seltsamerText(zufall))
                         .konto1(QStringLiteral("Girokonto"))
                         .stichwort(seltsamerText(zufall))
                         .zusatzfeld1(seltsamerText(zufall))
                         .cent(i * 7 - 5000);
        buchungsdateiSchreiben(sätze);
        auto exportieren = [](const QString& ziel) {
            exportSchreiben(ziel, buchungsdatei::pfad(), exporttrenner(3), QStringLiteral("Zus1"),
                            QStringLiteral("Zusätz2"), QLatin1Char(','));
        };
        const QByteArray erwartet = exportNachRegel(exporttrenner(3), ',');
        // The text built in memory and the written file must both match the rule.
        QCOMPARE(exportText(buchungsdatei::pfad(), exporttrenner(3), QStringLiteral("Zus1"), QStringLiteral("Zusätz2"),
                            QLatin1Char(',')),
                 erwartet);
        // The export must exceed 512 KiB, the size given to the full disk below, and the book must
        // exceed 16 MiB.
        QVERIFY(erwartet.size() > 512 * 1024 && QFileInfo(buchungsdatei::pfad()).size() > 16 << 20);
        // An old file with "alt" first shows that a successful export replaces it completely.
        QVERIFY(buch->ordner.write(QStringLiteral("export.csv"), "alt"));
        exportieren(buch->ordner.filePath(QStringLiteral("export.csv")));
        QCOMPARE(buch->ordner.read(QStringLiteral("export.csv")), erwartet);

        // Built with the same 512 KiB bound the export was just checked to exceed.
        VollerDatenträger platte(512 * 1024);
        // When the full disk cannot be prepared, the test is skipped and its reason is shown.
        if (!platte.bereit()) QSKIP(qPrintable(platte.grund()));
        const QString voll = platte.pfad() + QStringLiteral("/export.csv");
        QFile alt(voll);
        QVERIFY(alt.open(QIODevice::WriteOnly) && alt.write("alt") == 3);
        alt.close();
        try {
            exportieren(voll);
            QFAIL("an export larger than the disk must fail");
        } catch (const Laufzeitfehler& f) {
            QVERIFY(f.datenträgerVoll());
            // The message must name the target path.
            QVERIFY2(f.meldung().contains(voll), qPrintable(f.meldung()));
        }
        // After the failure the folder holds only the old file with its old content; no part of
        // the new export remains.
        QCOMPARE(ordnerinhalt(platte.pfad()), (QMap<QString, QByteArray>{{QStringLiteral("export.csv"), "alt"}}));
    }

    // A book that is no regular file is refused with error 75 before anything is read: a pipe
    // would block, a folder has no records.
    void exportRefusesABookThatIsNoRegularFile()
    {
        QFile::remove(buchungsdatei::pfad());
        // A named pipe at the book's path, which the export must refuse.
        QCOMPARE(::mkfifo(QFile::encodeName(buchungsdatei::pfad()).constData(), 0600), 0);
        QVERIFY_THROWS_EXCEPTION(Laufzeitfehler, exportText(buchungsdatei::pfad(), exporttrenner(3),
                                                            QStringLiteral("K"), QStringLiteral("E"), QLatin1Char(',')));
        QFile::remove(buchungsdatei::pfad());
        // Then a folder at the same path, which must be refused too.
        QVERIFY(QDir().mkdir(buchungsdatei::pfad()));
        QVERIFY_THROWS_EXCEPTION(Laufzeitfehler, exportText(buchungsdatei::pfad(), exporttrenner(3),
                                                            QStringLiteral("K"), QStringLiteral("E"), QLatin1Char(',')));
    }

    void exportSeparators()
    {
        // Separator 1 is Tab, 2 is comma and 7 is empty; the other tests show that 3 is the
        // semicolon.
        QCOMPARE(exporttrenner(1), QByteArray("\t"));
        QCOMPARE(exporttrenner(2), QByteArray(","));
        QCOMPARE(exporttrenner(7), QByteArray());
        QCOMPARE(exportfeld("a,b", ","), QByteArray("\"a,b\""));
        QCOMPARE(exportfeld("a,b", "\t"), QByteArray("a,b"));
        // Quotes only where a reader needs them: the separator, a line break, a leading quote, and blanks or
        // Tabs at the ends of a text in the comma form, whose reader drops them.
        QCOMPARE(exportfeld("12\" Pizza", ";"), QByteArray("12\" Pizza"));
        // A leading quote forces quotes even with Tab as separator, and inner quotes are doubled.
        QCOMPARE(exportfeld("\"Zitat\" x", "\t"), QByteArray("\"\"\"Zitat\"\" x\""));
        QCOMPARE(exportfeld(" vorn", ";"), QByteArray(" vorn"));
        QCOMPARE(exportfeld(" vorn", ","), QByteArray("\" vorn\""));
        QCOMPARE(exportfeld("\tTab vorn", ","), QByteArray("\"\tTab vorn\""));
        QCOMPARE(exportfeld("Tab hinten\t", ","), QByteArray("\"Tab hinten\t\""));
        QCOMPARE(exportfeld("Tab hinten\t", ";"), QByteArray("Tab hinten\t"));
        QCOMPARE(exportfeld("Zeile\r\nzwei", ";"), QByteArray("\"Zeile\r\nzwei\""));
        buchungsdateiSchreiben({});
        // An empty book gives only the header, and with no separator the titles run together.
        QCOMPARE(exportText(buchungsdatei::pfad(), "", QStringLiteral("K"), QStringLiteral("E"), QLatin1Char(',')),
                 QByteArray("ArtDatumKategorieKonto1Konto2StichwortKEPersonLuxusklasseBetrag\r\n"));
    }
};

// Supplies main and runs the test class without a GUI.
QTEST_GUILESS_MAIN(SearchAndExportTest)
#include "test_search_and_export.moc"
