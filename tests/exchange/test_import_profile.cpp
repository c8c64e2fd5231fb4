// Bank amount cells as the amount box takes them, and the import profile file.

#include "exchange/bank_amount.h"
#include "exchange/import_profile.h"

#include <QtTest>

// Each slot ending in _data fills a table, and QtTest runs the slot of the same name without that
// suffix once for each row, with the row's values fetched by column name.
class ImportProfileTest : public QObject {
    Q_OBJECT

private slots:
    // Every form of amount the bank and program exports hold, as the amount box takes it and with the
    // sign the entry tab follows; `spalte` holds the same column's other amounts.
    void bankAmounts_data()
    {
        // The columns are added in the order the `zeile` lambda streams its values (zelle, spalte,
        // betrag, negativ), and QtTest checks each streamed value's type against its column.
        QTest::addColumn<QString>("zelle");
        QTest::addColumn<QStringList>("spalte");
        QTest::addColumn<QString>("betrag"); // decimal comma, point groups; the English box swaps them
        QTest::addColumn<bool>("negativ");
        // `spalte` defaults to an empty list, so most rows test a cell with no other amounts from
        // its column; the lambda takes it last but streams it second to match the column order.
        const auto zeile = [](const char* name, const QString& zelle, const QString& betrag, bool negativ,
                              const QStringList& spalte = {}) {
            QTest::newRow(name) << zelle << spalte << betrag << negativ;
        };
        zeile("one decimal", "12.5", "12,50", false);
        zeile("dot decimals", "2150.0", "2.150,00", false);
        // `betrag` holds only the magnitude, and the sign is checked on its own through `negativ`,
        // so "-8.9" expects "8,90" together with true.
        zeile("dot decimals, minus", "-8.9", "8,90", true);
        zeile("dot decimals, two", "-850.00", "850,00", true);
        zeile("sign and groups", "-1.234,56", "1.234,56", true);
        zeile("groups and decimals", "1.234,56", "1.234,56", false);
        zeile("groups and one decimal", "1.234,5", "1.234,50", false);
        zeile("whole with decimals", "2822,52", "2.822,52", false);
        zeile("apostrophe groups", "1'234.56", "1.234,56", false);
        zeile("apostrophe groups, minus", "-1'000.00", "1.000,00", true);
        zeile("apostrophe groups, a trailing zero in the cents", "1'234.50", "1.234,50", false);
        zeile("currency word", "45,00 EUR", "45,00", false);
        zeile("currency word after a minus", "-3,00 EUR", "3,00", true);
        zeile("foreign currency", "150,00 USD", "150,00", false);
        zeile("currency sign", QStringLiteral("¤ 3,00"), "3,00", false);
        zeile("euro sign and blank groups", QStringLiteral("-1 234,56 €"), "1.234,56", true);
        zeile("euro sign without blank", QStringLiteral("\u2212" "12,30€"), "12,30", true);
        zeile("dollar sign", QStringLiteral("$12.50"), "12,50", false);
        zeile("sign blank word", "- 1.234,56 EUR", "1.234,56", true);
        zeile("typographic minus", QStringLiteral("\u2212" "1.299,00"), "1.299,00", true);
        zeile("typographic minus after", QStringLiteral("64,80\u2212"), "64,80", true);
        zeile("typographic minus and a blank", QStringLiteral("\u2212 64,80 EUR"), "64,80", true);
        zeile("typographic minus between amount and currency", QStringLiteral("64,80 \u2212 EUR"), "64,80", true);
        zeile("minus after", "24,90-", "24,90", true);
        zeile("plus after", "79,95+", "79,95", false);
        // A plus after the amount wins over a leading minus here, so the expected amount is
        // positive.
        zeile("plus after a leading minus", "-59,99+", "59,99", false);
        zeile("minus after, before the currency", "1.234,56- EUR", "1.234,56", true);
        zeile("minus after the currency", "12,30 EUR-", "12,30", true);
        zeile("minus after the currency code in front", "EUR -45,00", "45,00", true);
        zeile("typographic minus after the currency code in front", QStringLiteral("EUR \u2212 45,00"), "45,00", true);
        zeile("credit mark", "2.987,41 H", "2.987,41", false);
        zeile("debit mark", "12,00 S", "12,00", true);
        zeile("credit word", "3,00 Haben", "3,00", false);
        zeile("debit word", "12,00 Soll", "12,00", true);
        zeile("credit mark in English", "100,00 CR", "100,00", false);
        zeile("debit mark in English", "5.00 DR", "5,00", true);
        zeile("debit mark in small letters", "5,00 dr", "5,00", true);
        zeile("credit word in capitals", "3,00 HABEN", "3,00", false);
        zeile("a minus with a debit mark", "-12,30 S", "12,30", true);
        zeile("a plus with a credit mark", "+7,50 H", "7,50", false);
        // A sign that contradicts the credit or debit mark makes the expected amount 0,00, while
        // `negativ` still follows a leading minus, as "-12,30 H" gives true.
        zeile("a minus against a credit mark", "-12,30 H", "0,00", true);
        zeile("a plus against a debit mark", "+7,50 S", "0,00", false);
        // A minus written after the amount is not reported as negative when it contradicts a
        // credit word: "12,30- Haben" gives 0,00 and false.
        zeile("a minus after the amount against a credit word", "12,30- Haben", "0,00", false);
        zeile("a typographic minus against a credit mark",
              QStringLiteral("\u2212"
                             "5,00 CR"),
              "0,00", true);
        zeile("three digits group", "1.234", "1.234,00", false);
        // The column decides what a lone dot before three digits means: with decimal commas in the
        // column "1.234" stays a group and becomes 1.234,00.
        zeile("three digits group in a column of decimal commas", "1.234", "1.234,00", false, {"12,50", "1.234"});
        // With decimal dots in the column, "1.234" is read as 1.234 and rounded to "1,23".
        zeile("three digits after a dot in a column of decimal dots", "1.234", "1,23", false, {"-8.9", "2150.0"});
        zeile("three digits after a dot, the column mixed", "1.234", "1.234,00", false, {"12.50", "3,10"});
        zeile("three digits after a comma", "1,234", "1.234,00", false);
        zeile("three digits after a comma in a column of decimal dots", "1,234", "1.234,00", false, {"-8.9"});
        // Cells such as "12.-" with dashes for the cents don't make the column one of decimal
        // dots, so "1.200" stays twelve hundred.
        zeile("three digits after a dot beside dashes for the cents", "1.200", "1.200,00", false, {"12.-", "-85.-"});
        zeile("groups only", "1.234.567", "1.234.567,00", false);
        zeile("groups only in a column of decimal dots", "1.234.567", "1.234.567,00", false, {"12.50"});
        zeile("comma groups only", "1,234,567", "1.234.567,00", false);
        zeile("whole", "84", "84,00", false);
        zeile("blank groups", "1 234,5", "1.234,50", false);
        zeile("a separator after the last digit", "12,", "12,00", false);
        // More than two decimals: the comma no dot follows, and any separator before four or more digits.
        zeile("three decimals, half up", "-16,665", "16,67", true, {"12,30"});
        zeile("three decimals, down", "1,234", "1,23", false, {"12,30"});
        zeile("three decimals after groups", "1.234,567", "1.234,57", false);
        zeile("three decimals after comma groups", "1,234.567", "1.234,57", false);
        zeile("four decimals", "-979,6600", "979,66", true);
        zeile("four decimals after groups", "1.116,4800", "1.116,48", false);
        // Four digits after a single dot make that dot the decimal separator, so "1.2345" becomes
        // 1,23 even with no column.
        zeile("four decimals after a dot", "1.2345", "1,23", false);
        zeile("many decimals", "-16,6633333333333", "16,66", true);
        zeile("rounded up to a whole", "0,995", "1,00", false);
        zeile("rounded to zero", "0,004", "0,00", false);
        // Words are no amount.
        zeile("letters only", "Gutschrift", "0,00", false);
        zeile("empty", "", "0,00", false);
        zeile("zero", "0,00", "0,00", false);
        zeile("letters between digits", "12x5", "0,00", false);
        // Fourteen whole digits are too many for an amount, so the expected text is the zero text.
        zeile("beyond the record", "12345678901234,00", "0,00", false);
        zeile("a word before the number", "Mobilfunk 24", "0,00", false);
        zeile("a short word before the number", "RE 4711", "0,00", false);
        zeile("a word before the currency", "Rabatt EUR 5", "0,00", false);
        zeile("a word after the number", "24 Monate", "0,00", false);
        // Lower- or mixed-case currency codes are accepted only for the codes in these rows; "TRY
        // 2" counts only in capitals, so "Try 2" and "5 pln" are no amounts.
        zeile("a lower-case code", "5 eur", "5,00", false);
        zeile("a mixed-case code of the franc", "Chf 5", "5,00", false);
        zeile("a lower-case code of the dollar", "5 usd", "5,00", false);
        zeile("a mixed-case code of the pound", "Gbp 5", "5,00", false);
        zeile("another code in capitals", "TRY 2", "2,00", false);
        zeile("another code in small letters", "5 pln", "0,00", false);
        zeile("an article Top", "Top 5", "0,00", false);
        zeile("an article Gel", "Gel 3,99", "0,00", false);
        zeile("an article Cup", "Cup 2", "0,00", false);
        zeile("an article All", "All 4", "0,00", false);
        zeile("an article Try", "Try 2", "0,00", false);
        zeile("an article Pen", "Pen 1", "0,00", false);
        // A single small letter after a number is no mark, so "30 s" and "12 h" give 0,00, while
        // "30 S" below is a debit mark.
        zeile("seconds", "30 s", "0,00", false);
        zeile("hours", "12 h", "0,00", false);
        zeile("a debit mark in capitals", "30 S", "30,00", true);
        // A leading minus still makes the cell negative even when the rest is no amount.
        zeile("a word after a minus", "-Rabatt 5", "0,00", true);
        zeile("a separator before the number", ",50", "0,00", false);
    }
    // Each row is checked three times: the text for the German box, the text for the English box,
    // and the sign.
    void bankAmounts()
    {
        QFETCH(QString, zelle);
        QFETCH(QStringList, spalte);
        QFETCH(QString, betrag);
        QFETCH(bool, negativ);
        // The separator derived from the column's other amounts is passed to both text calls, so
        // the column context is the same for both boxes.
        const QChar spaltentrenner = spaltenDezimaltrenner(spalte);
        QCOMPARE(bankbetragText(zelle, spaltentrenner, QLatin1Char(','), QLatin1Char('.'), QStringLiteral("0,00")),
                 betrag);
        // Swapping dot and comma turns an expected "1.234,56" into "1,234.56", the text the
        // English box should get when the decimal, group and zero arguments are passed the other
        // way round.
        QString englisch = betrag;
        for (QChar& c : englisch) c = c == u'.' ? u',' : c == u',' ? u'.' : c;
        QCOMPARE(bankbetragText(zelle, spaltentrenner, QLatin1Char('.'), QLatin1Char(','), QStringLiteral("0.00")),
                 englisch);
        // `bankbetragNegativ` takes only the cell, so the expected sign never depends on the
        // column.
        QCOMPARE(bankbetragNegativ(zelle), negativ);
    }

    void profileRoundTrip_data()
    {
        QTest::addColumn<QString>("trenner");
        QTest::addColumn<QString>("pfad");
        QTest::newRow("semicolon") << ";"
                                   << "C:\\Bank\\umsaetze.csv";
        // The comma separator is paired with a comma in the path, so a one-field-per-line format
        // must not split the path at the separator.
        QTest::newRow("comma, comma in the path") << ","
                                                  << "/home/anna/Konto, alt/umsätze.csv";
        QTest::newRow("tab") << "\t"
                             << "/tmp/a.txt";
        QTest::newRow("other") << "|"
                               << "";
    }
    void profileRoundTrip()
    {
        QFETCH(QString, trenner);
        QFETCH(QString, pfad);
        // Nine column entries with -1 mixed among positions give the round trip both negative and
        // positive numbers to write and read back.
        Importprofil p;
        p.importdatei = pfad;
        p.trenner = trenner;
        p.kopfzeile = 4;
        p.ohnekopfzeile = 0;
        p.spalten = {-1, 1, -1, -1, -1, 5, 3, 2, -1};
        const QByteArray bytes = profilBytes(p);
        // Thirteen CRLF line ends: path, separator, `kopfzeile`, `ohnekopfzeile` and nine column
        // entries, each ended by one.
        QCOMPARE(bytes.count("\r\n"), 13);
        // Numbers are written padded, a blank before a non-negative value and one after every
        // value, so 4 becomes " 4 " and -1 becomes "-1 ".
        QVERIFY(bytes.endsWith(" 4 \r\n 0 \r\n-1 \r\n 1 \r\n-1 \r\n-1 \r\n-1 \r\n 5 \r\n 3 \r\n 2 \r\n-1 \r\n"));
        const Profillesung l = profilLesen(bytes);
        // `vollständig` must hold once all thirteen lines were read.
        QVERIFY(l.vollständig());
        QCOMPARE(l.profil.importdatei, pfad);
        QCOMPARE(l.profil.trenner, trenner);
        QCOMPARE(l.profil.kopfzeile, 4);
        QCOMPARE(l.profil.spalten, p.spalten);
    }

    void shortProfileKeepsWhatItRead()
    {
        // Only twelve of thirteen lines: path, separator, 3, 1 and eight entries of 2.
        QByteArray bytes = "C:\\a.csv\r\n;\r\n 3 \r\n 1 \r\n";
        for (int i = 0; i < 8; ++i) bytes += " 2 \r\n"; // 12 lines
        const Profillesung l = profilLesen(bytes);
        // `zeilen` reports how many lines were read even though the profile is short.
        QCOMPARE(l.zeilen, 12);
        QVERIFY(!l.vollständig());
        QCOMPARE(l.profil.kopfzeile, 3);
        QCOMPARE(l.profil.ohnekopfzeile, 1);
        // The eight 2s fill column entries 0 to 7, so entry 8 keeps its default of 0 instead of
        // the read being thrown away.
        QCOMPARE(l.profil.spalten[7], 2);
        QCOMPARE(l.profil.spalten[8], 0);
        // A profile written with LF only and no final line end is complete too.
        QVERIFY(profilLesen("x\n;\n1\n0\n0\n1\n2\n3\n4\n5\n6\n7\n8").vollständig());
    }

    void profileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("zulässig");
        QTest::newRow("plain") << "Sparkasse" << true;
        QTest::newRow("blank and umlaut") << QStringLiteral("Profil Bäckerei 2") << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blanks only") << "   " << false;
        // Names that climb the folder tree, start with a dot, or hold path, drive, quote or
        // control characters are rejected, as are empty and blank-only names.
        QTest::newRow("up the tree") << "../db" << false;
        QTest::newRow("dot first") << ".versteckt" << false;
        QTest::newRow("backslash") << "a\\b" << false;
        QTest::newRow("colon") << "C:x" << false;
        QTest::newRow("quote") << "a\"b" << false;
        QTest::newRow("tab") << "a\tb" << false;
        // Each forbidden character forms its own row, named by the character itself.
        for (const char* zeichen : {"*", "?", "<", ">", "|"})
            QTest::newRow(zeichen) << QString::fromLatin1(zeichen) << false;
    }
    void profileNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, zulässig);
        QCOMPARE(profilnameZulässig(name), zulässig);
    }

    void profileSearchFindsOnlyProfiles()
    {
        QTemporaryDir ordner;
        // The files are created empty because only their names matter to the search.
        for (const char* name : {"Giro_yy.dat", "Depot_yy.dat", "Alt_yy_gelöscht.dat", "Test_db.dat", "yy.dat"}) {
            QFile f(ordner.filePath(QString::fromUtf8(name)));
            // Opening for writing creates the file; QFile closes it when it leaves the loop body.
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QStringList gefunden = profildateienSuchen(ordner.path());
        // Sorting makes the comparison independent of the order the folder is listed in.
        gefunden.sort();
        // Only a non-empty name followed by "_yy.dat" at the very end counts, so "yy.dat",
        // "Test_db.dat" and a name with more after "_yy" are left out.
        QCOMPARE(gefunden, (QStringList{"Depot_yy.dat", "Giro_yy.dat"}));
        // `profilnameAus` strips the "_yy.dat" ending to give the profile's name.
        QCOMPARE(profilnameAus(QStringLiteral("Giro_yy.dat")), QStringLiteral("Giro"));
    }
};

// The macro builds a main that runs the tests without a GUI application, and the moc include is
// needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(ImportProfileTest)
#include "test_import_profile.moc"
