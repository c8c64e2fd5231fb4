// The recurrence row of the entry tabs: last-booking date, the label's text,
// the scroll bar's range, the interval reset and the hints.

#include "common/ole_date.h"
#include "common/shared_state.h"
#include "entry/recurrence_input.h"
#include "platform/window_registry.h"
#include "startup/hint_window.h"
#include "main_window/main_window.h"
#include "support/test_environment.h"

#include <QtTest>
#include <memory>

namespace {

// Keeps the last ten characters of the caption, the dd.MM.yyyy date that ends the label text, e.g.
// "28.12.2004".
QString datumImLabel(const platform::Label& label) { return label.Caption().right(10); }

} // namespace

class RecurrenceInputTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBook> buch;
    std::unique_ptr<Form1> form;

    FakeServices& fakes() { return buch->fakes; }
    Form1& f() { return *form; }

    // Sets tab k's calendar and checks that the form's eingabedatum follows it at once, so later
    // label checks start from this date.
    void buchungsdatum(int k, const QDate& datum)
    {
        f().Calendar1[k].setValue(datum);
        QCOMPARE(oledate::toQDate(f().eingabedatum), datum);
    }

private slots:
    // The form is dropped before the book it was built on. tippsanzeigen is 0 while Form1 is built
    // and its lists are filled, so setup raises no hint.
    void init()
    {
        form.reset();
        buch.reset();
        buch = std::make_unique<TestBook>();
        zustand().tippsanzeigen = 0;
        form = std::make_unique<Form1>();
        for (int k = 0; k < 3; ++k) {
            // List index n stands for n+1 months: index 0 is monthly, 2 quarterly and 11 yearly,
            // as the lastBooking rows use them.
            for (int n = 1; n <= 12; ++n) f().Combo2[k].AddItem(QString::number(n) + QLatin1Char('.'));
            f().Combo2[k].setListIndex(0);
            f().Combo6[k].AddItem(QStringLiteral("am Buchungstag"));
            f().Combo6[k].AddItem(QStringLiteral("sofort"));
            // Index 1 is "sofort". Index 0, "am Buchungstag", is the mode that hint 24 reacts to.
            f().Combo6[k].setListIndex(1);
            // Every tab starts on 1 January 2001, which tab 0's label still shows in
            // scrollBarMovesTheLastBooking.
            f().Calendar1[k].setValue(QDate(2001, 1, 1));
        }
        // Clears any hint number left behind by the setup steps above.
        zustand().tippnummer = 0;
    }

    void cleanup()
    {
        // The form goes first, then the windows still registered, such as Form25, then the book.
        form.reset();
        platform::entladenAlle();
        buch.reset();
    }

    // --- The date of the last booking
    void lastBooking_data()
    {
        QTest::addColumn<QDate>("datum");
        QTest::addColumn<int>("wiederholungen");
        QTest::addColumn<int>("intervallIndex");
        QTest::addColumn<QDate>("letzte");
        QTest::newRow("no repetition") << QDate(2005, 1, 31) << 0 << 0 << QDate(2005, 1, 31);
        // February 2005 has no 31st, so 31 January plus one month clamps to the 28th.
        QTest::newRow("end of month clamped") << QDate(2005, 1, 31) << 1 << 0 << QDate(2005, 2, 28);
        // Two months are added to 31 January itself. Chaining from the clamped 28 February would
        // give 28 March instead of 31 March.
        QTest::newRow("added to the booking date, not chained") << QDate(2005, 1, 31) << 2 << 0 << QDate(2005, 3, 31);
        QTest::newRow("three months from 31 January") << QDate(2005, 1, 31) << 3 << 0 << QDate(2005, 4, 30);
        // Index 11 is twelve months, so 36 repetitions add 36 years: 2005 + 36 = 2041.
        QTest::newRow("yearly, 36 times") << QDate(2005, 3, 15) << 36 << 11 << QDate(2041, 3, 15);
        // Index 2 is three months: 30 November 2005 plus three lands in February 2006 and clamps
        // to the 28th.
        QTest::newRow("quarterly") << QDate(2005, 11, 30) << 1 << 2 << QDate(2006, 2, 28);
        QTest::newRow("leap day a year on") << QDate(2024, 2, 29) << 1 << 11 << QDate(2025, 2, 28);
        // With index -1 no months are added, whatever the repetition count.
        QTest::newRow("no interval chosen") << QDate(2005, 1, 31) << 7 << -1 << QDate(2005, 1, 31);
    }
    void lastBooking()
    {
        QFETCH(QDate, datum);
        QFETCH(int, wiederholungen);
        QFETCH(int, intervallIndex);
        QTEST(letzteBuchung(datum, wiederholungen, intervallIndex), "letzte");
    }

    void labelTextEndsWithTheDate()
    {
        // The label is fixed text padded with blanks, ending in "Letzte Buchung: " and the date,
        // which is why datumImLabel can take the last ten characters.
        const QString text = letzteBuchungBeschriftung(QDate(2004, 12, 28));
        QCOMPARE(text,
                 QStringLiteral("Monats                                     eintragen. Letzte Buchung: 28.12.2004"));
        QCOMPARE(text.right(10), QStringLiteral("28.12.2004"));
    }

    void checkBoxCaption_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("kurzdatum");
        QTest::addColumn<QString>("beschriftung");
        // k picks the noun: 0 expense, 1 income, 2 transfer with "Diesen". The day is read from
        // the short date without its leading zero, so "01.04.2005" gives "1." and "5.4.2005" gives
        // "5.".
        QTest::newRow("expense") << 0 << "21.03.2005"
                                 << "Diese Ausgabe am 21. jedes";
        QTest::newRow("income, first of the month") << 1 << "01.04.2005"
                                                    << "Diese Einnahme am 1. jedes";
        QTest::newRow("transfer, one-digit day") << 2 << "5.4.2005"
                                                 << "Diesen Transfer am 5. jedes";
    }
    void checkBoxCaption()
    {
        QFETCH(int, k);
        QFETCH(QString, kurzdatum);
        QTEST(wiederkehrBeschriftung(k, kurzdatum), "beschriftung");
    }

    // --- The controls
    void scrollBarRunsFromZeroTo36()
    {
        // A value outside 0..36 is clamped: 40 becomes 36 and -1 becomes 0.
        platform::ScrollBar& leiste = f().HScroll1[0];
        QCOMPARE(leiste.Min(), 0);
        QCOMPARE(leiste.Max(), 36);
        QCOMPARE(leiste.SmallChange(), 1);
        leiste.setValue(40);
        QCOMPARE(leiste.Value(), 36);
        leiste.setValue(-1);
        QCOMPARE(leiste.Value(), 0);
    }

    void scrollBarMovesTheLastBooking()
    {
        // Tab 1 keeps the monthly interval from init. 31 January plus one month clamps to
        // 28.02.2005, and plus two gives 31.03.2005.
        buchungsdatum(1, QDate(2005, 1, 31));
        f().HScroll1[1].setValue(1);
        QCOMPARE(datumImLabel(f().Label1[1]), QStringLiteral("28.02.2005"));
        f().HScroll1[1].setValue(2);
        QCOMPARE(datumImLabel(f().Label1[1]), QStringLiteral("31.03.2005"));
        // Other tabs keep their labels.
        QCOMPARE(datumImLabel(f().Label1[0]), QStringLiteral("01.01.2001"));
    }

    void longestSeries()
    {
        // The longest series puts the twelve-month interval at the scroll bar's maximum of 36, so
        // 15.03.2005 moves on by 36 years.
        buchungsdatum(0, QDate(2005, 3, 15));
        f().Combo2[0].setListIndex(11);
        f().HScroll1[0].setValue(36);
        QCOMPARE(datumImLabel(f().Label1[0]), QStringLiteral("15.03.2041"));
    }

    void choosingAnIntervalResetsTheRepetitions()
    {
        buchungsdatum(2, QDate(2005, 3, 15));
        // With the monthly interval from init, five repetitions lead to 15.08.2005.
        f().HScroll1[2].setValue(5);
        QCOMPARE(datumImLabel(f().Label1[2]), QStringLiteral("15.08.2005"));
        // Picking another interval sets the repetitions back to 0, so the label falls back to the
        // booking date. Two quarterly steps then give 15.09.2005.
        f().Combo2[2].setListIndex(2);
        QCOMPARE(f().HScroll1[2].Value(), 0);
        QCOMPARE(datumImLabel(f().Label1[2]), QStringLiteral("15.03.2005"));
        f().HScroll1[2].setValue(2);
        QCOMPARE(datumImLabel(f().Label1[2]), QStringLiteral("15.09.2005"));
    }

    void noIntervalKeepsTheBookingDate()
    {
        buchungsdatum(0, QDate(2005, 3, 15));
        // Index -1 clears the choice, and the label keeps the booking date for 1, 12 and 36
        // repetitions.
        f().Combo2[0].setListIndex(-1);
        for (int n : {1, 12, 36}) {
            f().HScroll1[0].setValue(n);
            QCOMPARE(datumImLabel(f().Label1[0]), QStringLiteral("15.03.2005"));
        }
    }

    void intervalListsOnlyOfferTheirEntries()
    {
        // The DropdownList style limits both lists to their listed entries, with no typed text.
        QCOMPARE(f().Combo2[0].ComboStyle(), int(platform::ComboBox::DropdownList));
        QCOMPARE(f().Combo6[0].ComboStyle(), int(platform::ComboBox::DropdownList));
    }

    // --- Hints 24, 25 and 28
    void hints_data()
    {
        QTest::addColumn<int>("nummer");
        QTest::addColumn<int>("tippsanzeigen");
        QTest::addColumn<int>("flag");
        QTest::addColumn<bool>("gezeigt");
        for (int nummer : {24, 25, 28}) {
            const QByteArray n = QByteArray::number(nummer);
            // Each hint gets three rows. It is shown when hints are on, held back when
            // tippsanzeigen is 0, and held back when its tippnichtmehr flag is 1.
            QTest::newRow(n + ": on") << nummer << 1 << 0 << true;
            QTest::newRow(n + ": hints off") << nummer << 0 << 0 << false;
            QTest::newRow(n + ": hint done") << nummer << 1 << 1 << false;
        }
    }
    void hints()
    {
        QFETCH(int, nummer);
        QFETCH(int, tippsanzeigen);
        QFETCH(int, flag);
        QFETCH(bool, gezeigt);
        auto& z = zustand();
        if (nummer == 24) f().Check1[1].setValue(1); // hint 28 may come here; the case looks at 24
        z.tippsanzeigen = tippsanzeigen;
        z.tippnichtmehr[nummer] = flag;
        // This reset comes after the ticking above, so only the action in the switch can set the
        // number.
        z.tippnummer = 0;
        // Hint 24 follows choosing "am Buchungstag", hint 25 a click on the label, and hint 28
        // ticking the box.
        switch (nummer) {
        case 24: f().Combo6[1].setListIndex(0); break;
        case 25: f().Label1_Click(1); break;
        case 28: f().Check1[1].setValue(1); break;
        }
        // tippnummer holds the number of the hint that was raised, or 0 if none was.
        QCOMPARE(z.tippnummer, gezeigt ? nummer : 0);
    }

    // Ticking the box raises hint 28. Hint 24 comes only from choosing "am Buchungstag" while the
    // box is ticked, never from "sofort" or from an unticked box.
    void modeHintNeedsTheTickedBoxAndTheBookingDayMode()
    {
        auto& z = zustand();
        z.tippsanzeigen = 1;
        f().Combo6[0].setListIndex(0); // box not ticked
        QCOMPARE(z.tippnummer, 0);
        f().Check1[0].setValue(1);
        QCOMPARE(z.tippnummer, 28);
        z.tippnummer = 0;
        f().Combo6[0].setListIndex(1); // "sofort"
        QCOMPARE(z.tippnummer, 0);
        f().Combo6[0].setListIndex(0);
        QCOMPARE(z.tippnummer, 24);
    }

    void checkBoxHintAlsoWhenUnticked()
    {
        auto& z = zustand();
        // The box is ticked while tippsanzeigen is still 0 from init, so only the unticking below
        // can raise the hint.
        f().Check1[2].setValue(1);
        z.tippsanzeigen = 1;
        f().Check1[2].setValue(0);
        QCOMPARE(z.tippnummer, 28);
        // The raised hint also leaves Form25 loaded.
        QVERIFY(platform::formgeladen<Form25>());
    }
};

QTEST_MAIN(RecurrenceInputTest)
#include "test_recurrence_input.moc"
