// The year overview opened from the main window: activation, filters, the row
// boxes with their starred lists, the day limit with its redraw delay, the year
// step and the layout's smallest size.

#include "charts/year_overview_window.h"
#include "filter_typing.h"
#include "common/booking_file.h"
#include "common/shared_state.h"
#include "main_window/main_window.h"
#include "platform/print_recording.h"
#include "platform/window_registry.h"
#include "support/book_files.h"
#include "support/bookings.h"
#include "support/key_target.h"
#include "support/test_environment.h"
#include "support/window_checks.h"

#include <QScrollBar>
#include <QScreen>
#include <QtTest>

using platform::fenster;

namespace {

// Drives the year overview window, Form9, through the main window's menu and checks what it shows.
// Each test opens the window modally through öffnen, acts on its controls inside the callback and
// leaves by button, so every opening starts from the bookings that init writes with today fixed in
// June 2026. The counter berechnungen() lets the tests assert how often a step recomputes. The
// helpers einträge, zeile and spalte turn lists, label rows and chart columns into string lists
// that QCOMPARE can check. Several tests put the boxes back before leaving, because the next
// opening inherits their state.
QStringList einträge(const platform::ComboBox& liste)
{
    QStringList t;
    for (int i = 0; i < liste.ListCount(); ++i) t << liste.List(i);
    return t;
}

QStringList zeile(const platform::ControlArray<platform::Label>& labels)
{
    // minimum, mean, maximum, sum as the row shows them
    return {labels[2].Caption(), labels[3].Caption(), labels[1].Caption(), labels[4].Caption()};
}

QStringList spalte(platform::Chart& dia, int c)
{
    QStringList t;
    // Rows run from 1 to RowCount(), one per month. QString::number prints with a point and two
    // decimals, so 3000 becomes "3000.00" whatever the locale.
    for (int r = 1; r <= dia.RowCount(); ++r) t << QString::number(dia.value(r, c), 'f', 2);
    return t;
}

} // namespace

class YearOverviewWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBook> buch;

    // Opens the window from the menu, runs `schritte` and leaves by "Zurück".
    void öffnen(const std::function<void(Form9&)>& schritte)
    {
        // The modal handler runs only if the menu action really opens Form9 modally, so the flag
        // catches an action that does nothing.
        bool gelaufen = false;
        buch->fakes.modal.onModal<Form9>([&](Form9& f) {
            gelaufen = true;
            schritte(f);
            // Leaving by the button inside the handler ends the modal loop, so trigger() returns
            // and the check that the window is hidden can run.
            f.VBUSoftButton3.click();
        });
        fenster<Form1>().mnumoatsdiagramm.action()->trigger();
        QVERIFY(gelaufen);
        QVERIFY(!fenster<Form9>().isVisible());
    }

    // List and settings files from the shared state (the main window reads them when it loads).
    static void dateienSchreiben()
    {
        Buchinhalt inhalt;
        // "Miete" is in both lists and "Anfangsbestand" is in the expense list. The activation
        // test shows the category list with "Miete" once and no "Anfangsbestand".
        inhalt.ausgaben = QStringList{"Miete", "Lebensmittel", "Anfangsbestand"};
        inhalt.einnahmen = QStringList{"Gehalt", "Miete"};
        buchdateienSchreiben(inhalt);
    }

private slots:
    void init()
    {
        buch = std::make_unique<TestBook>();
        // The fixed day decides the year the window opens on, which is why it shows "Jahr 2026".
        buch->fakes.clock.setToday(QDate(2026, 6, 15));
        auto& z = zustand();
        z.währung = QStringLiteral("EUR");
        z.nullbetrag = QStringLiteral("0,00");
        dateienSchreiben();
        // The 2025 record gives the step back one year something to show, and the records with
        // keywords and luxury classes feed the starred filters.
        buchungsdateiSchreiben({
            buchung(Einnahme, QDate(2026, 1, 31)).kategorie("Gehalt").konto1("Girokonto").cent(300000),
            buchung(Einnahme, QDate(2026, 3, 1)).kategorie("Gehalt").konto1("Girokonto").cent(100000),
            buchung(Ausgabe, QDate(2026, 1, 5))
                .kategorie("Miete")
                .konto1("Girokonto")
                .cent(80000)
                .stichwort("Juni")
                .luxusklasse("1"),
            buchung(Ausgabe, QDate(2026, 3, 31))
                .kategorie("Lebensmittel")
                .konto1("Girokonto")
                .cent(2000)
                .stichwort("Brot")
                .luxusklasse("2"),
            buchung(Ausgabe, QDate(2025, 3, 1))
                .kategorie("Lebensmittel")
                .konto1("Girokonto")
                .cent(500)
                .stichwort("Apfel"),
        });
    }
    void cleanup() { buch.reset(); }

    // The bar is painted during the activation's pass only when that pass lasts long enough
    // to be noticed: on a warm book the pass is over before a paint would show.
    void progressBarPaintedOnlyWhenThePassLasts_data()
    {
        QTest::addColumn<quint32>("msJeUhrablesung");
        QTest::addColumn<QList<int>>("gemalt");
        QTest::newRow("quick pass") << 0u << QList<int>{};
        QTest::newRow("slow pass: painted at 90 once") << 60u << QList<int>{90};
    }
    void progressBarPaintedOnlyWhenThePassLasts()
    {
        QFETCH(quint32, msJeUhrablesung);
        QFETCH(QList<int>, gemalt);
        // Two blocks of records: the pass looks at the clock between them.
        QList<Buchungssatz> sätze;
        // Each record is 1,00, so two blocks add up to 2 × sätzeJeBlock in January, which gives
        // the 4096.00 checked below.
        for (qint64 i = 0; i < 2 * buchungsdatei::Blockleser::sätzeJeBlock; ++i)
            sätze << buchung(Ausgabe, QDate(2026, 1, 5)).kategorie("Miete").konto1("Girokonto").cent(100);
        buchungsdateiSchreiben(sätze);
        struct Malprotokoll : QObject {
            QList<int> werte;
            bool eventFilter(QObject* o, QEvent* e) override
            {
                // Records the bar's value at each paint and returns false, so the bar still paints
                // normally.
                if (e->type() == QEvent::Paint) werte << static_cast<QProgressBar*>(o)->value();
                return false;
            }
        } protokoll;
        öffnen([&](Form9& f) {
            // Without an exposed window no paint event is delivered, and the slow row could never
            // record its 90.
            QVERIFY(QTest::qWaitForWindowExposed(&f)); // a paint reaches the screen
            // The filter is installed after the first activation, so only the paints of the
            // repeated pass are recorded.
            f.ProgressBar1.installEventFilter(&protokoll);
            // Each clock read now moves time on by this many milliseconds, so the pass seems to
            // last. Setting it back to zero afterwards keeps the later checks from being slowed.
            buch->fakes.clock.tickStep = msJeUhrablesung;
            f.Form_Activate(); // activated again, as when the user comes back to the window
            buch->fakes.clock.tickStep = 0;
            QCOMPARE(protokoll.werte, gemalt);
            QVERIFY(!f.ProgressBar1.isVisible());
            QCOMPARE(spalte(f.dia, 2).first(), QStringLiteral("4096.00"));
        });
    }

    void activationFillsListsAndChart()
    {
        // The limit goes into the settings file that the main window reads, so the files are
        // written again after setting it.
        zustand().ausgabengrenze = QStringLiteral("500,00");
        dateienSchreiben();
        öffnen([](Form9& f) {
            QCOMPARE(f.Text1.Text(), QStringLiteral("Jahr 2026"));
            // The category list joins both lists and puts them in alphabetical order behind "
            // Gesamt", with "Miete" once and without "Anfangsbestand".
            QCOMPARE(einträge(f.Combo4), (QStringList{" Gesamt", "Gehalt", "Lebensmittel", "Miete"}));
            // "Apfel" comes from the 2025 record, so keywords are gathered from the whole file,
            // not only from the year shown.
            QCOMPARE(einträge(f.Combo5), (QStringList{" Gesamt", "Apfel", "Brot", "Juni"}));
            QCOMPARE(f.Combo2.Text(), QStringLiteral(" Gesamt"));
            // The day limit list starts with 31 at the top, which means no month is cut.
            QCOMPARE(f.List1.List(f.List1.TopIndex()), QStringLiteral("31"));
            QVERIFY(f.dia.isVisible());
            QVERIFY(!f.ProgressBar1.isVisible());
            QCOMPARE(f.dia.RowCount(), 12);
            QCOMPARE(f.dia.rowLabel(3), QStringLiteral("Mrz"));
            // The rent of 800,00 is at the threshold of 500,00 and left out.
            QCOMPARE(spalte(f.dia, 1).mid(0, 3), (QStringList{"3000.00", "0.00", "1000.00"}));
            QCOMPARE(spalte(f.dia, 2).mid(0, 3), (QStringList{"0.00", "0.00", "20.00"}));
            // Only months with bookings count: 3000 and 1000 give a minimum of 1000, a mean of
            // 2000, a maximum of 3000 and a sum of 4000.
            QCOMPARE(zeile(f.Label2), (QStringList{"1.000,00", "2.000,00", "3.000,00", "4.000,00"}));
            QCOMPARE(zeile(f.Label5), (QStringList{"20,00", "20,00", "20,00", "20,00"}));
            QCOMPARE(f.Text2.Text(),
                     QStringLiteral("Beträge in EUR (Ausgaben über 500,00 EUR bleiben "
                                    "unberücksichtigt, siehe 'Optionen')"));
            // The activation computes exactly once.
            QCOMPARE(f.berechnungen(), 1);

            // VBU6 moves one year forward and vbu3 one year back, so one step forward and two
            // steps back land on 2025.
            f.VBU6.click();
            QCOMPARE(f.Text1.Text(), QStringLiteral("Jahr 2027"));
            f.vbu3.click();
            f.vbu3.click();
            QCOMPARE(f.Text1.Text(), QStringLiteral("Jahr 2025"));
            // In 2025 there is only the apple bought for 5,00, and no income at all.
            QCOMPARE(zeile(f.Label5), (QStringList{"5,00", "5,00", "5,00", "5,00"}));
            QCOMPARE(zeile(f.Label2), (QStringList{"0,00", "0,00", "0,00", "0,00"}));
        });
    }

    void categoryChoiceRebuildsKeywords()
    {
        öffnen([](Form9& f) {
            // Check1 is the incomes box, so unticking it leaves expenses alone.
            f.Check1.setValue(0); // expenses alone: the starred lists open
            QVERIFY(f.Combo4.isEnabled());
            const int vorher = f.berechnungen();
            // Choosing a category computes once and narrows the keywords to those of its bookings:
            // "Juni" belongs to the rent and drops out.
            f.Combo4.setListIndex(f.Combo4.findText(QStringLiteral("Lebensmittel")));
            QCOMPARE(einträge(f.Combo5), (QStringList{" Gesamt", "Apfel", "Brot"}));
            QCOMPARE(f.berechnungen(), vorher + 1);
            QCOMPARE(spalte(f.dia, 2).mid(0, 3), (QStringList{"0.00", "0.00", "20.00"}));
            f.Combo6.setListIndex(1); // "Notwendigkeit": the groceries are "Standard"
            // Filtered by this luxury class, the expense row has nothing left and every figure is
            // zero.
            QCOMPARE(zeile(f.Label5), (QStringList{"0,00", "0,00", "0,00", "0,00"}));
            f.Check1.setValue(1); // restores the box for the next opening
        });
    }

    // A keyword or category chosen at one opening filters nothing at the next: every list
    // returns to " Gesamt" before the pass, and the keyword list holds what the file holds then.
    void nextOpeningStartsFromEveryBooking()
    {
        öffnen([](Form9& f) {
            f.Check1.setValue(0);
            f.Combo4.setListIndex(f.Combo4.findText(QStringLiteral("Lebensmittel")));
            f.Combo5.setListIndex(f.Combo5.findText(QStringLiteral("Brot")));
            // The choices are made here only so that the next opening can show they are gone.
            QCOMPARE(spalte(f.dia, 2).mid(0, 3), (QStringList{"0.00", "0.00", "20.00"}));
        });
        öffnen([](Form9& f) {
            QCOMPARE(f.Combo4.Text(), QStringLiteral(" Gesamt"));
            QCOMPARE(einträge(f.Combo5), (QStringList{" Gesamt", "Apfel", "Brot", "Juni"}));
            QCOMPARE(f.Combo5.Text(), QStringLiteral(" Gesamt"));
            // With every list back at " Gesamt", the rent of 800,00 shows in January again.
            QCOMPARE(spalte(f.dia, 2).mid(0, 3), (QStringList{"800.00", "0.00", "20.00"}));
            f.Combo5.setListIndex(f.Combo5.findText(QStringLiteral("Juni")));
            // The keyword "Juni" keeps only the rent, so the bread in March falls to zero.
            QCOMPARE(spalte(f.dia, 2).mid(0, 3), (QStringList{"800.00", "0.00", "0.00"}));
            f.Check1.setValue(1);
        });
        // The record is written straight into the booking file between two openings. The next
        // activation reads the file again and lists "Zins" while the choice stays on " Gesamt".
        buchungsdatei::anhängen(buchungsdatei::pfad(),
                                buchung(Ausgabe, QDate(2026, 2, 2)).kategorie("Miete").konto1("Girokonto").cent(100).stichwort("Zins"));
        öffnen([](Form9& f) {
            QCOMPARE(einträge(f.Combo5), (QStringList{" Gesamt", "Apfel", "Brot", "Juni", "Zins"}));
            QCOMPARE(f.Combo5.Text(), QStringLiteral(" Gesamt"));
            QCOMPARE(spalte(f.dia, 2).mid(0, 3), (QStringList{"800.00", "1.00", "20.00"}));
        });
    }

    // The chart redrawn with new figures shows what the first opening showed with the same
    // figures, as painted on the screen: no piece of the old axis labels stays behind.
    void yearStepsBackShowTheFirstPicture()
    {
        öffnen([](Form9& f) {
            const QImage zuerst = settledPicture(f);
            f.vbu3.click(); // 2025: other figures, other axis labels
            // The 2025 picture has to differ, or the equality at the end would prove nothing about
            // the redraw.
            QVERIFY(settledPicture(f) != zuerst);
            f.VBU6.click();
            QCOMPARE(settledPicture(f), zuerst);
        });
    }

    // Text typed into the Person list completes to the first person it begins, unless it names
    // one whole, " Gesamt" without its blank too; leaving the list or Enter chooses that person,
    // and the chart is theirs, drawn once. A text that names no person goes back to the choice before.
    void typedPersonIsChosenOnLeaving_data()
    {
        QTest::addColumn<QString>("zuvor"); // the person chosen before
        QTest::addColumn<QString>("wie");   // "arrow" opens the list, "Tab" reaches the box
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("verlassen"); // keys or "click elsewhere", in turn
        QTest::addColumn<QString>("person");
        QTest::addColumn<QStringList>("ausgaben"); // January to March
        const QString gesamt = QStringLiteral(" Gesamt");
        const QStringList alle{"20.00", "30.00", "40.00"};
        const QStringList jens{"20.00", "0.00", "0.00"};
        QTest::newRow("arrow, J, click elsewhere, Tab") << gesamt << "arrow" << "J" << "click elsewhere, Tab" << "Jens"
                                                        << jens;
        QTest::newRow("Tab, J, Tab") << gesamt << "Tab" << "J" << "Tab" << "Jens" << jens;
        QTest::newRow("arrow, an, click elsewhere, Tab") << gesamt << "arrow" << "an" << "click elsewhere, Tab"
                                                         << "Anna" << QStringList{"0.00", "30.00", "0.00"};
        // "Jx" begins no name, so the list goes back to the earlier " Gesamt" and all three months
        // show.
        QTest::newRow("arrow, no person, click elsewhere, Tab") << gesamt << "arrow" << "Jx" << "click elsewhere, Tab"
                                                                << gesamt << alle;
        QTest::newRow("Tab, Jens beside Jensen, Tab") << gesamt << "Tab" << "Jens" << "Tab" << "Jens" << jens;
        QTest::newRow("Tab, Jens beside Jensen, Enter") << gesamt << "Tab" << "Jens" << "Enter" << "Jens" << jens;
        QTest::newRow("arrow, jens beside Jensen, Enter") << gesamt << "arrow" << "jens" << "Enter" << "Jens" << jens;
        QTest::newRow("arrow, Jens beside Jensen, click elsewhere, Tab")
            << gesamt << "arrow" << "Jens" << "click elsewhere, Tab" << "Jens" << jens;
        // "Jense" begins only "Jensen", so only March's 40,00 remains.
        QTest::newRow("Tab, Jense, Tab") << gesamt << "Tab" << "Jense" << "Tab" << "Jensen"
                                         << QStringList{"0.00", "0.00", "40.00"};
        // "Thomas" has no bookings, so every month shows zero even though the choice changed.
        QTest::newRow("Tab, th, Enter, Tab") << gesamt << "Tab" << "th" << "Enter, Tab" << "Thomas"
                                             << QStringList{"0.00", "0.00", "0.00"};
        QTest::newRow("Tab, no person, Enter") << "Anna" << "Tab" << "Jx" << "Enter" << "Anna"
                                               << QStringList{"0.00", "30.00", "0.00"};
        // "Gesamt" without its leading blank still names " Gesamt".
        QTest::newRow("Gesamt, Tab") << "Anna" << "Tab" << "Gesamt" << "Tab" << gesamt << alle;
        QTest::newRow("gesamt, Enter") << "Anna" << "Tab" << "gesamt" << "Enter" << gesamt << alle;
        QTest::newRow("arrow, Ges, click elsewhere, Tab") << "Jens" << "arrow" << "Ges" << "click elsewhere, Tab"
                                                          << gesamt << alle;
        QTest::newRow("arrow, Gesamt, Enter") << "Jensen" << "arrow" << "Gesamt" << "Enter" << gesamt << alle;
    }
    void typedPersonIsChosenOnLeaving()
    {
        QFETCH(QString, zuvor);
        QFETCH(QString, wie);
        QFETCH(QString, getippt);
        QFETCH(QString, verlassen);
        QFETCH(QString, person);
        QFETCH(QStringList, ausgaben);
        Buchinhalt inhalt;
        // This test writes its own lists with persons over those from init.
        inhalt.ausgaben = QStringList{"Miete", "Lebensmittel"};
        inhalt.personen = QStringList{"Anna", "Jens", "Jensen", "Thomas"};
        buchdateienSchreiben(inhalt);
        // There is one booking per person and month, so each chosen person shows up as a single
        // month with a value.
        buchungsdateiSchreiben({
            buchung(Ausgabe, QDate(2026, 1, 5)).kategorie("Lebensmittel").konto1("Girokonto").person("Jens").cent(2000),
            buchung(Ausgabe, QDate(2026, 2, 5)).kategorie("Lebensmittel").konto1("Girokonto").person("Anna").cent(3000),
            buchung(Ausgabe, QDate(2026, 3, 5)).kategorie("Lebensmittel").konto1("Girokonto").person("Jensen").cent(4000),
        });
        öffnen([&](Form9& f) {
            // The window has to be active before typed keys and focus changes reach the list.
            QApplication::setActiveWindow(&f);
            QVERIFY(QTest::qWaitForWindowActive(&f));
            platform::ComboBox& liste = f.Combo3;
            // The earlier person is chosen before the count is taken, so the recompute it causes
            // is not counted.
            liste.setListIndex(liste.findText(zuvor));
            const int vorher = f.berechnungen();
            filterTippen(f, liste, f.Combo2, wie, getippt, verlassen, f.Text1);
            // filterTippen can fail an inner check. Stopping here keeps the later comparisons from
            // adding failures that only follow from it.
            if (QTest::currentTestFailed()) return;
            QCOMPARE(liste.Text(), person);
            // The chart recomputes once if the person changed and not at all if the text went back
            // to the earlier choice.
            QCOMPARE(f.berechnungen(), vorher + (person == zuvor ? 0 : 1));
            QCOMPARE(spalte(f.dia, 2).mid(0, 3), ausgaben);
        });
    }

    // Clicks from the design state ("Einnahmen" and "Ausgaben" ticked) and what they leave.
    void rowBoxes_data()
    {
        QTest::addColumn<QString>("klicks"); // boxes clicked in order: E, A, D
        QTest::addColumn<QString>("häkchen");
        QTest::addColumn<QString>("reihen");      // rows shown
        QTest::addColumn<QString>("sternlisten"); // Kategorie*, Stichwort*, Luxusklasse*: + enabled, - disabled
        QTest::newRow("design") << ""
                                << "EA"
                                << "EA"
                                << "---";
        // The incomes alone leave the expense luxury class list disabled, while the category and
        // keyword lists open.
        QTest::newRow("incomes alone") << "A"
                                       << "E"
                                       << "E"
                                       << "++-";
        QTest::newRow("expenses alone") << "E"
                                        << "A"
                                        << "A"
                                        << "+++";
        QTest::newRow("unticking the last incomes ticks expenses") << "AE"
                                                                   << "A"
                                                                   << "A"
                                                                   << "+++";
        QTest::newRow("unticking the last expenses ticks incomes") << "EA"
                                                                   << "E"
                                                                   << "E"
                                                                   << "++-";
        // Clicking D, E and A in turn leaves the difference alone, and only then is its row the
        // one shown.
        QTest::newRow("difference alone") << "DEA"
                                          << "D"
                                          << "D"
                                          << "---";
        QTest::newRow("unticking the last difference ticks incomes") << "DEAD"
                                                                     << "E"
                                                                     << "E"
                                                                     << "++-";
        // The table shows the difference row only when its box is the only one ticked: with
        // incomes or with all three it stays hidden.
        QTest::newRow("difference with incomes") << "DA"
                                                 << "ED"
                                                 << "E"
                                                 << "---";
        QTest::newRow("all three") << "D"
                                   << "EAD"
                                   << "EA"
                                   << "---";
    }
    void rowBoxes()
    {
        QFETCH(QString, klicks);
        öffnen([&](Form9& f) {
            platform::CheckBox* boxen[] = {&f.Check1, &f.Check2, &f.Check3};
            const QString namen = QStringLiteral("EAD");
            // Entries other than " Gesamt" are chosen first in two starred lists. That way, the
            // check that a disabled list shows " Gesamt" proves it was reset rather than never
            // changed.
            if (!klicks.isEmpty()) {
                f.Check2.setValue(0); // the starred lists chosen before the clicks
                f.Combo4.setListIndex(1);
                f.Combo6.setListIndex(2);
                f.Check2.setValue(1);
            }
            for (const QChar k : klicks) {
                const int vorher = f.berechnungen();
                platform::CheckBox& box = *boxen[namen.indexOf(k)];
                // A click toggles the box. Unticking the last ticked box ticks another, yet the
                // whole cascade must still compute only once.
                box.setValue(box.Value() == 1 ? 0 : 1);
                QCOMPARE(f.berechnungen(), vorher + 1); // a cascade computes once
            }
            QString häkchen, reihen, stern;
            for (int i = 0; i < 3; ++i)
                if (boxen[i]->Value() == 1) häkchen += namen[i];
            // isVisibleTo(&f) asks whether each row's first label would be shown inside the
            // window.
            if (f.Label2[0].isVisibleTo(&f)) reihen += 'E';
            if (f.Label5[0].isVisibleTo(&f)) reihen += 'A';
            if (f.Label6[0].isVisibleTo(&f)) reihen += 'D';
            for (platform::ComboBox* l : {&f.Combo4, &f.Combo5, &f.Combo6}) {
                stern += l->isEnabled() ? '+' : '-';
                if (!l->isEnabled()) QCOMPARE(l->Text(), QStringLiteral(" Gesamt"));
            }
            QTEST(häkchen, "häkchen");
            QTEST(reihen, "reihen");
            QTEST(stern, "sternlisten");
            // Back to the design state for the next opening.
            f.Check3.setValue(0);
            f.Check1.setValue(1);
            f.Check2.setValue(1);
        });
    }

    void dayLimitWaitsForTheLastScrollStep()
    {
        öffnen([](Form9& f) {
            f.Check4.setValue(1);
            QVERIFY(f.List1.isEnabled());
            QCOMPARE(f.Check4.ForeColor(), 0x000000);
            const int vorher = f.berechnungen();
            // Eight scroll steps move the top entry from 31 down to 23. None of them computes at
            // once; each one only rearms the timer.
            for (int schritt = 1; schritt <= 8; ++schritt) f.List1.verticalScrollBar()->setValue(schritt);
            QCOMPARE(f.berechnungen(), vorher);
            QVERIFY(f.Timer1.isArmed());
            QCOMPARE(f.Timer1.Interval(), 500);
            // The timer is fired by hand, so the single delayed recompute happens without waiting
            // the 500 ms.
            f.Timer1.OnTimer();
            QCOMPARE(f.berechnungen(), vorher + 1);
            QVERIFY(!f.Timer1.isArmed());
            QCOMPARE(f.List1.List(f.List1.TopIndex()), QStringLiteral("23"));
            // Limit 23: the income of 31 January and the expense of 31 March drop out.
            QCOMPARE(spalte(f.dia, 1).mid(0, 3), (QStringList{"0.00", "0.00", "1000.00"}));
            QCOMPARE(spalte(f.dia, 2).mid(0, 3), (QStringList{"800.00", "0.00", "0.00"}));
            f.Check4.setValue(0);
            QVERIFY(!f.List1.isEnabled());
            QCOMPARE(f.Check4.ForeColor(), 0xABABAB);
            // Unticking the box computes again without the limit, so the income of 31 January is
            // back.
            QCOMPARE(spalte(f.dia, 1).mid(0, 1), QStringList{"3000.00"});
        });
    }

    void chartTypeSwitchDoesNotRecompute()
    {
        öffnen([](Form9& f) {
            const int vorher = f.berechnungen();
            // Choosing the other chart type only changes the drawing: the figures stay as they
            // are.
            f.Option2.setValue(true);
            QCOMPARE(f.dia.chartType(), platform::Chart::Line);
            f.Option1.setValue(true);
            QCOMPARE(f.dia.chartType(), platform::Chart::Bar);
            QCOMPARE(f.berechnungen(), vorher);
        });
    }

    void printout()
    {
        // The book name, its printing flag and the left margin go into the settings file, which is
        // written again for the main window to read.
        zustand().buchnamedrucken = 1;
        zustand().buchname = QStringLiteral("Test");
        zustand().randlinks = 20;
        dateienSchreiben();
        platform::RecordingPrintTarget drucker;
        platform::ScopedPrintTarget umleitung(drucker);
        öffnen([&](Form9& f) {
            // With the day limit ticked, the header names the limit, "bis Tag 31".
            f.Check4.setValue(1);
            f.VBUSoftButton1.click();
            QCOMPARE(drucker.documents.size(), 1);
            const platform::RecordedDocument& dok = drucker.documents[0];
            QVERIFY(dok.ended);
            const QStringList zeilen = dok.pages[0].lines();
            QCOMPARE(zeilen.mid(0, 6),
                     (QStringList{"Jahresübersicht", "Haushaltsbuch: 'Test'", "Konto: Gesamt Person: Gesamt",
                                  "Kategorie: Gesamt Stichwort: Gesamt", "Luxusklasse: Gesamt Jeder Monat bis Tag 31",
                                  "Einnahmen"}));
            // Index 6 follows the six header lines, and the twelve months fill 6 to 17. The
            // statistics then sit at 18 and "Ausgaben" at 19. The expense months take 20 to 31 and
            // their statistics 32, which makes 33 lines in all.
            QCOMPARE(zeilen[6], QStringLiteral("Januar 2026:      3.000,00 EUR"));
            QCOMPARE(zeilen[18],
                     QStringLiteral("Minimalwert: 1.000,00 Mittelwert: 2.000,00 Maximalwert: 3.000,00 "
                                    "Summe: 4.000,00"));
            QCOMPARE(zeilen[19], QStringLiteral("Ausgaben"));
            QCOMPARE(zeilen.size(), 33);
            // Columns are measured from this origin, which is tied to the left margin of 20 set
            // above.
            const double ursprung = 20 - 8;
            const auto spalte = [&](const QString& teil) {
                const platform::PrintedText* t = dok.pages[0].find(teil);
                return t ? platform::printColumn(*t, ursprung) : -1;
            };
            QCOMPARE(spalte("Jahresübersicht"), 26);
            QCOMPARE(spalte("Haushaltsbuch"), 8);
            QCOMPARE(spalte("Person:"), 49);
            QCOMPARE(spalte("Januar 2026:"), 22);
            QCOMPARE(spalte("3.000,00 EUR"), 38);
            QCOMPARE(spalte("Mittelwert: 2.000,00"), 38);
            QCOMPARE(spalte("Summe: 4.000,00"), 90);
            QCOMPARE(dok.pages[0].find("Einnahmen")->underline, true);

            // Only the difference: no title and no amounts.
            f.Check3.setValue(1);
            f.Check1.setValue(0);
            f.Check2.setValue(0);
            f.VBUSoftButton1.click();
            // With the difference alone, the page has no section title and no monthly amounts,
            // only four lines.
            QCOMPARE(drucker.documents[1].pages[0].lines().size(), 4);

            // When the print target fails, the window shows an error box and keeps open, and no
            // further document is recorded.
            drucker.failure = QStringLiteral("Druckerfehler: Der Drucker ist nicht bereit.");
            f.VBUSoftButton1.click();
            QCOMPARE(buch->fakes.messageBox.shown.last().title, QStringLiteral("Fehler"));
            QCOMPARE(drucker.documents.size(), 2);
            QVERIFY(f.isVisible());
            // The boxes go back to the design state, with the day limit off, for any later
            // opening.
            f.Check1.setValue(1);
            f.Check2.setValue(1);
            f.Check3.setValue(0);
            f.Check4.setValue(0);
        });
    }

    void smallestSize()
    {
        öffnen([](Form9& f) {
            f.resize(100, 100);
            // Asked for 100 × 100, the window keeps at least its smallest size in the units that
            // Width() and Height() report.
            QVERIFY(f.Width() >= 11475);
            QVERIFY(f.Height() >= 8775);
        });
    }

    // Widened, the chart grows and the right-hand column keeps its distance from the edge.
    void wideningMovesTheRightColumnWithTheEdge()
    {
        öffnen([](Form9& f) {
            f.Move(f.Left(), f.Top(), 15000, 9990);
            const int w = f.Width();
            // Each of these controls keeps a fixed distance from the right edge, so the checks
            // hold for whatever width the window actually took.
            QCOMPARE(f.dia.Width(), w - 3615);
            QCOMPARE(f.Check1.Left(), w - 3345);
            QCOMPARE(f.Check2.Left(), w - 1365);
            QCOMPARE(f.Combo6.Left(), w - 3330);
            QCOMPARE(f.Option2.Left(), w - 1745);
            QCOMPARE(f.Picture6.Left(), w - 825);
            QCOMPARE(f.Text3.Left(), w - 3360);
        });
    }
};

// QTEST_MAIN creates a full QApplication, which the widgets and their paint events need.
QTEST_MAIN(YearOverviewWindowTest)
#include "test_year_overview_window.moc"
