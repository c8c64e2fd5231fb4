// Column tables of the overview printout and its page breaks.

#include "overview/print_layout.h"

#include <QtTest>

class PrintLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void columnsOfEverySet_data()
    {
        // 2 is landscape and 1 is portrait, as the suchtitelspalte and betragendspalte checks
        // below show.
        QTest::addColumn<int>("querdruck");
        QTest::addColumn<QList<int>>("aktiv"); // keyword, extra 1, extra 2, person, luxury class
        // stichwort, zusatz1, zusatz2, person, luxus columns; keyword width, account width
        QTest::addColumn<QList<int>>("erwartet");
        // "Default" means keyword, person and luxury class switched on.
        QTest::newRow("default set, landscape")
            << 2 << QList<int>{1, 0, 0, 1, 1} << QList<int>{73, 0, 0, 104, 120, 31, 22};
        QTest::newRow("default set, portrait")
            << 1 << QList<int>{1, 0, 0, 1, 1} << QList<int>{46, 0, 0, 59, 72, 12, 12};
        QTest::newRow("all five, landscape")
            << 2 << QList<int>{1, 1, 1, 1, 1} << QList<int>{68, 81, 94, 107, 120, 12, 19};
        // w = 7.2: 46 + 7.2 = 53.2, 47 + 14.4 = 61.4, 48 + 21.6 = 69.6, 49 + 28.8 = 77.8
        QTest::newRow("all five, portrait") << 1 << QList<int>{1, 1, 1, 1, 1} << QList<int>{45, 53, 61, 70, 78, 7, 12};
        // Only the person: w = 36, no field before it.
        QTest::newRow("person only, portrait")
            << 1 << QList<int>{0, 0, 0, 1, 0} << QList<int>{45, 46, 47, 48, 85, 36, 12};
        // Keyword and luxury class: w = 30; the luxury class moves by one field.
        QTest::newRow("keyword and luxury, landscape")
            << 2 << QList<int>{1, 0, 0, 0, 1} << QList<int>{68, 99, 100, 101, 102, 30, 19};
    }
    void columnsOfEverySet()
    {
        QFETCH(int, querdruck);
        QFETCH(QList<int>, aktiv);
        QFETCH(QList<int>, erwartet);
        // The layout takes seven switch slots; the five flags go into slots 1 to 5, and slots 0
        // and 6 stay 0.
        std::array<int, 7> schalter{};
        for (int i = 0; i < 5; ++i) schalter[i + 1] = aktiv[i];
        Drucklayout l;
        druckwerte(l, querdruck, schalter);
        const QList<int> spalten{l.stichwortspalte, l.zusatz1spalte,   l.zusatz2spalte, l.personspalte,
                                 l.luxusspalte,     l.stichwortbreite, l.kontobreite};
        QCOMPARE(spalten, erwartet);
        // These two columns depend only on the orientation, not on which fields are on.
        QCOMPARE(l.suchtitelspalte, querdruck == 2 ? 52 : 34);
        QCOMPARE(l.betragendspalte, querdruck == 2 ? 146 : 98);
    }

    void noOptionalFieldComputesNoOptionalColumn()
    {
        Drucklayout l;
        // An empty brace list gives seven zero switches, so no optional field is on.
        druckwerte(l, 2, {});
        QCOMPARE(l.kategoriespalte, 39);
        // The luxury column is left at 0 when no optional column is computed.
        QCOMPARE(l.luxusspalte, 0);
        QCOMPARE(l.suchtitelspalte, 52);
    }

    void pageBreaksFollowTheRowCounts_data()
    {
        QTest::addColumn<int>("querdruck");
        QTest::addColumn<QList<int>>("umbrüche");
        // Portrait breaks before row 63 and then every 67 rows (130 - 63 = 67, 197 - 130 = 67).
        // Landscape breaks at 40 and then every 44 (84 - 40 = 44).
        QTest::newRow("portrait") << 1 << QList<int>{63, 130, 197};
        QTest::newRow("landscape") << 2 << QList<int>{40, 84, 128, 172};
    }
    void pageBreaksFollowTheRowCounts()
    {
        QFETCH(int, querdruck);
        QFETCH(QList<int>, umbrüche);
        Drucklayout l;
        // These switches are the default set: keyword, person and luxury class in slots 1, 4 and
        // 5.
        druckwerte(l, querdruck, {0, 1, 0, 0, 1, 1, 0});
        QList<int> gefunden;
        // Every row up to the last expected break is tested, so an extra break would show up in
        // `gefunden`.
        for (int zeile = 1; zeile <= umbrüche.last(); ++zeile)
            if (seitenumbruchVor(zeile, l)) gefunden << zeile;
        QCOMPARE(gefunden, umbrüche);
    }

    void titleCentresWithHalvesToEven()
    {
        // A centre that falls on a half rounds to the even neighbour: 36.5 gives 36, and 37.5
        // gives 38.
        QCOMPARE(zentriertespalte(55, 37), 36); // 36.5
        QCOMPARE(zentriertespalte(55, 35), 38); // 37.5
        QCOMPARE(zentriertespalte(37, 40), 17);
    }
};

QTEST_MAIN(PrintLayoutTest)
#include "test_print_layout.moc"
