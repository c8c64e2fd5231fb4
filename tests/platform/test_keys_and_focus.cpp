// Keyboard and focus as the user meets them in every window: Tab and Shift+Tab
// walk the window's controls in reading order and never arrive as a character,
// a box's focus rule holds however the focus came, a list raises Click for
// every choice, and every letter reaches the key handlers with its key code.

#include "platform/calendar.h"
#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/command_button.h"
#include "platform/flex_grid.h"
#include "platform/form.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/menu_item.h"
#include "platform/option_button.h"
#include "platform/picture_box.h"
#include "platform/qt_dialogs.h"
#include "platform/soft_button.h"
#include "platform/tab_strip.h"
#include "platform/tab_order.h"
#include "platform/text_box.h"
#include "platform/vb_keys.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMap>
#include <QMenuBar>
#include <QTest>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QWheelEvent>

using namespace platform;

namespace {

// A small window: a name box and a date box side by side, below them an amount box
// left of a list with a display box laid over its text, and a button row in a panel.
// The controls are made in an order that differs from the reading order on purpose.
struct Window : Form {
    PictureBox knöpfe{this};
    SoftButton speichern{&knöpfe};
    SoftButton abbrechen{&knöpfe};
    ComboBox liste{this, ComboBox::DropdownList};
    TextBox anzeige{this};
    TextBox betrag{this};
    TextBox datum{this};
    TextBox name{this};

    Window()
    {
        Move(0, 0, 6000, 3600);
        name.Move(120, 120, 2000, 300);
        datum.Move(2400, 120, 1500, 300);
        betrag.Move(120, 720, 2000, 300);
        liste.Move(2400, 705, 2000, 315);
        anzeige.Move(2415, 720, 1700, 285); // over the list's text, as the entry tabs lay it
        knöpfe.Move(120, 1500, 4000, 600);
        abbrechen.Move(1500, 100, 1200, 375);
        speichern.Move(100, 100, 1200, 375);
        liste.AddItem(QStringLiteral("Bank"));
        liste.AddItem(QStringLiteral("Bargeld"));
        anzeige.GotFocus = [this] { liste.SetFocus(); }; // a display box hands the focus to its list
    }

    QList<int> vorschau; // what the window's key preview saw, Shift aside
    void Form_KeyDown(int& taste, int) override
    {
        if (taste != vbKeyShift) vorschau << taste;
    }
    void Form_KeyPress(int& zeichen) override { vorschau << zeichen; }

    bool zeigen();
};

// Shows the window and makes it the active one, as a click on it would; false when it never gets active.
bool aktivZeigen(QWidget& fenster)
{
    fenster.show();
    QApplication::setActiveWindow(&fenster);
    return QTest::qWaitForWindowActive(&fenster);
}

bool Window::zeigen() { return aktivZeigen(*this); }

QWidget* fokus() { return QApplication::focusWidget(); }

void tab(bool rückwärts = false)
{
    QWidget* ziel = fokus();
    QVERIFY2(ziel, "no widget has the keyboard");
    QTest::keyClick(ziel, rückwärts ? Qt::Key_Backtab : Qt::Key_Tab, rückwärts ? Qt::ShiftModifier : Qt::NoModifier);
}

// One Tab (Shift+Tab) for every control of `weg`, each where the focus should go next.
void tabWeg(const QList<QWidget*>& weg, bool rückwärts = false)
{
    for (QWidget* erwartet : weg) {
        tab(rückwärts);
        QCOMPARE(fokus(), erwartet);
    }
}

} // namespace

class TestKeysAndFocus : public QObject {
    Q_OBJECT

private slots:
    void tabWalksTheReadingOrderBothWays();
    void tabPassesOverABoxThatHandsTheFocusAway();
    void tabReachesNoKeyHandler();
    void tabSkipsWhatCannotTakeTheFocus();
    void tabReachesListsLaidOverAGrid();
    void tabTakesTheTabsBeforeTheirPage();
    void focusRuleHoldsHoweverTheFocusCame_data();
    void focusRuleHoldsHoweverTheFocusCame();
    void listRaisesClickForEveryChoice();
    void everyLetterHasItsKeyCode_data();
    void everyLetterHasItsKeyCode();
    void composedLetterPassesTheKeyHandlers();
    void keyPreviewSeesAKeyOnceWhateverItsHandlerOpens();
    void enterAndEscapePressTheirButtons_data();
    void enterAndEscapePressTheirButtons();
    void f10MarksTheMenuBar_data();
    void f10MarksTheMenuBar();
    void tabChosenByItsKeyTakesTheFocus();
    void tabPassesOverWhatCannotBeSeen();
    void tabStripGivesTheFocusBack_data();
    void tabStripGivesTheFocusBack();
    void tabsChangeByKeysAndTheWheel_data();
    void tabsChangeByKeysAndTheWheel();
    void keyPressesAButtonAsTheLeftMouseButton_data();
    void keyPressesAButtonAsTheLeftMouseButton();
    void menuKeyPressesTheRightButtonOnTheCurrentRow_data();
    void menuKeyPressesTheRightButtonOnTheCurrentRow();
    void focusByCodeGoesOnlyWhereItCanBeSeen_data();
    void focusByCodeGoesOnlyWhereItCanBeSeen();
    void focusByCodeBeforeTheWindowShows();
    void focusByCodeWhileABoxIsOpenRunsGotFocusOnReturn();
    void windowGivesTheKeyboardBackOnlyToWhatCanBeSeen_data();
    void windowGivesTheKeyboardBackOnlyToWhatCanBeSeen();
    void controlHiddenWithTheKeyboardGetsItBack_data();
    void controlHiddenWithTheKeyboardGetsItBack();
    void everyKeyThatMovesTheFocusGoesOnlyWhereItCanBeSeen_data();
    void everyKeyThatMovesTheFocusGoesOnlyWhereItCanBeSeen();
    void calendarShowsTheKeyboardAndTakesItsKeys_data();
    void calendarShowsTheKeyboardAndTakesItsKeys();
};

void TestKeysAndFocus::tabWalksTheReadingOrderBothWays()
{
    Window w;
    QVERIFY(w.zeigen());
    w.name.SetFocus();
    // The display box is passed over both ways: forward it hands the focus back to the list
    // Tab came from, backward it hands it on to its list.
    tabWeg({&w.datum, &w.betrag, &w.liste, &w.speichern, &w.abbrechen, &w.name});
    tabWeg({&w.abbrechen, &w.speichern, &w.liste, &w.betrag, &w.datum, &w.name}, true);
}

// A locked box that hands the focus to a control before it (the options window's backup path
// hands it to its check box) is passed over both ways: Tab neither sticks nor jumps back.
void TestKeysAndFocus::tabPassesOverABoxThatHandsTheFocusAway()
{
    Window w;
    w.betrag.GotFocus = [&w] { w.name.SetFocus(); };
    QVERIFY(w.zeigen());
    w.name.SetFocus();
    tabWeg({&w.datum, &w.liste, &w.speichern, &w.abbrechen, &w.name, &w.datum});
    tabWeg({&w.name, &w.abbrechen, &w.speichern, &w.liste, &w.datum, &w.name}, true);
}

void TestKeysAndFocus::tabReachesNoKeyHandler()
{
    Window w;
    w.setKeyPreview(true);
    QList<int> gesehen;
    // A digit filter as the date and amount boxes have: everything else is swallowed.
    w.datum.KeyPress = [&](int& zeichen) {
        gesehen << zeichen;
        if (zeichen < '0' || zeichen > '9') zeichen = 0;
    };
    // The Shift key itself is a key like any other.
    w.datum.KeyDown = [&](int& taste, int) {
        if (taste != vbKeyShift) gesehen << -taste;
    };
    w.datum.KeyUp = [&](int& taste, int) {
        if (taste != vbKeyShift) gesehen << -1000 - taste;
    };
    QVERIFY(w.zeigen());
    w.datum.SetFocus();
    tab();
    QCOMPARE(fokus(), &w.betrag);
    tab(true);
    QCOMPARE(fokus(), &w.datum);
    QTest::keyClick(fokus(), Qt::Key_Tab, Qt::ShiftModifier); // Shift+Tab as some keyboards send it
    QCOMPARE(fokus(), &w.name);
    QCOMPARE(gesehen, QList<int>{});
    QCOMPARE(w.vorschau, QList<int>{});
    QCOMPARE(w.datum.Text(), QString());
}

void TestKeysAndFocus::tabSkipsWhatCannotTakeTheFocus()
{
    Window w;
    QVERIFY(w.zeigen());
    w.betrag.setEnabled(false);
    w.knöpfe.setVisible(false);
    w.datum.SetFocus();
    tab();
    QCOMPARE(fokus(), &w.liste);
    tab();
    QCOMPARE(fokus(), &w.name);
    QCOMPARE(tabStops(&w), (QList<QWidget*>{&w.name, &w.datum, &w.liste, &w.anzeige}));
}

// Lists laid over a grid's cells, as the import assistant lays one over each row: the grid
// holds them, yet each is a stop of its own after the grid; the part of a list that takes the
// typing is no stop of its own, and a hidden list none at all.
void TestKeysAndFocus::tabReachesListsLaidOverAGrid()
{
    Form w;
    w.Move(0, 0, 6000, 3600);
    FlexGrid raster(&w);
    raster.Move(120, 120, 4000, 1500);
    raster.setCols(2);
    raster.setRows(4);
    ComboBox erste(&raster, ComboBox::DropdownList);
    ComboBox zweite(&raster, ComboBox::DropdownCombo);
    ComboBox versteckt(&raster, ComboBox::DropdownList);
    erste.Move(1500, 300, 2000, 300);
    zweite.Move(1500, 600, 2000, 300);
    versteckt.Move(1500, 900, 2000, 300);
    versteckt.setVisible(false);
    CommandButton weiter(&w);
    weiter.Move(120, 1800, 1200, 375);
    QVERIFY(aktivZeigen(w));
    raster.setFocus();
    for (QWidget* erwartet : QList<QWidget*>{&erste, &zweite, &weiter, &raster}) {
        tab();
        QVERIFY2(fokus() == erwartet || erwartet->isAncestorOf(fokus()),
                 qPrintable(fokus()->metaObject()->className()));
    }
    for (QWidget* erwartet : QList<QWidget*>{&weiter, &zweite, &erste, &raster}) {
        tab(true);
        QVERIFY2(fokus() == erwartet || erwartet->isAncestorOf(fokus()),
                 qPrintable(fokus()->metaObject()->className()));
    }
}

// A tab strip with a list on its page, a button below: the tabs, the list, the button.
void TestKeysAndFocus::tabTakesTheTabsBeforeTheirPage()
{
    Form w;
    w.Move(0, 0, 6000, 4000);
    TabStrip kartei(&w, 2);
    kartei.Move(120, 120, 4000, 2500);
    FlexGrid liste(kartei.page(0));
    liste.Move(240, 480, 3000, 1500);
    CommandButton hinzufügen(&w);
    hinzufügen.Move(120, 2800, 1200, 375);
    QVERIFY(aktivZeigen(w));
    hinzufügen.SetFocus();
    tab(true);
    QCOMPARE(fokus(), &liste);
    tab(true);
    QVERIFY(fokus() != &hinzufügen && kartei.isAncestorOf(fokus()) && !kartei.page(0)->isAncestorOf(fokus()));
    tab();
    QCOMPARE(fokus(), &liste);
    tab();
    QCOMPARE(fokus(), &hinzufügen);
}

void TestKeysAndFocus::focusRuleHoldsHoweverTheFocusCame_data()
{
    QTest::addColumn<QString>("weg");
    QTest::newRow("Tab") << "Tab";
    QTest::newRow("Shift+Tab") << "Shift+Tab";
    QTest::newRow("code") << "code";
}

void TestKeysAndFocus::focusRuleHoldsHoweverTheFocusCame()
{
    QFETCH(QString, weg);
    Window w;
    // The overwrite rule of the date boxes: the first character selected.
    w.datum.GotFocus = [&] {
        w.datum.setSelStart(0);
        w.datum.setSelLength(1);
    };
    // The rule of the account set-up's amount box: the caret at the start, nothing selected.
    w.betrag.GotFocus = [&] { w.betrag.setSelStart(0); };
    w.datum.setText(QStringLiteral("01.12.26"));
    w.betrag.setText(QStringLiteral("0,00"));
    w.name.setText(QStringLiteral("Girokonto"));
    // A text set by code leaves the caret at its start.
    QCOMPARE(w.name.cursorPosition(), 0);
    QVERIFY(w.zeigen());
    const auto ankommen = [&](TextBox& box) {
        if (weg == "code") box.SetFocus();
        else if (weg == "Tab") {
            (&box == &w.datum ? w.name : w.datum).SetFocus();
            tab();
        } else {
            if (&box == &w.datum) w.betrag.SetFocus();
            else w.liste.SetFocus();
            tab(true);
        }
        QCOMPARE(fokus(), &box);
    };
    ankommen(w.datum);
    QCOMPARE(w.datum.SelStart(), 0);
    QCOMPARE(w.datum.SelText(), QStringLiteral("0"));
    QTest::keyClick(fokus(), Qt::Key_3);
    QCOMPARE(w.datum.Text(), QStringLiteral("31.12.26"));
    ankommen(w.betrag);
    QCOMPARE(w.betrag.SelText(), QString());
    QCOMPARE(w.betrag.SelStart(), 0);
    // The box that passed the focus on keeps neither a highlight nor a caret.
    w.anzeige.setText(QStringLiteral("Girokonto"));
    w.anzeige.SetFocus();
    QCOMPARE(fokus(), &w.liste);
    QCOMPARE(w.anzeige.SelText(), QString());
    QVERIFY(!w.anzeige.hasFocus());
}

void TestKeysAndFocus::listRaisesClickForEveryChoice()
{
    Window w;
    QStringList klicks;
    w.liste.Click = [&] { klicks << w.liste.Text(); };
    QVERIFY(w.zeigen());
    w.liste.SetFocus();
    const auto ausDerListeWählen = [&](int zeile) {
        w.liste.showPopup();
        QAbstractItemView* ansicht = w.liste.view();
        QVERIFY(QTest::qWaitForWindowExposed(ansicht->window()));
        ansicht->setCurrentIndex(ansicht->model()->index(zeile, 0));
        QTest::keyClick(ansicht, Qt::Key_Return);
    };
    ausDerListeWählen(1);
    ausDerListeWählen(1); // the entry chosen already
    ausDerListeWählen(0);
    QTest::keyClick(&w.liste, Qt::Key_Down); // the arrow keys choose too
    w.liste.setListIndex(0);                 // code chooses as the hand does: the entry it holds again too
    w.liste.setListIndex(0);
    w.liste.setListIndex(-1); // clearing the choice is a change
    w.liste.setListIndex(-1);
    QCOMPARE(klicks, (QStringList{"Bargeld", "Bargeld", "Bank", "Bargeld", "Bank", "Bank", ""}));
}

void TestKeysAndFocus::everyLetterHasItsKeyCode_data()
{
    QTest::addColumn<int>("taste");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<int>("keyAscii");
    QTest::newRow("ä") << int(Qt::Key_Adiaeresis) << "ä" << 222 << 228;
    QTest::newRow("Ä") << int(Qt::Key_Adiaeresis) << "Ä" << 222 << 196;
    QTest::newRow("ö") << int(Qt::Key_Odiaeresis) << "ö" << 192 << 246;
    QTest::newRow("ü") << int(Qt::Key_Udiaeresis) << "ü" << 186 << 252;
    QTest::newRow("ß") << int(Qt::Key_ssharp) << "ß" << 219 << 223;
    QTest::newRow("é on its own key") << int(Qt::Key_Eacute) << "é" << 69 << 233;
    QTest::newRow("ñ as text only") << int(Qt::Key_unknown) << "ñ" << 78 << 241;
    QTest::newRow("b") << int(Qt::Key_B) << "b" << 66 << 98;
}

void TestKeysAndFocus::everyLetterHasItsKeyCode()
{
    QFETCH(int, taste);
    QFETCH(QString, text);
    QFETCH(int, keyCode);
    QFETCH(int, keyAscii);
    TextBox box;
    QList<int> unten, getippt, oben;
    box.KeyDown = [&](int& code, int) { unten << code; };
    box.KeyPress = [&](int& zeichen) { getippt << zeichen; };
    box.KeyUp = [&](int& code, int) { oben << code; };
    QTest::sendKeyEvent(QTest::Press, &box, Qt::Key(taste), text, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, &box, Qt::Key(taste), text, Qt::NoModifier);
    QCOMPARE(unten, QList<int>{keyCode});
    QCOMPARE(getippt, QList<int>{keyAscii});
    QCOMPARE(oben, QList<int>{keyCode});
    QCOMPARE(box.Text(), text);
}

void TestKeysAndFocus::composedLetterPassesTheKeyHandlers()
{
    // A dead key and a letter: the system hands over the finished letter.
    TextBox box;
    QList<int> unten, getippt;
    box.KeyDown = [&](int& code, int) { unten << code; };
    box.KeyPress = [&](int& zeichen) {
        getippt << zeichen;
        if (zeichen == 0xE8) zeichen = 0; // the handler may still swallow it
    };
    for (const QString& buchstabe : {QStringLiteral("é"), QStringLiteral("è")}) {
        QInputMethodEvent fertig;
        fertig.setCommitString(buchstabe);
        QApplication::sendEvent(&box, &fertig);
    }
    QCOMPARE(unten, (QList<int>{69, 69}));
    QCOMPARE(getippt, (QList<int>{0xE9, 0xE8}));
    QCOMPARE(box.Text(), QStringLiteral("é"));
}

// The window previews F12 and answers it with a box, as a save that finds a field
// missing does; the user closes the box by keyboard. The key the box took is no
// reason to show the window the F12 again on its way up from a deeply nested box.
void TestKeysAndFocus::keyPreviewSeesAKeyOnceWhateverItsHandlerOpens()
{
    struct Fenster : Form {
        Frame rahmen{this};
        PictureBox tafel{&rahmen};
        PictureBox zeile{&tafel};
        TextBox kategorie{&zeile};
        int vorschau = 0;
        int kästen = 0;
        void Form_KeyDown(int& taste, int) override
        {
            if (taste != vbKeyF12) return;
            ++vorschau;
            // The user reads the box and closes it with Enter.
            QTimer::singleShot(0, [this] {
                QWidget* kasten = QApplication::activeModalWidget();
                if (!kasten) return;
                ++kästen;
                QTest::keyClick(kasten, Qt::Key_Return);
            });
            QtMessageBox().msgBox(QStringLiteral("Kategorie fehlt"), vbOKOnly | vbExclamation,
                                  QStringLiteral("Kategorie"));
        }
    } w;
    w.Move(0, 0, 6000, 3600);
    w.rahmen.Move(120, 120, 5000, 2000);
    w.tafel.Move(120, 240, 4000, 1200);
    w.zeile.Move(0, 0, 4000, 600);
    w.kategorie.Move(120, 120, 2000, 300);
    w.setKeyPreview(true);
    QVERIFY(aktivZeigen(w));
    w.kategorie.SetFocus();
    QTest::keyClick(fokus(), Qt::Key_F12);
    QCOMPARE(w.vorschau, 1);
    QCOMPARE(w.kästen, 1);
}

void TestKeysAndFocus::enterAndEscapePressTheirButtons_data()
{
    QTest::addColumn<QString>("woFokus"); // "laden", "weiter" (a soft button) or "name" (a text box)
    QTest::addColumn<int>("taste");
    QTest::addColumn<QString>("beschriftung"); // of the third button
    QTest::addColumn<bool>("dritterSichtbar");
    QTest::addColumn<QString>("gedrückt");
    QTest::addColumn<bool>("nurZiffern"); // the text box swallows every key but digits, as amount boxes do
    QTest::newRow("Enter on a focused button") << "laden" << int(Qt::Key_Return) << "Hilfe" << true << "Laden" << false;
    QTest::newRow("keypad Enter") << "laden" << int(Qt::Key_Enter) << "Hilfe" << true << "Laden" << false;
    QTest::newRow("Enter on a soft button") << "weiter" << int(Qt::Key_Return) << "Hilfe" << true << "Weiter" << false;
    QTest::newRow("Escape in a box: Abbrechen")
        << "name" << int(Qt::Key_Escape) << "Abbrechen" << true << "Abbrechen" << false;
    QTest::newRow("Escape on a button: Schließen")
        << "laden" << int(Qt::Key_Escape) << "Schließen" << true << "Schließen" << false;
    QTest::newRow("Escape: Zurück with its access key")
        << "name" << int(Qt::Key_Escape) << "&Zurück" << true << "&Zurück" << false;
    QTest::newRow("Escape without such a button") << "name" << int(Qt::Key_Escape) << "Hilfe" << true << "" << false;
    QTest::newRow("Escape with it hidden") << "weiter" << int(Qt::Key_Escape) << "Abbrechen" << false << "" << false;
    QTest::newRow("Escape in a box that swallows it: Abbrechen")
        << "name" << int(Qt::Key_Escape) << "Abbrechen" << true << "Abbrechen" << true;
    QTest::newRow("Escape in such a box, no Abbrechen")
        << "name" << int(Qt::Key_Escape) << "Hilfe" << true << "" << true;
    QTest::newRow("Enter in a box presses nothing")
        << "name" << int(Qt::Key_Return) << "Abbrechen" << true << "" << false;
}

// Enter presses the focused button, Escape the window's button that cancels or closes it.
void TestKeysAndFocus::enterAndEscapePressTheirButtons()
{
    QFETCH(QString, woFokus);
    QFETCH(int, taste);
    QFETCH(QString, beschriftung);
    QFETCH(bool, dritterSichtbar);
    QFETCH(QString, gedrückt);
    QFETCH(bool, nurZiffern);
    Form w;
    TextBox name{&w};
    QList<int> gefiltert;
    if (nurZiffern)
        name.KeyPress = [&](int& zeichen) {
            gefiltert << zeichen;
            if (zeichen < '0' || zeichen > '9') zeichen = 0;
        };
    PictureBox leiste{&w};
    CommandButton laden{&leiste};
    SoftButton weiter{&leiste};
    CommandButton dritter{&leiste};
    w.Move(0, 0, 6000, 3000);
    name.Move(120, 120, 2000, 300);
    leiste.Move(120, 600, 5000, 600);
    laden.Move(0, 0, 1200, 375);
    weiter.Move(1300, 0, 1200, 375);
    dritter.Move(2600, 0, 1200, 375);
    laden.setCaption(QStringLiteral("Laden"));
    weiter.setCaption(QStringLiteral("Weiter"));
    dritter.setCaption(beschriftung);
    dritter.setVisible(dritterSichtbar);
    QStringList klicks;
    laden.Click = [&] { klicks << laden.Caption(); };
    weiter.Click = [&] { klicks << weiter.Caption(); };
    dritter.Click = [&] { klicks << dritter.Caption(); };
    QVERIFY(aktivZeigen(w));
    if (woFokus == "laden") laden.SetFocus();
    else if (woFokus == "weiter") weiter.SetFocus();
    else name.SetFocus();
    QTest::keyClick(fokus(), Qt::Key(taste), taste == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(klicks, gedrückt.isEmpty() ? QStringList{} : QStringList{gedrückt});
    // A button that cancels takes Escape before the box's own key handler sees it.
    if (nurZiffern) QCOMPARE(gefiltert, gedrückt.isEmpty() ? QList<int>{27} : QList<int>{});
}

// F10 (like Alt alone) marks the menu bar's first menu without opening it, wherever the
// focus is: a letter then opens the menu it names, Down the marked one, and Escape leaves
// the bar with the focus back where it was, pressing nothing.
void TestKeysAndFocus::f10MarksTheMenuBar_data()
{
    QTest::addColumn<int>("taste");
    QTest::addColumn<QString>("offen");
    QTest::newRow("letter of the second menu") << int(Qt::Key_A) << "Ansicht";
    QTest::newRow("letter of the first menu") << int(Qt::Key_D) << "Datei";
    QTest::newRow("down opens the marked menu") << int(Qt::Key_Down) << "Datei";
    QTest::newRow("escape leaves the bar") << int(Qt::Key_Escape) << "";
}

void TestKeysAndFocus::f10MarksTheMenuBar()
{
    QFETCH(int, taste);
    QFETCH(QString, offen);
    Form w;
    QMenuBar leiste(&w);
    MenuItem datei, neu, ansicht, liste;
    datei.attach(&leiste, QStringLiteral("&Datei"));
    neu.attach(datei, QStringLiteral("&Neu"));
    ansicht.attach(&leiste, QStringLiteral("&Ansicht"));
    liste.attach(ansicht, QStringLiteral("&Liste"));
    TextBox name{&w};
    CommandButton abbrechen{&w};
    abbrechen.setCaption(QStringLiteral("Abbrechen"));
    int abgebrochen = 0;
    abbrechen.Click = [&] { ++abgebrochen; };
    w.Move(0, 0, 6000, 3000);
    name.Move(120, 600, 2000, 300);
    abbrechen.Move(120, 1200, 1200, 375);
    leiste.resize(leiste.sizeHint());
    QVERIFY(aktivZeigen(w));
    name.SetFocus();
    QTest::keyClick(fokus(), Qt::Key_F10);
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(leiste.activeAction(), datei.submenu()->menuAction());
    QTest::keyClick(fokus(), Qt::Key(taste));
    if (offen.isEmpty()) {
        QTRY_COMPARE(fokus(), &name);
        QVERIFY(!QApplication::activePopupWidget());
    } else {
        QTRY_VERIFY(QApplication::activePopupWidget());
        QCOMPARE(qobject_cast<QMenu*>(QApplication::activePopupWidget())->title(), QLatin1Char('&') + offen);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    }
    QCOMPARE(abgebrochen, 0);
}

// A tab chosen by its access key puts the focus on its first field, also when it is the
// tab on display already, so that typing goes on there.
void TestKeysAndFocus::tabChosenByItsKeyTakesTheFocus()
{
    Form w;
    SoftButton knopf{&w};
    TabStrip kartei{&w, 2};
    kartei.setTabCaption(0, QStringLiteral("&Eins"));
    kartei.setTabCaption(1, QStringLiteral("&Zwei"));
    TextBox erstes{kartei.page(0)};
    TextBox betrag{kartei.page(1)};
    TextBox name{kartei.page(1)};
    w.Move(0, 0, 6000, 4000);
    knopf.Move(120, 60, 1200, 375);
    kartei.Move(0, 600, 6000, 3000);
    erstes.Move(120, 600, 2000, 300);
    name.Move(120, 600, 2000, 300);
    betrag.Move(120, 1200, 2000, 300);
    QVERIFY(aktivZeigen(w));
    for (int mal = 0; mal < 2; ++mal) {
        knopf.SetFocus();
        QTest::keyClick(fokus(), Qt::Key_Z, Qt::AltModifier);
        QCOMPARE(kartei.Tab(), 1);
        QTRY_COMPARE(fokus(), &name);
    }
    QTest::keyClicks(fokus(), QStringLiteral("Bank"));
    QCOMPARE(name.Text(), QStringLiteral("Bank"));
}

// A panel that slides out from behind its button: closed, only a pixel's edge of it shows
// around the button, and Tab passes it over both ways; so does a control moved out of what
// its container shows. A list half under a display box stays a stop.
void TestKeysAndFocus::tabPassesOverWhatCannotBeSeen()
{
    Form w;
    w.Move(0, 0, 7000, 4000);
    TextBox oben{&w};
    FlexGrid tafel{&w};
    SoftButton knopf{&w};
    PictureBox streifen{&w};
    TextBox draußen{&streifen};
    TextBox unten{&w};
    oben.Move(120, 120, 2000, 300);
    tafel.Move(105, 1005, 4390, 240); // 15 twips above and left of the button, 30 beyond it
    knopf.Move(120, 1020, 4345, 195);
    streifen.Move(120, 1500, 3000, 400);
    draußen.Move(3200, 0, 1000, 300);
    unten.Move(120, 2100, 2000, 300);
    knopf.raise();
    QVERIFY(aktivZeigen(w));
    oben.SetFocus();
    for (QWidget* erwartet : QList<QWidget*>{&knopf, &unten, &oben}) {
        tab();
        QCOMPARE(fokus(), erwartet);
    }
    for (QWidget* erwartet : QList<QWidget*>{&unten, &knopf, &oben}) {
        tab(true);
        QCOMPARE(fokus(), erwartet);
    }
    // Slid open above its button, the panel is a stop again.
    tafel.Move(105, 405, 4390, 840);
    QCOMPARE(tabStops(&w), (QList<QWidget*>{&oben, &tafel, &knopf, &unten}));
}

// A command that passes through another tab and comes back (delete a row of a list, say)
// leaves the focus where it was, also when a field of the other tab took it meanwhile; a
// focus the user has moved since stays where the user put it.
void TestKeysAndFocus::tabStripGivesTheFocusBack_data()
{
    QTest::addColumn<bool>("feldNimmt");
    QTest::addColumn<bool>("nutzerGehtWeiter");
    QTest::newRow("straight back") << false << false;
    QTest::newRow("a field of the other tab took it") << true << false;
    QTest::newRow("the user moved it since") << false << true;
}

void TestKeysAndFocus::tabStripGivesTheFocusBack()
{
    QFETCH(bool, feldNimmt);
    QFETCH(bool, nutzerGehtWeiter);
    Form w;
    w.Move(0, 0, 6000, 4500);
    TextBox suche(&w); // before the tabs: no control the switch itself gives the focus to
    suche.Move(3000, 3300, 1500, 300);
    TabStrip kartei(&w, 2);
    kartei.Move(120, 120, 5000, 3000);
    FlexGrid liste(kartei.page(0));
    liste.Move(240, 600, 3000, 1500);
    TextBox betrag(kartei.page(1));
    betrag.Move(240, 600, 2000, 300);
    CommandButton schließen(&w);
    schließen.Move(120, 3300, 1200, 375);
    QVERIFY(aktivZeigen(w));
    liste.setFocus();
    kartei.setTab(1);
    if (feldNimmt) betrag.SetFocus();
    if (nutzerGehtWeiter) suche.SetFocus();
    kartei.setTab(0);
    QCOMPARE(fokus(), nutzerGehtWeiter ? static_cast<QWidget*>(&suche) : &liste);
}

// Ctrl+Tab and Ctrl+PgDn go to the next tab, Ctrl+Shift+Tab and Ctrl+PgUp to the one before, past
// the last to the first and back, passing over a tab that cannot be chosen, wherever the keyboard
// is on the strip; the wheel over the tabs moves along them. Each is told as the user's choice.
void TestKeysAndFocus::tabsChangeByKeysAndTheWheel_data()
{
    QTest::addColumn<QString>("wo"); // "Textfeld", "Liste", "Tabelle", "Reiter"
    QTest::addColumn<QString>("taste");
    QTest::addColumn<int>("von");
    QTest::addColumn<bool>("mitteGesperrt");
    QTest::addColumn<int>("nach");
    QTest::newRow("Ctrl+Tab in a text box") << "Textfeld" << "Strg+Tab" << 0 << false << 1;
    QTest::newRow("Ctrl+Tab in a list") << "Liste" << "Strg+Tab" << 1 << false << 2;
    QTest::newRow("Ctrl+Tab in a grid") << "Tabelle" << "Strg+Tab" << 0 << false << 1;
    QTest::newRow("Ctrl+Tab on the tabs") << "Reiter" << "Strg+Tab" << 0 << false << 1;
    QTest::newRow("Ctrl+Tab on the last tab goes round") << "Textfeld" << "Strg+Tab" << 2 << false << 0;
    QTest::newRow("Ctrl+Tab passes over a disabled tab") << "Textfeld" << "Strg+Tab" << 0 << true << 2;
    QTest::newRow("Ctrl+Shift+Tab in a text box") << "Textfeld" << "Strg+Umschalt+Tab" << 1 << false << 0;
    QTest::newRow("Ctrl+Shift+Tab as X names it") << "Textfeld" << "Strg+Umschalt+Tab (X)" << 2 << false << 1;
    QTest::newRow("Ctrl+Shift+Tab on the first tab goes round")
        << "Liste" << "Strg+Umschalt+Tab" << 0 << false << 2;
    QTest::newRow("Ctrl+PgDn in a list") << "Liste" << "Strg+Bild ab" << 0 << false << 1;
    QTest::newRow("Ctrl+PgUp in a grid") << "Tabelle" << "Strg+Bild auf" << 2 << false << 1;
    QTest::newRow("Ctrl+PgUp passes over a disabled tab") << "Textfeld" << "Strg+Bild auf" << 2 << true << 0;
    QTest::newRow("wheel down over the tabs") << "Textfeld" << "Rad ab" << 0 << false << 1;
    QTest::newRow("wheel up over the tabs") << "Textfeld" << "Rad auf" << 2 << false << 1;
}

void TestKeysAndFocus::tabsChangeByKeysAndTheWheel()
{
    QFETCH(QString, wo);
    QFETCH(QString, taste);
    QFETCH(int, von);
    QFETCH(bool, mitteGesperrt);
    QFETCH(int, nach);
    Form w;
    w.Move(0, 0, 7000, 5000);
    TabStrip kartei(&w, 3);
    kartei.Move(120, 120, 6500, 4000);
    struct Seite {
        TextBox feld;
        ComboBox liste;
        FlexGrid tabelle;
        explicit Seite(QWidget* seite) : feld(seite), liste(seite, ComboBox::DropdownList), tabelle(seite)
        {
            feld.Move(240, 600, 2000, 300);
            liste.Move(240, 1200, 2000, 315);
            liste.AddItem(QStringLiteral("Bank"));
            liste.AddItem(QStringLiteral("Bargeld"));
            liste.setListIndex(0);
            tabelle.Move(240, 1800, 3000, 1500);
        }
    };
    std::vector<std::unique_ptr<Seite>> seiten;
    for (int i = 0; i < 3; ++i) {
        kartei.setTabCaption(i, QStringLiteral("Seite %1").arg(i));
        seiten.push_back(std::make_unique<Seite>(kartei.page(i)));
    }
    kartei.setTabEnabled(1, !mitteGesperrt);
    kartei.setTab(von);
    QVERIFY(aktivZeigen(w));
    auto* reiter = kartei.findChild<QTabBar*>();
    QVERIFY(reiter);
    Seite& seite = *seiten[std::size_t(von)];
    const QMap<QString, QWidget*> orte{
        {"Textfeld", &seite.feld}, {"Liste", &seite.liste}, {"Tabelle", &seite.tabelle}, {"Reiter", reiter}};
    orte[wo]->setFocus(Qt::OtherFocusReason);
    QCOMPARE(fokus(), orte[wo]);
    QList<int> klicks;
    int gewählt = 0;
    kartei.Click = [&](int vorher) { klicks << vorher; };
    kartei.ChosenByUser = [&] {
        QCOMPARE(klicks.size(), 1); // after Click
        ++gewählt;
    };
    if (taste.startsWith(QLatin1String("Rad"))) {
        const QPointF punkt = reiter->tabRect(von).center();
        QWheelEvent rad(punkt, reiter->mapToGlobal(punkt), QPoint(), QPoint(0, taste == "Rad ab" ? -120 : 120),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(reiter, &rad);
    } else {
        const QMap<QString, std::pair<Qt::Key, Qt::KeyboardModifiers>> tasten{
            {"Strg+Tab", {Qt::Key_Tab, Qt::ControlModifier}},
            {"Strg+Umschalt+Tab", {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier}},
            {"Strg+Umschalt+Tab (X)", {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier}},
            {"Strg+Bild ab", {Qt::Key_PageDown, Qt::ControlModifier}},
            {"Strg+Bild auf", {Qt::Key_PageUp, Qt::ControlModifier}}};
        QTest::keyClick(fokus(), tasten[taste].first, tasten[taste].second);
    }
    QCOMPARE(kartei.Tab(), nach);
    QCOMPARE(klicks, QList<int>{von});
    QCOMPARE(gewählt, 1);
    QCOMPARE(seite.liste.ListIndex(), 0); // the list kept its entry
    QVERIFY(fokus() == reiter || kartei.page(nach)->isAncestorOf(fokus()));
}

// Enter or Space on a button presses it as the left mouse button does, so a button that
// steps on the mouse going down steps by key too; holding the key presses it once.
void TestKeysAndFocus::keyPressesAButtonAsTheLeftMouseButton_data()
{
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("gehalten");
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << false;
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << false;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false;
    QTest::newRow("Space held") << int(Qt::Key_Space) << int(Qt::NoModifier) << true;
    QTest::newRow("Enter held") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
}

void TestKeysAndFocus::keyPressesAButtonAsTheLeftMouseButton()
{
    QFETCH(int, taste);
    QFETCH(int, modifiers);
    QFETCH(bool, gehalten);
    Form w;
    w.Move(0, 0, 4000, 2000);
    SoftButton zurück{&w};
    zurück.setCaption(QStringLiteral("<<"));
    zurück.Move(120, 120, 495, 360);
    QStringList gesehen;
    zurück.MouseDown = [&](int knopf, int, float x, float y) {
        gesehen << QStringLiteral("down %1").arg(knopf);
        QVERIFY(x > 0 && x < 495 && y > 0 && y < 360);
    };
    zurück.MouseUp = [&](int knopf, int, float, float) { gesehen << QStringLiteral("up %1").arg(knopf); };
    zurück.Click = [&] { gesehen << QStringLiteral("click"); };
    QVERIFY(aktivZeigen(w));
    zurück.SetFocus();
    const auto mods = Qt::KeyboardModifiers(modifiers);
    const QString text = taste == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
    const auto senden = [&](QEvent::Type art, bool wiederholt) {
        QKeyEvent ereignis(art, taste, mods, text, wiederholt);
        QApplication::sendEvent(&zurück, &ereignis);
    };
    senden(QEvent::KeyPress, false);
    if (gehalten)
        for (int i = 0; i < 3; ++i) {
            senden(QEvent::KeyRelease, true);
            senden(QEvent::KeyPress, true);
        }
    senden(QEvent::KeyRelease, false);
    QCOMPARE(gesehen, (QStringList{"down 1", "up 1", "click"}));
    QCOMPARE(fokus(), &zurück);
}

// The context-menu key and Shift+F10 press the right button on the grid's current cell,
// scrolled into view, so a menu that a right click opens opens there; F10 alone does not.
void TestKeysAndFocus::menuKeyPressesTheRightButtonOnTheCurrentRow_data()
{
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("zeile");
    QTest::addColumn<bool>("drückt");
    QTest::newRow("menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier) << 25 << true;
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier) << 3 << true;
    QTest::newRow("F10 alone") << int(Qt::Key_F10) << int(Qt::NoModifier) << 3 << false;
    QTest::newRow("on the header row") << int(Qt::Key_Menu) << int(Qt::NoModifier) << 0 << false;
}

void TestKeysAndFocus::menuKeyPressesTheRightButtonOnTheCurrentRow()
{
    QFETCH(int, taste);
    QFETCH(int, modifiers);
    QFETCH(int, zeile);
    QFETCH(bool, drückt);
    Form w;
    w.Move(0, 0, 6000, 4000);
    FlexGrid raster(&w);
    raster.Move(120, 120, 5000, 2400);
    raster.setCols(3);
    raster.setRows(40);
    raster.setFixedRows(1);
    QVERIFY(aktivZeigen(w));
    raster.setFocus();
    raster.setRow(zeile);
    raster.setCol(1);
    QStringList gesehen;
    int zeileUnterDerMaus = -1;
    raster.MouseDown = [&](int knopf, int, float x, float y) {
        gesehen << QStringLiteral("down %1").arg(knopf);
        const QPoint punkt(int(x / 15), int(y / 15));
        zeileUnterDerMaus = raster.rowAt(raster.viewport()->mapFrom(&raster, punkt).y());
        QCOMPARE(raster.columnAt(raster.viewport()->mapFrom(&raster, punkt).x()), 1);
    };
    raster.MouseUp = [&](int knopf, int, float, float) { gesehen << QStringLiteral("up %1").arg(knopf); };
    raster.Click = [&] { gesehen << QStringLiteral("click"); };
    QTest::keyClick(&raster, Qt::Key(taste), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(gesehen, drückt ? (QStringList{"down 2", "up 2"}) : QStringList());
    if (drückt) QCOMPARE(zeileUnterDerMaus, zeile);
    QCOMPARE(raster.Row(), zeile);
}

// A focus set by code goes only to a control the user can see. One hidden, in a hidden panel,
// behind a shown control or outside what its panel shows leaves the keyboard where the user
// works; one behind a hidden control or a label, or half under a display box, takes it.
void TestKeysAndFocus::focusByCodeGoesOnlyWhereItCanBeSeen_data()
{
    QTest::addColumn<QString>("lage");
    QTest::addColumn<bool>("nimmt");
    QTest::newRow("free") << "free" << true;
    QTest::newRow("hidden") << "hidden" << false;
    QTest::newRow("in a hidden panel") << "in a hidden panel" << false;
    QTest::newRow("behind a shown button") << "behind a shown button" << false;
    QTest::newRow("behind a hidden button") << "behind a hidden button" << true;
    QTest::newRow("behind a label") << "behind a label" << true;
    QTest::newRow("half under a display box") << "half under a display box" << true;
    QTest::newRow("outside its panel") << "outside its panel" << false;
}

void TestKeysAndFocus::focusByCodeGoesOnlyWhereItCanBeSeen()
{
    QFETCH(QString, lage);
    QFETCH(bool, nimmt);
    Form w;
    w.Move(0, 0, 8000, 3000);
    TextBox arbeit{&w};
    PictureBox rahmen{&w};
    ComboBox ziel{&rahmen, ComboBox::DropdownList};
    TextBox anzeige{&rahmen};
    Label beschriftung{&rahmen};
    SoftButton leiste{&w};
    arbeit.Move(120, 120, 2000, 300);
    rahmen.Move(120, 600, 7000, 1200);
    ziel.Move(3000, 120, 2000, 315);
    anzeige.Move(3015, 135, 1700, 285);
    beschriftung.Move(2900, 100, 2400, 400);
    leiste.Move(120, 700, 7000, 315); // the whole row of the list
    leiste.setCaption(QStringLiteral("Suchergebnisse ausblenden"));
    ziel.AddItem(QStringLiteral("Alle Konten"));
    ziel.setListIndex(0);
    anzeige.setVisible(lage == "half under a display box");
    beschriftung.setVisible(lage == "behind a label");
    leiste.setVisible(lage == "behind a shown button");
    if (lage == "behind a hidden button") leiste.setVisible(false);
    if (lage == "hidden") ziel.setVisible(false);
    if (lage == "in a hidden panel") rahmen.setVisible(false);
    if (lage == "outside its panel") ziel.Move(7200, 120, 2000, 315);
    int bekommen = 0;
    ziel.GotFocus = [&] { ++bekommen; };
    QVERIFY(aktivZeigen(w));
    arbeit.SetFocus();
    QCOMPARE(fokus(), &arbeit);
    ziel.SetFocus();
    QCOMPARE(fokus(), nimmt ? static_cast<QWidget*>(&ziel) : &arbeit);
    QCOMPARE(bekommen, nimmt ? 1 : 0);
}

// A dialog that gives its first box the focus while it loads, before it shows, has it there
// once shown; a box it hid gets nothing.
void TestKeysAndFocus::focusByCodeBeforeTheWindowShows()
{
    Form w;
    w.Move(0, 0, 6000, 3000);
    TextBox erstes{&w};
    TextBox zweites{&w};
    TextBox verborgen{&w};
    erstes.Move(120, 120, 2000, 300);
    zweites.Move(120, 600, 2000, 300);
    verborgen.Move(120, 1100, 2000, 300);
    verborgen.setVisible(false);
    zweites.SetFocus();
    verborgen.SetFocus();
    QVERIFY(aktivZeigen(w));
    QCOMPARE(fokus(), &zweites);
}

// A handler that goes on after its box was closed gives a control the keyboard before the window
// system hands its window the keyboard back, and may give a hint window's button the keyboard as
// well. The control still gets GotFocus (a display box passes the keyboard on to its list there)
// once its window is active again.
void TestKeysAndFocus::focusByCodeWhileABoxIsOpenRunsGotFocusOnReturn()
{
    Form w;
    w.Move(0, 0, 6000, 3000);
    TextBox anzeige{&w};
    anzeige.Move(120, 120, 2000, 300);
    int angekommen = 0;
    anzeige.GotFocus = [&] { ++angekommen; };
    Form hinweis;
    hinweis.Move(7000, 0, 3000, 1500);
    SoftButton ok{&hinweis};
    ok.Move(120, 120, 1200, 375);
    QVERIFY(aktivZeigen(hinweis));
    QVERIFY(aktivZeigen(w));
    QWidget kasten;
    QVERIFY(aktivZeigen(kasten));

    anzeige.SetFocus();
    ok.SetFocus();
    QCOMPARE(angekommen, 0);
    kasten.hide();
    QVERIFY(aktivZeigen(w));
    QCOMPARE(fokus(), &anzeige);
    QCOMPARE(angekommen, 1);
}

// A window that gets the keyboard back (its dialog was closed) gives it to the control that
// had it. When a bar was shown over that control meanwhile, the next control the user sees in
// tab order takes it, so the next key reaches nothing that cannot be seen.
void TestKeysAndFocus::windowGivesTheKeyboardBackOnlyToWhatCanBeSeen_data()
{
    QTest::addColumn<bool>("bedeckt");
    QTest::newRow("still free") << false;
    QTest::newRow("covered meanwhile") << true;
}

void TestKeysAndFocus::windowGivesTheKeyboardBackOnlyToWhatCanBeSeen()
{
    QFETCH(bool, bedeckt);
    Form w;
    w.Move(0, 0, 8000, 4000);
    SoftButton zurück{&w};
    ComboBox filter{&w, ComboBox::DropdownList};
    FlexGrid tafel{&w};
    SoftButton leiste{&w};
    zurück.Move(120, 120, 375, 315);
    filter.Move(4000, 120, 2000, 315);
    tafel.Move(120, 600, 7000, 2400);
    tafel.setCols(2);
    tafel.setRows(5);
    tafel.setFixedRows(1);
    leiste.Move(120, 120, 7000, 315);
    leiste.setVisible(false);
    filter.AddItem(QStringLiteral("Alle Konten"));
    filter.AddItem(QStringLiteral("Bargeld"));
    filter.setListIndex(0);
    QVERIFY(aktivZeigen(w));
    filter.SetFocus();

    Form dialog;
    dialog.Move(1000, 1000, 4000, 2000);
    TextBox suchtext{&dialog};
    suchtext.Move(120, 120, 2000, 300);
    QVERIFY(aktivZeigen(dialog));
    suchtext.SetFocus();
    if (bedeckt) leiste.setVisible(true);
    dialog.hide();
    QVERIFY(aktivZeigen(w));

    QWidget* erwartet = bedeckt ? static_cast<QWidget*>(&tafel) : &filter;
    QVERIFY2(fokus() == erwartet || erwartet->isAncestorOf(fokus()),
             qPrintable(fokus() ? fokus()->metaObject()->className() : QStringLiteral("nothing")));
    QTest::keyClick(fokus(), Qt::Key_Down);
    QCOMPARE(filter.ListIndex(), bedeckt ? 0 : 1);
}

// A grid hidden while it has the keyboard (so that filling it draws nothing) has it back once
// shown again; meanwhile the keyboard waits on a control the user sees, never on the closed
// panel behind its button. A focus the user or the program put elsewhere meanwhile stays.
void TestKeysAndFocus::controlHiddenWithTheKeyboardGetsItBack_data()
{
    QTest::addColumn<bool>("umgesetzt");
    QTest::newRow("shown again") << false;
    QTest::newRow("put elsewhere meanwhile") << true;
}

void TestKeysAndFocus::controlHiddenWithTheKeyboardGetsItBack()
{
    QFETCH(bool, umgesetzt);
    Form w;
    w.Move(0, 0, 7000, 4000);
    FlexGrid tafel{&w};
    FlexGrid bericht{&w};
    SoftButton knopf{&w};
    TextBox suche{&w};
    tafel.Move(120, 120, 6000, 2000);
    tafel.setRows(5);
    bericht.Move(105, 2505, 4390, 240); // closed behind its button
    knopf.Move(120, 2520, 4345, 195);
    knopf.raise();
    suche.Move(120, 3000, 2000, 300);
    QVERIFY(aktivZeigen(w));
    tafel.setFocus();
    tafel.setVisible(false);
    QVERIFY(fokus() != &bericht && !bericht.isAncestorOf(fokus()));
    if (umgesetzt) suche.SetFocus();
    tafel.setVisible(true);
    QWidget* erwartet = umgesetzt ? static_cast<QWidget*>(&suche) : &tafel;
    QCOMPARE(fokus(), erwartet);
}

// A row of the overview's kind: the period arrows and list lie under a bar shown over them,
// "?" beside it; below, a grid, a check box, a button and two options, the second of them
// covered by a label box. Made in an order that puts what lies hidden next to the buttons.
struct HiddenRow : Form {
    FlexGrid tafel{this};
    SoftButton hilfe{this};
    ComboBox zeitraum{this, ComboBox::DropdownList};
    SoftButton bericht{this};
    SoftButton weiter{this};
    PictureBox gruppe{this};
    OptionButton monat{&gruppe}, verdeckt{&gruppe}, jahr{&gruppe};
    TextBox deckel{&gruppe};
    CheckBox haken{this};
    SoftButton leiste{this};
    QStringList geklickt;

    HiddenRow()
    {
        Move(0, 0, 9000, 4200);
        zeitraum.Move(600, 120, 3000, 315);
        weiter.Move(3700, 120, 375, 315);
        leiste.Move(120, 120, 6000, 315);
        leiste.setCaption(QStringLiteral("Suchergebnisse ausblenden"));
        hilfe.Move(6300, 120, 375, 375);
        tafel.Move(120, 600, 8000, 1500);
        tafel.setCols(2);
        tafel.setRows(6);
        tafel.setFixedRows(1);
        haken.Move(120, 2400, 2000, 300);
        bericht.Move(2400, 2400, 2000, 300);
        gruppe.Move(120, 3000, 6000, 600);
        monat.Move(60, 60, 1500, 300);
        verdeckt.Move(1700, 60, 1500, 300);
        jahr.Move(3400, 60, 1500, 300);
        deckel.Move(1650, 30, 1600, 360);
        deckel.setFocusPolicy(Qt::NoFocus);
        deckel.setBackColor(0xFFFFFF);
        monat.setValue(true);
        zeitraum.AddItem(QStringLiteral("Zeitraum: Quartal 3/2026"));
        zeitraum.setListIndex(0);
        const QList<std::pair<QWidget*, QString>> namen{
            {&tafel, "grid"},      {&hilfe, "?"},     {&zeitraum, "period list"}, {&bericht, "Mini-Report"},
            {&weiter, ">>"},       {&monat, "month"}, {&verdeckt, "covered"},     {&jahr, "year"},
            {&haken, "check box"}, {&leiste, "bar"}};
        for (const auto& [w, n] : namen) w->setAccessibleName(n);
        for (SoftButton* k : {&hilfe, &bericht, &weiter, &leiste})
            k->Click = [this, k] { geklickt << k->accessibleName(); };
    }
    QWidget* named(const QString& name)
    {
        for (QWidget* w : findChildren<QWidget*>())
            if (w->accessibleName() == name) return w;
        return nullptr;
    }
};

// Every key that moves the focus from a control to another (Tab, Shift+Tab, the arrow keys on a
// button or a check box, the arrow keys within an option group) goes only to a control the user
// can see, as a focus set by code does; a grid keeps its arrows for its rows.
void TestKeysAndFocus::everyKeyThatMovesTheFocusGoesOnlyWhereItCanBeSeen_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("ziel");
    const int ohne = int(Qt::NoModifier);
    QTest::newRow("Tab from ?") << "?" << int(Qt::Key_Tab) << ohne << "grid";
    QTest::newRow("Shift+Tab from ?") << "?" << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << "bar";
    QTest::newRow("Down from ?") << "?" << int(Qt::Key_Down) << ohne << "grid";
    QTest::newRow("Right from ?") << "?" << int(Qt::Key_Right) << ohne << "grid";
    QTest::newRow("Up from ?") << "?" << int(Qt::Key_Up) << ohne << "bar";
    QTest::newRow("Left from ?") << "?" << int(Qt::Key_Left) << ohne << "bar";
    QTest::newRow("Shift+Down from ?") << "?" << int(Qt::Key_Down) << int(Qt::ShiftModifier) << "grid";
    QTest::newRow("Down from the bar") << "bar" << int(Qt::Key_Down) << ohne << "?";
    QTest::newRow("Up from the bar, round") << "bar" << int(Qt::Key_Up) << ohne << "month";
    QTest::newRow("Down from Mini-Report") << "Mini-Report" << int(Qt::Key_Down) << ohne << "month";
    QTest::newRow("Up from Mini-Report") << "Mini-Report" << int(Qt::Key_Up) << ohne << "check box";
    QTest::newRow("Down from the check box") << "check box" << int(Qt::Key_Down) << ohne << "Mini-Report";
    QTest::newRow("Up from the check box") << "check box" << int(Qt::Key_Up) << ohne << "grid";
    QTest::newRow("Right in the options") << "month" << int(Qt::Key_Right) << ohne << "year";
    QTest::newRow("Left in the options, round") << "month" << int(Qt::Key_Left) << ohne << "year";
    QTest::newRow("Down in the grid") << "grid" << int(Qt::Key_Down) << ohne << "grid";
    QTest::newRow("Home in the grid") << "grid" << int(Qt::Key_Home) << ohne << "grid";
    QTest::newRow("End on a button") << "?" << int(Qt::Key_End) << ohne << "?";
}

void TestKeysAndFocus::everyKeyThatMovesTheFocusGoesOnlyWhereItCanBeSeen()
{
    QFETCH(QString, start);
    QFETCH(int, taste);
    QFETCH(int, modifiers);
    QFETCH(QString, ziel);
    HiddenRow w;
    QVERIFY(aktivZeigen(w));
    w.named(start)->setFocus(Qt::TabFocusReason);
    QVERIFY(fokus() == w.named(start) || w.named(start)->isAncestorOf(fokus()));
    QTest::keyClick(fokus(), Qt::Key(taste), Qt::KeyboardModifiers(modifiers));
    QWidget* erwartet = w.named(ziel);
    QVERIFY2(fokus() == erwartet || erwartet->isAncestorOf(fokus()),
             qPrintable(fokus() ? fokus()->accessibleName() : QStringLiteral("nothing")));
    QVERIFY(inSight(erwartet));
    // Space then acts on what the user sees has the keyboard, never on what lies hidden.
    QTest::keyClick(fokus(), Qt::Key_Space);
    QCOMPARE(w.geklickt, dynamic_cast<SoftButton*>(erwartet) ? QStringList{ziel} : QStringList());
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(!w.verdeckt.Value());
}

// The month calendar by keyboard: Tab reaches it, a frame marks its day while it has the
// keyboard however it came, and the arrow and page keys move the day, each move raising DateChange once.
namespace {

// Whether a frame in the highlighted text's colour runs along the inside of the chosen day's cell.
bool tagGerahmt(Calendar& kalender)
{
    auto* ansicht = kalender.findChild<QTableView*>();
    if (!ansicht) return false;
    const QRect zelle = ansicht->visualRect(ansicht->currentIndex()).adjusted(1, 1, -2, -2);
    const QImage bild = ansicht->viewport()->grab().toImage();
    const QColor rahmen = kalender.palette().color(QPalette::HighlightedText);
    int punkte = 0;
    for (int x = zelle.left(); x <= zelle.right(); ++x) punkte += bild.pixelColor(x, zelle.top()) == rahmen;
    return punkte > zelle.width() / 4;
}

} // namespace

void TestKeysAndFocus::calendarShowsTheKeyboardAndTakesItsKeys_data()
{
    QTest::addColumn<int>("taste");
    QTest::addColumn<QDate>("tag");
    QTest::newRow("Right: the next day") << int(Qt::Key_Right) << QDate(2026, 3, 19);
    QTest::newRow("Left: the day before") << int(Qt::Key_Left) << QDate(2026, 3, 17);
    QTest::newRow("Down: a week on") << int(Qt::Key_Down) << QDate(2026, 3, 25);
    QTest::newRow("Up: a week back") << int(Qt::Key_Up) << QDate(2026, 3, 11);
    QTest::newRow("Page Down: a month on") << int(Qt::Key_PageDown) << QDate(2026, 4, 18);
    QTest::newRow("Page Up: a month back") << int(Qt::Key_PageUp) << QDate(2026, 2, 18);
}

void TestKeysAndFocus::calendarShowsTheKeyboardAndTakesItsKeys()
{
    QFETCH(int, taste);
    QFETCH(QDate, tag);
    Form w;
    w.Move(0, 0, 6000, 4200);
    TextBox name{&w};
    Calendar kalender{&w};
    name.Move(120, 120, 2000, 300);
    kalender.Move(120, 600, 4200, 2900);
    kalender.setValue(QDate(2026, 3, 18));
    int änderungen = 0;
    kalender.DateChange = [&] { ++änderungen; };
    QVERIFY(aktivZeigen(w));
    name.SetFocus();
    QVERIFY(!tagGerahmt(kalender));
    // Given the keyboard by code (as a window that opens gives it) and by Tab.
    kalender.SetFocus();
    QVERIFY(fokus() == &kalender || kalender.isAncestorOf(fokus()));
    QVERIFY2(tagGerahmt(kalender), "the calendar does not show that it has the keyboard");
    name.SetFocus();
    QVERIFY(!tagGerahmt(kalender));
    tab();
    QVERIFY(fokus() == &kalender || kalender.isAncestorOf(fokus()));
    QVERIFY2(tagGerahmt(kalender), "the calendar does not show that it has the keyboard");
    QTest::keyClick(fokus(), Qt::Key(taste));
    QCOMPARE(kalender.Value(), tag);
    QCOMPARE(änderungen, 1);
}

QTEST_MAIN(TestKeysAndFocus)
#include "test_keys_and_focus.moc"
