// The link encoding of recurring bookings and the two passes on the booking file.

#include "common/booking_file.h"
#include "common/ole_date.h"
#include "entry/recurring_occurrences.h"
#include "support/bookings.h"
#include "support/test_environment.h"

#include <QtTest>

class RecurringOccurrencesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBook> buch;
    QString pfad;

private slots:
    void cleanup() { buch.reset(); }
    // Each test gets a fresh TestBook, and pfad is the booking file path that
    // buchungsdatei::pfad() returns for it.
    void init()
    {
        buch.reset();
        buch = std::make_unique<TestBook>();
        pfad = buchungsdatei::pfad();
    }

    void linkOfAnOrigin_data()
    {
        QTest::addColumn<qint64>("ursprung");
        QTest::addColumn<int>("gespeichert");
        // The stored link is the origin plus 15, taken as signed 16 bits: 1 gives 16, 100 gives
        // 115 and 32752 gives 32767.
        QTest::newRow("first record") << qint64(1) << 16;
        QTest::newRow("100") << qint64(100) << 115;
        QTest::newRow("last positive") << qint64(32752) << 32767;
        // Past 32767 the value wraps. 32753 + 15 = 32768 is stored as -32768, and 40015 as 40015 -
        // 65536 = -25521.
        QTest::newRow("first negative") << qint64(32753) << -32768;
        QTest::newRow("40000") << qint64(40000) << -25521;
        // 65520 + 15 = 65535 is stored as -1, the last value the link can take.
        QTest::newRow("highest origin") << qint64(65520) << -1;
    }
    void linkOfAnOrigin()
    {
        QFETCH(qint64, ursprung);
        QFETCH(int, gespeichert);
        const qint16 link = wiederkehr::verknüpfung(ursprung);
        QCOMPARE(int(link), gespeichert);
        // Every link decodes back to its origin and counts as an occurrence, never as an origin.
        QCOMPARE(wiederkehr::ursprungVon(link), ursprung);
        QVERIFY(wiederkehr::istVorkommen(link));
        QVERIFY(!wiederkehr::istUrsprung(link));
    }

    void kindOfTheRecurrenceField()
    {
        // 0 is neither kind, 1 and 12 are origins, 14 is neither, and 15 is an occurrence.
        QVERIFY(!wiederkehr::istUrsprung(0) && !wiederkehr::istVorkommen(0));
        QVERIFY(wiederkehr::istUrsprung(1) && wiederkehr::istUrsprung(12));
        QVERIFY(!wiederkehr::istUrsprung(14) && !wiederkehr::istVorkommen(14));
        QVERIFY(wiederkehr::istVorkommen(15));
    }

    void occurrenceDatesClampFromTheOrigin_data()
    {
        QTest::addColumn<QDate>("ursprung");
        QTest::addColumn<int>("intervall");
        QTest::addColumn<QList<QDate>>("daten");
        // Each date is the origin plus k months, clamped, so the 31st comes back after February:
        // 29 February 2024 (a leap year), then 31 March.
        QTest::newRow("31st monthly") << QDate(2024, 1, 31) << 1
                                      << QList<QDate>{QDate(2024, 2, 29), QDate(2024, 3, 31), QDate(2024, 4, 30),
                                                      QDate(2024, 5, 31)};
        // Counting from 30 November every three months, February clamps to the 29th, while May,
        // August and November keep the 30th.
        QTest::newRow("30th quarterly") << QDate(2023, 11, 30) << 3
                                        << QList<QDate>{QDate(2024, 2, 29), QDate(2024, 5, 30), QDate(2024, 8, 30),
                                                        QDate(2024, 11, 30)};
    }
    void occurrenceDatesClampFromTheOrigin()
    {
        QFETCH(QDate, ursprung);
        QFETCH(int, intervall);
        QFETCH(QList<QDate>, daten);
        for (int k = 1; k <= daten.size(); ++k)
            QCOMPARE(wiederkehr::vorkommenDatum(ursprung, k, intervall), daten[k - 1]);
    }

    void writingPassAppendsLinkedCopies()
    {
        // Nine plain records are written first, so the origin lands at record 10.
        for (int i = 0; i < 9; ++i)
            buchungsdatei::anhängen(
                pfad, buchung(Ausgabe, QDate(2024, 1, 1)).kategorie("Miete").konto1("Girokonto").cent(50000));
        Buchungssatz ursprung =
            buchung(Ausgabe, QDate(2024, 1, 31)).kategorie("Miete").konto1("Girokonto").cent(50000).wiederkehr(1);
        // The mode and last date are set so that the record comparison below shows they are copied
        // along.
        ursprung.wiederkehrmodus = 1;
        ursprung.letztebuchung = QStringLiteral("31.05.2024");
        // anhängen returns the 1-based number of the record it appended.
        QCOMPARE(buchungsdatei::anhängen(pfad, ursprung), qint64(10));

        // The four occurrences after origin 10 are appended as records 11 to 14.
        const QList<qint64> nummern = wiederkehr::vorkommenSchreiben(pfad, ursprung, 10, 4);
        QCOMPARE(nummern, (QList<qint64>{11, 12, 13, 14}));
        const QDate erwartet[4] = {QDate(2024, 2, 29), QDate(2024, 3, 31), QDate(2024, 4, 30), QDate(2024, 5, 31)};
        for (int k = 0; k < 4; ++k) {
            const Buchungssatz v = buchungsdatei::lesen(pfad, 11 + k);
            QCOMPARE(oledate::toQDate(v.datum), erwartet[k]);
            // The link of origin 10 is 10 + 15 = 25.
            QCOMPARE(v.wiederkehr, qint16(25));
            Buchungssatz ohneDatum = v;
            // The date and recurrence field are set back to the origin's so that whole records can
            // be compared.
            ohneDatum.datum = ursprung.datum;
            ohneDatum.wiederkehr = ursprung.wiederkehr;
            QCOMPARE(ohneDatum, ursprung); // every other field is the origin's
        }
    }

    void removalPassMarksOnlyTheLinkedRecords()
    {
        // The link of origin 2 is 17, and link + 1 belongs to origin 3.
        const qint16 link = wiederkehr::verknüpfung(2);
        buchungsdatei::anhängen(
            pfad, buchung(Ausgabe, QDate(2024, 1, 1)).kategorie("Miete").konto1("Girokonto").cent(50000)); // 1 single
        buchungsdatei::anhängen(pfad,
                                buchung(Ausgabe, QDate(2024, 1, 1))
                                    .kategorie("Miete")
                                    .konto1("Girokonto")
                                    .cent(50000)
                                    .wiederkehr(1)); // 2 origin
        buchungsdatei::anhängen(pfad,
                                buchung(Ausgabe, QDate(2024, 2, 1))
                                    .kategorie("Miete")
                                    .konto1("Girokonto")
                                    .cent(50000)
                                    .wiederkehr(link)); // 3 occurrence
        buchungsdatei::anhängen(pfad,
                                buchung(Gelöscht, QDate(2024, 3, 1))
                                    .kategorie("Miete")
                                    .konto1("Girokonto")
                                    .cent(50000)
                                    .wiederkehr(link)); // 4 deleted occurrence
        buchungsdatei::anhängen(pfad,
                                buchung(Ausgabe, QDate(2024, 3, 1))
                                    .kategorie("Miete")
                                    .konto1("Girokonto")
                                    .cent(50000)
                                    .wiederkehr(qint16(link + 1))); // 5 another series
        buchungsdatei::anhängen(pfad,
                                buchung(Einnahme, QDate(2024, 4, 1))
                                    .kategorie("Miete")
                                    .konto1("Girokonto")
                                    .cent(50000)
                                    .wiederkehr(link)); // 6 occurrence
        const QByteArray vorher = buch->ordner.read(QStringLiteral("Test_db.dat"));

        // Records 3, 4 and 6 carry the link and are returned, including the already deleted 4 and
        // the income 6. The single record 1, origin 2 and record 5 of another series are not
        // returned.
        QCOMPARE(wiederkehr::vorkommenEntfernen(pfad, 2), (QList<qint64>{3, 4, 6}));
        const QByteArray nachher = buch->ordner.read(QStringLiteral("Test_db.dat"));
        // The file keeps its size, because occurrences are only marked Gelöscht in place.
        QCOMPARE(nachher.size(), vorher.size());
        for (qint64 n = 1; n <= 6; ++n) {
            Buchungssatz erwartet;
            // Record n starts at (n - 1) times the record length in the bytes read before the
            // pass.
            erwartet.ausBytes(vorher.constData() + (n - 1) * Buchungssatz::länge);
            if (n == 3 || n == 4 || n == 6) erwartet.art = Gelöscht;
            QCOMPARE(buchungsdatei::lesen(pfad, n), erwartet);
        }
    }
};

QTEST_MAIN(RecurringOccurrencesTest)
#include "test_recurring_occurrences.moc"
