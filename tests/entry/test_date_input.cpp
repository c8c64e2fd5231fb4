// Booking date of the entry tabs: reading dates under the system's settings,
// the date box's overtype editing, "heute" and the calendar's handlers; and the
// dot that ends a day or month of one digit, in every date box of the program.

#include "common/date_box.h"
#include "common/ole_date.h"
#include "common/shared_state.h"
#include "entry/date_input.h"
#include "lists/account_setup_window.h"
#include "overview/free_period.h"
#include "platform/services.h"
#include "platform/window_registry.h"
#include "main_window/main_window.h"
#include "support/test_environment.h"

#include <QtTest>
#include <memory>

namespace {

// init puts this date on the fake clock. Every "today" expectation in the tests rests on it,
// including the long form "Freitag, 15. März 2024".
const QDate heute(2024, 3, 15);

// The form keeps its booking date as an OLE date double; this helper converts it to a QDate so it
// can be compared.
QDate eingabedatum(const Form1& f) { return oledate::toQDate(f.eingabedatum); }

} // namespace

// Each test gets a fresh TestBook, which holds the fake clock, locale and message box, and a fresh
// Form1 built after the clock is set.
class DateInputTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBook> buch;
    // Declared after buch, so it is destroyed first; init and cleanup also reset it before buch,
    // so the form never outlives the book's state.
    std::unique_ptr<Form1> form;

    FakeServices& fakes() { return buch->fakes; }
    Form1& f() { return *form; }

    // The calendar of tab k shows the date; the date box follows it.
    void kalender(int k, const QDate& datum)
    {
        // Setting the calendar runs its change handler, which writes the booking date. The check
        // confirms this.
        f().Calendar1[k].setValue(datum);
        QCOMPARE(eingabedatum(f()), datum);
    }

    // Clicks into the date box of tab k, which starts editing.
    void bearbeiten(int k)
    {
        // A nonzero MaxLength marks the box as being in overtype editing. Leaving the box sets it
        // back to 0, as typingOvertypesDigitByDigit checks.
        f().Text2_Click(k);
        QVERIFY(f().Text2[k].MaxLength() != 0);
    }

    // In overtype editing exactly one character is selected, so the selection start is the
    // position of the digit the next key replaces.
    int auswahl(int k) const { return form->Text2[k].selectionStart(); }

    // Opens tab k, clicks into its date box as a user does and types; Enter ends the editing.
    void buchungsdatumTippen(int k, const QString& getippt)
    {
        // Entry tab k is page k + 1 of kartei. Page 0 holds the free-period boxes Text14 that a
        // later test uses.
        f().kartei.setTab(k + 1);
        f().show();
        f().activateWindow();
        // Key events reach the box only when its window is active, so the test waits for that
        // first.
        QVERIFY(QTest::qWaitForWindowActive(&f()));
        platform::TextBox& feld = f().Text2[k];
        // The click lands near the left edge at x = 4, just as a user would click into the box.
        QTest::mouseClick(&feld, Qt::LeftButton, {}, QPoint(4, feld.height() / 2));
        QTest::keyClicks(&feld, getippt);
        QTest::keyClick(&feld, Qt::Key_Return); // on to the next field, which ends the editing
    }

private slots:
    void init()
    {
        form.reset();
        buch.reset();
        // The clock is set before Form1 is built, so the form sees the fixed date from the start.
        buch = std::make_unique<TestBook>();
        fakes().clock.setToday(heute);
        form = std::make_unique<Form1>();
        for (int k = 0; k < 3; ++k) {
            // Each of the three tabs gets twelve Combo2 entries "1." to "12.", with the first one
            // chosen.
            for (int n = 1; n <= 12; ++n) f().Combo2[k].AddItem(QString::number(n) + QLatin1Char('.'));
            f().Combo2[k].setListIndex(0);
            // A day other than the test's dates, so setting one is a change.
            f().Calendar1[k].setValue(QDate(2001, 1, 1));
        }
    }

    void cleanup()
    {
        form.reset();
        // Unloads the windows opened through platform::fenster, such as Form24, before the book
        // they use is destroyed.
        platform::entladenAlle();
        buch.reset();
    }

    // --- Dates under the system's settings
    void readingDates_data()
    {
        QTest::addColumn<QString>("kurzformat");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("datum"); // invalid = no date

        QTest::newRow("four-digit year") << "dd.MM.yyyy"
                                         << "31.12.2005" << QDate(2005, 12, 31);
        QTest::newRow("single digits, two-digit year") << "dd.MM.yyyy"
                                                       << "1.2.05" << QDate(2005, 2, 1);
        // With today's date in 2024, a two-digit year 43 reads as 2043, while 44 and 50 read as
        // 1944 and 1950.
        QTest::newRow("two-digit year 50 is 1950 in 2024") << "dd.MM.yy"
                                                           << "01.01.50" << QDate(1950, 1, 1);
        QTest::newRow("two-digit year 43 is 2043") << "dd.MM.yy"
                                                   << "01.01.43" << QDate(2043, 1, 1);
        QTest::newRow("two-digit year 44 is 1944") << "dd.MM.yy"
                                                   << "01.01.44" << QDate(1944, 1, 1);
        // Reading does not apply the allowed-year range of jahrErlaubt; that check happens later,
        // when the box loses focus.
        QTest::newRow("year outside the allowed years still reads") << "dd.MM.yyyy"
                                                                    << "31.12.2101" << QDate(2101, 12, 31);
        QTest::newRow("month 13") << "dd.MM.yyyy"
                                  << "31.13.2005" << QDate();
        QTest::newRow("29 February of a common year") << "dd.MM.yyyy"
                                                      << "29.02.2005" << QDate();
        QTest::newRow("29 February of a leap year") << "dd.MM.yyyy"
                                                    << "29.02.2004" << QDate(2004, 2, 29);
        QTest::newRow("long date") << "dd.MM.yyyy"
                                   << "Samstag, 31. Dezember 2005" << QDate(2005, 12, 31);
        QTest::newRow("letters") << "dd.MM.yyyy"
                                 << "3a.12.2005" << QDate();
        QTest::newRow("no year") << "dd.MM.yyyy"
                                 << "31.12." << QDate();
        QTest::newRow("empty") << "dd.MM.yyyy"
                               << "" << QDate();
        // The short format decides the order of day and month. Under month-first, "31.12.2005"
        // would have month 31, so it is no date.
        QTest::newRow("month first") << "MM/dd/yyyy"
                                     << "12/31/2005" << QDate(2005, 12, 31);
        QTest::newRow("month first reads a German date as no date") << "MM/dd/yyyy"
                                                                    << "31.12.2005" << QDate();
        QTest::newRow("year first") << "yyyy-MM-dd"
                                    << "2005-12-31" << QDate(2005, 12, 31);
    }
    void readingDates()
    {
        QFETCH(QString, kurzformat);
        QFETCH(QString, text);
        QFETCH(QDate, datum);
        fakes().locale.shortDate = kurzformat;
        // value_or turns "no date" into an invalid QDate, so one column covers both results.
        QCOMPARE(datumLesen(text).value_or(QDate()), datum);
    }

    // The allowed years run from 1900 to 2100 inclusive. Both ends are tested from each side.
    void allowedYears_data()
    {
        QTest::addColumn<QDate>("datum");
        QTest::addColumn<bool>("erlaubt");
        QTest::newRow("1899") << QDate(1899, 12, 31) << false;
        QTest::newRow("1900") << QDate(1900, 1, 1) << true;
        QTest::newRow("2100") << QDate(2100, 12, 31) << true;
        QTest::newRow("2101") << QDate(2101, 1, 1) << false;
    }
    void allowedYears()
    {
        QFETCH(QDate, datum);
        QTEST(jahrErlaubt(datum), "erlaubt");
    }

    void shortDateFormatCheck_data()
    {
        QTest::addColumn<QString>("kurzformat");
        QTest::addColumn<QDate>("datum");
        QTest::addColumn<bool>("ungeeignet");
        QTest::newRow("German") << "dd.MM.yyyy" << QDate(2024, 3, 21) << false;
        QTest::newRow("German, two-digit year") << "dd.MM.yy" << QDate(2024, 3, 21) << false;
        // A German four-digit format still counts as unfit for a date in 1945.
        QTest::newRow("German, year before 1950") << "dd.MM.yyyy" << QDate(1945, 6, 1) << true;
        // Under month-first, a date whose day is above 12 is unfit and one whose day is at most 12
        // is fit. Year-first is fit.
        QTest::newRow("month first, day above 12") << "MM/dd/yyyy" << QDate(2024, 3, 21) << true;
        QTest::newRow("month first, day up to 12") << "MM/dd/yyyy" << QDate(2024, 3, 5) << false;
        QTest::newRow("year first") << "yyyy-MM-dd" << QDate(2024, 3, 21) << false;
    }
    void shortDateFormatCheck()
    {
        QFETCH(QString, kurzformat);
        QFETCH(QDate, datum);
        fakes().locale.shortDate = kurzformat;
        QTEST(datumsformatUngeeignet(datum), "ungeeignet");
    }

    void selectionAfterKey_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("auswahl");
        // Keys are passed as codes: the digit's character, and the left and right codes named
        // links and rechts.
        const int ziffer = '1', links = 37, rechts = 39;
        QTest::newRow("digit: next digit") << "31.03.2005" << 1 << ziffer << 1;
        // A digit typed at position 2 moves the selection past the dot at 2 to position 3.
        QTest::newRow("digit: over the dot") << "31.03.2005" << 2 << ziffer << 3;
        // For the year 2005, the digit typed at 5 skips both the dot and the century "20" and
        // lands on 8. For 1999 and for a two-digit year, it only skips the dot.
        QTest::newRow("digit: over the century") << "31.03.2005" << 5 << ziffer << 8;
        QTest::newRow("digit: year 1999 only over the dot") << "31.03.1999" << 5 << ziffer << 6;
        QTest::newRow("digit: two-digit year 20 only over the dot") << "31.03.20" << 5 << ziffer << 6;
        QTest::newRow("digit: at the end") << "31.03.2005" << 10 << ziffer << 10;
        // At the end of a full year that reads 2020, the next digit goes back to position 8.
        QTest::newRow("digit: a full year's 20 on the century") << "31.03.2020" << 10 << ziffer << 8;
        QTest::newRow("digit: at the end of a two-digit year") << "31.03.20" << 8 << ziffer << 8;
        QTest::newRow("left: at the end of 2020") << "31.03.2020" << 10 << links << 9;
        QTest::newRow("left: previous digit") << "31.03.2005" << 4 << links << 3;
        // Left from 3 jumps over the dot at 2 and lands on 1. At the start it stays at 0.
        QTest::newRow("left: over the dot") << "31.03.2005" << 3 << links << 1;
        QTest::newRow("left: at the start") << "31.03.2005" << 0 << links << 0;
        QTest::newRow("right: next digit") << "31.03.2005" << 2 << rechts << 1;
        QTest::newRow("right: over the dot") << "31.03.2005" << 3 << rechts << 3;
    }
    void selectionAfterKey()
    {
        QFETCH(QString, text);
        QFETCH(int, p);
        QFETCH(int, taste);
        QTEST(datumsfeldAuswahl(text, p, taste), "auswahl");
    }

    // A dot typed right after the first digit of the day or month: the part takes a leading zero.
    void dotAfterOneDigit_data()
    {
        QTest::addColumn<QString>("kurzformat");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("ziffer"); // where the digit before the dot was typed
        QTest::addColumn<QString>("danach"); // empty: the dot changes nothing
        QTest::addColumn<int>("p");
        // Typing 8 at position 0 left "85". The dot makes the day "08" and returns p 2, the
        // position of the dot after that part; the rest of the text is kept.
        QTest::newRow("day") << "dd.MM.yyyy" << "85.06.2024" << 0 << "08.06.2024" << 2;
        QTest::newRow("month") << "dd.MM.yyyy" << "08.16.2024" << 3 << "08.01.2024" << 5;
        QTest::newRow("month, two-digit year") << "dd.MM.yy" << "08.16.24" << 3 << "08.01.24" << 5;
        // A dot after a year digit, or after a part's second digit, returns no value and leaves
        // the text as it is.
        QTest::newRow("year") << "dd.MM.yyyy" << "08.01.5024" << 6 << "" << 0;
        QTest::newRow("two-digit year") << "dd.MM.yy" << "08.01.54" << 6 << "" << 0;
        QTest::newRow("second digit of the day") << "dd.MM.yyyy" << "81.06.2024" << 1 << "" << 0;
        // The format decides which part sits where. Under MM/dd/yyyy the month is at 0 and the day
        // at 3; under yyyy-MM-dd the month is at 5.
        QTest::newRow("month first: month") << "MM/dd/yyyy" << "16/06/2024" << 0 << "01/06/2024" << 2;
        QTest::newRow("month first: day") << "MM/dd/yyyy" << "06/35/2024" << 3 << "06/03/2024" << 5;
        QTest::newRow("year first: month") << "yyyy-MM-dd" << "2024-16-15" << 5 << "2024-01-15" << 7;
        QTest::newRow("year first: year") << "yyyy-MM-dd" << "5024-06-15" << 0 << "" << 0;
        // ziffer -1 means no digit was typed before the dot, so there is nothing to pad.
        QTest::newRow("no digit typed") << "dd.MM.yyyy" << "21.03.2005" << -1 << "" << 0;
    }
    void dotAfterOneDigit()
    {
        QFETCH(QString, kurzformat);
        QFETCH(QString, text);
        QFETCH(int, ziffer);
        QFETCH(QString, danach);
        QFETCH(int, p);
        const auto punkt = datumsfeldPunkt(text, ziffer, kurzformat);
        // A row with an empty danach expects no value; any other row expects the given text and
        // position.
        QCOMPARE(punkt.has_value(), !danach.isEmpty());
        if (!punkt) return;
        QCOMPARE(punkt->text, danach);
        QCOMPARE(punkt->p, p);
    }

    // --- The date box
    void typingOvertypesDigitByDigit()
    {
        kalender(0, QDate(2005, 3, 21));
        // Clicking shows the short form and selects the first digit, so typing starts on the day.
        bearbeiten(0);
        platform::TextBox& feld = f().Text2[0];
        QCOMPARE(feld.Text(), QStringLiteral("21.03.2005"));
        QCOMPARE(feld.selectedText(), QStringLiteral("2"));
        const struct {
            char ziffer;
            const char* text;
            int auswahl;
        } schritte[] = {{'3', "31.03.2005", 1}, {'1', "31.03.2005", 3}, {'1', "31.13.2005", 4}, {'2', "31.12.2005", 8}};
        for (const auto& s : schritte) {
            QTest::keyClick(&feld, s.ziffer);
            QCOMPARE(feld.Text(), QString::fromLatin1(s.text));
            QCOMPARE(auswahl(0), s.auswahl);
            QCOMPARE(feld.selectedText().size(), 1);
        }
        // A calendar change while the box is edited leaves box and booking date alone.
        f().Calendar1[0].setValue(QDate(2006, 6, 6));
        QCOMPARE(feld.Text(), QStringLiteral("31.12.2005"));
        QCOMPARE(eingabedatum(f()), QDate(2005, 3, 21));

        // Leaving the box ends the editing. The box shows the long form, and the calendar and
        // booking date take the typed date without a message.
        f().Text2_LostFocus(0);
        QCOMPARE(feld.MaxLength(), 0);
        QCOMPARE(feld.Text(), QStringLiteral("Samstag, 31. Dezember 2005"));
        QCOMPARE(f().Calendar1[0].Value(), QDate(2005, 12, 31));
        QCOMPARE(eingabedatum(f()), QDate(2005, 12, 31));
        QVERIFY(fakes().messageBox.shown.isEmpty());
    }

    // Users type the year short or in full; both land on the year typed.
    void typingTheYearShortOrInFull_data()
    {
        // vorher is the tab's date before typing, and so the text that the typing overwrites.
        QTest::addColumn<QDate>("vorher");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QDate>("datum");
        const QDate märz2005(2005, 3, 21);
        // "051226" writes day 05 and month 12. The selection then skips the century "20" of 2005,
        // so "26" makes 2026.
        QTest::newRow("short year") << märz2005 << "051226" << QDate(2026, 12, 5);
        // Typing the full year also lands on 2026; selectionAfterKey's row for a full year's 20
        // traces how the extra digits are placed.
        QTest::newRow("full year") << märz2005 << "05122026" << QDate(2026, 12, 5);
        QTest::newRow("full year with dots") << märz2005 << "05.12.2026" << QDate(2026, 12, 5);
        QTest::newRow("short year 20") << märz2005 << "051220" << QDate(2020, 12, 5);
        QTest::newRow("full year 2020") << märz2005 << "05122020" << QDate(2020, 12, 5);
        // Starting from 1999, the century "19" is not skipped, so the full year typed lands on
        // 1998.
        QTest::newRow("full year of the last century") << QDate(1999, 3, 21) << "05121998" << QDate(1998, 12, 5);
        // Only the typed digits change; the month and year of vorher stay.
        QTest::newRow("day only") << märz2005 << "07" << QDate(2005, 3, 7);
        // A dot after one digit of the day or month ends that part with a leading zero.
        QTest::newRow("one-digit day and month with dots") << märz2005 << "8.1.26" << QDate(2026, 1, 8);
        QTest::newRow("one-digit day, dot, two-digit month") << märz2005 << "8.12.26" << QDate(2026, 12, 8);
        QTest::newRow("one-digit month after a full day") << märz2005 << "21.3.2026" << QDate(2026, 3, 21);
        QTest::newRow("dots after full parts change nothing") << märz2005 << "08.12.26" << QDate(2026, 12, 8);
        // After "9." the day becomes 09 and the month and year of vorher remain.
        QTest::newRow("one-digit day, dot, nothing else") << märz2005 << "9." << QDate(2005, 3, 9);
    }
    void typingTheYearShortOrInFull()
    {
        QFETCH(QDate, vorher);
        QFETCH(QString, getippt);
        QFETCH(QDate, datum);
        // Opening the tab shows this date in its calendar and box, so typing starts from vorher.
        f().tabdatum.fill(oledate::fromQDate(vorher));
        buchungsdatumTippen(0, getippt);
        QCOMPARE(eingabedatum(f()), datum);
        QCOMPARE(f().Calendar1[0].Value(), datum);
        QVERIFY(fakes().messageBox.shown.isEmpty());
    }

    // Every date box takes a day or month of one digit ended by a dot, by one rule: the entry
    // tabs' booking dates, the account set-up's start date and the free period's two boxes.
    void everyDateBoxTakesOneDigitEndedByADot_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QDate>("datum");
        for (const char* feld :
             {"Ausgabe", "Einnahme", "Transfer", "Konto einrichten", "Zeitraum von", "Zeitraum bis"}) {
            QTest::addRow("%s: 1.12.26", feld) << feld << "1.12.26" << QDate(2026, 12, 1);
            QTest::addRow("%s: 8.1.26", feld) << feld << "8.1.26" << QDate(2026, 1, 8);
            QTest::addRow("%s: 21.3.26", feld) << feld << "21.3.26" << QDate(2026, 3, 21);
            QTest::addRow("%s: 12.11.26", feld) << feld << "12.11.26" << QDate(2026, 11, 12);
        }
    }
    void everyDateBoxTakesOneDigitEndedByADot()
    {
        QFETCH(QString, feld);
        QFETCH(QString, getippt);
        QFETCH(QDate, datum);
        const QStringList eingabeseiten{QStringLiteral("Ausgabe"), QStringLiteral("Einnahme"),
                                        QStringLiteral("Transfer")};
        if (eingabeseiten.contains(feld)) {
            // The tab index is the name's position in the list: Ausgabe 0, Einnahme 1, Transfer 2.
            const int k = int(eingabeseiten.indexOf(feld));
            f().tabdatum.fill(oledate::fromQDate(heute));
            buchungsdatumTippen(k, getippt);
            QCOMPARE(eingabedatum(f()), datum);
            QCOMPARE(f().Calendar1[k].Value(), datum);
        } else if (feld == QLatin1String("Konto einrichten")) {
            Form24& w = platform::fenster<Form24>();
            w.Text1.setText(QStringLiteral("Giro"));
            // The start date box is given today's short date as the text the typing overwrites,
            // and the account gets a name.
            w.Text3.setText(kurzesDatum(heute));
            w.show();
            w.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            QTest::mouseClick(&w.Text3, Qt::LeftButton, {}, QPoint(2, w.Text3.height() / 2));
            QTest::keyClicks(&w.Text3, getippt);
            QTest::keyClick(&w.Text3, Qt::Key_Tab); // leaving the box checks it
            QCOMPARE(datumLesen(w.Text3.Text()).value_or(QDate()), datum);
            // Unloads the window so the next row opens a fresh one.
            platform::entladen(&w);
        } else {
            const int i = feld == QLatin1String("Zeitraum von") ? 0 : 1;
            f().kartei.setTab(0);
            // The free-period boxes are given two-digit dates and made visible on page 0 before
            // they are clicked.
            f().Text14[0].setText(QStringLiteral("01.01.20"));
            f().Text14[1].setText(QStringLiteral("31.12.30"));
            f().Text14[0].setVisible(true);
            f().Text14[1].setVisible(true);
            f().show();
            f().activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&f()));
            platform::TextBox& box = f().Text14[i];
            QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(2, box.height() / 2));
            // A click must put the caret at the start, so the typed text replaces the date from
            // its first character.
            QCOMPARE(box.SelStart(), 0);
            QTest::keyClicks(&box, getippt);
            // The free period reads its boxes relative to today, so "8.1.26" becomes 8 January
            // 2026.
            QCOMPARE(freierzeitraum::datum(box.text(), heute).value_or(QDate()), datum);
            QCOMPARE(box.ForeColor(), 0); // not red
        }
        QVERIFY(fakes().messageBox.shown.isEmpty());
    }

    void mouseClickStartsEditingOnTheFirstDigit()
    {
        // Opening the tab sets its calendar to the tab's date.
        f().tabdatum.fill(oledate::fromQDate(QDate(2005, 3, 21)));
        f().kartei.setTab(1);
        f().show();
        QCOMPARE(eingabedatum(f()), QDate(2005, 3, 21));
        platform::TextBox& feld = f().Text2[0];
        QVERIFY(QTest::qWaitForWindowExposed(&f()));
        // The click lands near the right edge, yet editing still starts on the first digit.
        QTest::mouseClick(&feld, Qt::LeftButton, {}, QPoint(feld.width() - 4, feld.height() / 2));
        // Lets any events the click queued be handled before the checks.
        QCoreApplication::processEvents();
        QCOMPARE(feld.Text(), QStringLiteral("21.03.2005"));
        // In editing, the box takes at most 10 characters, the length of the short date.
        QCOMPARE(feld.MaxLength(), 10);
        QCOMPARE(auswahl(0), 0);
        QCOMPARE(feld.selectedText(), QStringLiteral("2"));
        // A second click, on the selected first digit, selects it again.
        QTest::keyClick(&feld, Qt::Key_Right);
        QCOMPARE(auswahl(0), 1);
        QTest::keyClick(&feld, Qt::Key_Left);
        // The click position is worked out from the font, assuming the text is centred, so that
        // the click falls on the middle of the first digit.
        const QFontMetrics maße(feld.font());
        const int textAnfang = (feld.width() - maße.horizontalAdvance(feld.Text())) / 2;
        QTest::mouseClick(&feld, Qt::LeftButton, {},
                          QPoint(textAnfang + maße.horizontalAdvance(QLatin1Char('2')) / 2, feld.height() / 2));
        QCoreApplication::processEvents();
        QCOMPARE(feld.Text(), QStringLiteral("21.03.2005"));
        QCOMPARE(auswahl(0), 0);
        QCOMPARE(feld.selectedText(), QStringLiteral("2"));
    }

    void typedDateUpdatesTheRecurrenceRow()
    {
        kalender(1, QDate(2005, 3, 21));
        // A nonzero scroll value lets the test see that a typed date resets it to 0.
        f().HScroll1[1].setValue(5);
        bearbeiten(1);
        f().Text2[1].setText(QStringLiteral("31.01.2006"));
        f().Text2_LostFocus(1);
        QCOMPARE(f().Check1[1].Caption(), QStringLiteral("Diese Einnahme am 31. jedes"));
        // The caption uses the typed day 31, and the scroll goes back to 0.
        QCOMPARE(f().HScroll1[1].Value(), 0);
        QVERIFY(f().Label1[1].Caption().endsWith(QStringLiteral("Letzte Buchung: 31.01.2006")));
        // The label follows the typed date from now on.
        f().HScroll1[1].setValue(1);
        // One step from 31 January reaches 28 February 2006, because day 31 is cut to the month's
        // last day.
        QVERIFY(f().Label1[1].Caption().endsWith(QStringLiteral("28.02.2006")));
    }

    void arrowsStepOverTheDots()
    {
        kalender(2, QDate(2005, 3, 21));
        bearbeiten(2);
        platform::TextBox& feld = f().Text2[2];
        // Right moves from 0 to 1, then past the dot at 2 to 3, then to 4. Left goes back by the
        // same steps and stays at 0 at the start. The text never changes.
        const struct {
            Qt::Key taste;
            int auswahl;
        } schritte[] = {{Qt::Key_Right, 1}, {Qt::Key_Right, 3}, {Qt::Key_Right, 4}, {Qt::Key_Left, 3},
                        {Qt::Key_Left, 1},  {Qt::Key_Left, 0},  {Qt::Key_Left, 0}};
        for (const auto& s : schritte) {
            QTest::keyClick(&feld, s.taste);
            QCOMPARE(auswahl(2), s.auswahl);
            QCOMPARE(feld.selectedText().size(), 1);
        }
        QCOMPARE(feld.Text(), QStringLiteral("21.03.2005"));
    }

    void centuryIsSkippedOnlyForTwenty_data()
    {
        QTest::addColumn<QDate>("datum");
        QTest::addColumn<int>("auswahl");
        QTest::newRow("2005") << QDate(2005, 3, 21) << 8;
        QTest::newRow("1999") << QDate(1999, 3, 21) << 6;
    }
    void centuryIsSkippedOnlyForTwenty()
    {
        QFETCH(QDate, datum);
        kalender(0, datum);
        bearbeiten(0);
        // "2103" overwrites day 21 and month 03, so the selection ends where the year's next digit
        // is placed.
        QTest::keyClicks(&f().Text2[0], QStringLiteral("2103"));
        // 8 for 2005, because the century "20" is skipped; 6 for 1999, where only the dot is
        // skipped.
        QTEST(auswahl(0), "auswahl");
    }

    void keysThatNeverShortenTheDate()
    {
        kalender(0, QDate(2005, 3, 21));
        bearbeiten(0);
        platform::TextBox& feld = f().Text2[0];
        // Moves to the day's second digit, so the keys below act in the middle of the date.
        QTest::keyClick(&feld, Qt::Key_Right);
        // Backspace, Delete, a letter, a dot and a space all leave the text and its single
        // selected character alone. No digit was typed before the dot, so it pads nothing.
        for (Qt::Key taste : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_A, Qt::Key_Period, Qt::Key_Space}) {
            QTest::keyClick(&feld, taste);
            QCOMPARE(feld.Text(), QStringLiteral("21.03.2005"));
            QCOMPARE(feld.selectedText().size(), 1);
        }
    }

    void invalidEntryBecomesToday_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QDate>("kalenderVorher");
        QTest::newRow("year 2101") << "31.12.2101"
                                   << "Ungültiges Jahr" << QDate(2005, 3, 21);
        QTest::newRow("year 1899") << "31.12.1899"
                                   << "Ungültiges Jahr" << QDate(2005, 3, 21);
        QTest::newRow("month 13") << "31.13.2005"
                                  << "Ungültiges Format" << QDate(2005, 3, 21);
        // The calendar already shows today, so setting it again is no change. The box must still
        // be rewritten from the invalid text to today's long date.
        QTest::newRow("month 13, calendar already on today") << "31.13.2005"
                                                             << "Ungültiges Format" << heute;
    }
    void invalidEntryBecomesToday()
    {
        QFETCH(QString, text);
        QFETCH(QString, titel);
        QFETCH(QDate, kalenderVorher);
        kalender(0, kalenderVorher);
        bearbeiten(0);
        f().Text2[0].setText(text);
        // Text outside 1900 to 2100 gets the title "Ungültiges Jahr", and unreadable text gets
        // "Ungültiges Format".
        f().Text2_LostFocus(0);

        // Exactly one exclamation box with an OK button is shown, whatever the cause.
        QCOMPARE(fakes().messageBox.shown.size(), 1);
        const auto& box = fakes().messageBox.shown.front();
        QCOMPARE(box.title, titel);
        QCOMPARE(box.style, int(platform::vbExclamation | platform::vbOKOnly));
        QVERIFY(box.prompt.endsWith(QStringLiteral("Das Datum wird daher auf den heutigen Tag geändert.")));
        // The box leaves editing, and the calendar, the box text, the booking date and the
        // recurrence caption all take today's date, day 15.
        QCOMPARE(f().Text2[0].MaxLength(), 0);
        QCOMPARE(f().Calendar1[0].Value(), heute);
        QCOMPARE(f().Text2[0].Text(), QStringLiteral("Freitag, 15. März 2024"));
        QCOMPARE(eingabedatum(f()), heute);
        QCOMPARE(f().Check1[0].Caption(), QStringLiteral("Diese Ausgabe am 15. jedes"));
    }

    void boundaryYearsAreAccepted_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("datum");
        QTest::newRow("1900") << "01.01.1900" << QDate(1900, 1, 1);
        QTest::newRow("2100") << "31.12.2100" << QDate(2100, 12, 31);
    }
    void boundaryYearsAreAccepted()
    {
        QFETCH(QString, text);
        QFETCH(QDate, datum);
        kalender(0, QDate(2005, 3, 21));
        bearbeiten(0);
        f().Text2[0].setText(text);
        f().Text2_LostFocus(0);
        // The outermost allowed years pass with no message and are taken over unchanged.
        QVERIFY(fakes().messageBox.shown.isEmpty());
        QCOMPARE(f().Calendar1[0].Value(), datum);
        QCOMPARE(eingabedatum(f()), datum);
    }

    void leavingTheBoxUneditedChangesNothing()
    {
        kalender(0, QDate(2005, 3, 21));
        f().HScroll1[0].setValue(4);
        // The box was never clicked, so its MaxLength is 0 and leaving it must not check or
        // rewrite anything.
        f().Text2_LostFocus(0);
        QVERIFY(fakes().messageBox.shown.isEmpty());
        // The scroll value survives, unlike after a typed or calendar-set date.
        QCOMPARE(f().HScroll1[0].Value(), 4);
        QCOMPARE(f().Text2[0].Text(), QStringLiteral("Montag, 21. März 2005"));
    }

    // --- Calendar and "heute"
    void calendarChangeWritesBoxCaptionAndLabel_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("beschriftung");
        QTest::newRow("expense") << 0 << "Diese Ausgabe am 1. jedes";
        QTest::newRow("income") << 1 << "Diese Einnahme am 1. jedes";
        QTest::newRow("transfer") << 2 << "Diesen Transfer am 1. jedes";
    }
    void calendarChangeWritesBoxCaptionAndLabel()
    {
        QFETCH(int, k);
        // A nonzero value shows that the calendar change resets the scroll to 0.
        f().HScroll1[k].setValue(5);
        kalender(k, QDate(2005, 4, 1));
        QCOMPARE(f().Text2[k].Text(), QStringLiteral("Freitag, 1. April 2005"));
        QTEST(f().Check1[k].Caption(), "beschriftung");
        QCOMPARE(f().HScroll1[k].Value(), 0);
        // The label has 37 blanks between "Monats" and "eintragen.", followed by the short form of
        // the last booking date.
        QCOMPARE(f().Label1[k].Caption(),
                 QStringLiteral("Monats") + QString(37, QLatin1Char(' '))
                     + QStringLiteral("eintragen. Letzte Buchung: 01.04.2005"));
    }

    void heuteSetsTheDate_data()
    {
        QTest::addColumn<int>("startphase");
        QTest::newRow("in use") << 0;
        QTest::newRow("while the window is set up") << 1;
    }
    void heuteSetsTheDate()
    {
        QFETCH(int, startphase);
        auto& z = zustand();
        kalender(1, QDate(2005, 3, 21));
        const double vorher = oledate::fromQDate(QDate(2001, 2, 3));
        f().tabdatum.fill(vorher);
        // In start phase 1 the window is still being set up.
        z.startphase = startphase;
        // The today button of tab 1 sets the calendar, the booking date and the box to today in
        // every phase.
        f().VBUSoftButton6_Click(1);
        QCOMPARE(f().Calendar1[1].Value(), heute);
        QCOMPARE(eingabedatum(f()), heute);
        QCOMPARE(f().Text2[1].Text(), QStringLiteral("Freitag, 15. März 2024"));
        // Only outside start phase 1 do all tab dates become today; in phase 1 they keep vorher.
        const double erwartet = startphase == 1 ? vorher : oledate::fromQDate(heute);
        for (double d : f().tabdatum) QCOMPARE(d, erwartet);
    }

    void calendarClickSetsEveryTabsDate_data()
    {
        QTest::addColumn<int>("startphase");
        QTest::newRow("in use") << 0;
        QTest::newRow("while the window is set up") << 1;
    }
    void calendarClickSetsEveryTabsDate()
    {
        QFETCH(int, startphase);
        auto& z = zustand();
        f().tabdatum.fill(0);
        kalender(0, QDate(2005, 3, 21));
        z.startphase = startphase;
        // Clicking the calendar copies its date into every tab's date, except in start phase 1,
        // where they stay 0.
        f().Calendar1_Click(0);
        const double erwartet = startphase == 1 ? 0 : oledate::fromQDate(QDate(2005, 3, 21));
        for (double d : f().tabdatum) QCOMPARE(d, erwartet);
        QVERIFY(fakes().messageBox.shown.isEmpty());
    }

    void calendarClickWarnsOfAnUnfitShortDate()
    {
        kalender(2, QDate(2024, 3, 21));
        // Under month-first, day 21 makes the short format unfit, as in shortDateFormatCheck.
        fakes().locale.shortDate = QStringLiteral("MM/dd/yyyy");
        f().Calendar1_Click(2);
        QCOMPARE(fakes().messageBox.shown.size(), 1);
        const auto& box = fakes().messageBox.shown.front();
        QCOMPARE(box.title, QStringLiteral("Datumsformat"));
        QCOMPARE(box.style, int(platform::vbExclamation | platform::vbOKOnly));
        // The message consists of seven paragraphs separated by blank CRLF lines; the test checks
        // the fourth of them.
        const QStringList absätze = box.prompt.split(QStringLiteral("\r\n\r\n"));
        QCOMPARE(absätze.size(), 7);
        QCOMPARE(absätze[3], QStringLiteral("Hier sollten Sie bitte TT.MM.JJ oder TT.MM.JJJJ wählen. "));
        // The warning only informs the user; the booking date stays as the calendar set it.
        QCOMPARE(eingabedatum(f()), QDate(2024, 3, 21));
    }
};

QTEST_MAIN(DateInputTest)
#include "test_date_input.moc"
