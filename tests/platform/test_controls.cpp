// Event rules of the controls: a change by code raises the same handler as
// the user's, an equal value raises nothing; keys, focus colour, twips.

#include "platform/button_table.h"
#include "platform/calendar.h"
#include "platform/command_button.h"
#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/menu_item.h"
#include "platform/option_button.h"
#include "platform/progress_bar.h"
#include "platform/scroll_bar.h"
#include "platform/soft_button.h"
#include "platform/tab_strip.h"
#include "platform/text_box.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "platform/vb_keys.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <memory>

using namespace platform;

namespace {

// A control with one value handler: `change` sets a new value, `same` sets the current one again.
struct Probe {
    // Owns the widget built by makeProbe; the raw pointers captured by the three actions below
    // point into it, so the actions are only valid while this is set.
    std::unique_ptr<QWidget> control;
    std::function<void()> change;
    std::function<void()> same;
    std::function<void()> userChange;
    // Counts every call of the control's value handler, whatever its name on that control (Change,
    // Click or DateChange).
    int raised = 0;
};

// Builds the control named by kind, wires its value handler to bump raised, and fills in the three
// actions; a kind not matched below yields a Probe with a null control and empty actions.
std::unique_ptr<Probe> makeProbe(const QString& kind)
{
    auto p = std::make_unique<Probe>();
    // Probe lives on the heap and is handed out by unique_ptr, so this address stays valid after
    // return; capturing a member of a Probe returned by value would leave the counter pointing at
    // a dead object.
    int* raised = &p->raised;
    auto count = [raised] { ++*raised; };
    if (kind == "TextBox") {
        auto* c = new TextBox;
        c->Change = count;
        p->change = [c] { c->setText("neu"); };
        p->same = [c] { c->setText("neu"); };
        // Typing appends a character, so the text differs from "neu" and Change must fire once
        // more.
        p->userChange = [c] { QTest::keyClick(c, Qt::Key_X); };
        p->control.reset(c);
    } else if (kind == "ComboBox list" || kind == "ComboBox edit") {
        // Both the list-only and the editable style share this setup; the rows differ only in the
        // style passed here.
        auto* c = new ComboBox(nullptr, kind == "ComboBox list" ? ComboBox::DropdownList : ComboBox::DropdownCombo);
        c->AddItem("a");
        c->AddItem("b");
        c->Click = count;
        p->change = [c] { c->setListIndex(1); };
        p->same = [c] { c->setListIndex(1); };
        // From index 1 the Up key moves the choice to index 0, a different entry, so Click is
        // expected.
        p->userChange = [c] { QTest::keyClick(c, Qt::Key_Up); };
        p->control.reset(c);
    } else if (kind == "ComboBox text") {
        auto* c = new ComboBox(nullptr, ComboBox::DropdownList);
        c->AddItem("Bank");
        c->AddItem("Bargeld");
        c->Click = count;
        // Choosing by text must find "Bargeld" among the entries and act like choosing its index.
        p->change = [c] { c->setText("Bargeld"); };
        p->same = [c] { c->setText("Bargeld"); };
        p->userChange = [c] { QTest::keyClick(c, Qt::Key_Up); };
        p->control.reset(c);
    } else if (kind == "ListBox") {
        auto* c = new ListBox;
        c->AddItem("a");
        c->AddItem("b");
        c->Click = count;
        p->change = [c] { c->setListIndex(1); };
        p->same = [c] { c->setListIndex(1); };
        p->userChange = [c] { QTest::keyClick(c, Qt::Key_Up); };
        p->control.reset(c);
    } else if (kind == "CheckBox") {
        auto* c = new CheckBox;
        c->Click = count;
        p->change = [c] { c->setValue(1); };
        p->same = [c] { c->setValue(1); };
        // The click lands near the left edge at half height, where the box's tick mark is, so it
        // toggles the value back from 1.
        p->userChange = [c] { QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(5, c->height() / 2)); };
        p->control.reset(c);
    } else if (kind == "ScrollBar") {
        auto* c = new ScrollBar;
        // Raising the maximum to 10 makes room for the value 4 set below; the keystroke then moves
        // the value away from 4.
        c->setMax(10);
        c->Change = count;
        p->change = [c] { c->setValue(4); };
        p->same = [c] { c->setValue(4); };
        p->userChange = [c] { QTest::keyClick(c, Qt::Key_Down); };
        p->control.reset(c);
    } else if (kind == "TabStrip") {
        auto* c = new TabStrip(nullptr, 3);
        // TabStrip's Click takes the previous tab's number; the adapter drops it so the shared
        // counter fits.
        c->Click = [count](int) { count(); };
        p->change = [c] { c->setTab(2); };
        p->same = [c] { c->setTab(2); };
        // Setting the inner tab bar's index goes around setTab, as a user's click would, and moves
        // away from tab 2.
        p->userChange = [c] { c->findChild<QTabBar*>()->setCurrentIndex(0); };
        p->control.reset(c);
    } else if (kind == "Calendar") {
        auto* c = new Calendar;
        // The start date is set before DateChange is wired, so this first value is not counted.
        c->setValue(QDate(2024, 5, 10));
        c->DateChange = count;
        p->change = [c] { c->setValue(QDate(2024, 5, 11)); };
        p->same = [c] { c->setValue(QDate(2024, 5, 11)); };
        p->userChange = [c] { c->setSelectedDate(QDate(2024, 5, 20)); };
        p->control.reset(c);
    }
    return p;
}

// Palette role the soft button's text colour is read from in softButtonFocusColourAndEnter.
QPalette::ColorRole textRole = QPalette::ButtonText;

} // namespace

// Qt Test case; each slot with a _data twin runs once per row that twin adds.
class TestControls : public QObject {
    Q_OBJECT

private slots:
    void valueChangeRaisesHandlerOnce_data();
    void valueChangeRaisesHandlerOnce();
    void listFillingRaisesNothing_data();
    void listFillingRaisesNothing();
    void listIndexMinusOneClearsChoice();
    void focusingAnUnchosenListChoosesNothing_data();
    void focusingAnUnchosenListChoosesNothing();
    void editableComboTypingLeavesTheList();
    void blankTypedIntoAListBelongsToTheName_data();
    void blankTypedIntoAListBelongsToTheName();
    void spaceOpensTheListWhenNoTypingIsUnderWay();
    void comboListOpensInTheBoxFont_data();
    void comboListOpensInTheBoxFont();
    void optionButtonsExcludeEachOther();
    void tabStripReportsPreviousTab();
    void keyPressSwallowsOrReplaces_data();
    void keyPressSwallowsOrReplaces();
    void keyDownSwallowsKey();
    void softButtonFocusColourAndEnter();
    void softButtonMouseDownReportsButton_data();
    void softButtonMouseDownReportsButton();
    void buttonTablePlacesAndWires();
    void menuTableAttachesInOrder();
    void twipsReadBackExactly_data();
    void twipsReadBackExactly();
    void coloursReadBackAsWritten();
    void textBoxSelectionAndLimits();
    void ctrlASelectsTheWholeText_data();
    void ctrlASelectsTheWholeText();
    void scrollBarRunsBackwardsWhenMinExceedsMax();
    void timerArming();
    void timerTicks();
};

void TestControls::valueChangeRaisesHandlerOnce_data()
{
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"TextBox", "ComboBox list", "ComboBox edit", "ComboBox text", "ListBox", "CheckBox",
                             "ScrollBar", "TabStrip", "Calendar"})
        QTest::newRow(kind) << QString(kind);
}

// Counts handler calls in steps: after building, after a real change, after setting the same value
// again, and after a user-style change.
void TestControls::valueChangeRaisesHandlerOnce()
{
    QFETCH(QString, kind);
    auto probe = makeProbe(kind);
    QCOMPARE(probe->raised, 0); // building and filling the control raised nothing
    probe->change();
    QCOMPARE(probe->raised, 1);
    // A combo box's entry chosen again by code is a choice, as by hand; any other equal value raises nothing.
    const int nachGleich = kind.startsWith(QLatin1String("ComboBox")) ? 2 : 1;
    probe->same();
    QCOMPARE(probe->raised, nachGleich);
    probe->userChange();
    // The user path must raise the same handler exactly once more, proving code and user changes
    // share one route.
    QCOMPARE(probe->raised, nachGleich + 1);
}

void TestControls::listFillingRaisesNothing_data()
{
    // Only the three list-style controls; kind 0 and 1 pick the ComboBox style, 2 a ListBox.
    QTest::addColumn<int>("kind"); // 0 list combo, 1 edit combo, 2 list box
    QTest::newRow("ComboBox list") << 0;
    QTest::newRow("ComboBox edit") << 1;
    QTest::newRow("ListBox") << 2;
}

void TestControls::listFillingRaisesNothing()
{
    QFETCH(int, kind);
    int clicks = 0;
    std::unique_ptr<ComboBox> combo;
    std::unique_ptr<ListBox> list;
    // The std::function wrappers let one body drive either control; they capture the locals by
    // reference, which stays valid because all use ends inside this function.
    std::function<int()> index;
    std::function<void(const QString&, int)> add;
    std::function<void(int)> remove, choose;
    std::function<void()> clear;
    if (kind < 2) {
        combo = std::make_unique<ComboBox>(nullptr, kind == 0 ? ComboBox::DropdownList : ComboBox::DropdownCombo);
        combo->Click = [&] { ++clicks; };
        index = [&] { return combo->ListIndex(); };
        add = [&](const QString& s, int at) { combo->AddItem(s, at); };
        remove = [&](int i) { combo->RemoveItem(i); };
        choose = [&](int i) { combo->setListIndex(i); };
        clear = [&] { combo->Clear(); };
    } else {
        list = std::make_unique<ListBox>();
        list->Click = [&] { ++clicks; };
        index = [&] { return list->ListIndex(); };
        add = [&](const QString& s, int at) { list->AddItem(s, at); };
        remove = [&](int i) { list->RemoveItem(i); };
        choose = [&](int i) { list->setListIndex(i); };
        clear = [&] { list->Clear(); };
    }
    // An index of -1 appends. After this and the insert at 0 the list reads a, b, with nothing
    // chosen.
    add("b", -1);
    QCOMPARE(index(), -1);
    add("a", 0);
    QCOMPARE(index(), -1);
    // The only user-visible choice in this test, hence the single click counted by the end.
    choose(1); // "b"
    QCOMPARE(clicks, 1);
    add("0", 0); // inserting before the choice moves it along
    // Inserting "0" at 0 makes the list 0, a, b, so the chosen "b" moves from index 1 to index 2
    // without a Click.
    QCOMPARE(index(), 2);
    remove(2); // removing the chosen item leaves none chosen
    QCOMPARE(index(), -1);
    clear();
    QCOMPARE(index(), -1);
    QCOMPARE(clicks, 1);
    // Only the combo has a text; after Clear its text is empty as well as its index.
    if (combo) QCOMPARE(combo->Text(), QString());
}

void TestControls::listIndexMinusOneClearsChoice()
{
    ComboBox combo(nullptr, ComboBox::DropdownCombo);
    combo.AddItem("Miete");
    int clicks = 0;
    combo.Click = [&] { ++clicks; };
    // Choosing index 0 is the first click; choosing -1 below is the second, so clearing the choice
    // counts as a choice.
    combo.setListIndex(0);
    QCOMPARE(combo.Text(), QString("Miete"));
    combo.setListIndex(-1);
    QCOMPARE(clicks, 2);
    QCOMPARE(combo.ListIndex(), -1);
    QCOMPARE(combo.Text(), QString());

    ListBox list;
    list.AddItem("x");
    list.setListIndex(0);
    list.setListIndex(-1);
    QCOMPARE(list.ListIndex(), -1);
    // For a list box, -1 also clears the selection mark of the entry that was chosen.
    QVERIFY(!list.Selected(0));
}

// Reached by Tab, a list without a choice chooses nothing; a multiple-choice list shows where the
// keyboard is (its first entry) at once, ticks nothing, and Space ticks that entry.
void TestControls::focusingAnUnchosenListChoosesNothing_data()
{
    QTest::addColumn<bool>("mehrfach");
    QTest::addColumn<int>("fokuszeile");
    // In single-choice mode no current row is set (-1); in multiple-choice mode row 0 becomes
    // current without being ticked.
    QTest::newRow("single choice") << false << -1;
    QTest::newRow("multiple choice") << true << 0;
}

void TestControls::focusingAnUnchosenListChoosesNothing()
{
    QFETCH(bool, mehrfach);
    QFETCH(int, fokuszeile);
    QWidget window;
    auto* list = new ListBox(&window, mehrfach);
    auto* other = new TextBox(&window);
    list->AddItem("a");
    list->AddItem("b");
    // Moved down so it does not lie under the text box at the window's origin.
    list->move(0, 40);
    int clicks = 0;
    list->Click = [&] { ++clicks; };
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Focusing the text box first makes the list's focus a real Tab-reason focus change rather
    // than the window's initial focus.
    other->setFocus(Qt::TabFocusReason);
    list->setFocus(Qt::TabFocusReason);
    QVERIFY(list->hasFocus());
    QCOMPARE(list->currentRow(), fokuszeile);
    QCOMPARE(list->SelCount(), 0);
    QCOMPARE(clicks, 0);
    if (!mehrfach) return;
    // Space ticks the current row; only in multiple-choice mode, where row 0 is current.
    QTest::keyClick(list, Qt::Key_Space);
    QVERIFY(list->Selected(0));
    QVERIFY(!list->Selected(1));
    QCOMPARE(clicks, 1);
}

// In an editable combo, typing detaches the text from the list: the index drops to -1, Change
// fires, Click does not.
void TestControls::editableComboTypingLeavesTheList()
{
    ComboBox combo(nullptr, ComboBox::DropdownCombo);
    combo.AddItem("Lebensmittel");
    combo.setListIndex(0);
    int clicks = 0, changes = 0;
    combo.Click = [&] { ++clicks; };
    combo.Change = [&] { ++changes; };
    QTest::keyClick(combo.lineEdit(), Qt::Key_X);
    QCOMPARE(combo.Text(), QString("Lebensmittelx"));
    QCOMPARE(combo.ListIndex(), -1);
    QCOMPARE(changes, 1);
    QCOMPARE(clicks, 0);
    QCOMPARE(combo.ListCount(), 1); // Enter adds nothing to the list
    // Plain QComboBox inserts the typed text into the list on Return by default; this checks the
    // count stays at 1.
    QTest::keyClick(combo.lineEdit(), Qt::Key_Return);
    QCOMPARE(combo.ListCount(), 1);
    // Setting text by code also raises Change, so changes goes from 1 to 2.
    combo.setText("Lebensmittel");
    QCOMPARE(changes, 2);
}

// Typed at an ordinary pace, a blank is part of the name the list looks for; the list stays shut.
void TestControls::blankTypedIntoAListBelongsToTheName_data()
{
    QTest::addColumn<QStringList>("einträge");
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("gewählt");
    // Typing "Sonstige Einnahmen" must not stop at "Sonstige " and pick "Sonstige Ausgaben"; the
    // blank and the second word narrow the match.
    QTest::newRow("the second word decides")
        << QStringList{"Sonstige Ausgaben", "Sonstige Einnahmen", "Sonstiges", "Sparen"} << "Sonstige Einnahmen"
        << "Sonstige Einnahmen";
    QTest::newRow("a blank after the first word") << QStringList{"Bank", "Bank Giro", "Bargeld"} << "Bank G"
                                                  << "Bank Giro";
    QTest::newRow("a name whose first word is another's") << QStringList{"Anna", "Anna Maria", "Bert"}
                                                          << "Anna M"
                                                          << "Anna Maria";
}

void TestControls::blankTypedIntoAListBelongsToTheName()
{
    QFETCH(QStringList, einträge);
    QFETCH(QString, getippt);
    QFETCH(QString, gewählt);
    QWidget window;
    auto* combo = new ComboBox(&window, ComboBox::DropdownList);
    combo->AddItems(einträge);
    QStringList gewählte;
    combo->Click = [&] { gewählte << combo->Text(); };
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    combo->setFocus(Qt::TabFocusReason);
    // keyClicks sends all characters back to back, well inside the type-ahead interval, so the
    // blank counts as typed text and does not open the list.
    QTest::keyClicks(combo, getippt);
    QCOMPARE(combo->Text(), gewählt);
    QVERIFY(!combo->view()->isVisible());
    // Click must have fired for the final match; the last recorded text is the one that was
    // chosen.
    QCOMPARE(gewählte.last(), gewählt);
}

void TestControls::spaceOpensTheListWhenNoTypingIsUnderWay()
{
    QWidget window;
    auto* combo = new ComboBox(&window, ComboBox::DropdownList);
    combo->AddItems({"Bank", "Bank Giro", "Bargeld"});
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    combo->setFocus(Qt::TabFocusReason);
    // With no typing under way Space opens the popup instead of searching.
    QTest::keyClick(combo, Qt::Key_Space);
    QVERIFY(combo->view()->isVisible());
    combo->hidePopup();
    // Typing ends with the type-ahead's interval; Space then opens the list again.
    QTest::keyClicks(combo, "Ba");
    // Waiting longer than the platform's keyboard input interval ends the type-ahead, so the next
    // Space is not taken as a blank in the name.
    QTest::qWait(QApplication::keyboardInputInterval() + 100);
    QTest::keyClick(combo, Qt::Key_Space);
    QVERIFY(combo->view()->isVisible());
    // "Ba" chose "Bank", the first entry matching; opening the list with Space leaves that choice
    // alone.
    QCOMPARE(combo->Text(), QString("Bank"));
    combo->hidePopup();
}

// The list window is built when it first opens, and then takes the box's font.
void TestControls::comboListOpensInTheBoxFont_data()
{
    QTest::addColumn<double>("vorher");
    QTest::addColumn<double>("nachher");
    // Each row sets the size either before the first opening, after it, or not at all; in every
    // case the view must match at the second opening.
    QTest::newRow("as built") << 0.0 << 0.0;
    QTest::newRow("size set before the first opening") << 14.0 << 0.0;
    QTest::newRow("size set after it") << 0.0 << 14.0;
}

void TestControls::comboListOpensInTheBoxFont()
{
    QFETCH(double, vorher);
    QFETCH(double, nachher);
    ComboBox combo(nullptr, ComboBox::DropdownList);
    combo.AddItem("Lebensmittel");
    combo.show();
    if (vorher > 0) combo.setFontSize(vorher);
    combo.showPopup();
    combo.hidePopup();
    if (nachher > 0) combo.setFontSize(nachher);
    combo.showPopup();
    // The font comparison is made while the popup is open the second time, after any later size
    // change.
    QCOMPARE(combo.view()->font(), combo.font());
    combo.hidePopup();
}

void TestControls::optionButtonsExcludeEachOther()
{
    // Both buttons share one parent, which makes them one exclusive group.
    QWidget box;
    auto* first = new OptionButton(&box);
    auto* second = new OptionButton(&box);
    int firstClicks = 0, secondClicks = 0;
    first->Click = [&] { ++firstClicks; };
    second->Click = [&] { ++secondClicks; };
    first->setValue(true);
    // Choosing the second clears the first without calling its Click.
    second->setValue(true);
    QVERIFY(!first->Value());
    QCOMPARE(firstClicks, 1); // losing the choice is no click
    QCOMPARE(secondClicks, 1);
    // Unlike a user click, setting false by code is allowed and leaves the group with no choice;
    // it raises no Click.
    second->setValue(false); // code may leave none chosen
    QVERIFY(!second->Value());
    QCOMPARE(secondClicks, 1);
}

void TestControls::tabStripReportsPreviousTab()
{
    TabStrip strip(nullptr, 3);
    // In twips; at the 15 twips per pixel the other tests here read back, this is 400 by 200
    // pixels.
    strip.Move(0, 0, 6000, 3000);
    strip.show();
    QList<int> previous;
    // The handler receives the tab that was left, so the two setTab calls record 0 and then 1.
    strip.Click = [&](int tab) { previous << tab; };
    strip.setTabCaption(1, "Einnahme");
    strip.setTab(1);
    strip.setTab(2);
    QCOMPARE(previous, (QList<int>{0, 1}));
    QCOMPARE(strip.TabCaption(1), QString("Einnahme"));
    // Only the current page is shown; isVisibleTo checks relative to the strip, so it holds even
    // if the strip's window state changes.
    QVERIFY(!strip.page(0)->isVisibleTo(&strip));
    QVERIFY(strip.page(2)->isVisibleTo(&strip));
    // Pages cover the whole strip, so a control's position counts from the strip's corner.
    QCOMPARE(strip.page(2)->geometry(), strip.rect());
}

void TestControls::keyPressSwallowsOrReplaces_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // The handler lets digits pass, turns '.' into ',', and swallows everything else.
    QTest::newRow("digit passes") << "7"
                                  << "7";
    QTest::newRow("point becomes comma") << "."
                                         << ",";
    QTest::newRow("letter swallowed") << "a"
                                      << "";
    QTest::newRow("mixed") << "1.a5"
                           << "1,5";
}

// Typing goes through the KeyPress handler, which may change the character by reference; 0
// swallows it.
void TestControls::keyPressSwallowsOrReplaces()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    TextBox box;
    QList<int> seen;
    box.KeyPress = [&](int& ascii) {
        seen << ascii;
        if (ascii == '.') ascii = ',';
        else if (ascii < '0' || ascii > '9') ascii = 0;
    };
    // With "1.a5": 1 passes, the point becomes a comma, a is swallowed, 5 passes, giving "1,5".
    QTest::keyClicks(&box, typed);
    QCOMPARE(box.Text(), shown);
    QCOMPARE(seen.size(), typed.size()); // the replacement is typed without a second KeyPress
    // Backspace is a character too (8) and still works.
    box.KeyPress = [&](int& ascii) { QCOMPARE(ascii, 8); };
    QTest::keyClick(&box, Qt::Key_Backspace);
    // qMax keeps left() at 0 for the swallowed-letter row, where shown is empty and Backspace has
    // nothing to remove.
    QCOMPARE(box.Text(), shown.left(qMax(0, int(shown.size()) - 1)));
}

void TestControls::keyDownSwallowsKey()
{
    TextBox box;
    box.setText("ab");
    box.setSelStart(2);
    QList<QPair<int, int>> downs;
    int presses = 0;
    // KeyDown receives the key code by reference and the shift state; setting the code to 0
    // swallows the key.
    box.KeyDown = [&](int& code, int shift) {
        downs << qMakePair(code, shift);
        if (code == vbKeyLeft) code = 0;
    };
    box.KeyPress = [&](int&) { ++presses; };
    QTest::keyClick(&box, Qt::Key_Left);
    // The caret was put at 2 (the end of "ab"); a Left that got through would have moved it to 1.
    QCOMPARE(box.SelStart(), 2); // swallowed: the caret did not move
    // QTest presses Shift first, so KeyDown sees Shift with shift 1, then C with shift 1.
    QTest::keyClick(&box, Qt::Key_C, Qt::ShiftModifier);
    QCOMPARE(downs,
             (QList<QPair<int, int>>{qMakePair(int(vbKeyLeft), 0), qMakePair(int(vbKeyShift), 1),
                                     qMakePair(int(vbKeyC), 1)}));
    // Only C produces a character; the swallowed Left and the Shift key raise no KeyPress.
    QCOMPARE(presses, 1);
    QCOMPARE(box.Text().toLower(), QString("abc")); // QTest types the letter without case
}

void TestControls::softButtonFocusColourAndEnter()
{
    QWidget window;
    auto* button = new SoftButton(&window);
    auto* other = new TextBox(&window);
    // Colours use the BGR layout, low byte red, as coloursReadBackAsWritten shows.
    button->setForeColor(0x0000FF); // red
    int clicks = 0;
    button->Click = [&] { ++clicks; };
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    other->setFocus(Qt::TabFocusReason);
    QCOMPARE(button->shownForeColor(), 0x0000FF);
    button->setFocus(Qt::TabFocusReason);
    // While focused the button shows focusColour in place of its own ForeColor.
    QCOMPARE(button->shownForeColor(), SoftButton::focusColour);
    // focusColour, taken in the same BGR order, paints as a blue of 0xC0.
    QCOMPARE(button->palette().color(textRole), QColor(0, 0, 0xC0)); // painted as RGB
    QCOMPARE(button->ForeColor(), 0x0000FF);                         // the property stays as set

    // Return, keypad Enter and Space each raise Click once, for three in total.
    QTest::keyClick(button, Qt::Key_Return);
    QCOMPARE(clicks, 1);
    QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(clicks, 2);
    QTest::keyClick(button, Qt::Key_Space);
    QCOMPARE(clicks, 3);

    // Losing focus restores the shown colour to the property's value.
    other->setFocus(Qt::TabFocusReason);
    QCOMPARE(button->shownForeColor(), 0x0000FF);
}

void TestControls::softButtonMouseDownReportsButton_data()
{
    QTest::addColumn<Qt::MouseButton>("mouse");
    QTest::addColumn<int>("vbButton");
    QTest::addColumn<int>("clicks");
    // Every mouse button reaches MouseDown with its own code, but only the left one also raises
    // Click.
    QTest::newRow("left") << Qt::LeftButton << int(vbLeftButton) << 1;
    QTest::newRow("right") << Qt::RightButton << int(vbRightButton) << 0;
    QTest::newRow("middle") << Qt::MiddleButton << int(vbMiddleButton) << 0;
}

void TestControls::softButtonMouseDownReportsButton()
{
    QFETCH(Qt::MouseButton, mouse);
    QFETCH(int, vbButton);
    QFETCH(int, clicks);
    SoftButton button;
    // 1500 by 450 twips is 100 by 30 pixels, so the point (10, 4) lies inside the button.
    button.Move(0, 0, 1500, 450);
    QList<int> buttons;
    float x = -1, y = -1;
    int clicked = 0;
    button.MouseDown = [&](int b, int shift, float xt, float yt) {
        buttons << b;
        x = xt;
        y = yt;
    };
    button.Click = [&] { ++clicked; };
    QTest::mouseClick(&button, mouse, {}, QPoint(10, 4));
    QCOMPARE(buttons, QList<int>{vbButton});
    // Coordinates come in twips: 10 pixels times 15 is 150 and 4 times 15 is 60.
    QCOMPARE(x, 150.f);
    QCOMPARE(y, 60.f);
    QCOMPARE(clicked, clicks);
}

void TestControls::buttonTablePlacesAndWires()
{
    QWidget window;
    auto* soft = new SoftButton(&window);
    auto* command = new CommandButton(&window);
    int softClicks = 0, commandClicks = 0;
    command->setCaption(QStringLiteral("Vorher"));
    // Adding 10 per click keeps its count apart from the soft button's, showing which handler ran.
    command->Click = [&] { commandClicks += 10; };

    // Each row gives control, caption, left, top, width and height in twips, and an optional Click
    // handler; a null caption or no handler leaves the control's own.
    placeButtons(
        {{*soft, "Zurück", 120, 4920, 2040, 405, [&] { ++softClicks; }}, {*command, nullptr, 45, 135, 1005, 315}});

    QCOMPARE(soft->Caption(), QStringLiteral("Zurück"));
    // 120, 4920, 2040 and 405 twips at 15 twips per pixel give 8, 328, 136 and 27 pixels.
    QCOMPARE(soft->geometry(), QRect(8, 328, 136, 27));
    QCOMPARE(command->Caption(), QStringLiteral("Vorher")); // no caption given: kept
    QCOMPARE(command->Left(), 45);
    soft->Click();
    command->Click(); // no handler given: the one it had stays
    QCOMPARE(softClicks, 1);
    QCOMPARE(commandClicks, 10);
}

void TestControls::menuTableAttachesInOrder()
{
    QMenuBar bar;
    MenuItem datei, neu, trenner, importieren, format, beenden;
    datei.attach(&bar, QStringLiteral("&Datei"));
    // Entries are added in table order; "-" makes a separator and a third string gives the
    // shortcut.
    attachEntries(
        datei,
        {{neu, "&Neues Haushaltsbuch", "Ctrl+N"}, {trenner, "-"}, {importieren, "&Import"}, {beenden, "&Beenden"}});
    // Attaching a table under importieren, after it is in the Datei menu, turns that entry into a
    // submenu in place, so the count stays 4.
    attachEntries(importieren, {{format, "S&pezielles Format"}});

    const QList<QAction*> einträge = datei.submenu()->actions();
    QCOMPARE(einträge.size(), 4);
    QCOMPARE(einträge[0]->text(), QStringLiteral("&Neues Haushaltsbuch"));
    QCOMPARE(einträge[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    QVERIFY(einträge[1]->isSeparator());
    QCOMPARE(einträge[3]->text(), QStringLiteral("&Beenden"));
    // An entry given no shortcut gets an empty one.
    QVERIFY(einträge[3]->shortcut().isEmpty());
    // A later table under an entry makes it a submenu in its place.
    QCOMPARE(einträge[2]->menu(), importieren.submenu());
    QCOMPARE(importieren.submenu()->actions(), QList<QAction*>{format.action()});
    QCOMPARE(format.Caption(), QStringLiteral("S&pezielles Format"));
}

void TestControls::twipsReadBackExactly_data()
{
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"TextBox", "Label", "SoftButton", "ListBox", "ProgressBar", "TabStrip"})
        QTest::newRow(kind) << QString(kind);
}

// Positions are set and read in twips; the widget gets whole pixels while the twips values are
// kept so reads give back exactly what was written.
void TestControls::twipsReadBackExactly()
{
    QFETCH(QString, kind);
    QWidget parent;
    VbControl* control = nullptr;
    if (kind == "TextBox") control = new TextBox(&parent);
    else if (kind == "Label") control = new Label(&parent);
    else if (kind == "SoftButton") control = new SoftButton(&parent);
    else if (kind == "ListBox") control = new ListBox(&parent);
    else if (kind == "ProgressBar") control = new ProgressBar(&parent);
    else control = new TabStrip(&parent, 2);
    QWidget* widget = control->controlWidget();

    control->Move(1000, 1007, 2003, 299);
    // At 15 twips per pixel, 1000, 1007, 2003 and 299 become 66.7, 67.1, 133.5 and 19.9; each part
    // is cut down to a whole pixel on its own.
    QCOMPARE(widget->geometry(), QRect(66, 67, 133, 19));
    QCOMPARE(control->Left(), 1000);
    QCOMPARE(control->Top(), 1007);
    QCOMPARE(control->Width(), 2003);
    QCOMPARE(control->Height(), 299);
    control->setLeft(-10000); // parked outside, as callers do to hide
    QCOMPARE(control->Left(), -10000);
    QCOMPARE(control->Width(), 2003);
    // Resizing the widget directly makes reads follow the pixels: 100 by 20 pixels read back as
    // 1500 by 300 twips.
    widget->resize(100, 20); // moved by someone else: the new size counts
    QCOMPARE(control->Width(), 1500);
    QCOMPARE(control->Height(), 300);
}

void TestControls::coloursReadBackAsWritten()
{
    Label label;
    // 0x00FF00 | 0x12 is 0x00FF12: blue 0x00, green 0xFF, red 0x12.
    label.setForeColor(0x00FF00 | 0x12); // BGR
    label.setBackColor(0xC0C0FF);
    QCOMPARE(label.ForeColor(), 0x00FF12);
    QCOMPARE(label.BackColor(), 0xC0C0FF);
    // The palette takes the value as RGB, so 0x00FF12 paints as red 0x12, green 0xFF, blue 0;
    // 0xC0C0FF below paints red 0xFF.
    QCOMPARE(label.palette().color(QPalette::WindowText), QColor(0x12, 0xFF, 0x00));
    QCOMPARE(label.palette().color(QPalette::Window), QColor(0xFF, 0xC0, 0xC0));
    label.setFontBold(true);
    label.setFontSize(9.75);
    QVERIFY(label.FontBold());
    // A fractional point size reads back unchanged.
    QCOMPARE(label.FontSize(), 9.75);
}

// Ctrl+A selects the whole text, also where a key filter swallows every character it does not
// take, so the next key replaces it. It comes as the window system sends it (the control
// character 1) or as a test tool does (the letter with Ctrl held).
void TestControls::ctrlASelectsTheWholeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("ctrlA");
    // Both rows expect KeyPress to see 1; the second one sends the letter "a" with Ctrl held and
    // still must arrive as 1.
    QTest::newRow("window system") << QString(QChar(1)) << 1;
    QTest::newRow("letter with Ctrl") << "a" << 1;
}

void TestControls::ctrlASelectsTheWholeText()
{
    QFETCH(QString, text);
    QFETCH(int, ctrlA);
    TextBox box;
    QList<int> seen;
    box.KeyPress = [&](int& ascii) { seen << ascii; };
    box.setText("10,00");
    box.setSelStart(2);
    // sendKeyEvent lets the test choose the text carried with the key, which is what the two rows
    // vary.
    QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_A, text, Qt::ControlModifier);
    QCOMPARE(box.SelText(), QString("10,00"));
    QCOMPARE(seen, QList<int>{ctrlA}); // a key handler sees the character the platform's Ctrl+A gives
    QTest::keyClick(&box, '7');
    // The whole text was selected, so typing 7 replaces "10,00" instead of inserting.
    QCOMPARE(box.Text(), QString("7"));
}

void TestControls::textBoxSelectionAndLimits()
{
    TextBox box;
    box.setText("12.345,67");
    box.setSelStart(3);
    // From position 3 in "12.345,67", three characters select "345".
    box.setSelLength(3);
    QCOMPARE(box.SelText(), QString("345"));
    QCOMPARE(box.SelStart(), 3);
    QCOMPARE(box.SelLength(), 3);
    // Replacing the selection gives "12.9,67".
    box.setSelText("9");
    QCOMPARE(box.Text(), QString("12.9,67"));
    box.setMaxLength(3);
    box.setText("");
    // With the limit at 3 only "123" of the typed "12345" is kept.
    QTest::keyClicks(&box, "12345");
    QCOMPARE(box.Text(), QString("123"));
    // A maximum of 0 lifts the limit, so typing at the end continues to "12345".
    box.setMaxLength(0);
    QTest::keyClicks(&box, "45");
    QCOMPARE(box.Text(), QString("12345"));
    box.setLocked(true);
    // A locked box ignores typing.
    QTest::keyClicks(&box, "6");
    QCOMPARE(box.Text(), QString("12345"));
}

void TestControls::scrollBarRunsBackwardsWhenMinExceedsMax()
{
    ScrollBar bar;
    bar.setMin(100);
    bar.setMax(0);
    // With the minimum above the maximum the range runs backwards: 100 is the start and the bar is
    // drawn inverted.
    bar.setValue(100);
    QCOMPARE(bar.Min(), 100);
    QCOMPARE(bar.Max(), 0);
    QCOMPARE(bar.Value(), 100);
    QVERIFY(bar.invertedAppearance());
    // 150 lies outside the range 0 to 100 and reads back as 100.
    bar.setValue(150);
    QCOMPARE(bar.Value(), 100);
}

void TestControls::timerArming()
{
    Timer timer;
    // A new timer is enabled but, with Interval 0, not armed; only an interval above 0 together
    // with Enabled arms it.
    QVERIFY(timer.Enabled());
    QVERIFY(!timer.isArmed()); // Interval 0
    timer.setInterval(500);
    QVERIFY(timer.isArmed());
    timer.setEnabled(false);
    QVERIFY(!timer.isArmed());
    timer.setEnabled(true);
    QVERIFY(timer.isArmed());
    // Dropping the interval to 0 disarms the timer but keeps Enabled as it was.
    timer.setInterval(0);
    QVERIFY(!timer.isArmed());
    QVERIFY(timer.Enabled());
}

void TestControls::timerTicks()
{
    Timer timer;
    int ticks = 0;
    // The handler turns the timer off from inside its own tick, so only one tick may come.
    timer.OnTimer = [&] {
        ++ticks;
        timer.setEnabled(false); // the usual one-shot
    };
    timer.setInterval(1);
    // QTRY_COMPARE polls until the 1 ms timer has fired once.
    QTRY_COMPARE(ticks, 1);
    // Disabling from inside OnTimer must leave the timer disarmed.
    QVERIFY(!timer.isArmed());
}

// Creates the application the widget tests need and runs every private slot of TestControls.
QTEST_MAIN(TestControls)
#include "test_controls.moc"
