// The shopping list's entries, order and files.

#include "common/item_writer.h"
#include "common/runtime_error.h"
#include "extras/shopping_list.h"
#include "support/test_environment.h"

#include <QtTest>

// Runs each shopping-list helper on fixed input and compares the result, so every case stands
// alone and needs no window.
class ShoppingListTest : public QObject {
    Q_OBJECT

private slots:
    // Each row holds a stored entry line with the article and count it should read back as. The
    // count is taken only from a trailing " (n Mal)" whose n is a number. So "Eier (viele Mal)"
    // stays whole with count 1. In "Saft (0,5 l) (2 Mal)" only the last bracket is split off.
    void entryReadBack_data()
    {
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<QString>("artikel");
        QTest::addColumn<int>("anzahl");
        QTest::newRow("one digit") << "Milch (1 Mal)"
                                   << "Milch" << 1;
        QTest::newRow("two digits") << "Milch (10 Mal)"
                                    << "Milch" << 10;
        QTest::newRow("above 99") << "Milch (100 Mal)"
                                  << "Milch" << 100;
        QTest::newRow("brackets in the article") << "Saft (0,5 l) (2 Mal)"
                                                 << "Saft (0,5 l)" << 2;
        QTest::newRow("no ending") << "Milchreis"
                                   << "Milchreis" << 1;
        QTest::newRow("no number") << "Eier (viele Mal)"
                                   << "Eier (viele Mal)" << 1;
    }
    void entryReadBack()
    {
        QFETCH(QString, eintrag);
        QFETCH(QString, artikel);
        QFETCH(int, anzahl);
        const einkauf::Eintrag e = einkauf::eintragLesen(eintrag);
        QCOMPARE(e.artikel, artikel);
        QCOMPARE(e.anzahl, anzahl);
        // Writing back is checked only for counts above 1 with the " Mal)" ending. For "Saft (0,5
        // l)" and 2, einkauf::eintrag must rebuild exactly "Saft (0,5 l) (2 Mal)". The rows with
        // count 1 are only read.
        if (eintrag.endsWith(QLatin1String(" Mal)")) && anzahl > 1)
            QCOMPARE(einkauf::eintrag(artikel, anzahl), eintrag);
    }

    void sortedLikeAListControl()
    {
        const QStringList liste = einkauf::sortiert({"Zucker", "brot", "Äpfel", "Apfel", "Butter"});
        // Letter case does not decide the order: "brot" comes before "Butter", and "Äpfel" sorts
        // right after "Apfel", not after "Zucker".
        QCOMPARE(liste, (QStringList{"Apfel", "Äpfel", "brot", "Butter", "Zucker"}));
        // sortierteStelle gives the index at which a new entry would go. "Bananen" falls between
        // "Äpfel" (1) and "brot" (2), so 2. "Zwiebeln" goes after all five, so 5. An equal "Apfel"
        // goes after the one already there, so 1. An empty list gives 0.
        QCOMPARE(einkauf::sortierteStelle(liste, QStringLiteral("Bananen")), 2);
        QCOMPARE(einkauf::sortierteStelle(liste, QStringLiteral("Zwiebeln")), 5);
        QCOMPARE(einkauf::sortierteStelle(liste, QStringLiteral("Apfel")), 1); // after an equal one
        QCOMPARE(einkauf::sortierteStelle({}, QStringLiteral("Apfel")), 0);
    }

    void files()
    {
        TestBook buch;
        // The file mixes the cases a reader must handle. It has CRLF lines, a line whose comma
        // splits it into two items, and a quoted item that keeps its comma. It also has an empty
        // line that yields nothing and a leading-blank item ending in a bare LF. Five items are
        // expected from it.
        buch.ordner.write(QStringLiteral("artikel.dat"), "K\xe4se\r\nMilch, Brot\r\n\"Eier, gro\xdf\"\r\n\r\n  Mehl\n");
        QCOMPARE(einkauf::dateiLesen(einkauf::artikeldateiPfad()),
                 (QStringList{"Käse", "Milch", "Brot", "Eier, groß", "Mehl"}));
        // Appending adds the item and a CRLF after the existing bytes, and leaves the last line's
        // bare LF as it was.
        itemAnhängen(einkauf::artikeldateiPfad(), QStringLiteral("Öl"));
        QVERIFY(buch.ordner.read(QStringLiteral("artikel.dat")).endsWith("Mehl\n\xd6l\r\n"));

        einkauf::dateiSchreiben(einkauf::einkaufszettelPfad(), {"Käse (2 Mal)", "Milch (1 Mal)"});
        QCOMPARE(buch.ordner.read(QStringLiteral("artikel1.dat")), QByteArray("K\xe4se (2 Mal)\r\nMilch (1 Mal)\r\n"));
        // Writing an empty list still leaves the file in place, now empty, rather than removing
        // it.
        einkauf::dateiSchreiben(einkauf::einkaufszettelPfad(), {});
        QVERIFY(buch.ordner.exists(QStringLiteral("artikel1.dat")));
        QCOMPARE(buch.ordner.read(QStringLiteral("artikel1.dat")), QByteArray());

        // The missing file must raise Laufzeitfehler with the DateiNichtGefunden number. If
        // dateiLesen returns instead, QFAIL ends the test.
        QFile::remove(einkauf::artikeldateiPfad());
        try {
            einkauf::dateiLesen(einkauf::artikeldateiPfad());
            QFAIL("a missing file reads");
        } catch (const Laufzeitfehler& f) {
            QCOMPARE(f.nummer(), int(Laufzeitfehler::DateiNichtGefunden));
        }
    }
};

QTEST_GUILESS_MAIN(ShoppingListTest)
#include "test_shopping_list.moc"
