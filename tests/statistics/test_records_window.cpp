// The records window opened from the "Rekorde" menu: the lines of its mode, the
// pause and the sounds.

#include "common/shared_state.h"
#include "main_window/main_window.h"
#include "platform/window_registry.h"
#include "statistics/records_window.h"
#include "support/book_files.h"
#include "support/bookings.h"
#include "support/test_environment.h"

#include <QtTest>

using platform::fenster;

// Drives the records window through the main window's menu: each data row picks one menu entry,
// the modal fake catches the opened window to check its captions and closes it with its first soft
// button, and the pauses recorded by the process fake are then compared with the row's list.
// Before every row, init writes a fresh book with one income and one expense in EUR, and cleanup
// drops it.
class RecordsWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBook> buch;

private slots:
    void init()
    {
        buch = std::make_unique<TestBook>();
        zustand().währung = QStringLiteral("EUR");
        buchdateienSchreiben();
        // One income and one expense, so each list here holds a single record.
        buchungsdateiSchreiben(
            {buchung(Einnahme, QDate(2026, 1, 5)).kategorie("Gehalt").konto1("Girokonto").cent(250000),
             buchung(Ausgabe, QDate(2026, 1, 6)).kategorie("Miete").konto1("Girokonto").cent(3000)});
    }
    void cleanup() { buch.reset(); }

    void modesPauseAndSounds_data()
    {
        QTest::addColumn<int>("eintrag"); // 0 incomes, 1 expenses, 2 income categories, 3 expense categories
        QTest::addColumn<QString>("fenstertitel");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("erste");
        QTest::addColumn<QList<int>>("pausen");
        // Only the incomes row expects a second pause of 100 after the 1650 one; code 2, income
        // categories, has no row.
        QTest::newRow("incomes") << 0 << "Rekorde: Einnahmen" << "Die drei höchsten Einnahmen"
                                 << "1) 05.01.2026 (Gehalt): 2.500,00 EUR" << QList<int>{1650, 100};
        QTest::newRow("expenses") << 1 << "Rekorde: Ausgaben" << "Die drei höchsten Ausgaben"
                                  << "1) 06.01.2026 (Miete): 30,00 EUR" << QList<int>{1650};
        QTest::newRow("expense categories") << 3 << "Rekorde: Kategorien (Ausgaben)"
                                            << "Die drei häufigsten Kategorien (Ausgaben)"
                                            << "1) Miete (1 Mal)" << QList<int>{1650};
    }
    void modesPauseAndSounds()
    {
        QFETCH(int, eintrag);
        Form1& haupt = fenster<Form1>();
        zustand().sounds = 1;
        // Indexed by the eintrag column, so this order must match its codes 0 to 3.
        platform::MenuItem* einträge[] = {&haupt.mnueinnahmen, &haupt.mnuausgaben1, &haupt.mnukategorien1,
                                          &haupt.mnukategorien2};
        // Set inside the handler; it stays false if the entry never opens the records window
        // modally.
        bool gelaufen = false;
        buch->fakes.modal.onModal<Form11>([&](Form11& f) {
            gelaufen = true;
            QTEST(f.Caption(), "fenstertitel");
            QTEST(f.Label1.Caption(), "titel");
            QTEST(f.Label2.Caption(), "erste");
            // With a single record per list the third line has nothing to show.
            QCOMPARE(f.Label4.Caption(), QStringLiteral("3) -"));
            f.VBUSoftButton1.click();
        });
        // Cleared first so that only pauses taken by this trigger are compared.
        buch->fakes.process.sleeps.clear();
        einträge[eintrag]->action()->trigger();
        QVERIFY(gelaufen);
        QTEST(buch->fakes.process.sleeps, "pausen");
        QVERIFY(platform::formgeladen<Form11>()); // "Zurück" only hides it
    }
};

QTEST_MAIN(RecordsWindowTest)
#include "test_records_window.moc"
