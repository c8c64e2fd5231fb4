// The twenty-year overview and the booking values opened from the main window:
// rows and statistics, the day window's presets and lists, and Form23's cells.

#include "charts/day_window.h"
#include "charts/twenty_year_window.h"
#include "filter_typing.h"
#include "common/shared_state.h"
#include "main_window/main_window.h"
#include "platform/print_recording.h"
#include "platform/window_registry.h"
#include "statistics/booking_values_window.h"
#include "support/book_files.h"
#include "support/bookings.h"
#include "support/test_environment.h"

#include <QScrollBar>
#include <QtTest>

using platform::fenster;

namespace {

// Reorders the captions of labels 2, 3, 1 and 4 into the order the comparisons below expect. For
// Label2 after init this gives 500,00, 750,00, 1.000,00 and 1.500,00, which match the smallest,
// mean, largest and sum of the two incomes 1000 and 500.
QStringList zeile(const platform::ControlArray<platform::Label>& labels)
{
    return {labels[2].Caption(), labels[3].Caption(), labels[1].Caption(), labels[4].Caption()};
}

} // namespace

// Each slot runs against a fresh TestBook that init builds and cleanup drops, so no slot sees
// another slot's files or settings.
class TwentyYearWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBook> buch;

    // Opens Form30 from the main menu. The steps run inside the modal handler while the window is
    // up, then VBUSoftButton3 closes it, and the last check proves it is hidden afterwards.
    void öffnen(const std::function<void(Form30&)>& schritte)
    {
        // Proves the handler ran at all, so a menu action that never opened Form30 cannot pass
        // silently.
        bool gelaufen = false;
        buch->fakes.modal.onModal<Form30>([&](Form30& f) {
            gelaufen = true;
            schritte(f);
            f.VBUSoftButton3.click();
        });
        fenster<Form1>().mnu12jahresübersicht.action()->trigger();
        QVERIFY(gelaufen);
        QVERIFY(!fenster<Form30>().isVisible());
    }

private slots:
    void init()
    {
        buch = std::make_unique<TestBook>();
        // Fixing today at 10 August 2026 makes 2026 the last row and keeps every today-based
        // preset repeatable.
        buch->fakes.clock.setToday(QDate(2026, 8, 10));
        auto& z = zustand();
        z.währung = QStringLiteral("EUR");
        z.nullbetrag = QStringLiteral("0,00");
        buchdateienSchreiben();
        // Amounts are in cents: 100000 is the 1000.0 read back in the chart. The 1949 expense lies
        // far outside the twenty shown years.
        buchungsdateiSchreiben({
            buchung(Einnahme, QDate(2024, 7, 15)).kategorie("Gehalt").konto1("Girokonto").cent(100000),
            buchung(Einnahme, QDate(2025, 2, 28)).kategorie("Gehalt").konto1("Girokonto").cent(50000),
            buchung(Ausgabe, QDate(2026, 7, 1)).kategorie("Miete").konto1("Girokonto").cent(30000),
            buchung(Ausgabe, QDate(1949, 5, 1)).kategorie("Miete").konto1("Girokonto").cent(1000),
        });
    }
    // Dropping the book here lets the next init start from nothing.
    void cleanup() { buch.reset(); }

    void rowsStatisticsAndPresets()
    {
        öffnen([](Form30& f) {
            // The booking of 1949 pulls the start back and counts; the last twenty years are shown.
            QCOMPARE(f.startjahr, 2007);
            // Rows are 1-based from startjahr, so 2024 is row 2024 - 2007 + 1 = 18. Column 1 holds
            // incomes and column 2 holds expenses.
            QCOMPARE(f.dia.RowCount(), 20);
            QCOMPARE(f.dia.rowLabel(1), QStringLiteral("2007"));
            QCOMPARE(f.dia.rowLabel(20), QStringLiteral("2026"));
            QCOMPARE(f.dia.value(18, 1), 1000.0);
            QCOMPARE(f.dia.value(19, 1), 500.0);
            QCOMPARE(f.dia.value(20, 2), 300.0);
            QCOMPARE(zeile(f.Label2), (QStringList{"500,00", "750,00", "1.000,00", "1.500,00"}));
            QCOMPARE(zeile(f.Label5), (QStringList{"300,00", "300,00", "300,00", "300,00"}));
            // On opening, the two lists' top entries span the whole year.
            QCOMPARE(f.List1.List(f.List1.TopIndex()), QStringLiteral("01.01."));
            QCOMPARE(f.List2.List(f.List2.TopIndex()), QStringLiteral("31.12."));

            // berechnungen counts the computations, so each action's cost is measured against this
            // baseline.
            const int vorher = f.berechnungen();
            f.Command1[6].click(); // "Jul."
            // A preset recomputes exactly once and directly.
            QCOMPARE(f.berechnungen(), vorher + 1);
            QVERIFY(!f.Timer1.isArmed()); // the preset's scrolling starts no delay
            QCOMPARE(f.List1.List(f.List1.TopIndex()), QStringLiteral("01.07."));
            QCOMPARE(f.List2.List(f.List2.TopIndex()), QStringLiteral("31.07."));
            // With only July counted, the 2024 income of 15 July remains and the February 2025
            // income drops out. All four statistics then read 1000.
            QCOMPARE(zeile(f.Label2), (QStringList{"1.000,00", "1.000,00", "1.000,00", "1.000,00"}));
            QCOMPARE(f.dia.value(19, 1), 0.0);

            // Scrolling both lists computes once, after the delay.
            f.List1.verticalScrollBar()->setValue(f.List1.TopIndex() - 1);
            // Moving both scroll bars only arms Timer1. The count stays unchanged until OnTimer
            // fires, and then it rises by one for both moves together.
            f.List2.verticalScrollBar()->setValue(f.List2.TopIndex() + 1);
            QCOMPARE(f.berechnungen(), vorher + 1);
            QVERIFY(f.Timer1.isArmed());
            f.Timer1.OnTimer();
            QCOMPARE(f.berechnungen(), vorher + 2);
            QCOMPARE(f.List1.List(f.List1.TopIndex()), QStringLiteral("02.07."));

            // Typed characters never move a list.
            QTest::keyClick(&f.List1, Qt::Key_3);
            QCOMPARE(f.List1.List(f.List1.TopIndex()), QStringLiteral("02.07."));
        });
    }

    // The recording target catches the printout for the lifetime of umleitung, so nothing reaches
    // a real printer.
    void printout()
    {
        platform::RecordingPrintTarget drucker;
        platform::ScopedPrintTarget umleitung(drucker);
        öffnen([&](Form30& f) {
            f.Command1[6].click(); // "Jul."
            f.Check2.setValue(0);  // incomes alone
            f.VBUSoftButton1.click();
            QCOMPARE(drucker.documents.size(), 1);
            const platform::RecordedPage& seite = drucker.documents[0].pages[0];
            const QStringList zeilen = seite.lines();
            QCOMPARE(zeilen[0], QStringLiteral("20-Jahresübersicht der Einnahmen"));
            QCOMPARE(zeilen[4], QStringLiteral("01.07. bis 31.07.2007:          0,00 EUR"));
            QCOMPARE(zeilen[21], QStringLiteral("01.07. bis 31.07.2024:      1.000,00 EUR"));
            // There are four heading lines, twenty year lines and one closing line.
            QCOMPARE(zeilen.size(), 4 + 20 + 1);
            // Columns are measured from the left margin less 8, so title, label and amount each
            // have a fixed print column.
            const double ursprung = zustand().randlinks - 8;
            QCOMPARE(platform::printColumn(*seite.find("20-Jahres"), ursprung), 21);
            QCOMPARE(platform::printColumn(*seite.find("01.07. bis 31.07.2024:"), ursprung), 18);
            QCOMPARE(platform::printColumn(*seite.find("1.000,00 EUR"), ursprung), 43);
            // Puts Check2 back to 1 before the window closes, leaving it as it was opened.
            f.Check2.setValue(1);
        });
    }

    // Each row gives a preset button index, the date taken as today and the expected span.
    // February reaches 29.02. even in 2026 because the day list always holds 366 entries.
    void presets_data()
    {
        QTest::addColumn<int>("knopf");
        QTest::addColumn<QDate>("heute");
        QTest::addColumn<QString>("fenster");
        QTest::newRow("Feb.") << 1 << QDate(2026, 8, 10) << "01.02.-29.02.";
        QTest::newRow("4. Quartal") << 15 << QDate(2026, 8, 10) << "01.10.-31.12.";
        QTest::newRow("komplettes Jahr") << 16 << QDate(2026, 8, 10) << "01.01.-31.12.";
        // The up-to-today preset ends on today itself, both on a leap day and on the first day of
        // the year.
        QTest::newRow("up to today on 29 February") << 17 << QDate(2024, 2, 29) << "01.01.-29.02.";
        QTest::newRow("up to today on 1 January") << 17 << QDate(2026, 1, 1) << "01.01.-01.01.";
        QTest::newRow("from today on 1 January") << 18 << QDate(2026, 1, 1) << "01.01.-31.12.";
    }
    void presets()
    {
        QFETCH(int, knopf);
        QFETCH(QDate, heute);
        // vorwahl returns indexes into this list, so its size and the position of 29.02. are
        // checked before any span is read.
        const QStringList tage = tagesfenster::listeneinträge();
        QCOMPARE(tage.size(), 366);
        QCOMPARE(tage[306], QStringLiteral("29.02."));
        // The preset logic is called directly, with no window, returning the from and to indexes.
        const auto [von, bis] = tagesfenster::vorwahl(knopf, heute);
        QTEST(tage[von] + QLatin1Char('-') + tage[bis], "fenster");
    }

    // A category or account typed into its filter list: the text that names an entry whole chooses
    // it before a longer entry it begins, and "Gesamt" reaches " Gesamt"; by Tab, Enter or a click
    // elsewhere, the chart drawn once for the entry chosen.
    void typedFilterIsChosen_data()
    {
        QTest::addColumn<QString>("liste"); // "Konto" or "Kategorie*"
        QTest::addColumn<QString>("zuvor");
        QTest::addColumn<QString>("wie"); // "arrow" opens the list, "Tab" reaches the box
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("verlassen"); // keys or "click elsewhere", in turn
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<double>("ausgaben"); // in 2026
        // The entry carries a leading space, yet typing "Gesamt" or "gesamt" must reach it.
        const QString gesamt = QStringLiteral(" Gesamt");
        // Auto costs 107.40 and Autoversicherung 517.60, so the total " Gesamt" shows 107.40 +
        // 517.60 = 625.00.
        QTest::newRow("category Auto, Tab") << "Kategorie*" << gesamt << "Tab" << "Auto" << "Tab" << "Auto" << 107.40;
        QTest::newRow("category auto, Enter") << "Kategorie*" << gesamt << "Tab" << "auto" << "Enter" << "Auto"
                                              << 107.40;
        QTest::newRow("category Auto, arrow, Enter") << "Kategorie*" << gesamt << "arrow" << "Auto" << "Enter"
                                                     << "Auto" << 107.40;
        QTest::newRow("category Auto, arrow, click elsewhere, Tab") << "Kategorie*" << gesamt << "arrow" << "Auto"
                                                                   << "click elsewhere, Tab" << "Auto" << 107.40;
        // "Autov" begins only Autoversicherung, so that longer entry is chosen.
        QTest::newRow("category Autov, Tab") << "Kategorie*" << gesamt << "Tab" << "Autov" << "Tab"
                                             << "Autoversicherung" << 517.60;
        QTest::newRow("category gesamt, Enter") << "Kategorie*" << "Auto" << "Tab" << "gesamt" << "Enter" << gesamt
                                                << 625.00;
        // The account rows repeat the pattern with Bargeld listed before Bar, and Bar carries the
        // 107.40 booking.
        QTest::newRow("account Bar, Tab") << "Konto" << gesamt << "Tab" << "Bar" << "Tab" << "Bar" << 107.40;
        QTest::newRow("account Bar, Enter") << "Konto" << gesamt << "Tab" << "Bar" << "Enter" << "Bar" << 107.40;
        QTest::newRow("account bar, arrow, Enter") << "Konto" << gesamt << "arrow" << "bar" << "Enter" << "Bar"
                                                   << 107.40;
        QTest::newRow("account Gesamt, Tab") << "Konto" << "Bar" << "Tab" << "Gesamt" << "Tab" << gesamt << 625.00;
        QTest::newRow("account Ges, arrow, click elsewhere, Tab") << "Konto" << "Bargeld" << "arrow" << "Ges"
                                                                  << "click elsewhere, Tab" << gesamt << 625.00;
    }
    void typedFilterIsChosen()
    {
        QFETCH(QString, liste);
        QFETCH(QString, zuvor);
        QFETCH(QString, wie);
        QFETCH(QString, getippt);
        QFETCH(QString, verlassen);
        QFETCH(QString, eintrag);
        QFETCH(double, ausgaben);
        // These files replace the ones written in init, so only the two 2026 expenses exist.
        Buchinhalt inhalt;
        inhalt.ausgaben = QStringList{"Autoversicherung", "Auto"};
        inhalt.konten = QStringList{"Bargeld", "Bar"};
        buchdateienSchreiben(inhalt);
        buchungsdateiSchreiben({
            buchung(Ausgabe, QDate(2026, 3, 2)).kategorie("Auto").konto1("Bar").cent(10740),
            buchung(Ausgabe, QDate(2026, 4, 1)).kategorie("Autoversicherung").konto1("Bargeld").cent(51760),
        });
        öffnen([&](Form30& f) {
            // The window must be active for the typed keys and focus changes to reach the boxes.
            QApplication::setActiveWindow(&f);
            QVERIFY(QTest::qWaitForWindowActive(&f));
            f.Check1.setValue(0); // expenses alone: the starred lists open
            const bool konto = liste == "Konto";
            // Combo2 holds the accounts and Combo4 the categories.
            platform::ComboBox& box = konto ? f.Combo2 : f.Combo4;
            // Starting from a different entry makes the choice a real change, which the single
            // extra computation then confirms.
            box.setListIndex(box.findText(zuvor));
            const int vorher = f.berechnungen();
            // Tab reaches a list from its neighbour, its text selected in whole.
            const QString taste = wie == "arrow" ? wie : konto ? QStringLiteral("Shift+Tab") : QStringLiteral("Tab");
            filterTippen(f, box, f.Combo3, taste, getippt, verlassen, f.Text3);
            // A failure inside the helper only leaves the helper, so the test stops here.
            if (QTest::currentTestFailed()) return;
            QCOMPARE(box.Text(), eintrag);
            // However the box is left, the chart is computed once.
            QCOMPARE(f.berechnungen(), vorher + 1);
            int jahr = f.dia.RowCount();
            while (jahr > 1 && f.dia.rowLabel(jahr) != QStringLiteral("2026")) --jahr;
            QCOMPARE(f.dia.rowLabel(jahr), QStringLiteral("2026"));
            QCOMPARE(f.dia.value(jahr, 2), ausgaben);
            f.Check1.setValue(1); // restores the box for the next opening
        });
    }

    void bookingValuesFromTheMenu()
    {
        // The book name appears quoted in Label2's sentence.
        zustand().buchname = QStringLiteral("Test");
        bool gelaufen = false;
        buch->fakes.modal.onModal<Form23>([&](Form23& f) {
            gelaufen = true;
            QCOMPARE(f.Label1.Caption(), QStringLiteral("Durchschnittlicher Betrag pro Buchung"));
            QCOMPARE(f.Label2.Caption(),
                     QStringLiteral("Ausgewertet wurden alle Buchungen der Datenbank \"Test\" bis heute."));
            // 750,00 matches the mean of the two incomes of 1000 and 500 from init.
            QCOMPARE(f.Label4[0].Caption(), QStringLiteral("750,00 EUR"));
            QCOMPARE(f.Label4[2].Caption(), QStringLiteral("0,00 EUR"));
            f.VBUSoftButton3.click();
        });
        fenster<Form1>().mnudurchschnittlicher.action()->trigger();
        QVERIFY(gelaufen);
        // After VBUSoftButton3, Form23 is no longer loaded, not merely hidden.
        QVERIFY(!platform::formgeladen<Form23>());
    }
};

// The moc include below is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TwentyYearWindowTest)
#include "test_twenty_year_window.moc"
