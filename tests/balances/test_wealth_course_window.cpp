// The wealth course window: both modes as the menu opens them, period steps,
// the account list and what is typed into it, statistics labels, panning and the printout.

#include "balances/wealth_course_window.h"
#include "common/shared_state.h"
#include "platform/print_recording.h"
#include "platform/window_registry.h"
#include "main_window/main_window.h"
#include "startup/main_window_rules.h"
#include "support/book_files.h"
#include "support/bookings.h"
#include "support/key_target.h"
#include "support/test_environment.h"

#include <QAbstractAxis>
#include <QChart>
#include <QtTest>

using namespace platform;

// Each slot runs against a book made fresh by init and dropped by cleanup. The course window,
// Form20, is shown modally from the main window, so every check on it sits in the handler given to
// the fake modal service before the opening click.
class WealthCourseWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBook> buch;
    // Valid only between init and cleanup, since buch is null outside them.
    FakeServices& fakes() { return buch->fakes; }

    // Writes the book files with the given accounts and returns the main window. The booking file
    // must already hold the bookings wanted: init writes them, and tests that need others rewrite
    // it before calling this.
    Form1& laden(const QStringList& konten = {QStringLiteral("Giro"), QStringLiteral("Spar")})
    {
        Buchinhalt inhalt;
        inhalt.konten = konten;
        buchdateienSchreiben(inhalt);
        // Not a first start: its question would come up in the middle of a slow test.
        erststartMarkeSetzen();
        return fenster<Form1>();
    }
    // Opens the course window in the chosen mode, runs schritt on it and closes it with
    // VBUSoftButton3. The handler is set before the menu click so that it is in place when the
    // window opens.
    void verlauf(Form1& f, bool monatlich, const std::function<void(Form20&)>& schritt)
    {
        fakes().modal.onModal<Form20>([&](Form20& w) {
            schritt(w);
            w.VBUSoftButton3.Click();
        });
        // Monthly mode comes from the item named mnujahresübersicht1 and daily mode from
        // mnumonatsübersicht, as the captions checked in the tests show.
        if (monatlich) f.mnujahresübersicht1.Click();
        else f.mnumonatsübersicht.Click();
    }

private slots:
    // Balances from these bookings: Giro holds 1.000,00 from June 2024 and 690,00 after the
    // expense of 16 December 2025. It holds 490,00 after the transfer and 540,00 after the income.
    // All accounts together stay at 690,00 in January, since the transfer only moves money to
    // Spar, and reach 740,00 on 5 February 2026.
    void init()
    {
        buch = std::make_unique<TestBook>();
        // Today is fixed so the window opens on the same period each run: the years 2025 / 2026,
        // or February 2026.
        fakes().clock.setToday(QDate(2026, 2, 10));
        zustand().währung = QStringLiteral("EUR");
        zustand().letzterlauf = 46063; // 10.02.2026: no questions at load
        buchungsdateiSchreiben(
            {buchung(Einnahme, QDate(2024, 6, 1))
                 .kategorie(QStringLiteral("Anfangsbestand"))
                 .konto1(QStringLiteral("Giro"))
                 .cent(100000),
             buchung(Ausgabe, QDate(2025, 12, 16)).kategorie("Lebensmittel").konto1(QStringLiteral("Giro")).cent(31000),
             buchung(Transfer, QDate(2026, 1, 1))
                 .konto1(QStringLiteral("Giro"))
                 .konto2(QStringLiteral("Spar"))
                 .cent(20000),
             buchung(Einnahme, QDate(2026, 2, 5)).kategorie("Lebensmittel").konto1(QStringLiteral("Giro")).cent(5000)});
    }
    void cleanup() { buch.reset(); }

    // The view runs from January of last year through December of this year. Row 1 is 01/25, row
    // 11 November 2025, row 12 December 2025, row 13 January 2026 and row 14 February 2026.
    void monthlyModeFromTheToolbar()
    {
        Form1& f = laden();
        fakes().modal.onModal<Form20>([&](Form20& w) {
            QCOMPARE(w.Caption(), QStringLiteral("Vermögen  -  Monatsverlauf"));
            QVERIFY(w.monatsmodus());
            QCOMPARE(w.Text1.Text(), QStringLiteral("Jahre 2025 / 2026 "));
            QCOMPARE(w.Text2.Text(), QStringLiteral("Beträge in EUR"));
            QCOMPARE(w.Combo2.Text(), QStringLiteral("Alle Konten"));
            QCOMPARE(w.Combo3.Text(), QStringLiteral("Monatsendbestände"));
            QCOMPARE(w.dia.RowCount(), 24);
            QCOMPARE(w.dia.rowLabel(1), QStringLiteral("01/25"));
            QCOMPARE(w.dia.rowLabel(24), QStringLiteral("12/26"));
            // November 2025 still holds the opening 1.000,00. December drops by the 310,00 expense
            // to 690,00, and February gains the 50,00 income to 740,00.
            QCOMPARE(w.dia.value(11, 1), 1000.0);
            QCOMPARE(w.dia.value(12, 1), 690.0);
            QCOMPARE(w.dia.value(14, 1), 740.0);
            // Label2[6] carries its own prefix text, while Label2[8] shows the bare amount, here
            // the December and January figure.
            QCOMPARE(w.Label2[6].Caption(), QStringLiteral("Maximalwert:  1.000,00"));
            QCOMPARE(w.Label2[8].Caption(), QStringLiteral("690,00"));

            // One account: the transfer out lowers it in January.
            w.Combo2.setListIndex(w.Combo2.findText(QStringLiteral("Giro")));
            // 690,00 less the 200,00 transfer to Spar.
            QCOMPARE(w.dia.value(13, 1), 490.0);
            // Start-of-month balances move each figure back one month, so January now shows
            // December's end, 690,00.
            w.Combo3.setListIndex(Monatsanfangsbestände);
            QCOMPARE(w.dia.value(13, 1), 690.0);
            QCOMPARE(w.dia.value(1, 1), 1000.0); // the start balance itself
            // In monthly mode this step moves the two-year view forward by one year, so row 1
            // becomes January 2026, whose start balance is 690,00.
            w.VBU6.MouseDown(1, 0, 0, 0);
            QCOMPARE(w.Text1.Text(), QStringLiteral("Jahre 2026 / 2027 "));
            QCOMPARE(w.dia.value(1, 1), 690.0);
            // Closes the window, as verlauf does for the other tests.
            w.VBUSoftButton3.Click();
        });
        // The toolbar button with index 5 opens the window in monthly mode; the handler above runs
        // while it is open.
        f.VBUSoftButton1[5].Click();
        QVERIFY(formgeladen<Form20>()); // "Zurück" only hides it
    }

    void dailyModeStepsMonthsAndYears()
    {
        Form1& f = laden();
        verlauf(f, false, [&](Form20& w) {
            QCOMPARE(w.Caption(), QStringLiteral("Vermögen  -  Tagesverlauf"));
            QVERIFY(!w.monatsmodus());
            QCOMPARE(w.Combo2.Left(), 5160);
            QCOMPARE(w.Text1.Text(), QStringLiteral("Februar 2026"));
            QCOMPARE(w.dia.RowCount(), 28);
            // Each row is a day of the shown month: February 2026 has 28 and January 31. Row 4 is
            // 4 February at 690,00, and row 5 is the 5th at 740,00, after the 50,00 income.
            QCOMPARE(w.dia.value(4, 1), 690.0);
            QCOMPARE(w.dia.value(5, 1), 740.0);
            // vbu3 with first argument 2 steps back one year, to February 2025, and VBU6 with 1
            // steps forward one month. Eleven such steps from February 2025 reach January 2026.
            w.vbu3.MouseDown(2, 0, 0, 0);
            QCOMPARE(w.Text1.Text(), QStringLiteral("Februar 2025"));
            w.VBU6.MouseDown(1, 0, 0, 0);
            QCOMPARE(w.Text1.Text(), QStringLiteral("März 2025"));
            for (int i = 0; i < 10; ++i) w.VBU6.MouseDown(1, 0, 0, 0);
            QCOMPARE(w.Text1.Text(), QStringLiteral("Januar 2026"));
            QCOMPARE(w.dia.RowCount(), 31);
            // Opens the help. The fake records one call with the context checked below, and
            // verlauf then closes the window.
            w.VBUSoftButton4.Click();
        });
        QCOMPARE(fakes().help.shown.size(), 1);
        QCOMPARE(fakes().help.shown[0].context, 90);
    }

    // A text typed into the account or evaluation box that names an entry, letter case and blanks
    // around it aside, is that entry on Enter or on leaving the box: the box shows it in its own
    // letters and the figures are computed once, for it, also after the next year step. A text of
    // no entry stays as typed and is computed once as it stands: zero throughout. Leaving the box
    // again without typing computes nothing more.
    void typedEntryIsChosen_data()
    {
        QTest::addColumn<QString>("box"); // "Konto" or "Auswertungsart"
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("verlassen"); // "Enter", "Tab", "Shift+Tab" or "click elsewhere"
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("wert"); // February 2026 at the end of the month
        // 1 when the list's Click handler runs for a chosen entry, 0 when a text of no entry is
        // kept.
        QTest::addColumn<int>("klicks");
        QTest::addColumn<double>("danach"); // February 2026 after the year step
        const QString bargeld = QStringLiteral("Bargeld");
        const QString giro = QStringLiteral("Girokonto");
        // Every way of leaving gets the same seven typed texts, so case, blanks and prefixes are
        // checked for each.
        for (const char* verlassen : {"Enter", "Tab", "Shift+Tab", "click elsewhere"}) {
            // Fills the box, typed text and leaving columns; each caller adds the rest.
            const auto zeile = [&](const char* getippt) -> QTestData& {
                return QTest::addRow("'%s', %s", getippt, verlassen) << "Konto" << getippt << verlassen;
            };
            // barg begins only Bargeld among Bar, Bargeld and Girokonto, so Bargeld is chosen with
            // its 978,00.
            zeile("barg") << bargeld << 978.0 << 1 << 978.0;
            zeile("girok") << giro << 2000.0 << 1 << 2000.0;
            zeile("bargeld") << bargeld << 978.0 << 1 << 978.0;
            zeile("BARGELD") << bargeld << 978.0 << 1 << 978.0;
            zeile(" Bargeld") << bargeld << 978.0 << 1 << 978.0;
            zeile("Bargeld ") << bargeld << 978.0 << 1 << 978.0;
            zeile("xyz") << "xyz" << 0.0 << 0 << 0.0;
        }
        QTest::newRow("Barg, Enter") << "Konto" << "Barg" << "Enter" << bargeld << 978.0 << 1 << 978.0;
        QTest::newRow("blanks around bargeld, Tab") << "Konto" << "  bargeld  " << "Tab" << bargeld << 978.0 << 1
                                                    << 978.0;
        // Bar is an entry itself, though it also begins Bargeld, so Bar stays with its 100,00.
        QTest::newRow("Bar beside Bargeld, Tab") << "Konto" << "Bar" << "Tab" << "Bar" << 100.0 << 1 << 100.0;
        QTest::newRow("Bar beside Bargeld, Enter") << "Konto" << "Bar" << "Enter" << "Bar" << 100.0 << 1 << 100.0;
        QTest::newRow("Bar and a blank beside Bargeld, Tab") << "Konto" << "Bar " << "Tab" << "Bar" << 100.0 << 1
                                                             << 100.0;
        // Kasse is no account, so it stays as typed and the figures are zero.
        QTest::newRow("no account, Tab") << "Konto" << "Kasse" << "Tab" << "Kasse" << 0.0 << 0 << 0.0;
        QTest::newRow("no account, Enter") << "Konto" << "Kasse" << "Enter" << "Kasse" << 0.0 << 0 << 0.0;
        // Chosen before: the balances at the start of the month (3578,00 in February).
        QTest::newRow("monatsend, Enter") << "Auswertungsart" << "monatsend" << "Enter" << "Monatsendbestände"
                                          << 3078.0 << 1 << 3078.0;
        QTest::newRow("monatsend, Tab") << "Auswertungsart" << "monatsend" << "Tab" << "Monatsendbestände"
                                        << 3078.0 << 1 << 3078.0;
        QTest::newRow("blank, monatsend, Shift+Tab") << "Auswertungsart" << " monatsend" << "Shift+Tab"
                                                     << "Monatsendbestände" << 3078.0 << 1 << 3078.0;
        QTest::newRow("no kind, Enter") << "Auswertungsart" << "xyz" << "Enter" << "xyz" << 0.0 << 0 << 0.0;
        QTest::newRow("no kind, click elsewhere") << "Auswertungsart" << "xyz" << "click elsewhere" << "xyz" << 0.0
                                                  << 0 << 0.0;
    }
    // The bookings give February 2026 end balances of 100,00 for Bar, 978,00 for Bargeld and
    // 2.000,00 for Girokonto (2.500,00 less 500,00 rent), 3.078,00 together. Row 14 shows these in
    // the 2025 / 2026 view, and row 2 after the year step.
    void typedEntryIsChosen()
    {
        QFETCH(QString, box);
        QFETCH(QString, getippt);
        QFETCH(QString, verlassen);
        QFETCH(QString, text);
        QFETCH(double, wert);
        QFETCH(int, klicks);
        QFETCH(double, danach);
        const auto anfangsbestand = [](const char* konto, qint64 cent) {
            return buchung(Einnahme, QDate(2025, 3, 1)).kategorie("Anfangsbestand").konto1(konto).cent(cent);
        };
        buchungsdateiSchreiben(
            {anfangsbestand("Bar", 10000), anfangsbestand("Bargeld", 97800), anfangsbestand("Girokonto", 250000),
             buchung(Ausgabe, QDate(2026, 2, 5)).kategorie("Miete").konto1("Girokonto").cent(50000)});
        Form1& f = laden({QStringLiteral("Bar"), QStringLiteral("Bargeld"), QStringLiteral("Girokonto")});
        verlauf(f, true, [&](Form20& w) {
            // Focus moves and typed keys need the course window to be the active one, and the wait
            // makes sure of that before any key is sent.
            QApplication::setActiveWindow(&w);
            QVERIFY(QTest::qWaitForWindowActive(&w));
            const bool konto = box == "Konto";
            ComboBox& liste = konto ? w.Combo2 : w.Combo3;
            // The evaluation box starts on start-of-month balances, so typing monatsend is a real
            // change: February goes from 3.578,00 to 3.078,00.
            if (!konto) w.Combo3.setListIndex(Monatsanfangsbestände);
            // Each computation of the figures, by a choice or by a text kept as typed.
            int gewählt = 0;
            int gerechnet = 0;
            // The window's own handlers are kept and still called by the wrappers, so counting
            // changes no result; they are put back at the end.
            const auto klick = liste.Click;
            const auto behalten = liste.TextKept;
            liste.Click = [&, klick] {
                ++gewählt;
                ++gerechnet;
                klick();
            };
            liste.TextKept = [&, behalten] {
                ++gerechnet;
                behalten();
            };
            liste.setFocus(Qt::TabFocusReason);
            // Characters go one by one to the widget with focus. The typed texts are plain ASCII,
            // so toLatin1 keeps them.
            for (const QChar c : getippt) QTest::keyClick(tastaturziel(), c.toLatin1());
            // Typing alone computes nothing; only leaving the box or Enter does.
            QCOMPARE(gerechnet, 0);
            if (verlassen == "click elsewhere")
                QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, w.Text1.mapTo(&w, w.Text1.rect().center()));
            else if (verlassen == "Shift+Tab") QTest::keyClick(tastaturziel(), Qt::Key_Backtab, Qt::ShiftModifier);
            else QTest::keyClick(tastaturziel(), verlassen == "Tab" ? Qt::Key_Tab : Qt::Key_Return);
            // Lets queued focus and key events finish before the checks.
            QApplication::processEvents();
            // Enter keeps the focus in the box; Tab, Shift+Tab and the click move it elsewhere.
            QCOMPARE(liste.hasFocus(), verlassen == "Enter");
            QCOMPARE(liste.Text(), text);
            QCOMPARE(gewählt, klicks);
            QCOMPARE(gerechnet, 1);
            QCOMPARE(w.dia.value(14, 1), wert);
            // After Enter, tabbing out of the box must not compute the same choice a second time.
            if (liste.hasFocus()) {
                QTest::keyClick(tastaturziel(), Qt::Key_Tab);
                QCOMPARE(gerechnet, 1);
            }
            // The year step shows 2026 / 2027, where February 2026 is row 2, and the chosen entry
            // or kept text must still apply.
            w.VBU6.MouseDown(1, 0, 0, 0);
            QCOMPARE(w.dia.value(2, 1), danach);
            // The wrappers capture this handler's locals by reference. They are replaced by the
            // originals before those locals end, while the window lives on hidden.
            liste.Click = klick;
            liste.TextKept = behalten;
        });
    }

    void anAccountSortingBeforeAlleKontenIsChosenFirst()
    {
        // Abendkasse sorts before Alle Konten, so it, and not the all-accounts entry, is the first
        // choice when the window opens.
        Form1& f = laden({QStringLiteral("Abendkasse"), QStringLiteral("Giro")});
        verlauf(f, true, [&](Form20& w) {
            QCOMPARE(w.Combo2.Text(), QStringLiteral("Abendkasse"));
            QCOMPARE(w.Label2[7].Caption(), zustand().nullbetrag); // nothing booked: no mean
        });
    }

    void panningMovesTheStripStepByStep()
    {
        Form1& f = laden();
        verlauf(f, true, [&](Form20& w) {
            // VBUSoftButton6 arms Timer1 at 40 ms, and each tick moves the strip one step: two
            // ticks give scroll value 2 and Picture2 at -400.
            QCOMPARE(w.HScroll1.Value(), 0);
            w.VBUSoftButton6.Click();
            QCOMPARE(w.Timer1.Interval(), 40);
            w.Timer1.OnTimer();
            w.Timer1.OnTimer();
            QCOMPARE(w.HScroll1.Value(), 2);
            QCOMPARE(w.Picture2.Left(), -400);
            w.VBUSoftButton5.Click(); // the other direction stops this one
            QCOMPARE(w.Timer1.Interval(), 0);
            QCOMPARE(w.Timer2.Interval(), 40);
            // VBUSoftButton2 jumps to the far end, scroll value 109, and disarms Timer2.
            w.VBUSoftButton2.Click();
            QCOMPARE(w.HScroll1.Value(), 109);
            QCOMPARE(w.Picture2.Left(), -11100);
            QCOMPARE(w.Timer2.Interval(), 0);
            w.VBUSoftButton6.Click(); // at the end nothing is armed
            QCOMPARE(w.Timer1.Interval(), 0);
        });
    }

    // The value axis stays at the frame's left while the strip pans, and a course
    // whose first year is empty opens on the year that holds its values.
    void scaleStaysAndTheCourseOpensOnItsValues()
    {
        // Bookings only in 2026 leave 2025, the view's first year, empty, so the strip must open
        // scrolled toward 2026.
        buchungsdateiSchreiben(
            {buchung(Einnahme, QDate(2026, 1, 5)).kategorie("Gehalt").konto1(QStringLiteral("Giro")).cent(250000),
             buchung(Ausgabe, QDate(2026, 2, 3)).kategorie("Miete").konto1(QStringLiteral("Giro")).cent(90000)});
        Form1& f = laden();
        verlauf(f, true, [&](Form20& w) {
            QApplication::processEvents();
            // The scale lies outside the panning strip Picture2 but within the frame Picture1, so
            // moving the strip cannot move it.
            QVERIFY(!w.Picture2.isAncestorOf(&w.Skala));
            QVERIFY(w.Skala.isVisibleTo(&w));
            QVERIFY(w.Picture1.rect().contains(w.Skala.geometry()));
            const QStringList marken = w.Skala.labels();
            QVERIFY2(marken.size() >= 2 && marken.contains(QStringLiteral("0")), qPrintable(marken.join(u' ')));
            const auto achsen = w.dia.qtChart()->axes(Qt::Vertical);
            QVERIFY(!achsen.isEmpty() && !achsen.first()->labelsVisible()); // the strip draws no second one

            // January 2026 is row 13: it shows right of the scale, inside the frame.
            QVERIFY(w.HScroll1.Value() > 0);
            const QRectF fläche = w.dia.valuePlotArea();
            // Row 13's left edge is the strip's offset, the chart's offset and the plot area's
            // left, plus 12 of 24 month widths.
            const double januar = w.Picture2.x() + w.dia.x() + fläche.left() + fläche.width() * 12 / 24;
            // January must start right of the scale and at least 40 pixels short of the frame's
            // right edge.
            QVERIFY2(januar >= w.Skala.geometry().right() && januar < w.Picture1.width() - 40,
                     qPrintable(QString::number(januar)));

            const QRect vorher = w.Skala.geometry();
            // Jumping to either end changes neither the scale's place nor its labels.
            w.VBUSoftButton2.Click();
            QCOMPARE(w.Skala.geometry(), vorher);
            w.VBUSoftButton1.Click();
            QCOMPARE(w.Skala.geometry(), vorher);
            QCOMPARE(w.Skala.labels(), marken);
        });
    }

    // Whatever month the values begin in, the course opens with a whole month at the
    // scale: none lies half under it, and the first month with a value is in sight;
    // so is the current month, whole, when it lies within a year of that one.
    void theCourseOpensOnWholeMonths_data()
    {
        // erste is the date of the only booking and heute the date the window opens on. The view
        // covers January of last year through December of this year.
        QTest::addColumn<QDate>("erste");
        QTest::addColumn<QDate>("heute");
        QTest::newRow("first year") << QDate(2025, 5, 5) << QDate(2026, 12, 1);
        QTest::newRow("first year, today in spring") << QDate(2025, 5, 5) << QDate(2026, 4, 10);
        QTest::newRow("January of the second year") << QDate(2026, 1, 5) << QDate(2026, 12, 1);
        QTest::newRow("autumn of the second year") << QDate(2026, 9, 5) << QDate(2026, 12, 1);
        QTest::newRow("this month") << QDate(2026, 12, 1) << QDate(2026, 12, 14);
        QTest::newRow("January, today in summer") << QDate(2026, 1, 5) << QDate(2026, 7, 31);
    }
    void theCourseOpensOnWholeMonths()
    {
        QFETCH(QDate, erste);
        QFETCH(QDate, heute);
        buchungsdateiSchreiben(
            {buchung(Einnahme, erste).kategorie("Gehalt").konto1(QStringLiteral("Giro")).cent(250000)});
        fakes().clock.setToday(heute);
        Form1& f = laden();
        verlauf(f, true, [&](Form20& w) {
            QApplication::processEvents();
            const QRectF fläche = w.dia.valuePlotArea();
            // Each of the 24 months takes an equal share of the plot width. links is where row 1
            // begins in frame coordinates, and skala is the first pixel right of the scale.
            const double breite = fläche.width() / 24;
            const double links = w.Picture2.x() + w.dia.x() + fläche.left();
            const int skala = w.Skala.geometry().right() + 1;
            // The month at the scale's edge shows whole, or no more than a sliver of its margin.
            int zeile = 0;
            while (links + (zeile + 1) * breite <= skala) ++zeile;
            const double sichtbar = links + (zeile + 1) * breite - skala;
            QVERIFY2(links + zeile * breite >= skala - 1 || sichtbar < breite / 5,
                     qPrintable(QStringLiteral("month %1 shows %2 of %3 pixels right of the scale")
                                    .arg(zeile + 1)
                                    .arg(sichtbar)
                                    .arg(breite)));
            // 0-based row of the first booking's month: May 2025 with today in 2026 gives 4, and
            // January 2026 gives 12.
            const int mitWert = (erste.year() - (heute.year() - 1)) * 12 + erste.month() - 1;
            QVERIFY(links + mitWert * breite >= skala - 1);
            QVERIFY(links + (mitWert + 1) * breite <= w.Picture1.width());
            // 0-based row of the current month in the second year: April 2026 gives 15, and
            // December 2026 gives 23.
            const int aktuell = 12 + heute.month() - 1;
            // Only checked within a year of the first value. May 2025 to April 2026 is 11 rows and
            // is checked; May 2025 to December 2026 is 19 rows and is not.
            if (aktuell - mitWert < 12)
                QVERIFY2(links + aktuell * breite >= skala - 1 && links + (aktuell + 1) * breite <= w.Picture1.width(),
                         qPrintable(QStringLiteral("the current month spans %1 to %2, the frame ends at %3")
                                        .arg(links + aktuell * breite)
                                        .arg(links + (aktuell + 1) * breite)
                                        .arg(w.Picture1.width())));
        });
    }

    void printoutOfBothModes_data()
    {
        QTest::addColumn<bool>("monatlich");
        // Number of amount lines on the page: one per month of the two years, or one per day of
        // February 2026.
        QTest::addColumn<int>("zeilen");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<int>("spalte");
        QTest::newRow("months") << true << 24 << "Vermögen - Monatsverlauf 2025 / 2026" << 17;
        // 37 characters: 34 - 18.5 = 15.5 -> 16
        QTest::newRow("days") << false << 28 << "Vermögen - Tagesverlauf Februar 2026" << 16;
    }
    void printoutOfBothModes()
    {
        QFETCH(bool, monatlich);
        QFETCH(int, zeilen);
        QFETCH(QString, titel);
        QFETCH(int, spalte);
        Form1& f = laden();
        // The recorder takes the place of the printer for this scope, so the printout can be read
        // back page by page.
        RecordingPrintTarget drucker;
        ScopedPrintTarget umleitung(drucker);
        // The left margin is set so that the columns checked below are fixed.
        zustand().randlinks = 8;
        verlauf(f, monatlich, [&](Form20& w) { w.VBUSoftButton7.Click(); });
        QCOMPARE(drucker.documents.size(), 1);
        QVERIFY(drucker.documents[0].ended);
        const RecordedPage& s = drucker.documents[0].pages[0];
        const PrintedText* t = s.find(titel);
        QVERIFY(t);
        QCOMPARE(printColumn(*t, 0), spalte);
        int betragszeilen = 0;
        for (const PrintedText& p : s.texts)
            if (p.text.endsWith(QStringLiteral(" EUR")) && printColumn(p, 0) == 38) ++betragszeilen;
        QCOMPARE(betragszeilen, zeilen);
        // The first row's label is the month name and year in monthly mode, and a short date in
        // daily mode.
        const QString erste = monatlich ? QStringLiteral("Januar 2025:") : QStringLiteral("01.02.26:");
        QVERIFY(s.find(erste));
        QVERIFY(s.find(QStringLiteral("Minimalwert: ")));
    }
};

// QTEST_MAIN builds a full application, which the windows need.
QTEST_MAIN(WealthCourseWindowTest)
#include "test_wealth_course_window.moc"
