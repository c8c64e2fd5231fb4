// The balances window and the forecast window: figures, bars, the sum of the
// marked rows, the marks kept across openings, the printout and the month steps.

#include "balances/balances_window.h"
#include "balances/forecast_window.h"
#include "balances/marked_table.h"
#include "common/betrag.h"
#include "common/shared_state.h"
#include "platform/flex_grid.h"
#include "platform/form.h"
#include "platform/print_recording.h"
#include "platform/window_registry.h"
#include "main_window/main_window.h"
#include "support/book_files.h"
#include "support/bookings.h"
#include "support/test_environment.h"

#include <QtTest>

using namespace platform;

namespace {

// One table row as the tests read it: the account text, the amount text, the bar percentage and
// colour of the amount cell, and whether the row is marked.
struct Zeile {
    QString konto, betrag;
    double balken;
    int farbe;
    bool markiert;
};

// Starts at row 1 to skip the header, so the sum row comes last.
QList<Zeile> zeilen(const FlexGrid& tab)
{
    QList<Zeile> z;
    for (int r = 1; r < tab.Rows(); ++r) {
        const auto& zelle = tab.gridModel()->cell(r, 1);
        z.append({tab.TextMatrix(r, 0), tab.TextMatrix(r, 1), zelle.barPercent, zelle.barColor, tab.RowIsMarked(r)});
    }
    return z;
}

constexpr int grün = 0xC0FFC0;   // RGB 192, 255, 192
constexpr int orange = 0xC0E0FF; // RGB 255, 224, 192

} // namespace

class BalanceWindowsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBook> buch;
    // The fake clock, modal runner, sound, message box and other services of the current TestBook.
    FakeServices& fakes() { return buch->fakes; }

    // Lists only Giro and Spar, so the Bar opening in init is booked but not shown.
    Form1& laden()
    {
        Buchinhalt inhalt;
        inhalt.konten = QStringList{QStringLiteral("Giro"), QStringLiteral("Spar")};
        buchdateienSchreiben(inhalt);
        return fenster<Form1>();
    }
    // Opens Form26 from the menu, runs `schritt` on it and closes it by the close box or "Zurück".
    void kontostände(Form1& f, const std::function<void(Form26&)>& schritt, bool zurück = false)
    {
        // The handler runs while Form26 is shown modally. It closes the window itself, by the
        // close box or by Zurück, so the menu click below returns afterwards.
        fakes().modal.onModal<Form26>([&](Form26& w) {
            schritt(w);
            if (zurück) w.VBUSoftButton3.Click();
            else entladen(&w, vbFormControlMenu);
        });
        f.mnukontostände1.Click();
    }
    // Marks only one row and makes it the current row. Nothing is summed until a Click follows.
    static void nurMarkieren(FlexGrid& tab, int zeile)
    {
        for (int r = 1; r < tab.Rows(); ++r) tab.setRowMarked(r, r == zeile);
        tab.setRow(zeile);
    }

private slots:
    void init()
    {
        buch = std::make_unique<TestBook>();
        // Every test starts on Monday 05.01.2026 unless it sets another day.
        fakes().clock.setToday(QDate(2026, 1, 5));
        zustand().währung = QStringLiteral("EUR");
        zustand().letzterlauf = 46027; // 05.01.2026: no questions at load
        // Clears the marks that Form26 and Form32 keep across openings, so they do not carry over
        // from one test to the next.
        Form26::zustand26() = {};
        Form32::markierung32() = {};
        // On the 5th Giro stands at -500,00, Spar at 250,00 and Bar at 40,00.
        buchungsdateiSchreiben({buchung(Einnahme, QDate(2026, 1, 1))
                                    .kategorie(QStringLiteral("Anfangsbestand"))
                                    .konto1(QStringLiteral("Giro"))
                                    .cent(100000),
                                buchung(Einnahme, QDate(2026, 1, 1))
                                    .kategorie(QStringLiteral("Anfangsbestand"))
                                    .konto1(QStringLiteral("Spar"))
                                    .cent(25000),
                                // An account only where a test lists it.
                                buchung(Einnahme, QDate(2026, 1, 1))
                                    .kategorie(QStringLiteral("Anfangsbestand"))
                                    .konto1(QStringLiteral("Bar"))
                                    .cent(4000),
                                buchung(Ausgabe, QDate(2026, 1, 5))
                                    .kategorie("Lebensmittel")
                                    .konto1(QStringLiteral("Giro"))
                                    .cent(150000)});
    }
    void cleanup() { buch.reset(); }

    void balancesBarsAndSumOnTwoDays()
    {
        Form1& f = laden();
        // With sounds on, opening and closing the window once must play exactly one sound.
        zustand().sounds = 1;
        kontostände(f, [&](Form26& w) {
            QCOMPARE(w.tab1.TextMatrix(0, 1), QStringLiteral("EUR"));
            QCOMPARE(w.Text2[0].Text(), QStringLiteral("Montag, 5. Januar 2026"));
            auto z = zeilen(w.tab1);
            QCOMPARE(z.size(), 3);
            // The bars are scaled to the largest absolute amount of all rows, sum row included,
            // and negative amounts are orange. On the 5th that amount is 500,00, so Giro's -500,00
            // gets 100 and Spar's 250,00 gets 50.
            QCOMPARE(z[0].betrag, QStringLiteral("-500,00"));
            QCOMPARE(z[0].farbe, orange);
            QCOMPARE(z[0].balken, 100.0);
            QCOMPARE(z[1].betrag, QStringLiteral("250,00"));
            QCOMPARE(z[1].farbe, grün);
            QCOMPARE(z[1].balken, 50.0);
            QCOMPARE(z[2].konto, QStringLiteral("Summe der gelb markierten Konten"));
            QCOMPARE(z[2].betrag, QStringLiteral("-250,00"));
            QCOMPARE(z[2].farbe, orange);
            // At the first opening every row is marked, the sum row as well.
            QVERIFY(z[0].markiert && z[1].markiert && z[2].markiert);

            // Changing the calendar recomputes the table at once, with no further call.
            w.Calendar1[0].setValue(QDate(2026, 1, 4));
            z = zeilen(w.tab1);
            QCOMPARE(z[0].betrag, QStringLiteral("1.000,00"));
            // On the 4th the sum of 1.250,00 is the largest amount: 1.000,00 / 1.250,00 = 80 and
            // 250,00 / 1.250,00 = 20.
            QCOMPARE(z[0].balken, 80.0);
            QCOMPARE(z[1].balken, 20.0);
            QCOMPARE(z[2].betrag, QStringLiteral("1.250,00"));
            QCOMPARE(z[2].balken, 100.0);
            QCOMPARE(w.tab1.ColWidth(1), 2000);
            // The first VBUSoftButton6 sets the day back to today, which brings back the figures
            // of the 5th.
            w.VBUSoftButton6[0].Click(); // "heute"
            QCOMPARE(zeilen(w.tab1)[0].betrag, QStringLiteral("-500,00"));
        });
        QCOMPARE(fakes().sound.played.size(), 1);
        QVERIFY(fakes().sound.played[0].path.endsWith(QStringLiteral("/32.WAV")));
        // Closing the window unloads it.
        QVERIFY(!formgeladen<Form26>());
    }

    // The calendar is the only way to change the day: Tab reaches it, and the arrow keys move the
    // day the balances are computed for.
    void calendarTakesTheDayByKeyboard()
    {
        Form1& f = laden();
        kontostände(f, [&](Form26& w) {
            // The window is shown and activated so that real key events reach the focused widget.
            w.show();
            QApplication::setActiveWindow(&w);
            QVERIFY(QTest::qWaitForWindowActive(&w));
            const auto imKalender = [&w] {
                QWidget* fokus = QApplication::focusWidget();
                return fokus && (fokus == &w.Calendar1[0] || w.Calendar1[0].isAncestorOf(fokus));
            };
            // Up to eight Tabs are sent. The test fails if the calendar, or a child of it, never
            // gets the focus.
            for (int i = 0; i < 8 && !imKalender(); ++i) {
                QVERIFY(QApplication::focusWidget());
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            QVERIFY(imKalender());
            // Left moves back one day, to Sunday the 4th, and Giro shows its balance from before
            // the expense.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
            QCOMPARE(w.Text2[0].Text(), QStringLiteral("Sonntag, 4. Januar 2026"));
            QCOMPARE(zeilen(w.tab1)[0].betrag, QStringLiteral("1.000,00"));
            QVERIFY(imKalender());
        });
    }

    void marksOutliveTheWindowUntilZurueck()
    {
        Form1& f = laden();
        kontostände(f, [&](Form26& w) {
            // Marks Spar (row 2) alone, and the click sums it into the sum row (row 3).
            nurMarkieren(w.tab1, 2);
            w.tab1.Click();
            QCOMPARE(w.tab1.TextMatrix(3, 1), QStringLiteral("250,00"));
            // A click on the sum row keeps the choice.
            w.tab1.setRowMarked(1, true);
            w.tab1.setRow(3);
            w.tab1.Click();
            QVERIFY(!w.tab1.RowIsMarked(1));
        });
        // Closed by its close box: the next opening marks Spar alone again.
        kontostände(
            f,
            [&](Form26& w) {
                QVERIFY(!w.tab1.RowIsMarked(1));
                QVERIFY(w.tab1.RowIsMarked(2));
                QCOMPARE(w.tab1.TextMatrix(3, 1), QStringLiteral("250,00"));
            },
            true);
        // "Zurück" forgets the choice.
        kontostände(f, [&](Form26& w) { QCOMPARE(w.tab1.TextMatrix(3, 1), QStringLiteral("-250,00")); });
    }

    // A click sums once, however the mouse marks on its way; a key that marks sums as well.
    void aClickSumsOnceAKeySumsToo()
    {
        Form w;
        FlexGrid tab{&w};
        int summiert = 0;
        // The callback counts how often the table sums its marked rows.
        markierteTabelleEinrichten(tab, QStringLiteral("EUR"), [&] { ++summiert; });
        Markierung m;
        markierteTabelleFüllen(
            tab, m, {{QStringLiteral("Giro"), Betrag::ausCent(100)}, {QStringLiteral("Spar"), Betrag::ausCent(200)}},
            3385);
        // Table and window are sized so that row 1 is visible, which a real mouse click needs.
        tab.Move(0, 0, 6000, 3000);
        w.Move(0, 0, 6500, 3500);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect zeile = tab.visualRect(tab.model()->index(1, 0));
        // A real click may mark rows through several mouse events, yet the table must sum only
        // once.
        QTest::mouseClick(tab.viewport(), Qt::LeftButton, {}, zeile.center());
        QCOMPARE(summiert, 1);
        // Down moves the mark to the next row and sums again.
        QTest::keyClick(&tab, Qt::Key_Down);
        QCOMPARE(summiert, 2);
    }

    void printoutListsTheMarkedRowsAndTheSum()
    {
        Form1& f = laden();
        RecordingPrintTarget drucker;
        ScopedPrintTarget umleitung(drucker);
        zustand().randlinks = 8;
        kontostände(f, [&](Form26& w) {
            // Only Spar is marked before printing, so the printout lists it and the sum.
            nurMarkieren(w.tab1, 2);
            w.tab1.Click();
            w.VBUSoftButton1.Click();
        });
        QCOMPARE(drucker.documents.size(), 1);
        const RecordedPage& s = drucker.documents[0].pages[0];
        QCOMPARE(s.lines(),
                 (QStringList{QStringLiteral("Kontostände am 05.01.2026"), QStringLiteral("Spar:        250,00 EUR"),
                              QStringLiteral("Summe:        250,00 EUR")}));
        const PrintedText* summe = s.find(QStringLiteral("Summe:"));
        QVERIFY(summe->bold && summe->underline);
        // With the left margin randlinks at 8, the expected columns are 18 for the label and 50
        // for the amount.
        QCOMPARE(printColumn(*summe, 0), 18);
        QCOMPARE(printColumn(*s.find(QStringLiteral("250,00 EUR")), 0), 50);
        // Rows that are not marked do not appear in the printout.
        QVERIFY(!s.find(QStringLiteral("Giro")));
    }

    // Rows marked by keys are summed as a click sums them, the keyboard stays on the
    // table, and "Drucken" prints the rows marked and their sum.
    void keysMarkRowsAndTheSumAndPrintoutFollow_data()
    {
        QTest::addColumn<QList<int>>("tasten");   // from the sum row, the current row at opening
        QTest::addColumn<QList<int>>("markiert"); // account rows marked in the end: 1 Giro, 2 Spar, 3 Bar
        QTest::addColumn<QString>("summe");
        const int hoch = Qt::Key_Up, runter = Qt::Key_Down;
        // Modifier and key are packed into one int so the key list holds plain ints. The test
        // unpacks them with fromCombined.
        const int umschaltHoch = (Qt::SHIFT | Qt::Key_Up).toCombined();
        const int umschaltRunter = (Qt::SHIFT | Qt::Key_Down).toCombined();
        // Up from the sum row goes to Bar and marks it alone: 40,00. Shift+Up extends the mark to
        // Spar: 250,00 + 40,00 = 290,00.
        QTest::newRow("Up") << QList<int>{hoch} << QList<int>{3} << QStringLiteral("40,00");
        QTest::newRow("Up, Shift+Up") << QList<int>{hoch, umschaltHoch} << QList<int>{2, 3}
                                      << QStringLiteral("290,00");
        // Shift+Up once more takes in Giro as well: -500,00 + 250,00 + 40,00 = -210,00.
        QTest::newRow("Up, Shift+Up, Shift+Up")
            << QList<int>{hoch, umschaltHoch, umschaltHoch} << QList<int>{1, 2, 3} << QStringLiteral("-210,00");
        QTest::newRow("Up, Up, Shift+Down")
            << QList<int>{hoch, hoch, umschaltRunter} << QList<int>{2, 3} << QStringLiteral("290,00");
        // Up three times reaches Giro. Shift+Down extends to Spar, and Shift+Up shrinks the mark
        // back to Giro alone.
        QTest::newRow("Up, Up, Up, Shift+Down, Shift+Up")
            << QList<int>{hoch, hoch, hoch, umschaltRunter, umschaltHoch} << QList<int>{1}
            << QStringLiteral("-500,00");
        QTest::newRow("Up, Up, Down") << QList<int>{hoch, hoch, runter} << QList<int>{3} << QStringLiteral("40,00");
        // Onto the sum row: the rows summed last stay marked, as after a click there.
        QTest::newRow("Up, Up, Down, Down") << QList<int>{hoch, hoch, runter, runter} << QList<int>{3}
                                            << QStringLiteral("40,00");
        // Page Up from the sum row jumps to Giro and marks it alone.
        QTest::newRow("Page Up") << QList<int>{Qt::Key_PageUp} << QList<int>{1} << QStringLiteral("-500,00");
        QTest::newRow("Up, Shift+Page Up") << QList<int>{hoch, (Qt::SHIFT | Qt::Key_PageUp).toCombined()}
                                           << QList<int>{1, 2, 3} << QStringLiteral("-210,00");
        // Ctrl+Home goes to Giro, and Shift+Down extends to Spar: -500,00 + 250,00.
        QTest::newRow("Ctrl+Home, Shift+Down")
            << QList<int>{(Qt::CTRL | Qt::Key_Home).toCombined(), umschaltRunter} << QList<int>{1, 2}
            << QStringLiteral("-250,00");
        // Extended onto the sum row: as a click there, it keeps the rows summed last.
        QTest::newRow("Ctrl+Home, Ctrl+Shift+End")
            << QList<int>{(Qt::CTRL | Qt::Key_Home).toCombined(), (Qt::CTRL | Qt::SHIFT | Qt::Key_End).toCombined()}
            << QList<int>{1} << QStringLiteral("-500,00");
    }
    void keysMarkRowsAndTheSumAndPrintoutFollow()
    {
        QFETCH(QList<int>, tasten);
        QFETCH(QList<int>, markiert);
        QFETCH(QString, summe);
        Buchinhalt inhalt;
        // Three accounts are listed here, so the table has three account rows and a sum row.
        inhalt.konten = QStringList{QStringLiteral("Giro"), QStringLiteral("Spar"), QStringLiteral("Bar")};
        buchdateienSchreiben(inhalt);
        Form1& f = fenster<Form1>();
        RecordingPrintTarget drucker;
        ScopedPrintTarget umleitung(drucker);
        const QStringList konten{QStringLiteral("Giro"), QStringLiteral("Spar"), QStringLiteral("Bar")};
        // The expected printout is built row by row while the marks are checked.
        QStringList gedruckt{QStringLiteral("Kontostände am 05.01.2026")};
        kontostände(f, [&](Form26& w) {
            QApplication::setActiveWindow(&w);
            QVERIFY(QTest::qWaitForWindowActive(&w));
            w.tab1.setFocus();
            for (int taste : tasten) {
                const auto k = QKeyCombination::fromCombined(taste);
                QTest::keyClick(QApplication::focusWidget(), k.key(), k.keyboardModifiers());
                // After every key the focus must still be on the table.
                QCOMPARE(QApplication::focusWidget(), &w.tab1);
            }
            const auto z = zeilen(w.tab1);
            QCOMPARE(z.size(), 4);
            for (int r = 1; r <= 3; ++r) {
                QCOMPARE(z[r - 1].markiert, markiert.contains(r));
                if (markiert.contains(r))
                    gedruckt << QStringLiteral("%1: %2 EUR").arg(konten[r - 1], z[r - 1].betrag.rightJustified(13));
            }
            // The sum row is marked in every case, whatever rows the keys marked.
            QVERIFY(z[3].markiert);
            QCOMPARE(z[3].betrag, summe);
            gedruckt << QStringLiteral("Summe: %1 EUR").arg(summe.rightJustified(13));
            w.VBUSoftButton1.Click();
        });
        QCOMPARE(drucker.documents.size(), 1);
        QCOMPARE(drucker.documents[0].pages[0].lines(), gedruckt);
    }

    void printerFailureShowsTheErrorAndKeepsTheWindow()
    {
        Form1& f = laden();
        RecordingPrintTarget drucker;
        // The print target fails with this message when printing.
        drucker.failure = QStringLiteral("Druckerfehler: Der Drucker ist nicht bereit.");
        ScopedPrintTarget umleitung(drucker);
        kontostände(f, [&](Form26& w) {
            w.VBUSoftButton1.Click();
            // A failed printout leaves the window open.
            QVERIFY(w.isVisible());
        });
        // The error is shown once, as an information box titled "Fehler".
        QCOMPARE(fakes().messageBox.shown.size(), 1);
        QCOMPARE(fakes().messageBox.shown[0].title, QStringLiteral("Fehler"));
        QCOMPARE(fakes().messageBox.shown[0].style, int(vbInformation));
    }

    void forecastHidesYoungAccountsAndStepsTheTarget()
    {
        // Today mid-March: Giro opened in January (February complete), Spar this month.
        fakes().clock.setToday(QDate(2026, 3, 15));
        buchungsdateiSchreiben(
            {buchung(Einnahme, QDate(2026, 1, 10))
                 .kategorie(QStringLiteral("Anfangsbestand"))
                 .konto1(QStringLiteral("Giro"))
                 .cent(100000),
             buchung(Ausgabe, QDate(2026, 2, 14)).kategorie("Lebensmittel").konto1(QStringLiteral("Giro")).cent(30000),
             buchung(Einnahme, QDate(2026, 3, 1))
                 .kategorie(QStringLiteral("Anfangsbestand"))
                 .konto1(QStringLiteral("Spar"))
                 .cent(20000)});
        Form1& f = laden();
        // On opening, the target month is a year after the current month, March 2026.
        fakes().modal.onModal<Form32>([&](Form32& w) {
            QCOMPARE(w.Text1.Text(), QStringLiteral("März 2027"));
            QCOMPARE(w.tab1.TextMatrix(0, 1), QStringLiteral("Prognose in EUR"));
            // A header row and Giro are expected; Spar is not among the rows and the note in
            // Label1 tells of hidden accounts.
            QCOMPARE(w.tab1.Rows(), 3);
            QCOMPARE(w.tab1.TextMatrix(1, 0), QStringLiteral("Giro"));
            // 700,00 - 12 x 300,00
            QCOMPARE(w.tab1.TextMatrix(1, 1), QStringLiteral("-2.900,00"));
            QVERIFY(w.Label1.Caption().startsWith(QStringLiteral("Konten, die nicht mindestens")));
            // Twenty steps back is more than enough to reach the earliest month allowed.
            for (int i = 0; i < 20; ++i) {
                w.vbu3.MouseDown(1, 0, 0, 0);
                w.vbu3.Click();
            }
            QCOMPARE(w.Text1.Text(), QStringLiteral("Mai 2026")); // never below the current month + 2
            // Two months to May: 700,00 - 2 × 300,00.
            QCOMPARE(w.tab1.TextMatrix(1, 1), QStringLiteral("100,00"));
            // A right-button press on VBU6 moves twelve months at once and recomputes without a
            // Click.
            w.VBU6.MouseDown(2, 0, 0, 0); // a year on, computed without a click
            QCOMPARE(w.Text1.Text(), QStringLiteral("Mai 2027"));
            // Fourteen months to May 2027: 700,00 - 14 × 300,00.
            QCOMPARE(w.tab1.TextMatrix(1, 1), QStringLiteral("-3.500,00"));
            w.VBUSoftButton3.Click();
        });
        f.mnuprognose.Click();
        // Closing by Zurück unloads the forecast window.
        QVERIFY(!formgeladen<Form32>());
    }
};

// Generates main, which runs every private slot of the class in order with init and cleanup around
// each.
QTEST_MAIN(BalanceWindowsTest)
#include "test_balance_windows.moc"
