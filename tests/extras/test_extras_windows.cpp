// The extras' windows driven as a user would: the shopping list, the savings
// commentary's typing and printout, the lottery's run states, the savings
// interest calculator, the advertisement window and the entries that open them.

#include "common/shared_state.h"
#include "extras/advertisement_window.h"
#include "extras/lottery_window.h"
#include "extras/savings_commentary_window.h"
#include "extras/savings_interest_window.h"
#include "extras/shopping_list_window.h"
#include "main_window/main_window.h"
#include "startup/options_followups.h"
#include "platform/print_recording.h"
#include "platform/vb_keys.h"
#include "platform/window_registry.h"
#include "support/book_files.h"
#include "support/bookings.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QtTest>

using platform::fenster;
using platform::formgeladen;

namespace {

// Copies every entry of the list box in index order, so a test can compare the whole visible list
// in one QCOMPARE; an empty box gives an empty list.
QStringList einträge(const platform::ListBox& liste)
{
    QStringList t;
    for (int i = 0; i < liste.ListCount(); ++i) t << liste.List(i);
    return t;
}

// Draws in which every tip hits all six numbers and the Superzahl, or none at all.
Zufallsquelle lottozufall(bool gewinnen)
{
    // The counter sits in a shared_ptr so every copy of the returned lambda advances the same
    // position. The position cycles through 18 steps: steps 0 to 15 form eight pairs with j from 1
    // to 8, and steps 16 and 17 are the Superzahl.
    auto n = std::make_shared<int>(0);
    return [gewinnen, n] {
        const int schritt = (*n)++ % 18;
        if (schritt >= 16) return 0.45; // Superzahl 5 for tip and draw
        const int j = schritt / 2 + 1;
        // Within a pair, the even step yields j. The odd step yields j only when winning,
        // otherwise j + 20, so the two values of a pair agree only when winning. Example: step 1
        // without a win gives j 1, zahl 21.
        const int zahl = schritt % 2 == 1 && !gewinnen ? j + 20 : j;
        // The result lies in the middle of the zahl-th of 49 equal slices of [0, 1). Zahl 1 gives
        // 0.5/49 ≈ 0.0102 and zahl 21 gives 20.5/49 ≈ 0.418.
        return (zahl - 0.5) / 49;
    };
}

// A random source that returns wert on every call, which makes the commentary's typing speed and
// delays repeatable.
Zufallsquelle immer(double wert)
{
    return [wert] { return wert; };
}

} // namespace

// Qt runs init before and cleanup after each private slot, so every test starts with a new book, a
// fixed date and freshly written article files, and no window left loaded by an earlier test.
class ExtrasWindowsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBook> buch;
    // Only valid between init and cleanup, because buch is null outside them.
    FakeServices& fakes() { return buch->fakes; }
    const TestDataFolder& ordner() const { return buch->ordner; }

    // Shows the window modally and runs `schritte` while it is open.
    template <class T>
    void zeigen(const std::function<void(T&)>& schritte)
    {
        // Without this flag, a window that never opened modally would skip every check in schritte
        // and the test would still pass.
        bool gelaufen = false;
        // The hook must be registered before Show, since the steps have to run while the modal
        // window is open. The captures by reference stay valid because Show returns before zeigen
        // does.
        fakes().modal.onModal<T>([&](T& f) {
            gelaufen = true;
            schritte(f);
        });
        fenster<T>().Show(platform::vbModal);
        QVERIFY(gelaufen);
    }

private slots:
    void init()
    {
        // A new TestBook per test keeps files and fake records such as shown boxes, played sounds
        // and opened URLs from leaking between tests.
        buch = std::make_unique<TestBook>();
        // The fixed date appears in the expected texts: "Einkaufszettel vom 15.03.2024", the
        // commentary month "März 2024" and the lottery start 16.03.2024.
        fakes().clock.setToday(QDate(2024, 3, 15));
        auto& z = zustand();
        z.währung = QStringLiteral("EUR");
        z.nullbetrag = QStringLiteral("0,00");
        // Sounds are switched on so the sound fake records what the commentary and the lottery
        // play, which later checks count and name.
        z.sounds = 1;
        // The articles are stored unsorted; the window shows them sorted as Brot, Milch,
        // Milchreis, so List1 index 0 is Brot, 1 is Milch and 2 is Milchreis.
        QVERIFY(ordner().write(QStringLiteral("artikel.dat"), "Milch\r\nMilchreis\r\nBrot\r\n"));
        // This saved list entry lets the tests see whether closing rewrites artikel1.dat. The
        // window does not load it into List2 on opening; VBUSoftButton2 does.
        QVERIFY(ordner().write(QStringLiteral("artikel1.dat"), "Alt (1 Mal)\r\n"));
    }
    void cleanup()
    {
        // Unloading can write files, as the shopping list writes artikel1.dat when it is unloaded,
        // so windows go before the book and its data folder are reset.
        platform::entladenAlle();
        buch.reset();
    }

    void shoppingListCountsUpAndDown()
    {
        // Counting rule traced here: vbu1 adds the List1 article with "(1 Mal)" or raises its
        // count, and vbu2 lowers the selected List2 entry and removes it when it was at 1.
        zeigen<Form17>([&](Form17& f) {
            QCOMPARE(einträge(f.List1), (QStringList{"Brot", "Milch", "Milchreis"}));
            QCOMPARE(f.List1.ListIndex(), 0);
            QVERIFY(einträge(f.List2).isEmpty());
            // Index 2 is Milchreis: two clicks give "Milchreis (2 Mal)". Then index 1 (Milch) gets
            // one click. List2 stays sorted, with the first entry selected.
            f.List1.setListIndex(2);
            f.vbu1.click();
            f.vbu1.click();
            f.List1.setListIndex(1);
            f.vbu1.click();
            QCOMPARE(einträge(f.List2), (QStringList{"Milch (1 Mal)", "Milchreis (2 Mal)"}));
            QCOMPARE(f.List2.ListIndex(), 0);
            // List1 still points at Milch, so nine more clicks take it from 1 to 10.
            for (int i = 0; i < 9; ++i) f.vbu1.click();
            QCOMPARE(einträge(f.List2), (QStringList{"Milch (10 Mal)", "Milchreis (2 Mal)"}));
            // List2's selection is index 0, Milch, so 10 becomes 9.
            f.vbu2.click();
            QCOMPARE(f.List2.List(0), QStringLiteral("Milch (9 Mal)"));
            f.List2.setListIndex(1);
            f.vbu2.click();
            f.vbu2.click(); // from 1: removed, the last entry selected
            QCOMPARE(einträge(f.List2), QStringList{"Milch (9 Mal)"});
            QCOMPARE(f.List2.ListIndex(), 0);
            f.List2.setListIndex(-1);
            f.vbu2.click(); // nothing selected: nothing changes
            QCOMPARE(einträge(f.List2), QStringList{"Milch (9 Mal)"});
            // vbu6 closes the window and leaves artikel1.dat holding only the new list, which
            // replaces the "Alt (1 Mal)" written in init.
            f.vbu6.click();
            QVERIFY(!f.isVisible());
        });
        QCOMPARE(ordner().read(QStringLiteral("artikel1.dat")), QByteArray("Milch (9 Mal)\r\n"));
    }

    // Reopened, the window starts in the article list whichever button closed it, so keys typed at
    // once choose an article instead of pressing a button.
    void shoppingListReopensInTheArticleList()
    {
        // The second round checks that a window closed by Return on vbu6 still starts in List1
        // when shown again.
        for (int mal = 0; mal < 2; ++mal) {
            zeigen<Form17>([&](Form17& f) {
                // Activating the window and waiting for it makes focusWidget reflect the window's
                // own focus rather than none.
                QApplication::setActiveWindow(&f);
                QVERIFY(QTest::qWaitForWindowActive(&f));
                QCOMPARE(QApplication::focusWidget(), &f.List1);
                f.vbu6.SetFocus();
                QTest::keyClick(&f.vbu6, Qt::Key_Return);
            });
        }
        // Nothing was counted in either round, so the file keeps init's content.
        QCOMPARE(ordner().read(QStringLiteral("artikel1.dat")), QByteArray("Alt (1 Mal)\r\n"));
    }

    // The lottery by keyboard: Enter on the focused "Start" starts it, Escape is "Zurück".
    void lotteryByKeyboard()
    {
        // The random source is set before Show so the run draws from lottozufall, not from real
        // randomness.
        fenster<form21>().zufall = lottozufall(false);
        zeigen<form21>([&](form21& f) {
            QApplication::setActiveWindow(&f);
            QVERIFY(QTest::qWaitForWindowActive(&f));
            f.Command1.SetFocus();
            // The first Return starts the run and the second pauses it, which is why the caption
            // changes from "Pause" to "Fortsetzung".
            QTest::keyClick(&f.Command1, Qt::Key_Return);
            QCOMPARE(f.Command1.Caption(), QStringLiteral("Pause"));
            QTest::keyClick(&f.Command1, Qt::Key_Return);
            QCOMPARE(f.Command1.Caption(), QStringLiteral("Fortsetzung"));
            // Escape is sent to whatever widget holds focus, not to a chosen button.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QVERIFY(!f.isVisible());
        });
    }

    void shoppingListKeptUntilChanged()
    {
        // The 99 count lets the later steps cross into three digits, from 99 to 101 and back to
        // 100.
        QVERIFY(ordner().write(QStringLiteral("artikel1.dat"), "Milch (99 Mal)\r\nBrot (2 Mal)\r\n"));
        const QByteArray gespeichert = ordner().read(QStringLiteral("artikel1.dat"));
        // Opening and closing without a change must leave the file byte for byte as written.
        zeigen<Form17>([](Form17& f) { f.vbu6.click(); });
        QCOMPARE(ordner().read(QStringLiteral("artikel1.dat")), gespeichert);

        zeigen<Form17>([&](Form17& f) {
            // VBUSoftButton2 loads the saved list into List2, sorted. Only loading, with no
            // change, still leaves the file untouched.
            f.VBUSoftButton2.click();
            QCOMPARE(einträge(f.List2), (QStringList{"Brot (2 Mal)", "Milch (99 Mal)"}));
            f.vbu6.click();
        });
        QCOMPARE(ordner().read(QStringLiteral("artikel1.dat")), gespeichert);

        zeigen<Form17>([&](Form17& f) {
            f.VBUSoftButton2.click();
            // Index 1 is Milch, so two clicks raise the loaded "Milch (99 Mal)" to 101 and vbu2
            // lowers it to 100.
            f.List1.setListIndex(1); // Milch
            f.vbu1.click();
            f.vbu1.click();
            QCOMPARE(f.List2.List(1), QStringLiteral("Milch (101 Mal)"));
            f.vbu2.click();
            QCOMPARE(f.List2.List(1), QStringLiteral("Milch (100 Mal)"));
            // VBUSoftButton1 empties List2.
            f.VBUSoftButton1.click();
            QVERIFY(einträge(f.List2).isEmpty());
            // Hide only hides the window and leaves it loaded, so the emptied list is not written
            // yet.
            f.Hide();
        });
        QCOMPARE(ordner().read(QStringLiteral("artikel1.dat")), gespeichert); // the file waits for the close
        QVERIFY(platform::entladen<Form17>());
        // Only unloading writes, and an empty list gives an empty file.
        QCOMPARE(ordner().read(QStringLiteral("artikel1.dat")), QByteArray());
    }

    void shoppingListArticles()
    {
        zeigen<Form17>([&](Form17& f) {
            // The input fake answers the next input box, and vbu3 adds the answer as an article,
            // sorted into List1.
            fakes().messageBox.setNextInput(QStringLiteral("Joghurt"));
            f.vbu3.click();
            QCOMPARE(einträge(f.List1), (QStringList{"Brot", "Joghurt", "Milch", "Milchreis"}));
            // Sixty characters are cut to the first 50 when added.
            const QString lang = QString(60, QLatin1Char('x'));
            fakes().messageBox.setNextInput(lang);
            f.vbu3.click();
            QCOMPARE(f.List1.List(4), lang.left(50));
            // An empty answer adds nothing, so the count stays at 5.
            fakes().messageBox.setNextInput(QString());
            f.vbu3.click();
            QCOMPARE(f.List1.ListCount(), 5);
            // artikel.dat grows in the order the articles were added, not in sorted order.
            QCOMPARE(ordner().read(QStringLiteral("artikel.dat")),
                     "Milch\r\nMilchreis\r\nBrot\r\nJoghurt\r\n" + lang.left(50).toLatin1() + "\r\n");

            // Index 2 is Milch. Answering No keeps it, but the file is then rewritten in List1's
            // sorted order.
            f.List1.setListIndex(2);
            fakes().messageBox.setNextAnswer(platform::vbNo);
            f.vbu4.click();
            QCOMPARE(f.List1.ListCount(), 5);
            QCOMPARE(ordner().read(QStringLiteral("artikel.dat")),
                     "Brot\r\nJoghurt\r\nMilch\r\nMilchreis\r\n" + lang.left(50).toLatin1() + "\r\n");
            f.List1.setListIndex(2);
            // Answering Yes deletes Milch and moves the selection to index 0.
            fakes().messageBox.setNextAnswer(platform::vbYes);
            f.vbu4.click();
            QCOMPARE(einträge(f.List1), (QStringList{"Brot", "Joghurt", "Milchreis", lang.left(50)}));
            QCOMPARE(f.List1.ListIndex(), 0);
            f.vbu6.click();
        });
        const auto& boxen = fakes().messageBox.shown;
        // The three input boxes count among the shown boxes, so index 3 is the first delete
        // question, the one answered No.
        QCOMPARE(boxen[3].prompt, QStringLiteral("Soll der Artikel 'Milch' wirklich gelöscht werden?"));
        QCOMPARE(boxen[3].title, QStringLiteral("Artikel löschen"));
    }

    // An article the item reader would cut (a comma, a leading quote) is written quoted, a quote inside
    // as an apostrophe, which a quoted item can hold; every other article as typed, quotes included.
    // Both files read back whole.
    void shoppingListArticlesWithCommaOrQuote()
    {
        zeigen<Form17>([&](Form17& f) {
            fakes().messageBox.setNextInput(QStringLiteral("Milch, fettarm"));
            f.vbu3.click();
            // A leading quote would cut the item, so the quotes become apostrophes and List1 shows
            // 'Bio' Eier.
            fakes().messageBox.setNextInput(QStringLiteral("\"Bio\" Eier"));
            f.vbu3.click();
            // A quote that is not leading stays as typed.
            fakes().messageBox.setNextInput(QStringLiteral("12\" Pizza"));
            f.vbu3.click();
            QCOMPARE(einträge(f.List1),
                     (QStringList{"'Bio' Eier", "12\" Pizza", "Brot", "Milch", "Milch, fettarm", "Milchreis"}));
            // The sorted List1 is 'Bio' Eier, 12" Pizza, Brot, Milch, Milch, fettarm, Milchreis,
            // so index 4 is "Milch, fettarm" (counted twice) and index 1 is 12" Pizza (counted
            // once).
            f.List1.setListIndex(4);
            f.vbu1.click();
            f.vbu1.click();
            f.List1.setListIndex(1);
            f.vbu1.click();
            f.vbu6.click();
        });
        QCOMPARE(ordner().read(QStringLiteral("artikel.dat")),
                 QByteArray("Milch\r\nMilchreis\r\nBrot\r\n\"Milch, fettarm\"\r\n'Bio' Eier\r\n12\" Pizza\r\n"));
        // The list entry with a comma is quoted as a whole, count included.
        const QByteArray zettel = "12\" Pizza (1 Mal)\r\n\"Milch, fettarm (2 Mal)\"\r\n";
        QCOMPARE(ordner().read(QStringLiteral("artikel1.dat")), zettel);
        // The window is unloaded so the next showing reads both files afresh.
        QVERIFY(platform::entladen<Form17>());

        zeigen<Form17>([&](Form17& f) {
            QCOMPARE(einträge(f.List1),
                     (QStringList{"'Bio' Eier", "12\" Pizza", "Brot", "Milch", "Milch, fettarm", "Milchreis"}));
            f.VBUSoftButton2.click();
            // Read back, the quotes around the comma entry are gone and the count survives.
            QCOMPARE(einträge(f.List2), (QStringList{"12\" Pizza (1 Mal)", "Milch, fettarm (2 Mal)"}));
            f.vbu6.click();
        });
        QCOMPARE(ordner().read(QStringLiteral("artikel1.dat")), zettel);
    }

    void shoppingListPrintout()
    {
        // The shopping list's print size, checked below as 12 points.
        zustand().einkaufsschrift = 12;
        platform::RecordingPrintTarget drucker;
        // For this scope, printing goes to the recording target, which keeps pages and texts and
        // can be told to fail.
        platform::ScopedPrintTarget umleitung(drucker);
        zeigen<Form17>([&](Form17& f) {
            // The first click counts List1's initial selection, index 0 (Brot); the second counts
            // index 1 (Milch).
            f.vbu1.click();
            f.List1.setListIndex(1);
            f.vbu1.click();
            f.vbu5.click();
            // With failure set, the second print produces no document and an error box appears
            // instead, so exactly one document is recorded.
            drucker.failure = QStringLiteral("Druckerfehler: Der Drucker ist nicht bereit.");
            f.vbu5.click();
            f.vbu6.click();
        });
        QCOMPARE(drucker.documents.size(), 1);
        const auto& seite = drucker.documents[0].pages[0];
        QCOMPARE(seite.lines(), (QStringList{"Einkaufszettel vom 15.03.2024", "Brot (1 Mal)", "Milch (1 Mal)"}));
        QVERIFY(seite.find(QStringLiteral("Einkaufszettel vom"))->underline);
        QVERIFY(!seite.find(QStringLiteral("Brot"))->underline);
        QCOMPARE(seite.find(QStringLiteral("Brot"))->fontName, QStringLiteral("Arial"));
        QCOMPARE(seite.find(QStringLiteral("Brot"))->points, 12.0);
        const double zeile = platform::printFontMetrics(QStringLiteral("Arial"), 12, false).lineHeightMm;
        // A gap of more than one and a half lines between the heading and the first entry means an
        // empty line was printed under the heading.
        QVERIFY(seite.texts[1].yMm - seite.texts[0].yMm > 1.5 * zeile); // an empty line below the heading
        QCOMPARE(fakes().messageBox.shown.last().title, QStringLiteral("Fehler"));
    }

    void commentaryTypesLineByLine()
    {
        buchdateienSchreiben();
        // One 42,50 expense in March 2024, the month the date in init selects, gives the total
        // typed below.
        buchungsdateiSchreiben(
            {buchung(Ausgabe, {2024, 3, 2}).kategorie("Lebensmittel").konto1(QStringLiteral("Girokonto")).cent(4250)});
        Form12& f = fenster<Form12>();
        f.zufall = immer(0.99); // seven characters a tick, the longest delays
        zeigen<Form12>([&](Form12& f) {
            QCOMPARE(f.Text1.Text(), QStringLiteral("März 2024"));
            QVERIFY(!f.VBUSoftButton1.isEnabled());
            // The interval starts at 30; while typing with source 0.99 it is 89 after each tick.
            QCOMPARE(f.Timer1.Interval(), 30);
            QVERIFY(!f.Image1[0].isVisibleTo(&f));
            int ticks = 0;
            // Ticks are driven by hand instead of by the timer. The 200 cap ends the loop if the
            // interval never reaches 0.
            while (f.Timer1.Interval() != 0 && ticks < 200) {
                f.Timer1_Timer();
                ++ticks;
                if (f.Timer1.Interval() != 0) QCOMPARE(f.Timer1.Interval(), 89);
                if (f.zeilennummer == 1) QVERIFY(!f.Image1[2].isVisibleTo(&f));
            }
            QCOMPARE(f.Label1[1].Caption(), QStringLiteral("betragen insgesamt 42,50 EUR."));
            QCOMPARE(f.Label1[2].Caption(), QStringLiteral("Es liegen keine Vergleichsmonate vor."));
            QCOMPARE(f.Label1[4].Caption(),
                     QStringLiteral("Im gewählten Monat wurden keine Luxusausgaben eingegeben."));
            for (int i : {0, 2, 4}) QVERIFY(f.Image1[i].isVisibleTo(&f));
            QVERIFY(f.VBUSoftButton1.isEnabled());
            // One sound is played per tick.
            QCOMPARE(fakes().sound.played.size(), ticks);
            f.VBUSoftButton3.click();
        });
        // Closing with VBUSoftButton3 leaves the window loaded.
        QVERIFY(formgeladen<Form12>());
    }

    void commentaryMonthSteps()
    {
        zeigen<Form12>([&](Form12& f) {
            f.Text1.setText(QStringLiteral("Januar 2024"));
            // A left click on vbu3 steps back one month across the year, from Januar 2024 to
            // Dezember 2023, and restarts the typing.
            QTest::mouseClick(&f.vbu3, Qt::LeftButton);
            QCOMPARE(f.Text1.Text(), QStringLiteral("Dezember 2023"));
            QCOMPARE(f.Label1[1].Caption(), QString()); // typing starts afresh
            QTest::mouseClick(&f.VBU6, Qt::LeftButton);
            QCOMPARE(f.Text1.Text(), QStringLiteral("Januar 2024"));
            f.Text1.setText(QStringLiteral("März 2024"));
            // A right click on VBU6 moves a whole year instead of a month.
            QTest::mouseClick(&f.VBU6, Qt::RightButton);
            QCOMPARE(f.Text1.Text(), QStringLiteral("März 2025"));
            // Return on vbu3 acts like its click: one month back.
            QTest::keyClick(&f.vbu3, Qt::Key_Return);
            QCOMPARE(f.Text1.Text(), QStringLiteral("Februar 2025"));
            f.VBUSoftButton3.click();
            // Closing stops the typing timer.
            QCOMPARE(f.Timer1.Interval(), 0);
        });
    }

    void commentaryPrintout_data()
    {
        QTest::addColumn<int>("buchnamedrucken");
        QTest::newRow("with the book's name") << 1;
        QTest::newRow("without") << 0;
    }
    void commentaryPrintout()
    {
        QFETCH(int, buchnamedrucken);
        // With 1, the book's name line follows the heading on the printout; with 0, it is left
        // out.
        zustand().buchnamedrucken = buchnamedrucken;
        buchungsdateiSchreiben(
            {buchung(Ausgabe, {2024, 3, 2}).kategorie("Lebensmittel").konto1(QStringLiteral("Girokonto")).cent(4250)});
        platform::RecordingPrintTarget drucker;
        platform::ScopedPrintTarget umleitung(drucker);
        fenster<Form12>().zufall = immer(0.99);
        zeigen<Form12>([&](Form12& f) {
            while (f.Timer1.Interval() != 0) f.Timer1_Timer();
            f.VBUSoftButton1.click();
            f.VBUSoftButton3.click();
        });
        QCOMPARE(drucker.documents.size(), 1);
        const auto& seite = drucker.documents[0].pages[0];
        QStringList erwartet{"Der Sparticker"};
        if (buchnamedrucken) erwartet << "Haushaltsbuch: 'Test'";
        erwartet << "Ihre Ausgaben im Monat  März 2024  betragen insgesamt 42,50 EUR." // three pieces
                 << "Es liegen keine Vergleichsmonate vor."
                 << "Im gewählten Monat wurden keine Luxusausgaben eingegeben.";
        QCOMPARE(seite.lines(), erwartet);
        QVERIFY(seite.find(QStringLiteral("Der Sparticker"))->underline);
        // The month piece of the first line is printed bold, the rest of that line is not.
        QVERIFY(seite.find(QStringLiteral("März 2024"))->bold);
        QVERIFY(!seite.find(QStringLiteral("Ihre Ausgaben"))->bold);
    }

    void lotteryRunStates()
    {
        form21& f = fenster<form21>();
        f.zufall = lottozufall(false);
        zeigen<form21>([&](form21& f) {
            // Twelve choices; the default is 12 tips at 9,25 EUR a week.
            QCOMPARE(f.Combo1.ListCount(), 12);
            QCOMPARE(f.Combo1.Text(), QStringLiteral("12 Tipps pro Woche = 9,25 EUR"));
            // The start date is the day after the date set in init.
            QCOMPARE(f.startdatum, QStringLiteral("16.03.2024"));
            QVERIFY(!f.Command2.isEnabled());
            QVERIFY(!f.Command5.isEnabled());

            f.Command1.click();
            QCOMPARE(f.Command1.Caption(), QStringLiteral("Pause"));
            // While running, Stop (Command2) is enabled and the tip choice is locked.
            QVERIFY(f.Command2.isEnabled() && !f.Combo1.isEnabled());
            QCOMPARE(f.Timer1.Interval(), 1);
            // Each berechnung plays one week. Three weeks run from 16.03 to 30.03 and cost 3 ×
            // 9,25 = 27,75, and with no win the balance is −27,75 in red.
            for (int w = 0; w < 3; ++w) f.berechnung();
            QCOMPARE(f.Label10[14].Caption(),
                     QStringLiteral("Für die Zeit vom 16.03.2024 bis zum 30.03.2024 wurde "
                                    "per Zufall folgende Gewinnverteilung ermittelt:"));
            QCOMPARE(f.Label10[10].Caption(), QStringLiteral("27,75 EUR"));
            QCOMPARE(f.Label10[9].Caption(), QStringLiteral("-27,75 EUR"));
            QCOMPARE(f.Label10[9].ForeColor(), 0x0000FF);
            // This label carries a leading space while a run has results; after Command5 clears it
            // the text has none.
            QCOMPARE(f.Label10[7].Caption(), QStringLiteral(" 0 Mal"));

            // Pausing sets the interval to 0 and enables Command5.
            f.Command1.click(); // pause
            QCOMPARE(f.Command1.Caption(), QStringLiteral("Fortsetzung"));
            QCOMPARE(f.Timer1.Interval(), 0);
            QVERIFY(f.Command5.isEnabled());
            f.Command1.click(); // continue the same run
            f.berechnung();
            // Continuing keeps the run: a fourth week gives 4 × 9,25 = 37,00.
            QCOMPARE(f.Label10[10].Caption(), QStringLiteral("37,00 EUR"));
            // Stop keeps the totals and unlocks the tip choice.
            f.Command2.click(); // stop: the results stay
            QCOMPARE(f.Command1.Caption(), QStringLiteral("Start"));
            QVERIFY(!f.Command2.isEnabled() && f.Command5.isEnabled() && f.Combo1.isEnabled());
            QCOMPARE(f.Label10[10].Caption(), QStringLiteral("37,00 EUR"));

            f.zufall = lottozufall(true);
            // Index 0 is the smallest choice, charged 1,00 EUR for the week below.
            f.Combo1.setListIndex(0);
            f.Command1.click(); // a new run from week 1
            // Start after Stop begins a new run from week 1 and clears the totals.
            QCOMPARE(f.Label10[10].Caption(), QStringLiteral("0,00 EUR"));
            f.berechnung();
            // After one week, the start and end dates are the same day.
            QCOMPARE(f.Label10[14].Caption(),
                     QStringLiteral("Für die Zeit vom 16.03.2024 bis zum 16.03.2024 wurde "
                                    "per Zufall folgende Gewinnverteilung ermittelt:"));
            QCOMPARE(f.Label10[0].Caption(), QStringLiteral(" 1 Mal"));
            QCOMPARE(f.Label10[10].Caption(), QStringLiteral("1,00 EUR"));
            QCOMPARE(f.Label10[8].Caption(), QStringLiteral("2.658.717,78 EUR"));
            // With winnings above the stake the balance turns black (0).
            QCOMPARE(f.Label10[9].ForeColor(), 0);
            f.Command2.click();
            // Command5 clears the results and then disables itself.
            f.Command5.click();
            QCOMPARE(f.Label10[0].Caption(), QStringLiteral("0 Mal"));
            QVERIFY(!f.Command5.isEnabled());
            f.VBUSoftButton3.click();
        });
        QStringList klänge;
        for (const auto& k : fakes().sound.played) klänge << QFileInfo(k.path).baseName();
        // start, pause (red balance), continue, stop (red), start, stop (black)
        QCOMPARE(klänge, (QStringList{"2", "3", "11", "2", "11", "2", "12"}));
    }

    void lotteryEndsInTheYear9999()
    {
        // A date near the end of year 9999 makes the run stop by itself within a few weeks.
        fakes().clock.setToday(QDate(9999, 11, 17));
        fenster<form21>().zufall = lottozufall(false);
        zeigen<form21>([&](form21& f) {
            f.Command1.click();
            // The loop stops as soon as läuft drops to 0, and the ten-week cap ends it if it never
            // does.
            for (int w = 0; w < 10 && f.läuft == 1; ++w) f.berechnung();
            QCOMPARE(f.läuft, 0);
            QCOMPARE(f.Command1.Caption(), QStringLiteral("Start"));
            QVERIFY(f.Command5.isEnabled() && !f.Command2.isEnabled());
            QVERIFY(f.Label10[14].Caption().contains(QStringLiteral("bis zum 27.11.9999")));
            f.VBUSoftButton3.click();
        });
        // The year limit is reported once, with an OK-only box.
        QCOMPARE(fakes().messageBox.prompts(), QStringList{"Die maximale Jahreszahl ist erreicht!"});
        QCOMPARE(fakes().messageBox.shown[0].style, int(platform::vbOKOnly));

        // Shown again after "Zurück": cleared and ready.
        zeigen<form21>([&](form21& f) {
            QCOMPARE(f.Label10[10].Caption(), QStringLiteral("0,00 EUR"));
            QCOMPARE(f.Command1.Caption(), QStringLiteral("Start"));
            // VBUSoftButton4 shows the explanations box whose title is checked after closing.
            f.VBUSoftButton4.click();
            f.VBUSoftButton3.click();
        });
        QCOMPARE(fakes().messageBox.shown.last().title, QStringLiteral("Lotto-Marathon - Erläuterungen"));
    }

    void interestCalculator()
    {
        // The label text takes the currency passed here.
        fenster<Form13>().währungSetzen(QStringLiteral("EUR"));
        zeigen<Form13>([&](Form13& f) {
            QCOMPARE(f.Label1[1].Caption(), QStringLiteral("EUR ergibt bei einem"));
            QCOMPARE(f.Text1.Text(), QStringLiteral("400,00"));
            QCOMPARE(f.Text2.Text(), QStringLiteral("5"));
            QCOMPARE(f.Text3.Text(), QStringLiteral("30"));
            // 400,00 a month for 30 years is 360 payments, 144.000,00 paid in, so the 327.543,53
            // total holds 183.543,53 of interest.
            QCOMPARE(f.Label1[6].Caption(),
                     QStringLiteral("in Höhe von 327.543,53 EUR (Zinsanteil = 183.543,53 EUR)."));
            // Both bars at 99 give their least values, 1 % and 1 year: 4.800,00 paid in plus 26,00
            // of interest.
            f.VScroll2.setValue(99);
            f.VScroll3.setValue(99);
            QCOMPARE(f.Text2.Text(), QStringLiteral("1"));
            QCOMPARE(f.Label1[6].Caption(), QStringLiteral("in Höhe von 4.826,00 EUR (Zinsanteil = 26,00 EUR)."));

            f.Text1.setText(QStringLiteral("1.234,00"));
            f.Text1.setFocus();
            // The cursor sits after the "4". The typed 5 leaves 1.235,00, and a typed '.' changes
            // nothing.
            f.Text1.setCursorPosition(5);
            QTest::keyClick(&f.Text1, '5');
            QCOMPARE(f.Text1.Text(), QStringLiteral("1.235,00"));
            QTest::keyClick(&f.Text1, '.');
            QCOMPARE(f.Text1.Text(), QStringLiteral("1.235,00"));
            // An emptied amount shows as 0,00 and the result drops to 0,00.
            f.Text1.setText(QString());
            QCOMPARE(f.Text1.Text(), QStringLiteral("0,00"));
            QCOMPARE(f.Label1[6].Caption(), QStringLiteral("in Höhe von 0,00 EUR (Zinsanteil = 0,00 EUR)."));
            f.VBUSoftButton3.click();
        });
        // Shown again: the amount starts afresh, rate and years stay.
        zeigen<Form13>([&](Form13& f) {
            // Reopening resets the amount to 400,00 but keeps rate and years at 1.
            QCOMPARE(f.Text1.Text(), QStringLiteral("400,00"));
            QCOMPARE(f.Text2.Text(), QStringLiteral("1"));
            QCOMPARE(f.Text3.Text(), QStringLiteral("1"));
            f.VBUSoftButton4.click();
            f.VBUSoftButton3.click();
        });
        // VBUSoftButton4 opened help with context 43.
        QCOMPARE(fakes().help.shown.last().context, 43);
    }

    // Rate and years by keyboard: Tab from the amount reaches each spin bar beside its box,
    // and up means more.
    void interestCalculatorByKeyboard_data()
    {
        QTest::addColumn<int>("tabs"); // from the amount box: 2 the rate's bar, 4 the years' bar
        QTest::addColumn<QList<int>>("tasten");
        QTest::addColumn<QString>("prozent");
        QTest::addColumn<QString>("jahre");
        // The starting values 5 % and 30 years come from the bar values set in the test. Up adds
        // one and down subtracts one, so two ups give 7.
        QTest::newRow("rate up twice") << 2 << QList<int>{Qt::Key_Up, Qt::Key_Up} << "7"
                                       << "30";
        QTest::newRow("rate down") << 2 << QList<int>{Qt::Key_Down} << "4"
                                   << "30";
        // A page step here moves by one as well: 5 + 1 + 1 − 1 = 6.
        QTest::newRow("rate by pages") << 2 << QList<int>{Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_PageDown} << "6"
                                       << "30";
        QTest::newRow("years up") << 4 << QList<int>{Qt::Key_Up} << "5"
                                  << "31";
        // End takes the years' bar to its least value, 1.
        QTest::newRow("years to the least") << 4 << QList<int>{Qt::Key_End} << "5"
                                            << "1";
    }
    void interestCalculatorByKeyboard()
    {
        QFETCH(int, tabs);
        QFETCH(QList<int>, tasten);
        fenster<Form13>().währungSetzen(QStringLiteral("EUR"));
        zeigen<Form13>([&](Form13& f) {
            QApplication::setActiveWindow(&f);
            // Bar values 95 and 70 give the default 5 % and 30 years. As 99 gave 1 and 1, each
            // shown value is 100 minus the bar's value.
            f.VScroll2.setValue(95);
            f.VScroll3.setValue(70);
            f.Text1.SetFocus();
            // Tabbing from the amount box proves the tab order, not just that the bar can take
            // focus.
            for (int i = 0; i < tabs; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), tabs == 2 ? &f.VScroll2 : &f.VScroll3);
            for (int taste : tasten) QTest::keyClick(QApplication::focusWidget(), Qt::Key(taste));
            QTEST(f.Text2.Text(), "prozent");
            QTEST(f.Text3.Text(), "jahre");
            // The result follows the new values.
            QVERIFY(f.Label1[6].Caption() != QStringLiteral("in Höhe von 327.543,53 EUR (Zinsanteil = 183.543,53 EUR)."));
            f.VBUSoftButton3.click();
        });
    }

    void advertisementOpensItsPages()
    {
        zeigen<Form31>([&](Form31& f) {
            // A click on the picture opens the program page, VBUSoftButton1 opens the picture page
            // each time it is clicked, and VBUSoftButton3 opens the info page while the window
            // stays open.
            QTest::mouseClick(&f.Picture1, Qt::LeftButton);
            f.VBUSoftButton1.click();
            f.VBUSoftButton1.click();
            f.VBUSoftButton3.click();
            QVERIFY(f.isVisible());
            // VBUSoftButton4 closes the window and unloads it.
            f.VBUSoftButton4.click();
        });
        QCOMPARE(
            fakes().shell.urls,
            (QStringList{Form31::programmseite(), Form31::bilderseite(), Form31::bilderseite(), Form31::infoseite()}));
        // Every requested page was opened; the shell fake refused none.
        QVERIFY(fakes().shell.refused.isEmpty());
        QVERIFY(!formgeladen<Form31>());
    }

    // The calculator shows the currency the options hold, whether it was open before a
    // change of the currency or is first opened after it.
    void interestCalculatorShowsTheCurrency_data()
    {
        QTest::addColumn<bool>("vorherGeöffnet");
        QTest::newRow("first opened after the change") << false;
        QTest::newRow("opened before the change") << true;
    }
    void interestCalculatorShowsTheCurrency()
    {
        QFETCH(bool, vorherGeöffnet);
        buchdateienSchreiben();
        // An empty 1.dat gives the main window a book to open.
        QVERIFY(ordner().write(QStringLiteral("1.dat"), QByteArray()));
        Form1& haupt = fenster<Form1>();
        QString beschriftung;
        // The hook runs at every opening, so beschriftung keeps the label from the last one.
        fakes().modal.onModal<Form13>([&](Form13& f) {
            beschriftung = f.Label1[1].Caption();
            f.VBUSoftButton3.click();
        });
        // In the second row the calculator is opened once with EUR before the currency changes.
        if (vorherGeöffnet) haupt.mnusparen.action()->trigger();
        zustand().währung = QStringLiteral("CHF");
        // Refreshes the currency labels after the change, so an already opened calculator also
        // shows CHF.
        währungsbeschriftungenAktualisieren();
        haupt.mnusparen.action()->trigger();
        QCOMPARE(beschriftung, QStringLiteral("CHF ergibt bei einem"));
    }

    void menuAndToolbarOpenTheExtras()
    {
        buchdateienSchreiben();
        QVERIFY(ordner().write(QStringLiteral("1.dat"), QByteArray()));
        Form1& haupt = fenster<Form1>();
        // The calculator already shows EUR before any menu opens it.
        QCOMPARE(fenster<Form13>().Label1[1].Caption(), QStringLiteral("EUR ergibt bei einem"));
        // Each hook closes its window at once, so the menu and button clicks return and
        // fakes().modal.shown records the order of openings.
        fakes().modal.onModal<Form12>([](Form12& f) { f.VBUSoftButton3.click(); });
        fakes().modal.onModal<Form13>([](Form13& f) { f.VBUSoftButton3.click(); });
        fakes().modal.onModal<Form17>([](Form17& f) { f.vbu6.click(); });
        fakes().modal.onModal<Form31>([](Form31& f) { f.VBUSoftButton4.click(); });
        fakes().modal.onModal<form21>([](form21& f) { f.VBUSoftButton3.click(); });
        haupt.mnusparticker.action()->trigger();
        haupt.mnusparen.action()->trigger();
        haupt.mnueinkaufszettel.action()->trigger();
        haupt.mnusoftware.action()->trigger();
        // The three toolbar buttons open the commentary, the shopping list and the lottery, the
        // last three entries below.
        haupt.VBUSoftButton1[6].click();
        haupt.VBUSoftButton1[7].click();
        haupt.VBUSoftButton1[11].click();
        QCOMPARE(fakes().modal.shown,
                 (QStringList{"Form12", "Form13", "Form17", "Form31", "Form12", "Form17", "form21"}));
        QCOMPARE(fakes().messageBox.shown.last().title, QStringLiteral("Zelvora-Haushaltsbuch: Easter Egg"));
    }
};

// QTEST_MAIN builds the QApplication the widgets need and runs every private slot, with init and
// cleanup around each.
QTEST_MAIN(ExtrasWindowsTest)
#include "test_extras_windows.moc"
