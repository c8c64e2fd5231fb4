// Deleting in the booking file: the record and, for an origin, exactly the
// records linked to it; and the repetitions an origin reads back.

#include "common/booking_file.h"
#include "common/ole_date.h"
#include "entry/delete_rules.h"
#include "entry/origin_rules.h"
#include "entry/recurring_occurrences.h"
#include "support/bookings.h"
#include "support/test_environment.h"

#include <QFile>
#include <QtTest>

namespace {

// Every booking of these tests: 500,00 from the Girokonto on 31.03.2024.
Testbuchung satz(qint16 art, const QString& kategorie, qint16 wiederkehr = 0)
{
    // Each record of these tests differs only in kind, category and link. The date, account and
    // amount are fixed at 500,00 from the Girokonto on 31.03.2024. The default link 0 is the value
    // every single booking carries.
    return buchung(art, QDate(2024, 3, 31)).kategorie(kategorie).konto1("Girokonto").cent(50000).wiederkehr(wiederkehr);
}

// Record numbers are 1-based, so record n starts at (n - 1) * Buchungssatz::länge. For example,
// record 3 begins two record lengths in. A number past the end yields an empty array from
// QByteArray::mid.
QByteArray satzBytes(const QByteArray& datei, qint64 nummer)
{
    return datei.mid((nummer - 1) * Buchungssatz::länge, Buchungssatz::länge);
}

} // namespace

// init gives each test a fresh TestBook and takes the booking file path from it, and cleanup
// destroys it. No state is carried from one test to the next.
class DeleteRulesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBook> buch;
    QString pfad;

    // Returns the whole booking file, or an empty array if it cannot be opened. A missing file
    // therefore compares equal to an empty one.
    QByteArray datei() const
    {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void cleanup() { buch.reset(); }
    void init()
    {
        // The old book is destroyed before the new one is built, so two books never exist at the
        // same moment.
        buch.reset();
        buch = std::make_unique<TestBook>();
        // The path is read only after the new book exists, because it comes from
        // buchungsdatei::pfad().
        pfad = buchungsdatei::pfad();
    }

    // The origin at `ursprung` (records below it are the zero-filled slots of a
    // sparse file); after it: two occurrences, one already deleted, a single
    // booking, another origin and an occurrence of yet another origin.
    void originTakesExactlyItsOccurrences_data()
    {
        QTest::addColumn<qint64>("ursprung");
        QTest::addColumn<bool>("vorkommenGelöscht");
        QTest::newRow("record 1") << qint64(1) << true;
        QTest::newRow("record 32752") << qint64(32752) << true;
        QTest::newRow("record 32753") << qint64(32753) << true;
        QTest::newRow("record 65520") << qint64(65520) << true;
        // Its link would be 0, the value of every single booking and every empty slot.
        QTest::newRow("record 65521 has no findable occurrences") << qint64(65521) << false;
    }
    void originTakesExactlyItsOccurrences()
    {
        QFETCH(qint64, ursprung);
        QFETCH(bool, vorkommenGelöscht);
        // Occurrences carry the link derived from their origin's number. Above
        // wiederkehr::höchsterUrsprung no link is derived, and 0 is used instead.
        const qint16 link = ursprung <= wiederkehr::höchsterUrsprung ? wiederkehr::verknüpfung(ursprung) : qint16(0);
        // The origin is written at its own number and carries wiederkehr 1. The following appends
        // therefore land at ursprung + 1 onward, which makes the two occurrences ursprung + 1 and
        // ursprung + 2.
        buchungsdatei::schreiben(pfad, ursprung, satz(Ausgabe, QStringLiteral("Miete"), 1));
        buchungsdatei::anhängen(pfad, satz(Ausgabe, QStringLiteral("Miete"), link));
        // This occurrence is already deleted but still carries the origin's link. It is still
        // expected back in the marked list as ursprung + 2.
        buchungsdatei::anhängen(pfad, satz(Gelöscht, QStringLiteral("Miete"), link));
        // The single booking with link 0 sits at ursprung + 3. It must survive, except in the last
        // row, where the origin's link is also 0.
        buchungsdatei::anhängen(pfad, satz(Ausgabe, QStringLiteral("Brot")));
        buchungsdatei::anhängen(pfad, satz(Ausgabe, QStringLiteral("Strom"), 2));
        buchungsdatei::anhängen(pfad, satz(Ausgabe, QStringLiteral("Strom"), wiederkehr::verknüpfung(7)));
        const QByteArray vorher = datei();

        Buchungssatz gelöscht = buchungsdatei::lesen(pfad, ursprung);
        gelöscht.person = QStringLiteral("Anna"); // what the tab held: stored as given
        // With true, the linked records are marked as well; the single-booking test below passes
        // false. The returned list holds only the linked record numbers, not the origin itself.
        const QList<qint64> markiert = löschregeln::buchungLöschen(pfad, ursprung, gelöscht, true);

        const QList<qint64> erwartet = vorkommenGelöscht ? QList<qint64>{ursprung + 1, ursprung + 2} : QList<qint64>{};
        QCOMPARE(markiert, erwartet);
        const QByteArray nachher = datei();
        // Marking rewrites records in place, so the file neither grows nor shrinks.
        QCOMPARE(nachher.size(), vorher.size());
        const Buchungssatz u = buchungsdatei::lesen(pfad, ursprung);
        QCOMPARE(u.art, qint16(Gelöscht));
        // The origin is stored from the record handed in, not reread from the file. That is why
        // the edited person shows up here.
        QCOMPARE(u.person.text(), QStringLiteral("Anna"));
        for (qint64 n : erwartet) {
            Buchungssatz s = buchungsdatei::lesen(pfad, n);
            QCOMPARE(s.art, qint16(Gelöscht));
            // Both sides are set to Ausgabe before comparing, so the check proves only the kind
            // changed. This also holds for ursprung + 2, which was Gelöscht before the call.
            s.art = Ausgabe;
            Buchungssatz vorherSatz;
            vorherSatz.ausBytes(satzBytes(vorher, n).constData());
            vorherSatz.art = Ausgabe;
            QCOMPARE(s, vorherSatz); // every other field as read
        }
        // Everything else byte for byte, the empty slots of a sparse file included.
        for (qint64 n = 1; n <= buchungsdatei::anzahl(pfad); ++n) {
            // The origin and the marked records are checked above. Every other record, including
            // the zero-filled slots before a high origin number, must be unchanged byte for byte.
            if (n == ursprung || erwartet.contains(n)) continue;
            if (satzBytes(nachher, n) != satzBytes(vorher, n))
                QFAIL(qPrintable(QStringLiteral("record %1 changed").arg(n)));
        }
    }

    void singleBookingAloneWithoutOccurrencePass()
    {
        // Record 2 carries link 16, which is the link of origin 1 in the panel-delete fixture.
        buchungsdatei::anhängen(pfad, satz(Ausgabe, QStringLiteral("Miete"), 1));
        buchungsdatei::anhängen(pfad, satz(Ausgabe, QStringLiteral("Miete"), 16));
        // With false, only record 1 is marked. The returned list is empty and record 2 keeps its
        // kind.
        QVERIFY(löschregeln::buchungLöschen(pfad, 1, buchungsdatei::lesen(pfad, 1), false).isEmpty());
        QCOMPARE(buchungsdatei::lesen(pfad, 1).art, qint16(Gelöscht));
        QCOMPARE(buchungsdatei::lesen(pfad, 2).art, qint16(Ausgabe));
    }

    void recordMustLieInTheFile_data()
    {
        QTest::addColumn<qint64>("nummer");
        QTest::addColumn<bool>("vorhanden");
        QTest::newRow("none loaded") << qint64(0) << false;
        QTest::newRow("first") << qint64(1) << true;
        QTest::newRow("last") << qint64(3) << true;
        QTest::newRow("past the end") << qint64(4) << false;
    }
    void recordMustLieInTheFile()
    {
        QFETCH(qint64, nummer);
        QFETCH(bool, vorhanden);
        // With three records, only numbers 1 to 3 count as present. 0 stands for no loaded record,
        // and 4 lies past the end.
        QCOMPARE(löschregeln::datensatzVorhanden(nummer, 3), vorhanden);
    }

    void repetitionsReadBack_data()
    {
        QTest::addColumn<QDate>("ursprung");
        QTest::addColumn<QString>("letztebuchung");
        QTest::addColumn<int>("intervall");
        QTest::addColumn<int>("erwartet");
        // By these rows, the count is the months between the two dates divided by the interval.
        // Here January 21 to December 21 is 11 months, giving 11.
        QTest::newRow("monthly to December") << QDate(2004, 1, 21) << "21.12.2004" << 1 << 11;
        // January 31 to May 31 is 4 months; at interval 2 that gives 2. The trailing blanks of the
        // stored text do not spoil the date.
        QTest::newRow("every two months, with trailing blanks")
            << QDate(2024, 1, 31) << "31.05.2024          " << 2 << 2;
        // January 15 to April 15 is 3 months, and 3 / 2 = 1.5 rounds to the even number 2.
        QTest::newRow("a half goes to the even number") << QDate(2024, 1, 15) << "15.04.2024" << 2 << 2;
        // Ten years monthly would be 120 repetitions, but the result is capped at 36.
        QTest::newRow("at most 36") << QDate(2000, 1, 1) << "01.01.2010" << 1 << 36;
        // An empty last-booking text, or one whose first two characters are not above 0, also
        // yields 36.
        QTest::newRow("no last date") << QDate(2024, 1, 15) << "" << 1 << 36;
        QTest::newRow("first two characters not above 0") << QDate(2024, 1, 15) << "00.00.0000" << 1 << 36;
    }
    void repetitionsReadBack()
    {
        QFETCH(QDate, ursprung);
        QFETCH(QString, letztebuchung);
        QFETCH(int, intervall);
        QFETCH(int, erwartet);
        const auto letzte = ursprungsregeln::letzteBuchungVon(letztebuchung, 2024);
        QCOMPARE(ursprungsregeln::wiederholungen(ursprung, letzte, intervall), erwartet);
    }
};

QTEST_MAIN(DeleteRulesTest)
#include "test_delete_rules.moc"
