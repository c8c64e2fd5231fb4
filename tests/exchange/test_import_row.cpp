// One import row as the assistant shows it: contents per input field, the
// position text and the entry tab the row's type and amount point to.

#include "exchange/import_row.h"

#include <QtTest>

using Auswahl = std::array<int, anzahlSpaltenwahlen>;

class ImportRowTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a line, the file column chosen for the amount field, and the contents the
    // amount and keyword fields must get. The separator is always ";".
    void contentsFollowTheChoices_data()
    {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<int>("betragsspalte");
        QTest::addColumn<QString>("betrag");
        QTest::addColumn<QString>("stichwort");
        // Stichwort always takes column 1.
        QTest::newRow("quoted separator") << QStringLiteral("\"28.03.2024\";\"Abschlag; Strom\";\"-84,00\"") << 2
                                          << QStringLiteral("-84,00") << QStringLiteral("Abschlag; Strom");
        // Blanks around a field are dropped, so "  Brot  " becomes "Brot" and " -2,50 " becomes
        // "-2,50".
        QTest::newRow("blanks trimmed") << QStringLiteral("x;  Brot  ; -2,50 ") << 2 << QStringLiteral("-2,50")
                                        << QStringLiteral("Brot");
        // Column 3 lies past the three fields of this line. The amount field reads as empty and
        // the row still raises no problem.
        QTest::newRow("the final empty entry")
            << QStringLiteral("x;Brot;-2,50") << 3 << QString() << QStringLiteral("Brot");
        // A fourth field is read even though the line has no title for it, so column 3 gives "9".
        QTest::newRow("more fields than titles")
            << QStringLiteral("x;Brot;-2,50;9") << 3 << QStringLiteral("9") << QStringLiteral("Brot");
        // With -1 the amount field has no column and stays empty, while the keyword still reads
        // column 1.
        QTest::newRow("no choice") << QStringLiteral("x;Brot;-2,50") << -1 << QString() << QStringLiteral("Brot");
        // This program's export protects formulas with an apostrophe; the assistant removes one, as the
        // fixed-format import does, and leaves any other apostrophe.
        QTest::newRow("protected formula")
            << QStringLiteral("x;'=SUMME(1);'-2,50") << 2 << QStringLiteral("-2,50") << QStringLiteral("=SUMME(1)");
        // Of two leading apostrophes only the first goes, so the keyword keeps one apostrophe
        // before the "@".
        QTest::newRow("protected apostrophe and formula")
            << QStringLiteral("x;''@Anna;1") << 2 << QStringLiteral("1") << QStringLiteral("'@Anna");
        // This apostrophe stands before a letter and is kept, unlike the ones before "=", "-" or a
        // second apostrophe in the rows above.
        QTest::newRow("apostrophe of a name") << QStringLiteral("x;'s Lädchen;1") << 2 << QStringLiteral("1")
                                              << QStringLiteral("'s Lädchen");
        // An empty line yields empty contents for every field and still no problem.
        QTest::newRow("empty line") << QString() << 2 << QString() << QString();
    }
    // Only field 5 (amount) and field 6 (keyword) get columns and every other choice is -1, so
    // field 9 must come back empty. The 7 passed last is the row number a problem would carry, as
    // aRowOf102FieldsFails shows with 12.
    void contentsFollowTheChoices()
    {
        QFETCH(QString, zeile);
        QFETCH(int, betragsspalte);
        QFETCH(QString, betrag);
        QFETCH(QString, stichwort);
        // A local std::array of int starts with unset values, so fill(-1) must run before two
        // choices are set.
        Auswahl auswahl;
        auswahl.fill(-1);
        auswahl[5] = betragsspalte;
        auswahl[6] = 1;
        const Zeileninhalt z = zeileninhalt(zeile, QStringLiteral(";"), auswahl, 7);
        QVERIFY(!z.problem);
        QCOMPARE(z.inhalte[5], betrag);
        QCOMPARE(z.inhalte[6], stichwort);
        QCOMPARE(z.inhalte[9], QString()); // "Extra-Feld" has no choice
    }

    // Every choice is column 0, so the mapping plays no part and only the field count matters. 101
    // fields are accepted; 102 give a problem numbered 9 that carries the row number passed in.
    void aRowOf102FieldsFails()
    {
        Auswahl auswahl;
        auswahl.fill(0);
        const Zeileninhalt z = zeileninhalt(QStringLiteral("1;").repeated(101), QStringLiteral(";"), auswahl, 12);
        QVERIFY(!z.problem); // 101 fields: the empty piece after the last separator is none
        const Zeileninhalt zuLang =
            zeileninhalt(QStringLiteral("1;").repeated(101) + QStringLiteral("1"), QStringLiteral(";"), auswahl, 12);
        QVERIFY(zuLang.problem);
        QCOMPARE(zuLang.problem->nummer, 9);
        QCOMPARE(zuLang.problem->zeile, 12);
    }

    // positionstext takes the row index, the row count and ohnekopfzeile, and shows index plus
    // ohnekopfzeile. So index 1 with a header (1 + 0) and index 0 without one (0 + 1) both read
    // "Buchung 1 von 20".
    void positionText_data()
    {
        QTest::addColumn<int>("importbuchung");
        QTest::addColumn<int>("ohnekopfzeile");
        QTest::addColumn<QString>("text");
        QTest::newRow("first row with header") << 1 << 0 << QStringLiteral("Buchung 1 von 20");
        QTest::newRow("first row without header") << 0 << 1 << QStringLiteral("Buchung 1 von 20");
        // With a header the header line takes index 0, so the last data row of 20 is index 20.
        QTest::newRow("last row") << 20 << 0 << QStringLiteral("Buchung 20 von 20");
    }
    void positionText()
    {
        QFETCH(int, importbuchung);
        QFETCH(int, ohnekopfzeile);
        QFETCH(QString, text);
        QCOMPARE(positionstext(importbuchung, 20, ohnekopfzeile), text);
    }

    // Each row gives the type text, the amount text, the tab open before and the tab expected. The
    // transfer test reads tab 1 as expense and tab 2 as income; 0 is the overview named in a row
    // below.
    void bookingType_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<QString>("betrag");
        QTest::addColumn<int>("vorher");
        QTest::addColumn<int>("tab");
        // With no type the amount's sign decides, and a minus gives tab 1.
        QTest::newRow("negative amount, no type") << QString() << QStringLiteral("-12,50") << 2 << 1;
        QTest::newRow("positive amount, Gutschrift")
            << QStringLiteral("Gutschrift") << QStringLiteral("12,50") << 1 << 2;
        // Kartenverfügung gives tab 3 whatever the sign, here and with a typographic minus or a
        // debit mark below.
        QTest::newRow("positive amount, Kartenverfügung")
            << QStringLiteral("Kartenverfügung") << QStringLiteral("50,00") << 0 << 3;
        // A sign outweighs a type word: Lastschrift with a positive amount still gives tab 2.
        QTest::newRow("positive amount, Lastschrift: the sign decides")
            << QStringLiteral("Lastschrift") << QStringLiteral("12,50") << 1 << 2;
        // Only when the amount is empty does the type word pick the tab.
        QTest::newRow("no amount, Überweisungsgutschrift")
            << QStringLiteral("Überweisungsgutschrift") << QString() << 1 << 2;
        QTest::newRow("no amount, Lastschrift") << QStringLiteral("Lastschrift") << QString() << 2 << 1;
        // Type words match regardless of case: LASTSCHRIFT behaves as Lastschrift, as does
        // SCHECKEINREICHUNG below.
        QTest::newRow("no amount, LASTSCHRIFT") << QStringLiteral("LASTSCHRIFT") << QString() << 2 << 1;
        QTest::newRow("no amount, Bareinzahlung") << QStringLiteral("Bareinzahlung") << QString() << 1 << 3;
        QTest::newRow("no amount, Kapitalertragsteuer") << QStringLiteral("Kapitalertragsteuer") << QString() << 2 << 1;
        QTest::newRow("no amount, SCHECKEINREICHUNG") << QStringLiteral("SCHECKEINREICHUNG") << QString() << 1 << 2;
        // An unknown word with no amount keeps the tab that was open.
        QTest::newRow("no amount, unknown: the tab stays") << QStringLiteral("Sonstiges") << QString() << 2 << 2;
        // If that tab is 0, the unknown word gives tab 1 instead.
        QTest::newRow("no amount, unknown, overview open") << QStringLiteral("Sonstiges") << QString() << 0 << 1;
        // A numeric code gives the largest of the digits 1, 2 and 3 it holds: 105 gives 1, and 123
        // gives 3.
        QTest::newRow("code with 1 only") << QStringLiteral("105") << QString() << 2 << 1;
        QTest::newRow("code with 1, 2 and 3") << QStringLiteral("123") << QString() << 1 << 3;
        // The code outweighs the sign: "20" with -5,00 gives tab 2, starting from tab 0.
        QTest::newRow("code with amount") << QStringLiteral("20") << QStringLiteral("-5,00") << 0 << 2;
        // Card statements write the sign after the amount.
        QTest::newRow("minus after the amount") << QString() << QStringLiteral("24,90-") << 2 << 1;
        QTest::newRow("plus after the amount") << QString() << QStringLiteral("59,99+") << 1 << 2;
        // A minus after the amount still counts when a blank and a currency follow it.
        QTest::newRow("minus after the amount and its currency")
            << QStringLiteral("Kartenzahlung") << QStringLiteral("1.234,56- EUR") << 2 << 1;
        // A trailing minus outweighs the type Gutschrift, as a leading one does.
        QTest::newRow("minus after the amount, Gutschrift") << QStringLiteral("Gutschrift") << QStringLiteral("3,00-")
                                                            << 2 << 1;
        // Card issuers write the typographic minus (U+2212), before or after the amount.
        QTest::newRow("typographic minus") << QString() << QStringLiteral("\u2212" "1.299,00") << 2 << 1;
        // A typographic minus before the amount outweighs Gutschrift, as an ASCII minus does.
        QTest::newRow("typographic minus, Gutschrift")
            << QStringLiteral("Gutschrift") << QStringLiteral("\u2212" "64,80") << 2 << 1;
        QTest::newRow("typographic minus and a blank")
            << QString() << QStringLiteral("\u2212 64,80 EUR") << 2 << 1;
        QTest::newRow("typographic minus after the amount")
            << QString() << QStringLiteral("64,80\u2212") << 2 << 1;
        QTest::newRow("typographic minus after the amount and its currency")
            << QString() << QStringLiteral("64,80 \u2212 EUR") << 2 << 1;
        QTest::newRow("typographic minus, Kartenverfügung")
            << QStringLiteral("Kartenverfügung") << QStringLiteral("\u2212" "50,00") << 1 << 3;
        // The minus after a currency code in front is the amount's sign, as the amount box reads it.
        QTest::newRow("minus after the currency code") << QString() << QStringLiteral("EUR -45,00") << 2 << 1;
        // A typographic minus after the currency code, even with a blank between, is still the
        // amount's sign.
        QTest::newRow("typographic minus after the currency code, Gutschrift")
            << QStringLiteral("Gutschrift") << QStringLiteral("EUR \u2212 45,00") << 2 << 1;
        QTest::newRow("plus after the currency code") << QString() << QStringLiteral("EUR +45,00") << 1 << 2;
        // Only a numeric code's digits count; an IBAN's, a text's or a transaction code's do not.
        QTest::newRow("IBAN as type, income") << QStringLiteral("DE89370400440532013000") << QStringLiteral("12,50")
                                              << 1 << 2;
        // The digits of an IBAN make no code, so the sign decides in both directions.
        QTest::newRow("IBAN as type, expense") << QStringLiteral("DE12500105170648489890") << QStringLiteral("-30,00")
                                               << 2 << 1;
        QTest::newRow("text with digits as type")
            << QStringLiteral("Rechnung 2026-0312 Strom") << QStringLiteral("-84,00") << 2 << 1;
        QTest::newRow("transaction code as type")
            << QStringLiteral("5KJ12345AB678901C") << QStringLiteral("-15,99") << 2 << 1;
        // With no amount, digits inside a text make no code either, so "Filiale 13" is an unknown
        // word and tab 2 stays.
        QTest::newRow("no amount, text with digits: the tab stays")
            << QStringLiteral("Filiale 13") << QString() << 2 << 2;
        // A date after the word does not hide it, so Lastschrift still gives tab 1.
        QTest::newRow("no amount, Lastschrift with a date") << QStringLiteral("Lastschrift 23.11.2026") << QString()
                                                            << 2 << 1;
        // "005" holds none of the digits 1 to 3, so the minus decides and gives tab 1.
        QTest::newRow("code of digits with amount") << QStringLiteral("005") << QStringLiteral("-5,00") << 2 << 1;
        // A code of 3 still gives tab 3 against a minus.
        QTest::newRow("code 3 with amount") << QStringLiteral("3") << QStringLiteral("-5,00") << 1 << 3;
        // A debit mark makes an expense as a minus does, a credit mark an income; a dash for the cents is no sign.
        QTest::newRow("debit mark") << QString() << QStringLiteral("1.150,00 S") << 2 << 1;
        // An English debit mark outweighs Gutschrift, as a minus does.
        QTest::newRow("debit mark in English, Gutschrift")
            << QStringLiteral("Gutschrift") << QStringLiteral("45,00 DR") << 2 << 1;
        // The debit word is found in small letters, but a lone small s further down is not taken
        // as a mark.
        QTest::newRow("debit word in small letters") << QString() << QStringLiteral("12,00 soll") << 2 << 1;
        QTest::newRow("credit mark") << QString() << QStringLiteral("2.987,41 H") << 1 << 2;
        QTest::newRow("credit mark in English, Lastschrift")
            << QStringLiteral("Lastschrift") << QStringLiteral("100,00 cr") << 1 << 2;
        QTest::newRow("debit mark, Kartenverfügung")
            << QStringLiteral("Kartenverfügung") << QStringLiteral("50,00 Soll") << 1 << 3;
        // A mark that agrees with the sign changes nothing.
        QTest::newRow("debit mark after a minus") << QString() << QStringLiteral("-12,30 S") << 2 << 1;
        QTest::newRow("credit mark after a plus") << QString() << QStringLiteral("+7,50 H") << 1 << 2;
        QTest::newRow("debit mark in capitals alone") << QString() << QStringLiteral("30 S") << 2 << 1;
        // "30 s" has no mark, so the positive amount gives tab 2 from tab 1.
        QTest::newRow("a small s is no debit mark") << QString() << QStringLiteral("30 s") << 1 << 2;
        QTest::newRow("debit word in capitals, Gutschrift")
            << QStringLiteral("Gutschrift") << QStringLiteral("7,00 SOLL") << 2 << 1;
        // A dash after the decimal separator stands for zero cents and carries no sign: "12,-" is
        // positive, while "-12,-" takes its minus from the front.
        QTest::newRow("a dash for the cents") << QString() << QStringLiteral("12,-") << 1 << 2;
        QTest::newRow("a dash for the cents after a dot") << QString() << QStringLiteral("12.-") << 1 << 2;
        QTest::newRow("a dash for the cents after a minus") << QString() << QStringLiteral("-12,-") << 2 << 1;
    }
    void bookingType()
    {
        QFETCH(QString, typ);
        QFETCH(QString, betrag);
        QFETCH(int, vorher);
        QFETCH(int, tab);
        QCOMPARE(buchungsartTab(typ, betrag, vorher), tab);
    }

    // rastertipp gives a different text for each of the three first arguments. The last text shows
    // that the second argument is the row number written into it ("5. Zeile").
    void gridTooltipsByColumn()
    {
        QVERIFY(rastertipp(100, 5).contains(QStringLiteral("Eingabefelder im Zelvora-Haushaltsbuch")));
        QVERIFY(rastertipp(1300, 5).contains(QStringLiteral("Spalten der importierten Datei")));
        QCOMPARE(rastertipp(3801, 5),
                 QStringLiteral("Das sind die Inhalte der 5. Zeile der importierten Datei, die "
                                "automatisch in das Hauptfenster übertragen werden."));
    }
};

// QTEST_GUILESS_MAIN builds only a QCoreApplication, which is enough because no slot here opens a
// widget. The .moc include supplies Q_OBJECT's code for a class declared in a .cpp file.
QTEST_GUILESS_MAIN(ImportRowTest)
#include "test_import_row.moc"
