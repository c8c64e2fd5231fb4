// The list editors' dialogues without windows: which boxes they show for the
// rows and the bookings' use of an entry, and the rows they hand back.

#include "common/shared_state.h"
#include "lists/list_edit_flow.h"
#include "support/fake_services.h"

#include <QtTest>

using namespace platform;
using listenscan::Nutzung;

// Registers Nutzung so that it can be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(Nutzung)

namespace {

// Builds a list kind with room for 3 entries and fixed texts, so that the tests can match box
// titles and prompts word for word. The nutzung callback ignores the name it gets and returns the
// given Nutzung, so every entry of the list counts as used, free or opening-balance-only alike.
Listenart testArt(Nutzung nutzung)
{
    Listenart art;
    art.höchstzahl = 3;
    art.voll = QStringLiteral("voll");
    art.hinzufügenFrage = QStringLiteral("neu?");
    art.hinzufügenTitel = QStringLiteral("Hinzufügen");
    art.hinzufügenRegeln = personRegeln();
    art.ändernFrage = QStringLiteral("ändern?");
    art.ändernTitel = QStringLiteral("Ändern");
    art.ändernRegeln = personRegeln();
    art.inaktivÄndern = QStringLiteral("erst reaktivieren");
    art.verwendet = {QStringLiteral("verwendet"), vbCritical, QStringLiteral("Löschen")};
    art.löschfrage = QStringLiteral("'%1' löschen?");
    art.nachEntfernenLetzte = true;
    art.name = klarname;
    art.nutzung = [nutzung](const QString&) { return nutzung; };
    return art;
}

} // namespace

class ListEditFlowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeServices> fakes;

    // Titles of the message boxes the fake recorded, in the order they were shown. Boxes shown
    // without a title appear as "".
    QStringList titel() const
    {
        QStringList t;
        for (const auto& b : fakes->messageBox.shown) t.append(b.title);
        return t;
    }

private slots:
    // A fresh fake and reset shared state for each test, so recorded boxes, queued answers and the
    // book name set by one row cannot reach the next.
    void init()
    {
        fakes = std::make_unique<FakeServices>();
        zustandZurücksetzen();
    }
    void cleanup()
    {
        fakes.reset();
        zustandZurücksetzen();
    }

    // antwort is queued only when a yes/no question is expected. A used entry shows the kind's
    // "Löschen" box and is kept. In the book named "_Beispiel_", used and opening-balance-only
    // entries both meet the "Eigene Daten erfassen" box. In an own book, an opening-balance-only
    // entry is asked about like a free one.
    void removal_data()
    {
        QTest::addColumn<Nutzung>("nutzung");
        QTest::addColumn<QString>("buch");
        QTest::addColumn<int>("antwort"); // 0: no question expected
        QTest::addColumn<QStringList>("boxen");
        QTest::addColumn<bool>("entfernt");
        const QString eigenes = QStringLiteral("Haushalt");
        const QString beispiel = QStringLiteral("_Beispiel_");
        QTest::newRow("unused, yes") << Nutzung::Frei << eigenes << int(vbYes) << QStringList{""} << true;
        QTest::newRow("unused, no") << Nutzung::Frei << eigenes << int(vbNo) << QStringList{""} << false;
        QTest::newRow("unused in the example book")
            << Nutzung::Frei << beispiel << int(vbYes) << QStringList{""} << true;
        QTest::newRow("used") << Nutzung::Verwendet << eigenes << 0 << QStringList{"Löschen"} << false;
        QTest::newRow("used in the example book")
            << Nutzung::Verwendet << beispiel << 0 << QStringList{"Eigene Daten erfassen"} << false;
        QTest::newRow("opening balance only")
            << Nutzung::NurAnfangsbestand << eigenes << int(vbYes) << QStringList{""} << true;
        QTest::newRow("opening balance only, example book")
            << Nutzung::NurAnfangsbestand << beispiel << 0 << QStringList{"Eigene Daten erfassen"} << false;
    }
    void removal()
    {
        QFETCH(Nutzung, nutzung);
        QFETCH(QString, buch);
        QFETCH(int, antwort);
        QFETCH(QStringList, boxen);
        QFETCH(bool, entfernt);
        zustand().buchname = buch;
        if (antwort) fakes->messageBox.setNextAnswer(antwort);
        // Row 1 is selected and is inactive. The question and alt use its plain name "Bernd".
        // Afterwards gewählt is "Carla", the row that moved into the removed row's place.
        const Listenstand stand{{"Anna", "[Bernd] - inaktiv -", "Carla"}, 1};
        const auto änderung = eintragEntfernen(stand, testArt(nutzung));
        QCOMPARE(titel(), boxen);
        QCOMPARE(bool(änderung), entfernt);
        if (!änderung) return;
        QCOMPARE(fakes->messageBox.prompts(), QStringList{"'Bernd' löschen?"});
        QCOMPARE(änderung->zeilen, (QStringList{"Anna", "Carla"}));
        QCOMPARE(änderung->alt, QStringLiteral("Bernd"));
        QCOMPARE(änderung->gewählt, QStringLiteral("Carla"));
    }

    void addingIsRefusedOnAFullListBeforeAnyPrompt()
    {
        // Three entries already reach höchstzahl 3. The kind's "voll" text is the only prompt,
        // shown before any input is asked.
        QVERIFY(!eintragHinzufügen({"a", "b", "c"}, testArt(Nutzung::Frei)));
        QCOMPARE(fakes->messageBox.prompts(), QStringList{"voll"});

        fakes->messageBox.shown.clear();
        // The first input "b" is already present, so a box without a title refuses it and the
        // input is asked again. The second input "d " is trimmed to "d", appended and selected.
        fakes->messageBox.setNextInput(QStringLiteral("b"));
        fakes->messageBox.setNextInput(QStringLiteral("d "));
        const auto änderung = eintragHinzufügen({"a", "b"}, testArt(Nutzung::Frei));
        QVERIFY(änderung);
        QCOMPARE(änderung->zeilen, (QStringList{"a", "b", "d"}));
        QCOMPARE(änderung->gewählt, QStringLiteral("d"));
        QCOMPARE(titel(), (QStringList{"Hinzufügen", "", "Hinzufügen"})); // "b" is present: asked again
    }

    void changingOffersTheOldNameAndRefusesAnInactiveEntry()
    {
        // Changing row 0 offers "Anna" as the default text. Row 1 is inactive, so it is refused
        // with a single box titled "Ändern" and no input. Index -1 is refused as well.
        const Listenstand stand{{"Anna", "[Bernd] - inaktiv -"}, 0};
        fakes->messageBox.setNextInput(QStringLiteral("Anne"));
        const auto änderung = eintragÄndern(stand, testArt(Nutzung::Frei));
        QVERIFY(änderung);
        QCOMPARE(fakes->messageBox.shown.value(0).defaultText, QStringLiteral("Anna"));
        QCOMPARE(änderung->zeilen, (QStringList{"Anne", "[Bernd] - inaktiv -"}));
        QCOMPARE(änderung->alt + "/" + änderung->neu, QStringLiteral("Anna/Anne"));

        fakes->messageBox.shown.clear();
        QVERIFY(!eintragÄndern({stand.zeilen, 1}, testArt(Nutzung::Frei)));
        QCOMPARE(titel(), QStringList{"Ändern"});
        QVERIFY(!eintragÄndern({stand.zeilen, -1}, testArt(Nutzung::Frei)));
    }

    void inactiveToggleRoundTrips()
    {
        // Setting "Kfz" inactive wraps it in the marker. Toggling the same row again restores the
        // plain name and selects it.
        const auto aus = eintragUmschalten({{"Anna", "Kfz"}, 1});
        QVERIFY(aus);
        QCOMPARE(aus->zeilen, (QStringList{"Anna", "[Kfz] - inaktiv -"}));
        const auto an = eintragUmschalten({aus->zeilen, 1});
        QCOMPARE(an->zeilen, (QStringList{"Anna", "Kfz"}));
        QCOMPARE(an->gewählt, QStringLiteral("Kfz"));
    }
};

QTEST_MAIN(ListEditFlowTest)
#include "test_list_edit_flow.moc"
