// The record a save writes from the values of an entry tab.

#include "entry/booking_builder.h"

#include <QtTest>

namespace {

// Returns an entry with every field set, so each test changes only the field it checks. The tab
// argument picks the booking kind, as the rows of fieldsByTab_data show: 0 is an expense, 1 an
// income and 2 a transfer.
Buchungseingabe eingabe(int tab)
{
    Buchungseingabe e;
    e.tab = tab;
    e.datum = 45366; // 15.03.2024
    e.kategorie = QStringLiteral("Lebensmittel");
    e.konto1 = QStringLiteral("Girokonto");
    e.konto2 = QStringLiteral("Bargeld");
    e.stichwort = QStringLiteral("Bäcker");
    e.person = QStringLiteral("Anna");
    e.zusatzfeld1 = QStringLiteral("eins");
    e.zusatzfeld2 = QStringLiteral("zwei");
    e.luxusIndex = 1;
    e.betrag = Betrag::ausCent(1250);
    return e;
}

// True when the field holds no zero byte. The tests use it to show that an unassigned text field
// was filled with blanks and not left as zero bytes.
bool ohneNullbytes(QByteArrayView feld) { return !feld.contains('\0'); }

} // namespace

class BookingBuilderTest : public QObject {
    Q_OBJECT

private slots:
    // The rows show how the tab decides the kind-specific fields. A transfer drops the category
    // and keeps the second account. Expense and income drop the second account and keep the
    // category. Only an expense stores a luxury class: luxusIndex 1 from eingabe becomes "2", and
    // the other two kinds store "0".
    void fieldsByTab_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("kategorie");
        QTest::addColumn<QString>("konto2");
        QTest::addColumn<QString>("luxus");
        QTest::newRow("expense") << 0 << int(Ausgabe) << "Lebensmittel"
                                 << ""
                                 << "2";
        QTest::newRow("income") << 1 << int(Einnahme) << "Lebensmittel"
                                << ""
                                << "0";
        QTest::newRow("transfer") << 2 << int(Transfer) << ""
                                  << "Bargeld"
                                  << "0";
    }
    void fieldsByTab()
    {
        QFETCH(int, tab);
        QFETCH(int, art);
        QFETCH(QString, kategorie);
        QFETCH(QString, konto2);
        QFETCH(QString, luxus);
        // The same input goes through for each tab, so any field that differs between rows comes
        // from the tab alone.
        const Buchungssatz s = buchungssatzBilden(eingabe(tab));
        QCOMPARE(int(s.art), art);
        QCOMPARE(s.datum, 45366.0);
        QCOMPARE(s.kategorie.text(), kategorie);
        QCOMPARE(s.konto1.text(), QStringLiteral("Girokonto"));
        QCOMPARE(s.konto2.text(), konto2);
        QCOMPARE(s.stichwort.text(), QStringLiteral("Bäcker"));
        QCOMPARE(s.person.text(), QStringLiteral("Anna"));
        QCOMPARE(s.luxusklasse.text(), luxus);
        QCOMPARE(s.betrag, Betrag::ausCent(1250));
        QCOMPARE(s.zusatzfeld1.text(), QStringLiteral("eins"));
        QCOMPARE(s.zusatzfeld2.text(), QStringLiteral("zwei"));
        // eingabe never sets wiederkehrend, so the record is a single booking with recurrence 0.
        QCOMPARE(s.wiederkehr, qint16(0));
    }

    // The stored text is the chosen index plus one (0 gives "1", 2 gives "3"). Index -1, meaning
    // nothing chosen, gives an empty text.
    void luxuryClassTexts_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << -1 << "";
        QTest::newRow("Notwendigkeit") << 0 << "1";
        QTest::newRow("Luxus") << 2 << "3";
    }
    void luxuryClassTexts()
    {
        QFETCH(int, index);
        QFETCH(QString, text);
        Buchungseingabe e = eingabe(0);
        e.luxusIndex = index;
        QCOMPARE(buchungssatzBilden(e).luxusklasse.text(), text);
        // luxusklasseIndex reads the stored text back to the same index, so each row checks the
        // round trip in both directions.
        QCOMPARE(luxusklasseIndex(text), index);
    }
    // Only the texts "1" to "3" map to an index; "0" and "4" read as -1. Surrounding blanks are
    // ignored, so " 2 " reads as index 1.
    void storedLuxuryClassReadsByItsNumber()
    {
        QCOMPARE(luxusklasseIndex(QStringLiteral("0")), -1);
        QCOMPARE(luxusklasseIndex(QStringLiteral("4")), -1);
        QCOMPARE(luxusklasseIndex(QStringLiteral(" 2 ")), 1);
    }

    // A new record has blanks and zeros where the save assigns nothing, never
    // the bytes of a record read earlier; the reserve fields are zero bytes.
    void newRecordHasDefinedValues()
    {
        // The record is built without an earlier record, so everything the save leaves unassigned
        // comes from the builder's defaults.
        const Buchungssatz s = buchungssatzBilden(eingabe(1));
        QVERIFY(ohneNullbytes(s.letztebuchung.bytes()));
        // inBytes writes the whole record into a buffer of Buchungssatz::länge bytes, the record's
        // full width.
        char bytes[Buchungssatz::länge];
        s.inBytes(bytes);
        // The span from offset 485 up to just before 717, which is 232 bytes, must be all zero
        // bytes.
        QCOMPARE(QByteArray(bytes + 485, 717 - 485), QByteArray(717 - 485, '\0'));
        QCOMPARE(s.letztebuchung.text(), QString());
        QCOMPARE(s.wiederkehrmodus, qint16(0));
        QCOMPARE(s.reserve4, qint16(0));
    }

    void overwriteKeepsWhatTheSaveDoesNotAssign()
    {
        // Starts from an empty record and marks the fields that the save never assigns, so that
        // their survival can be seen.
        Buchungssatz alt = leererSatz();
        alt.reserve1 = QStringLiteral("frei");
        alt.reserve4 = 7;
        alt.wiederkehr = 3;
        alt.wiederkehrmodus = 1;
        alt.letztebuchung = QStringLiteral("31.05.2024");
        // With a second argument, the builder starts from that record and overwrites only the
        // fields the entry supplies.
        const Buchungssatz s = buchungssatzBilden(eingabe(0), alt);
        QCOMPARE(s.wiederkehr, qint16(0)); // a cleared box makes it a single booking
        QCOMPARE(s.wiederkehrmodus, qint16(1));
        QCOMPARE(s.letztebuchung.text(), QStringLiteral("31.05.2024"));
        QCOMPARE(s.reserve1.text(), QStringLiteral("frei"));
        QCOMPARE(s.reserve4, qint16(7));
    }

    // The stored recurrence is the interval index plus one: 0 gives 1, 11 gives 12 and 2 gives 3.
    // Index -1 gives 0. The mode is stored as the chosen index, including -1.
    void recurrenceFieldsFromTheRow_data()
    {
        QTest::addColumn<int>("intervallIndex");
        QTest::addColumn<int>("modusIndex");
        QTest::addColumn<int>("wiederkehr");
        QTest::newRow("monthly, sofort") << 0 << 1 << 1;
        QTest::newRow("yearly, am Buchungstag") << 11 << 0 << 12;
        QTest::newRow("no interval chosen") << -1 << 1 << 0;
        QTest::newRow("no mode chosen") << 2 << -1 << 3;
    }
    void recurrenceFieldsFromTheRow()
    {
        QFETCH(int, intervallIndex);
        QFETCH(int, modusIndex);
        QFETCH(int, wiederkehr);
        Buchungseingabe e = eingabe(0);
        e.wiederkehrend = true;
        e.intervallIndex = intervallIndex;
        e.modusIndex = modusIndex;
        e.letzteBuchung = QStringLiteral("15.03.2025");
        const Buchungssatz s = buchungssatzBilden(e);
        QCOMPARE(int(s.wiederkehr), wiederkehr);
        QCOMPARE(int(s.wiederkehrmodus), modusIndex);
        QCOMPARE(s.letztebuchung.text(), QStringLiteral("15.03.2025"));
        // The last-booking field is always 30 bytes wide, however short its text; the text is
        // padded to that width.
        QCOMPARE(s.letztebuchung.bytes().size(), 30);
    }

    // Text that is too long is cut to the field's width, not rejected. The keyword field keeps 100
    // characters and the first account keeps 30.
    void textsAreCutToTheirWidth()
    {
        Buchungseingabe e = eingabe(0);
        e.stichwort = QString(120, QLatin1Char('x'));
        e.konto1 = QString(31, QLatin1Char('k'));
        const Buchungssatz s = buchungssatzBilden(e);
        QCOMPARE(s.stichwort.text(), QString(100, QLatin1Char('x')));
        QCOMPARE(s.konto1.text(), QString(30, QLatin1Char('k')));
    }
};

QTEST_MAIN(BookingBuilderTest)
#include "test_booking_builder.moc"
