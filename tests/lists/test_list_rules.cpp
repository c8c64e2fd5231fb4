// Rules of the list editors without windows: name checks, the inactive marker,
// the list order, the account rows with their standard mark and which
// category owns a keyword entry.

#include "lists/account_list.h"
#include "lists/keyword_list.h"
#include "lists/list_file.h"
#include "lists/list_names.h"
#include "support/fake_services.h"

#include <QtTest>

// Registers Namensregeln so that it can be a QTest data column.
Q_DECLARE_METATYPE(Namensregeln)

class ListRulesTest : public QObject {
    Q_OBJECT
    FakeServices fakes;

private slots:
    // Each row expects the text of the rule that refuses the name, or "" when it is accepted. The
    // category list holds "Kfz " with a trailing blank, which still counts as "Kfz". A leading
    // double quote, a comma and the inactive marker all meet the komma rule. Persons allow 30
    // characters and keywords 100.
    void nameChecks_data()
    {
        QTest::addColumn<Namensregeln>("regeln");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("vorhandene");
        QTest::addColumn<QString>("meldung"); // "" = accepted
        const Namensregeln kat = kategorieRegeln(false);
        const Namensregeln per = personRegeln();
        const Namensregeln stw = stichwortRegeln();
        const Namensregeln kto = kontoRegeln();
        const QStringList liste{"Kfz ", "Miete"};
        QTest::newRow("plain") << kat << "Urlaub" << liste << "";
        QTest::newRow("present, the row's trailing blank ignored") << kat << "Kfz" << liste << kat.vorhanden.text;
        QTest::newRow("case counts") << kat << "miete" << liste << "";
        QTest::newRow("comma") << kat << "a,b" << liste << kat.komma.text;
        QTest::newRow("leading double quote") << per << "\"Anna" << QStringList() << per.komma.text;
        QTest::newRow("quote inside is fine") << per << "Anna \"A\"" << QStringList() << "";
        QTest::newRow("inactive marker") << kto << "[Giro] - inaktiv -" << QStringList() << kto.komma.text;
        QTest::newRow("leading blank") << stw << " Bäcker" << QStringList() << stw.leerzeichen.text;
        QTest::newRow("30 characters") << per << QString(30, 'x') << QStringList() << "";
        QTest::newRow("31 characters") << per << QString(31, 'x') << QStringList() << per.zuLang.text;
        QTest::newRow("keyword of 100") << stw << QString(100, 'x') << QStringList() << "";
        QTest::newRow("keyword of 101") << stw << QString(101, 'x') << QStringList() << stw.zuLang.text;
        // A name that is present is reported as present, even though the row holds no comma.
        QTest::newRow("present before comma") << kat << "Miete" << QStringList{"Miete"} << kat.vorhanden.text;
    }
    void nameChecks()
    {
        QFETCH(Namensregeln, regeln);
        QFETCH(QString, name);
        QFETCH(QStringList, vorhandene);
        QFETCH(QString, meldung);
        const auto fehler = nameprüfen(name, regeln, vorhandene);
        // nameprüfen returns something empty on acceptance and the refusing rule otherwise, whose
        // text is compared.
        QCOMPARE(fehler ? fehler->text : QString(), meldung);
    }

    void inactiveMarkerRoundTrips()
    {
        // The marker form is "[name] - inaktiv -". klarname strips it and gives plain names back
        // unchanged.
        const QString inaktiv = inaktivSetzen(QStringLiteral("Kfz"));
        QCOMPARE(inaktiv, QStringLiteral("[Kfz] - inaktiv -"));
        QVERIFY(istInaktiv(inaktiv));
        QCOMPARE(reaktivieren(inaktiv), QStringLiteral("Kfz"));
        QCOMPARE(klarname(inaktiv), QStringLiteral("Kfz"));
        QCOMPARE(klarname(QStringLiteral("Kfz")), QStringLiteral("Kfz"));
    }

    void listOrderPutsCapitalsFirstAndIsStable()
    {
        QStringList liste{"b", "Zoo", "[Alt] - inaktiv -", "Auto", "Ärzte", "a"};
        textSortieren(liste);
        // The expected order follows character codes: capitals, then "[", then lower case, then
        // "Ä" last.
        QCOMPARE(liste, (QStringList{"Auto", "Zoo", "[Alt] - inaktiv -", "a", "b", "Ärzte"}));
    }

    void accountRowsCarryTheStandardMark()
    {
        // Slots count from 1, and slot 3 is left empty.
        Kontoslots alle;
        alle[1] = QStringLiteral("Giro");
        alle[2] = QStringLiteral("[Alt] - inaktiv -");
        alle[4] = QStringLiteral("Bargeld"); // a gap is closed
        // The rows come sorted without the gap. The slot named in the preselection "1Giro" gets "
        // (Standard)" appended.
        const QStringList zeilen = kontozeilen(alle, QStringLiteral("1Giro"));
        QCOMPARE(zeilen, (QStringList{"Bargeld", "Giro (Standard)", "[Alt] - inaktiv -"}));

        // Read back from the rows, the entries fill slots 1 to 3 without a gap and lose the
        // standard mark. aktiveKonten blanks the inactive slot 3.
        const Kontoslots kompakt = kontenalleAusZeilen(zeilen);
        QCOMPARE(kompakt[1], QStringLiteral("Bargeld"));
        QCOMPARE(kompakt[2], QStringLiteral("Giro"));
        QCOMPARE(kompakt[3], QStringLiteral("[Alt] - inaktiv -"));
        QVERIFY(kompakt[4].isEmpty());
        QVERIFY(aktiveKonten(kompakt)[3].isEmpty());
        QCOMPARE(aktiveKonten(kompakt)[2], QStringLiteral("Giro"));

        // The given mode character is put before the marked row's plain name.
        QCOMPARE(kontovorauswahlAusZeilen(zeilen, QLatin1Char('2')), QStringLiteral("2Giro"));
        // Without a standard account the mode is not kept.
        QCOMPARE(kontovorauswahlAusZeilen({"Bargeld", "Giro"}, QLatin1Char('1')), QStringLiteral("0"));
    }

    // ausgenommen is the row index left out of the check, so a row being changed may keep its own
    // name; -1 leaves none out. Rows are compared without the standard mark and the inactive
    // marker, and letter case counts.
    void accountNameTaken_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("ausgenommen");
        QTest::addColumn<bool>("vergeben");
        QTest::newRow("plain row") << "Bargeld" << -1 << true;
        QTest::newRow("standard row without its mark") << "Giro" << -1 << true;
        QTest::newRow("the row being changed") << "Giro" << 1 << false;
        QTest::newRow("an inactive account's name") << "Alt" << -1 << true;
        QTest::newRow("other case") << "giro" << -1 << false;
        QTest::newRow("free") << "Sparbuch" << -1 << false;
    }
    void accountNameTaken()
    {
        QFETCH(QString, name);
        QFETCH(int, ausgenommen);
        QFETCH(bool, vergeben);
        const QStringList zeilen{"Bargeld", "Giro (Standard)", "[Alt] - inaktiv -"};
        QCOMPARE(kontonameVergeben(zeilen, name, ausgenommen), vergeben);
    }

    // Each row names a tab, a category and the keywords listed under it. The entry
    // "Autoverkaufsgebühr" appears under "Auto" as "verkaufsgebühr" and under the income category
    // "Autoverkauf" as "sgebühr". "AutoversicherungKasko" belongs to the longer expense category,
    // not to "Auto". On tab 2 only "TransferUmbuchung" is a transfer's, because "Transferkosten"
    // is an income category.
    void keywordOwner_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("eigner");
        QTest::addColumn<QStringList>("stichwörter");
        QTest::newRow("the shorter category") << 0 << "Auto" << QStringList{"Reifen", "verkaufsgebühr"};
        QTest::newRow("the longer category") << 0 << "Autoversicherung" << QStringList{"Haftpflicht", "Kasko"};
        QTest::newRow("transfers") << 2 << "Transfer" << QStringList{"Umbuchung"};
        QTest::newRow("a category beginning with Transfer") << 1 << "Transferkosten" << QStringList{"Bank"};
        QTest::newRow("a longer income category") << 1 << "Autoverkauf" << QStringList{"sgebühr"};
        QTest::newRow("unknown owner") << 0 << "Miete" << QStringList();
    }
    void keywordOwner()
    {
        QFETCH(int, tab);
        QFETCH(QString, eigner);
        QFETCH(QStringList, stichwörter);
        // Category slots per tab column, index 0 for expenses and 1 for income, filled from slot
        // 1.
        std::array<std::array<QString, 2>, 81> kategorien;
        kategorien[1][0] = QStringLiteral("Auto");
        kategorien[2][0] = QStringLiteral("[Autoversicherung] - inaktiv -"); // still owns its entries
        kategorien[1][1] = QStringLiteral("Transferkosten");
        kategorien[2][1] = QStringLiteral("Autoverkauf");
        Stichwortslots liste;
        stichwortslotsSetzen(liste,
                             {"AutoversicherungKasko", "AutoReifen", "TransferUmbuchung", "TransferkostenBank",
                              "AutoversicherungHaftpflicht", "Autoverkaufsgebühr"});
        QCOMPARE(stichwörterVon(liste, eigner, stichwortEignerAusKategorien(kategorien, tab)), stichwörter);
    }
};

QTEST_MAIN(ListRulesTest)
#include "test_list_rules.moc"
