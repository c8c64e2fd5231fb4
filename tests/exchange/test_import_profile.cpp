// Bank amount cells as the amount box takes them, and the import profile file.

#include "exchange/bank_amount.h"
#include "exchange/import_profile.h"

#include <QtTest>

class ImportProfileTest : public QObject {
    Q_OBJECT

private slots:
    void bankAmounts_data()
    {
        QTest::addColumn<QString>("zelle");
        QTest::addColumn<QString>("deutsch");  // decimal comma, point groups
        QTest::addColumn<QString>("englisch"); // decimal point, comma groups
        QTest::newRow("one decimal") << "12.5"
                                     << "12,50"
                                     << "12.50";
        QTest::newRow("sign and groups") << "-1.234,56"
                                         << "1.234,56"
                                         << "1,234.56";
        QTest::newRow("apostrophe groups") << "1'234.56"
                                           << "1.234,56"
                                           << "1,234.56";
        QTest::newRow("currency word") << "45,00 EUR"
                                       << "45,00"
                                       << "45.00";
        QTest::newRow("currency sign") << QStringLiteral("¤ 3,00") << "3,00"
                                       << "3.00";
        QTest::newRow("sign blank word") << "- 1.234,56 EUR"
                                         << "1.234,56"
                                         << "1,234.56";
        QTest::newRow("typographic minus") << QStringLiteral("\u2212" "1.299,00") << "1.299,00"
                                           << "1,299.00";
        QTest::newRow("typographic minus after") << QStringLiteral("64,80\u2212") << "64,80"
                                                 << "64.80";
        QTest::newRow("three digits group") << "1.234"
                                            << "1.234,00"
                                            << "1,234.00";
        QTest::newRow("groups only") << "1.234.567"
                                     << "1.234.567,00"
                                     << "1,234,567.00";
        QTest::newRow("whole") << "84"
                               << "84,00"
                               << "84.00";
        QTest::newRow("blank groups") << "1 234,5"
                                      << "1.234,50"
                                      << "1,234.50";
        QTest::newRow("letters only") << "Gutschrift"
                                      << "0,00"
                                      << "0.00";
        QTest::newRow("empty") << ""
                               << "0,00"
                               << "0.00";
        QTest::newRow("zero") << "0,00"
                              << "0,00"
                              << "0.00";
        QTest::newRow("letters between digits") << "12x5"
                                                << "0,00"
                                                << "0.00";
        QTest::newRow("beyond the record") << "12345678901234,00"
                                           << "0,00"
                                           << "0.00";
    }
    void bankAmounts()
    {
        QFETCH(QString, zelle);
        QFETCH(QString, deutsch);
        QFETCH(QString, englisch);
        QCOMPARE(bankbetragText(zelle, QLatin1Char(','), QLatin1Char('.'), QStringLiteral("0,00")), deutsch);
        QCOMPARE(bankbetragText(zelle, QLatin1Char('.'), QLatin1Char(','), QStringLiteral("0.00")), englisch);
    }

    void profileRoundTrip_data()
    {
        QTest::addColumn<QString>("trenner");
        QTest::addColumn<QString>("pfad");
        QTest::newRow("semicolon") << ";"
                                   << "C:\\Bank\\umsaetze.csv";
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
        Importprofil p;
        p.importdatei = pfad;
        p.trenner = trenner;
        p.kopfzeile = 4;
        p.ohnekopfzeile = 0;
        p.spalten = {-1, 1, -1, -1, -1, 5, 3, 2, -1};
        const QByteArray bytes = profilBytes(p);
        QCOMPARE(bytes.count("\r\n"), 13);
        QVERIFY(bytes.endsWith(" 4 \r\n 0 \r\n-1 \r\n 1 \r\n-1 \r\n-1 \r\n-1 \r\n 5 \r\n 3 \r\n 2 \r\n-1 \r\n"));
        const Profillesung l = profilLesen(bytes);
        QVERIFY(l.vollständig());
        QCOMPARE(l.profil.importdatei, pfad);
        QCOMPARE(l.profil.trenner, trenner);
        QCOMPARE(l.profil.kopfzeile, 4);
        QCOMPARE(l.profil.spalten, p.spalten);
    }

    void shortProfileKeepsWhatItRead()
    {
        QByteArray bytes = "C:\\a.csv\r\n;\r\n 3 \r\n 1 \r\n";
        for (int i = 0; i < 8; ++i) bytes += " 2 \r\n"; // 12 lines
        const Profillesung l = profilLesen(bytes);
        QCOMPARE(l.zeilen, 12);
        QVERIFY(!l.vollständig());
        QCOMPARE(l.profil.kopfzeile, 3);
        QCOMPARE(l.profil.ohnekopfzeile, 1);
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
        QTest::newRow("up the tree") << "../db" << false;
        QTest::newRow("dot first") << ".versteckt" << false;
        QTest::newRow("backslash") << "a\\b" << false;
        QTest::newRow("colon") << "C:x" << false;
        QTest::newRow("quote") << "a\"b" << false;
        QTest::newRow("tab") << "a\tb" << false;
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
        for (const char* name : {"Giro_yy.dat", "Depot_yy.dat", "Alt_yy_gelöscht.dat", "Test_db.dat", "yy.dat"}) {
            QFile f(ordner.filePath(QString::fromUtf8(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QStringList gefunden = profildateienSuchen(ordner.path());
        gefunden.sort();
        QCOMPARE(gefunden, (QStringList{"Depot_yy.dat", "Giro_yy.dat"}));
        QCOMPARE(profilnameAus(QStringLiteral("Giro_yy.dat")), QStringLiteral("Giro"));
    }
};

QTEST_GUILESS_MAIN(ImportProfileTest)
#include "test_import_profile.moc"
