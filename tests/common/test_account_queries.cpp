// Balance of an account on a day and the date of its opening balance.

#include "common/account_queries.h"
#include "common/booking_file.h"
#include "common/shared_state.h"
#include "support/bookings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Computes the balance of an account up to the end of a given day and finds the date of its first
// opening balance, in both cases straight from a booking file written for each case. schreibeBuch
// builds the file from a list of bookings in list order, so cases can depend on file order. Each
// data table pins one rule: which record types count, how transfers move money, how account names
// are compared, and what an empty or missing file gives.
constexpr double tag = 45000; // any day; the cases count from it

using Buchungen = QList<Buchungssatz>;

} // namespace

// Registering the type lets QTest store the booking lists in the data columns.
Q_DECLARE_METATYPE(Buchungssatz)

class AccountQueriesTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    QString schreibeBuch(const Buchungen& buchungen)
    {
        const QString pfad = dir.filePath(QStringLiteral("Buch_db.dat"));
        // The temporary directory is shared by every row, so the old file is removed first. An
        // empty list therefore leaves no file at all.
        QFile::remove(pfad);
        // Bookings are appended in list order, so file order matches the order written in each
        // row.
        for (const auto& b : buchungen) buchungsdatei::anhängen(pfad, b);
        return pfad;
    }

private slots:
    void kontostandCases_data()
    {
        QTest::addColumn<Buchungen>("buchungen");
        QTest::addColumn<QString>("konto");
        QTest::addColumn<double>("stichtag");
        QTest::addColumn<qint64>("cent");

        const QString giro = QStringLiteral("Giro");
        const QString spar = QStringLiteral("Sparbuch");
        QTest::newRow("empty book") << Buchungen{} << giro << tag << qint64(0);
        QTest::newRow("expense and income")
            << Buchungen{buchung(Einnahme, tag).kategorie("Haushalt").konto1(giro).cent(100000),
                         buchung(Ausgabe, tag).kategorie("Haushalt").konto1(giro).cent(2550)}
            << giro << tag << qint64(97450);
        // A time of 0.75 in the day still belongs to that day, while the next whole day is left
        // out.
        QTest::newRow("booking on the day counts, next day not")
            << Buchungen{buchung(Einnahme, tag + 0.75).kategorie("Haushalt").konto1(giro).cent(500),
                         buchung(Einnahme, tag + 1).kategorie("Haushalt").konto1(giro).cent(700)}
            << giro << tag << qint64(500);
        QTest::newRow("deleted record changes nothing")
            << Buchungen{buchung(Gelöscht, tag).kategorie("Haushalt").konto1(giro).cent(999),
                         buchung(Einnahme, tag).kategorie("Haushalt").konto1(giro).cent(100)}
            << giro << tag << qint64(100);
        QTest::newRow("transfer leaves the source")
            << Buchungen{buchung(Transfer, tag).kategorie("Haushalt").konto1(giro).konto2(spar).cent(10000)} << giro
            << tag << qint64(-10000);
        QTest::newRow("transfer reaches the target")
            << Buchungen{buchung(Transfer, tag).kategorie("Haushalt").konto1(giro).konto2(spar).cent(10000)} << spar
            << tag << qint64(10000);
        QTest::newRow("transfer not yet on an earlier day")
            << Buchungen{buchung(Transfer, tag).kategorie("Haushalt").konto1(giro).konto2(spar).cent(10000)} << spar
            << tag - 1 << qint64(0);
        // Leaving and reaching the same account cancels out to zero.
        QTest::newRow("transfer to itself")
            << Buchungen{buchung(Transfer, tag).kategorie("Haushalt").konto1(giro).konto2(giro).cent(10000)} << giro
            << tag << qint64(0);
        QTest::newRow("case distinguishes accounts")
            << Buchungen{buchung(Einnahme, tag).kategorie("Haushalt").konto1(QStringLiteral("giro")).cent(100)} << giro
            << tag << qint64(0);
        // Trailing blanks on the account given are ignored, whereas in anfangsdatum a trailing
        // blank prevents a match.
        QTest::newRow("trailing blanks on both sides")
            << Buchungen{buchung(Einnahme, tag).kategorie("Haushalt").konto1(giro).cent(100)}
            << QStringLiteral("Giro   ") << tag << qint64(100);
        // For an expense only konto1 counts, so Giro as konto2 changes nothing.
        QTest::newRow("konto2 of an expense is ignored")
            << Buchungen{buchung(Ausgabe, tag).kategorie("Haushalt").konto1(spar).konto2(giro).cent(100)} << giro << tag
            << qint64(0);
        QTest::newRow("opening balance counts") << Buchungen{buchung(Einnahme, tag - 10)
                                                                 .kategorie(QStringLiteral("Anfangsbestand"))
                                                                 .konto1(giro)
                                                                 .cent(50000)}
                                                << giro << tag << qint64(50000);
        // The sum must come out to the exact cent, with nothing lost to rounding.
        QTest::newRow("sum beyond single precision is exact")
            << Buchungen{buchung(Einnahme, tag).kategorie("Haushalt").konto1(giro).cent(1'677'721'601),
                         buchung(Einnahme, tag).kategorie("Haushalt").konto1(giro).cent(1)}
            << giro << tag << qint64(1'677'721'602);
    }
    void kontostandCases()
    {
        QFETCH(Buchungen, buchungen);
        QFETCH(QString, konto);
        QFETCH(double, stichtag);
        QFETCH(qint64, cent);
        const QString pfad = schreibeBuch(buchungen);
        QCOMPARE(kontostand(pfad, konto, stichtag), Betrag::ausCent(cent));
    }

    void anfangsdatumCases_data()
    {
        QTest::addColumn<Buchungen>("buchungen");
        QTest::addColumn<QString>("konto");
        QTest::addColumn<double>("datum");

        const QString giro = QStringLiteral("Giro");
        const QString anfang = QStringLiteral("Anfangsbestand");
        QTest::newRow("empty book gives date zero") << Buchungen{} << giro << 0.0;
        QTest::newRow("first opening balance in file order wins")
            << Buchungen{buchung(Ausgabe, tag).kategorie("Haushalt").konto1(giro).cent(1),
                         buchung(Einnahme, tag - 5).kategorie(anfang).konto1(giro).cent(1),
                         buchung(Einnahme, tag - 99).kategorie(anfang).konto1(giro).cent(1)}
            << giro << tag - 5;
        QTest::newRow("deleted opening balance is skipped")
            << Buchungen{buchung(Gelöscht, tag - 7).kategorie(anfang).konto1(giro).cent(1),
                         buchung(Ausgabe, tag - 3).kategorie(anfang).konto1(giro).cent(1)}
            << giro << tag - 3;
        QTest::newRow("other account's opening balance")
            << Buchungen{buchung(Einnahme, tag).kategorie(anfang).konto1(QStringLiteral("Bar")).cent(1)} << giro << 0.0;
        QTest::newRow("argument is compared unchanged")
            << Buchungen{buchung(Einnahme, tag).kategorie(anfang).konto1(giro).cent(1)} << QStringLiteral("Giro ")
            << 0.0;
    }
    void anfangsdatumCases()
    {
        QFETCH(Buchungen, buchungen);
        QFETCH(QString, konto);
        QFETCH(double, datum);
        QCOMPARE(anfangsdatum(schreibeBuch(buchungen), konto), datum);
    }

    void queriesDoNotCreateAMissingFile()
    {
        const QString fehlt = dir.filePath(QStringLiteral("Fehlt_db.dat"));
        // A missing file gives a zero amount and date 0, as an empty book does, and neither query
        // creates the file.
        QCOMPARE(kontostand(fehlt, QStringLiteral("Giro"), tag), Betrag());
        QCOMPARE(anfangsdatum(fehlt, QStringLiteral("Giro")), 0.0);
        QVERIFY(!QFile::exists(fehlt));
    }
};

// No widgets are involved, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(AccountQueriesTest)
#include "test_account_queries.moc"
