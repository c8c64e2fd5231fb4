// Arrow keys as the platform's controls take them: a scroll bar is a tab stop
// that the arrow, page, Home and End keys move, Change following each move; the
// option buttons of one container form a group, whose chosen button is a tab stop
// and within which alone the arrows choose, also when a group lies inside another.

#include "platform/form.h"
#include "platform/option_button.h"
#include "platform/picture_box.h"
#include "platform/scroll_bar.h"
#include "platform/tab_order.h"
#include "platform/text_box.h"

#include <QApplication>
#include <QTest>

using namespace platform;

namespace {

QWidget* fokus() { return QApplication::focusWidget(); }

// Shows the window and makes it the active window, and fails the test if it never becomes active;
// focus and key clicks only reach the controls of an active window.
void zeigen(QWidget& w)
{
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

} // namespace

class TestArrowKeys : public QObject {
    Q_OBJECT

private slots:
    void scrollBarIsATabStop();
    void keysMoveTheScrollBar_data();
    void keysMoveTheScrollBar();
    void arrowsChooseWithinTheGroup_data();
    void arrowsChooseWithinTheGroup();
};

namespace {

// Font size: two options; inside the same container a panel of three colours, a group of its own.
struct Groups : Form {
    // Two levels of nesting: klein and groß sit directly in tafel, while farben is itself inside
    // tafel and holds gelb, grün and blau, so tafel's own group has two buttons and farben's group
    // has three.
    TextBox name{this};
    PictureBox tafel{this};
    OptionButton klein{&tafel}, groß{&tafel};
    PictureBox farben{&tafel};
    OptionButton gelb{&farben}, grün{&farben}, blau{&farben};
    TextBox betrag{this};
    // Names of the buttons whose Click ran, in the order the clicks came, so a test can compare
    // the whole sequence of choices.
    QList<QString> gewählt;
    Groups()
    {
        Move(0, 0, 6000, 3000);
        name.Move(120, 120, 2000, 300);
        tafel.Move(120, 600, 5000, 1200);
        klein.Move(120, 60, 1500, 255);
        groß.Move(1800, 60, 1500, 255);
        farben.Move(120, 480, 1200, 375);
        gelb.Move(60, 60, 255, 255);
        grün.Move(375, 60, 255, 255);
        blau.Move(690, 60, 255, 255);
        betrag.Move(120, 2100, 2000, 300);
        // The accessible names let the test identify the focused button as a string and match it
        // against the data rows.
        const QList<std::pair<OptionButton*, QString>> namen{
            {&klein, "klein"}, {&groß, "groß"}, {&gelb, "gelb"}, {&grün, "grün"}, {&blau, "blau"}};
        for (const auto& [o, n] : namen) {
            o->setAccessibleName(n);
            // The init-capture copies the name into each lambda, because a structured binding is
            // not captured directly, and each button appends only its own name.
            o->Click = [this, n = n] { gewählt << n; };
        }
        // One button per group starts chosen, so each group has a chosen button for Tab to land
        // on; clearing afterwards drops anything recorded while setting up, so gewählt holds only
        // what the key presses cause.
        groß.setValue(true);
        grün.setValue(true);
        gewählt.clear();
    }
};

} // namespace

void TestArrowKeys::scrollBarIsATabStop()
{
    struct Window : Form {
        TextBox name{this};
        ScrollBar leiste{Qt::Horizontal, this};
        TextBox betrag{this};
        Window()
        {
            Move(0, 0, 6000, 2400);
            name.Move(120, 120, 2000, 300);
            leiste.Move(2400, 120, 2400, 255);
            betrag.Move(120, 720, 2000, 300);
        }
    } w;
    zeigen(w);
    w.name.SetFocus();
    // Tab runs name, leiste, betrag, so the scroll bar takes part in the tab order in both
    // directions.
    QTest::keyClick(fokus(), Qt::Key_Tab);
    QCOMPARE(fokus(), &w.leiste);
    QTest::keyClick(fokus(), Qt::Key_Tab);
    QCOMPARE(fokus(), &w.betrag);
    QTest::keyClick(fokus(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(fokus(), &w.leiste);
}

// Each row gives the range, the starting value, one key and the value expected after one press.
void TestArrowKeys::keysMoveTheScrollBar_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("wert");
    // SmallChange 1, LargeChange 5.
    QTest::newRow("Right: towards Max") << 0 << 36 << 10 << int(Qt::Key_Right) << 11;
    QTest::newRow("Down: towards Max") << 0 << 36 << 10 << int(Qt::Key_Down) << 11;
    QTest::newRow("Left: towards Min") << 0 << 36 << 10 << int(Qt::Key_Left) << 9;
    QTest::newRow("Up: towards Min") << 0 << 36 << 10 << int(Qt::Key_Up) << 9;
    // Page keys step by LargeChange, for example 10 + 5 = 15, and 10 − 5 = 5 for Page Up.
    QTest::newRow("Page Down: a large step") << 0 << 36 << 10 << int(Qt::Key_PageDown) << 15;
    QTest::newRow("Page Up: a large step") << 0 << 36 << 10 << int(Qt::Key_PageUp) << 5;
    QTest::newRow("Home: Min") << 0 << 36 << 10 << int(Qt::Key_Home) << 0;
    QTest::newRow("End: Max") << 0 << 36 << 10 << int(Qt::Key_End) << 36;
    QTest::newRow("Left at Min stays") << 0 << 36 << 0 << int(Qt::Key_Left) << 0;
    // 34 + 5 would be 39, but the value stops at Max 36.
    QTest::newRow("Page Down stops at Max") << 0 << 36 << 34 << int(Qt::Key_PageDown) << 36;
    // Min above Max: up still means towards Min, here the larger number.
    QTest::newRow("reversed: Up towards Min") << 40 << 1 << 10 << int(Qt::Key_Up) << 11;
    // With Min 40 and Max 1, Down moves towards Max and so lowers the number: 10 becomes 9.
    QTest::newRow("reversed: Down towards Max") << 40 << 1 << 10 << int(Qt::Key_Down) << 9;
    // Page Up adds LargeChange here because Min is the larger number: 10 + 5 = 15.
    QTest::newRow("reversed: Page Up") << 40 << 1 << 10 << int(Qt::Key_PageUp) << 15;
    QTest::newRow("reversed: Home") << 40 << 1 << 10 << int(Qt::Key_Home) << 40;
    QTest::newRow("reversed: End") << 40 << 1 << 10 << int(Qt::Key_End) << 1;
    QTest::newRow("reversed: Up at Min stays") << 40 << 1 << 40 << int(Qt::Key_Up) << 40;
}

void TestArrowKeys::keysMoveTheScrollBar()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, start);
    QFETCH(int, taste);
    QFETCH(int, wert);
    struct Window : Form {
        ScrollBar leiste{Qt::Vertical, this};
        Window()
        {
            Move(0, 0, 3000, 2400);
            leiste.Move(120, 120, 255, 1200);
        }
    } w;
    w.leiste.setMin(min);
    w.leiste.setMax(max);
    w.leiste.setSmallChange(1);
    w.leiste.setLargeChange(5);
    w.leiste.setValue(start);
    int änderungen = 0;
    // The handler is attached only after the starting value is set, so only a change caused by the
    // key press is counted.
    w.leiste.Change = [&] { ++änderungen; };
    zeigen(w);
    w.leiste.SetFocus();
    QCOMPARE(fokus(), &w.leiste);
    QTest::keyClick(fokus(), Qt::Key(taste));
    QCOMPARE(w.leiste.Value(), wert);
    // Change fires exactly once when the value moves, and not at all when the key leaves it at a
    // bound.
    QCOMPARE(änderungen, wert == start ? 0 : 1);
}

// Each row presses the same key three times from the starting button; the list names the button
// focused and chosen after each press, wrapping from one end of the group to the other.
void TestArrowKeys::arrowsChooseWithinTheGroup_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("taste");
    QTest::addColumn<QStringList>("gewählt"); // after each of three presses
    QTest::newRow("Right, round to the first") << "groß" << int(Qt::Key_Right) << QStringList{"klein", "groß", "klein"};
    // From groß, Down wraps to klein and never enters farben, even though farben lies inside the
    // same container.
    QTest::newRow("Down, never into the colours")
        << "groß" << int(Qt::Key_Down) << QStringList{"klein", "groß", "klein"};
    // Left from grün gives gelb, then wraps to blau at the end, then returns to grün.
    QTest::newRow("Left in the colours") << "grün" << int(Qt::Key_Left) << QStringList{"gelb", "blau", "grün"};
    QTest::newRow("Up in the colours") << "grün" << int(Qt::Key_Up) << QStringList{"gelb", "blau", "grün"};
    QTest::newRow("Right in the colours") << "grün" << int(Qt::Key_Right) << QStringList{"blau", "gelb", "grün"};
}

void TestArrowKeys::arrowsChooseWithinTheGroup()
{
    QFETCH(QString, start);
    QFETCH(int, taste);
    QFETCH(QStringList, gewählt);
    Groups w;
    zeigen(w);
    // Tab reaches the chosen button of each group, the inner group too.
    w.name.SetFocus();
    // Only the chosen buttons, groß and grün, are tab stops, so Tab skips klein, gelb and blau and
    // reaches betrag next.
    for (QWidget* erwartet : QList<QWidget*>{&w.groß, &w.grün, &w.betrag}) {
        QTest::keyClick(fokus(), Qt::Key_Tab);
        QCOMPARE(fokus(), erwartet);
    }
    (start == "groß" ? w.groß : w.grün).SetFocus();
    for (const QString& name : gewählt) {
        QTest::keyClick(fokus(), Qt::Key(taste));
        QCOMPARE(fokus()->accessibleName(), name);
        // An arrow key both moves the focus and chooses the button it lands on.
        QVERIFY(static_cast<OptionButton*>(fokus())->Value());
    }
    // Each press ran exactly one Click, the one of the newly chosen button.
    QCOMPARE(w.gewählt, gewählt);
    // The other group kept its choice.
    QVERIFY(start == "groß" ? w.grün.Value() : w.groß.Value());
}

QTEST_MAIN(TestArrowKeys)
#include "test_arrow_keys.moc"
