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
        Form1& f = fenster<Form1>();
        if (formgeladen<Form25>()) entladen<Form25>(); // the start's hint
        zustand().tippsanzeigen = 0;
        f.aktiviert = 1; // no notices of a first activation
        f.show();
        const auto verbergen = qScopeGuard([&f] { f.hide(); });
        aktivieren(f);
        f.tab1.setFocus();
        if (vomFilter) {
            taste(fokus(), Qt::Key_Backtab, Qt::ShiftModifier);
            taste(fokus(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(fokus(), &f.Combo1);
        }
        const bool suche = menü == "SW";
        beispiel.buch.fakes.modal.onModal<Form8>([](Form8& dialog) {
            aktivieren(dialog);
            QCOMPARE(fokus(), &dialog.Text2);
            QTest::keyClicks(fokus(), QStringLiteral("Supermarkt"));
            taste(fokus(), Qt::Key_Return);
        });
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
};

QTEST_MAIN(KeyboardFocusTest)
#include "test_keyboard_focus.moc"
