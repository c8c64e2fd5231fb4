// The overview by keyboard on the example book: after a dialog the menu opened is closed
// by keys, the keyboard is where the user can see it, so the next arrow key acts on what
// the overview shows instead of on a control that lies hidden behind another.

#include "desktop/example_book_windows.h"

#include "common/shared_state.h"
#include "exchange/search_window.h"
#include "lists/account_window.h"
#include "main_window/main_window.h"
#include "platform/tab_order.h"
#include "platform/window_registry.h"
#include "startup/hint_window.h"

#include <QApplication>
#include <QMenu>
#include <QScopeGuard>
#include <QtTest>

using namespace platform;

namespace {

QWidget* fokus() { return QApplication::focusWidget(); }

void taste(QWidget* ziel, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QVERIFY2(ziel, "nothing has the keyboard");
    QTest::keyClick(ziel, k, m);
}

// The window system gives the main window the keyboard back once the dialog is gone.
void aktivieren(QWidget& fenster)
{
    QApplication::setActiveWindow(&fenster);
    QVERIFY(QTest::qWaitForWindowActive(&fenster));
}

bool imRaster(const Form1& f) { return fokus() == &f.tab1 || f.tab1.isAncestorOf(fokus()); }

// The main window on the example book, shown and active, without the start's hint and notices.
Form1& übersichtZeigen()
{
    Form1& f = fenster<Form1>();
    if (formgeladen<Form25>()) entladen<Form25>(); // the start's hint
    zustand().tippsanzeigen = 0;
    f.aktiviert = 1; // no notices of a first activation
    f.show();
    aktivieren(f);
    return f;
}

// The search dialog, once it opens, searches for "Supermarkt" as the user types it.
void supermarktSuchen(ExampleBook& beispiel)
{
    beispiel.buch.fakes.modal.onModal<Form8>([](Form8& dialog) {
        aktivieren(dialog);
        QCOMPARE(fokus(), &dialog.Text2);
        QTest::keyClicks(fokus(), QStringLiteral("Supermarkt"));
        taste(fokus(), Qt::Key_Return);
    });
}

} // namespace

class KeyboardFocusTest : public QObject {
    Q_OBJECT

private slots:
    // Where the user starts (the grid, or the account filter two Shift+Tab before it), the menu
    // and entry letters typed after Alt, and what the keyboard holds once the dialog is closed.
    void keyboardStaysInSightAfterADialog_data()
    {
        QTest::addColumn<bool>("vomFilter");
        QTest::addColumn<QString>("menü");
        QTest::addColumn<QString>("danach");
        QTest::newRow("search from the account filter") << true << "SW" << "next in sight";
        QTest::newRow("search from the grid") << false << "SW" << "grid";
        QTest::newRow("account editor closed by Escape") << false << "NT" << "grid";
        QTest::newRow("account editor from the account filter") << true << "NT" << "filter";
    }

    void keyboardStaysInSightAfterADialog()
    {
        QFETCH(bool, vomFilter);
        QFETCH(QString, menü);
        QFETCH(QString, danach);
        ExampleBook beispiel;
        QVERIFY(beispiel.isValid());
        Form1& f = übersichtZeigen();
        const auto verbergen = qScopeGuard([&f] { f.hide(); });
        f.tab1.setFocus();
        if (vomFilter) {
            taste(fokus(), Qt::Key_Backtab, Qt::ShiftModifier);
            taste(fokus(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(fokus(), &f.Combo1);
        }
        const bool suche = menü == "SW";
        supermarktSuchen(beispiel);
        beispiel.buch.fakes.modal.onModal<Form3>([](Form3& dialog) {
            aktivieren(dialog);
            taste(fokus(), Qt::Key_Escape);
        });
        const int filter = f.Combo1.ListIndex();

        taste(fokus(), Qt::Key(menü[0].unicode()), Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        taste(QApplication::activePopupWidget(), Qt::Key(menü[1].unicode()));
        QCOMPARE(beispiel.buch.fakes.modal.shown.size(), 1);
        QVERIFY(!formgeladen<Form3>() || !fenster<Form3>().isVisible());
        aktivieren(f);
        QCOMPARE(f.vbu5.isVisible(), suche); // the search found the keyword's bookings

        if (danach == "filter") {
            QCOMPARE(fokus(), &f.Combo1);
            return;
        }
        if (danach == "grid") {
            QVERIFY2(imRaster(f), qPrintable(fokus() ? fokus()->accessibleName() : QStringLiteral("nothing")));
            const int zeile = f.tab1.Row();
            taste(fokus(), Qt::Key_Up);
            QCOMPARE(f.tab1.Row(), zeile - 1);
            taste(fokus(), Qt::Key_Down);
            QCOMPARE(f.tab1.Row(), zeile);
            taste(fokus(), Qt::Key_Up, Qt::ShiftModifier);
            QVERIFY(f.tab1.RowIsMarked(zeile - 1));
        } else {
            // The filter lies under the bar that leads back from the search: the keyboard is on
            // the next control the user sees.
            QVERIFY(fokus() != &f.Combo1);
            QVERIFY(fokus() && inSight(fokus()));
            taste(fokus(), Qt::Key_Down);
        }
        // What the overview shows stays: the filter as it was, the search's rows with it.
        QCOMPARE(f.Combo1.ListIndex(), filter);
        QCOMPARE(f.vbu5.isVisible(), suche);
    }

    // Choosing "Konto: Mehrfachauswahl" by keys opens the account list under the filter: Tab goes
    // from the filter into the list, which shows the keyboard on its first entry at once and ticks
    // nothing by it; Space ticks, Tab goes on to "OK", Shift+Tab back to the filter.
    void tabFromTheAccountFilterReachesItsAccountList()
    {
        ExampleBook beispiel;
        QVERIFY(beispiel.isValid());
        Form1& f = übersichtZeigen();
        const auto verbergen = qScopeGuard([&f] { f.hide(); });
        f.Combo1.SetFocus();
        QCOMPARE(fokus(), &f.Combo1);
        taste(fokus(), Qt::Key_End);
        QCOMPARE(f.Combo1.Text(), QStringLiteral("Konto: Mehrfachauswahl"));
        QTRY_VERIFY(f.tab3.isVisible());
        QList<bool> haken;
        for (int i = 0; i < f.List1.ListCount(); ++i) haken << f.List1.Selected(i);
        QVERIFY(haken.size() > 1);
        taste(fokus(), Qt::Key_Tab);
        QCOMPARE(fokus(), &f.List1);
        QCOMPARE(f.List1.currentRow(), 0);
        QList<bool> danach;
        for (int i = 0; i < f.List1.ListCount(); ++i) danach << f.List1.Selected(i);
        QCOMPARE(danach, haken);
        taste(fokus(), Qt::Key_Space);
        QCOMPARE(f.List1.Selected(0), !haken[0]);
        taste(fokus(), Qt::Key_Tab);
        QCOMPARE(fokus(), &f.VBU30);
        taste(fokus(), Qt::Key_Backtab, Qt::ShiftModifier);
        taste(fokus(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(fokus(), &f.Combo1);
    }

    // After a search started from the account filter the period arrows, the period list and the
    // filter lie under the bar that leads back. Each arrow key takes the keyboard to a control the
    // user sees, and Space acts on that one: the period stays, the hidden period list stays shut.
    void arrowKeysAfterASearchStayInSight_data()
    {
        QTest::addColumn<QList<int>>("tasten");
        QTest::newRow("Down, Down, Space") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Space};
        QTest::newRow("Up, Space") << QList<int>{Qt::Key_Up, Qt::Key_Space};
        QTest::newRow("Right, Left, Left, Space") << QList<int>{Qt::Key_Right, Qt::Key_Left, Qt::Key_Left, Qt::Key_Space};
    }

    void arrowKeysAfterASearchStayInSight()
    {
        QFETCH(QList<int>, tasten);
        ExampleBook beispiel;
        QVERIFY(beispiel.isValid());
        Form1& f = übersichtZeigen();
        const auto verbergen = qScopeGuard([&f] { f.hide(); });
        f.tab1.setFocus();
        taste(fokus(), Qt::Key_Backtab, Qt::ShiftModifier);
        taste(fokus(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(fokus(), &f.Combo1);
        supermarktSuchen(beispiel);
        taste(fokus(), Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        taste(QApplication::activePopupWidget(), Qt::Key_W);
        aktivieren(f);
        QVERIFY(f.vbu5.isVisible());
        QCOMPARE(fokus(), &f.VBUSoftButton3); // "?"
        const double beginn = zustand().zeitraumbeginn;
        const int zeitraum = f.Combo3.ListIndex();
        const int zeilen = f.tab1.Rows();
        bool leisteGedrückt = false;
        for (int k : tasten) {
            QWidget* vorher = fokus();
            QVERIFY2(vorher && inSight(vorher), qPrintable(vorher ? vorher->accessibleName() : "nothing"));
            leisteGedrückt = leisteGedrückt || (vorher == &f.vbu5 && k == Qt::Key_Space);
            taste(vorher, Qt::Key(k));
            QVERIFY(!QApplication::activePopupWidget());
            QVERIFY2(fokus() && inSight(fokus()), qPrintable(fokus() ? fokus()->accessibleName() : "nothing"));
        }
        // The search's rows stay unless the bar the user sees took the Space; the period is the one before.
        QCOMPARE(f.vbu5.isVisible(), !leisteGedrückt);
        if (!leisteGedrückt) QCOMPARE(f.tab1.Rows(), zeilen);
        QCOMPARE(zustand().zeitraumbeginn, beginn);
        QCOMPARE(f.Combo3.ListIndex(), zeitraum);
    }
};

QTEST_MAIN(KeyboardFocusTest)
#include "test_keyboard_focus.moc"
