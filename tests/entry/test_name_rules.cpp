// Keyword lists, completion, checks and learning; the default account; the
// latest booking of a category.

#include "common/booking_file.h"
#include "common/item_writer.h"
#include "common/ole_date.h"
#include "entry/name_rules.h"
#include "support/bookings.h"
#include "support/test_environment.h"

#include <QtTest>

namespace {

// Numbers the entries from slot 1 in the order given; an empty QString still takes its slot. In
// keywordsOfAPrefix, slot 5 is empty and AutoHinterLücke sits in slot 6, yet it is not expected in
// the result, so the prefix search ends at the first empty slot.
Stichwortliste liste(const QStringList& einträge)
{
    Stichwortliste l;
    for (int i = 0; i < einträge.size(); ++i) l[i + 1] = einträge[i];
    return l;
}

} // namespace

class NameRulesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBook> buch;

private slots:
    // Each test function gets its own TestBook: init builds a new one and cleanup releases it, so
    // no state from one test function reaches the next.
    void cleanup() { buch.reset(); }
    void init()
    {
        // Resetting first destroys the old book before the new one is constructed, so two books
        // never exist at the same time.
        buch.reset();
        buch = std::make_unique<TestBook>();
    }

    void keywordsOfAPrefix()
    {
        const Stichwortliste l =
            liste({QStringLiteral("AutoBenzin"), QStringLiteral("TransferSparen"), QStringLiteral("AutowerkstattÖl"),
                   QStringLiteral("AutoReifen"), QString(), QStringLiteral("AutoHinterLücke")});
        // A plain prefix test: the longer category's keyword comes with the rest of its name.
        QCOMPARE(stichwörterMitPräfix(l, QStringLiteral("Auto")),
                 (QStringList{QStringLiteral("Benzin"), QStringLiteral("werkstattÖl"), QStringLiteral("Reifen")}));
        // transferPräfix is matched like any other category prefix; only TransferSparen starts
        // with it, and the rest of that name comes back.
        QCOMPARE(stichwörterMitPräfix(l, transferPräfix), QStringList{QStringLiteral("Sparen")});
        QCOMPARE(stichwörterMitPräfix(l, QStringLiteral("auto")), QStringList()); // case counts
    }

    // Each row gives the list, the typed text and the expected box text. When nothing matches, or
    // the typed text is empty or in other letter case, the typed text comes back unchanged.
    void completion_data()
    {
        QTest::addColumn<QStringList>("einträge");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("ergebnis");
        QTest::newRow("one entry") << QStringList{"Bäcker", "Metzger"} << "Me"
                                   << "Metzger";
        QTest::newRow("no match") << QStringList{"Bäcker"} << "x"
                                  << "x";
        QTest::newRow("case counts") << QStringList{"Bäcker"} << "b"
                                     << "b";
        // Each entry extends the one before it, so "Bu" runs on to the longest entry,
        // Busfahrtkarte.
        QTest::newRow("chain to the last") << QStringList{"Bus", "Busfahrt", "Busfahrtkarte"} << "Bu"
                                           << "Busfahrtkarte";
        // Bahn between the two Bus entries does not keep "B" from reaching Busfahrt.
        QTest::newRow("chain breaks") << QStringList{"Bus", "Bahn", "Busfahrt"} << "B"
                                      << "Busfahrt";
        QTest::newRow("empty text") << QStringList{"Bus"} << ""
                                    << "";
        // The result is capped at 100 characters even when the matching entry is longer, here 120
        // 'a's.
        QTest::newRow("cut to 100") << QStringList{QString(120, 'a')} << "a" << QString(100, 'a');
    }
    void completion()
    {
        QFETCH(QStringList, einträge);
        QFETCH(QString, getippt);
        QFETCH(QString, ergebnis);
        QCOMPARE(stichwortVervollständigen(einträge, getippt), ergebnis);
    }

    // Only the first character is checked: the dash inside Bus-Fahrt is allowed, and an empty text
    // gives no message.
    void forbiddenFirstCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("blank") << " Bus"
                               << "Ein Stichwort darf nicht mit einem Leerzeichen beginnen.";
        QTest::newRow("apostrophe") << "'Bus"
                                    << "Ein Stichwort darf nicht mit einem ' beginnen.";
        QTest::newRow("dash") << "-Bus"
                              << "Ein Stichwort darf nicht mit einem - beginnen.";
        QTest::newRow("fine") << "Bus-Fahrt"
                              << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void forbiddenFirstCharacters()
    {
        QFETCH(QString, text);
        QFETCH(QString, meldung);
        QCOMPARE(stichwortFehler(text), meldung);
    }

    // A known keyword leaves the list unchanged. A new one goes into slot 2, the first empty slot
    // after MieteKalt. Learning the same keyword again finds it and leaves slot 3 empty, so it is
    // never stored twice.
    void learningFillsTheFirstEmptySlotOnce()
    {
        Stichwortliste l = liste({QStringLiteral("MieteKalt")});
        QCOMPARE(stichwortLernen(l, QStringLiteral("MieteKalt")), Stichwortstand::Bekannt);
        QCOMPARE(stichwortLernen(l, QStringLiteral("MieteWarm")), Stichwortstand::Neu);
        QCOMPARE(l[2], QStringLiteral("MieteWarm"));
        QCOMPARE(stichwortLernen(l, QStringLiteral("MieteWarm")), Stichwortstand::Bekannt);
        QVERIFY(l[3].isEmpty());
    }

    // Once all 5000 slots are filled, a known keyword is still reported as Bekannt. A new one gets
    // ListeVoll, and slot 5000 keeps its value.
    void fullListTakesNothingMore()
    {
        Stichwortliste l;
        for (int i = 1; i <= 5000; ++i) l[i] = QStringLiteral("K%1").arg(i);
        QCOMPARE(stichwortLernen(l, QStringLiteral("K5000")), Stichwortstand::Bekannt);
        QCOMPARE(stichwortLernen(l, QStringLiteral("Neu")), Stichwortstand::ListeVoll);
        QCOMPARE(l[5000], QStringLiteral("K5000"));
        // Among K1 to K5000, only K500 and K5000 start with K500, so an entry equal to the prefix
        // also counts.
        QCOMPARE(stichwörterMitPräfix(l, QStringLiteral("K500")).size(), 2); // K500, K5000
    }

    // The appended line follows the existing line with the same CRLF ending, and ä is written as
    // the single byte 0xE4, as in Latin-1.
    void appendingWritesOneLine()
    {
        QVERIFY(buch->ordner.write(QStringLiteral("Testst.dat"), "MieteKalt\r\n"));
        const QString pfad = buch->ordner.filePath(QStringLiteral("Testst.dat"));
        zeileAnhängen(pfad, QStringLiteral("LebensmittelBäcker"));
        // The literal is split after \xe4 so that the following "c" is not read as another hex
        // digit.
        QCOMPARE(buch->ordner.read(QStringLiteral("Testst.dat")),
                 QByteArray("MieteKalt\r\nLebensmittelB\xe4"
                            "cker\r\n"));
    }

    // With letzteskonto at 1 and an account saved in tabkonto, that account is the default. If the
    // option is 0 or nothing is saved, the default is kontovorauswahl without its first character,
    // so "3Girokonto" gives "Girokonto".
    void defaultAccount_data()
    {
        QTest::addColumn<QString>("tabkonto");
        QTest::addColumn<int>("letzteskonto");
        QTest::addColumn<QString>("ergebnis");
        QTest::newRow("last account on") << "Bargeld" << 1 << "Bargeld";
        QTest::newRow("option off") << "Bargeld" << 0 << "Girokonto";
        QTest::newRow("nothing saved yet") << "" << 1 << "Girokonto";
    }
    void defaultAccount()
    {
        QFETCH(QString, tabkonto);
        QFETCH(int, letzteskonto);
        QFETCH(QString, ergebnis);
        // The first character of `kontovorauswahl` is the overview's preset, not part of the name.
        QCOMPARE(standardkonto(tabkonto, letzteskonto, QStringLiteral("3Girokonto")), ergebnis);
    }

    void latestBookingOfACategory()
    {
        const QString pfad = buchungsdatei::pfad();
        // A missing booking file yields an empty result rather than a failure.
        QVERIFY(!letzteBuchungDerKategorie(pfad, QStringLiteral("Miete"), Ausgabe)); // no file yet
        buchungsdatei::anhängen(
            pfad, buchung(Ausgabe, QDate(2030, 1, 1)).kategorie(QStringLiteral("Miete")).konto1("Girokonto").cent(100));
        buchungsdatei::anhängen(
            pfad, buchung(Ausgabe, QDate(2020, 1, 1)).kategorie(QStringLiteral("Miete")).konto1("Girokonto").cent(200));
        buchungsdatei::anhängen(
            pfad,
            buchung(Einnahme, QDate(2024, 1, 1)).kategorie(QStringLiteral("Miete")).konto1("Girokonto").cent(300));
        buchungsdatei::anhängen(
            pfad,
            buchung(Gelöscht, QDate(2024, 1, 1)).kategorie(QStringLiteral("Miete")).konto1("Girokonto").cent(400));
        // Mieten only starts with Miete, so the category must match as a whole name for record 5
        // to be ignored.
        buchungsdatei::anhängen(
            pfad,
            buchung(Ausgabe, QDate(2024, 1, 1)).kategorie(QStringLiteral("Mieten")).konto1("Girokonto").cent(500));
        // The higher record number wins over the later date; other types and deleted ones never match.
        QCOMPARE(letzteBuchungDerKategorie(pfad, QStringLiteral("Miete"), Ausgabe)->betrag, Betrag::ausCent(200));
        QCOMPARE(letzteBuchungDerKategorie(pfad, QStringLiteral("Miete"), Einnahme)->betrag, Betrag::ausCent(300));
        // Category comparison counts letter case.
        QVERIFY(!letzteBuchungDerKategorie(pfad, QStringLiteral("miete"), Ausgabe));
    }

    // Only the last 200 records of the file are searched.
    void onlyTheLast200RecordsCount()
    {
        const QString pfad = buchungsdatei::pfad();
        buchungsdatei::anhängen(
            pfad, buchung(Ausgabe, QDate(2024, 1, 1)).kategorie(QStringLiteral("Miete")).konto1("Girokonto").cent(100));
        // The 199 extra records make the file exactly 200 records long, with the Miete booking as
        // the oldest of them.
        for (int i = 0; i < 199; ++i)
            buchungsdatei::anhängen(pfad,
                                    buchung(Ausgabe, QDate(2024, 1, 1))
                                        .kategorie(QStringLiteral("Lebensmittel"))
                                        .konto1("Girokonto")
                                        .cent(1));
        QVERIFY(letzteBuchungDerKategorie(pfad, QStringLiteral("Miete"), Ausgabe)); // record 1 of 200
        // One more record pushes the Miete booking out of the last 200.
        buchungsdatei::anhängen(
            pfad,
            buchung(Ausgabe, QDate(2024, 1, 1)).kategorie(QStringLiteral("Lebensmittel")).konto1("Girokonto").cent(1));
        QVERIFY(!letzteBuchungDerKategorie(pfad, QStringLiteral("Miete"), Ausgabe)); // now 201 back
    }
};

// QTEST_MAIN supplies main, creates the application object and runs each private slot, calling
// init before and cleanup after each test function.
QTEST_MAIN(NameRulesTest)
#include "test_name_rules.moc"
