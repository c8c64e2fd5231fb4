// A drop-down list opened by its arrow: it lies below its box, the keys choose in it as they
// do with the list shut, and leaving it by Tab, Enter, Escape or a click elsewhere keeps what
// the keys chose (or typed, in a box with an edit field). It marks what the box shows, and
// Enter takes only what the keys or the pointer marked; an edit field completes what is typed.

#include "platform/combo_box.h"
#include "platform/form.h"
#include "platform/text_box.h"
#include "support/key_target.h"
#include "support/open_list_mark.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCursor>
#include <QTest>
#include <QWindow>

using namespace platform;

namespace {

const QStringList einträge{"Bank", "Bargeld", "Kasse", "Kleidung", "Lebensmittel", "Miete", "Sparen", "Urlaub"};
// Entries that begin one another, the longer one first, and a first entry behind a blank that sorts it first.
const QStringList namen{" Gesamt", "Anna", "Auto", "Autoversicherung", "Bar", "Bargeld", "Jana", "Jan", "Thomas"};
const QStringList monate{"Gesamtes Jahr", "Januar", "Februar", "März",      "April",   "Mai",     "Juni",
                         "Juli",          "August", "September", "Oktober", "November", "Dezember"};

// A box before the list, the list with an edit field or without, a box after it; over a list
// without edit field, a name field can show its value as on the entry tabs.
struct Window : Form {
    TextBox vorher{this};
    ComboBox liste;
    TextBox namensfeld{this};
    TextBox danach{this};
    QStringList klicks;

    explicit Window(int stil, const QStringList& inhalt = einträge, const QString& gewählt = "Lebensmittel")
        : liste(this, stil)
    {
        Move(0, 0, 7000, 4800);
        vorher.Move(120, 120, 2400, 300);
        liste.Move(120, 600, 2400, 315);
        namensfeld.Move(150, 630, 2040, 255);
        namensfeld.setFrame(false);
        namensfeld.setVisible(false);
        danach.Move(3000, 600, 2400, 300);
        liste.AddItems(inhalt);
        liste.setListIndex(int(inhalt.indexOf(gewählt)));
        liste.Click = [this] {
            klicks << liste.Text();
            namensfeld.setText(liste.Text());
        };
    }

    // The name field laid over the list shows `text`; the list keeps its own choice.
    void namensfeldZeigen(const QString& text)
    {
        namensfeld.setVisible(true);
        namensfeld.setText(text);
        liste.setNameField(&namensfeld);
    }
};

// The entry a text names: written so, letter case and blanks around either aside; or "".
QString genannt(const QStringList& inhalt, const QString& text)
{
    for (const QString& eintrag : inhalt)
        if (QStringView(eintrag).trimmed().compare(QStringView(text).trimmed(), Qt::CaseInsensitive) == 0)
            return eintrag;
    return QString();
}

bool aktivZeigen(QWidget& fenster)
{
    fenster.show();
    QApplication::setActiveWindow(&fenster);
    return QTest::qWaitForWindowActive(&fenster);
}

// A click as the window system delivers it: to the window under the pointer, through an open list.
void klicken(QWidget* ziel, QPoint stelle)
{
    QWidget* fenster = ziel->window();
    QCursor::setPos(ziel->mapToGlobal(stelle));
    QTest::mouseClick(fenster->windowHandle(), Qt::LeftButton, {}, ziel->mapTo(fenster, stelle));
    QApplication::processEvents();
}

// The list's arrow at the box's right end.
void pfeilKlicken(ComboBox& liste) { klicken(&liste, QPoint(liste.width() - 6, liste.height() / 2)); }

// Each key where the window system sends it: "Down", "Up", "PgDn", "PgUp", "Tab", "Shift+Tab",
// "Enter", "Escape", "F4", "Alt+Down", or text typed.
void drücken(const QString& taste)
{
    const QMap<QString, QPair<Qt::Key, Qt::KeyboardModifiers>> benannt{
        {"Down", {Qt::Key_Down, {}}},       {"Up", {Qt::Key_Up, {}}},
        {"PgDn", {Qt::Key_PageDown, {}}},   {"PgUp", {Qt::Key_PageUp, {}}},
        {"Tab", {Qt::Key_Tab, {}}},         {"Shift+Tab", {Qt::Key_Backtab, Qt::ShiftModifier}},
        {"Enter", {Qt::Key_Return, {}}},    {"Escape", {Qt::Key_Escape, {}}},
        {"F4", {Qt::Key_F4, {}}},           {"Alt+Down", {Qt::Key_Down, Qt::AltModifier}},
        {"Backspace", {Qt::Key_Backspace, {}}},
    };
    QWidget* ziel = tastaturziel();
    QVERIFY2(ziel, "no widget has the keyboard");
    if (benannt.contains(taste)) QTest::keyClick(ziel, benannt[taste].first, benannt[taste].second);
    else
        for (const QChar c : taste) {
            QTest::keyClick(tastaturziel(), c.toLatin1());
            QApplication::processEvents();
        }
    QApplication::processEvents();
}

// Opens the list by its arrow or by a key, from the box before it.
QWidget* öffnen(Window& w, const QString& wie)
{
    if (wie == "arrow") {
        pfeilKlicken(w.liste);
    } else {
        w.liste.setFocus(Qt::TabFocusReason);
        drücken(wie);
    }
    QWidget* offen = w.liste.view()->window();
    return offen->isVisible() ? offen : nullptr;
}

// The pointer on a row of the open list, moved there or clicked.
void zeileZeigen(ComboBox& liste, const QString& eintrag, bool klick)
{
    QAbstractItemView* ansicht = liste.view();
    const QRect zeile = ansicht->visualRect(liste.model()->index(liste.findText(eintrag), 0));
    QWidget* fläche = ansicht->viewport();
    QCursor::setPos(fläche->mapToGlobal(zeile.center()));
    QTest::mouseMove(fläche, zeile.center());
    if (klick) QTest::mouseClick(fläche, Qt::LeftButton, {}, zeile.center());
    QApplication::processEvents();
}

} // namespace

class TestOpenList : public QObject {
    Q_OBJECT

private slots:
    void listLiesBelowItsBox();
    void keysChooseInTheOpenList_data();
    void keysChooseInTheOpenList();
    void openListMarksWhatTheBoxShows_data();
    void openListMarksWhatTheBoxShows();
    void pageKeysMoveAPage_data();
    void pageKeysMoveAPage();
    void editFieldCompletesWhatIsTyped_data();
    void editFieldCompletesWhatIsTyped();
    void listClosesWhenTheKeyboardLeaves();
};

// The entry chosen lies in the middle of the list, where a list laid over its box would put it.
void TestOpenList::listLiesBelowItsBox()
{
    Window w(ComboBox::DropdownList);
    QVERIFY(aktivZeigen(w));
    pfeilKlicken(w.liste);
    QWidget* offen = w.liste.view()->window();
    QVERIFY(offen->isVisible());
    const QRect box(w.liste.mapToGlobal(QPoint(0, 0)), w.liste.size());
    QVERIFY2(offen->geometry().top() >= box.bottom(),
             qPrintable(QStringLiteral("list from %1, box %2 to %3")
                            .arg(offen->geometry().top())
                            .arg(box.top())
                            .arg(box.bottom())));
    QCOMPARE(offen->geometry().left(), box.left());
    drücken("Escape");
    QVERIFY(!offen->isVisible());
}

void TestOpenList::keysChooseInTheOpenList_data()
{
    QTest::addColumn<int>("stil");
    QTest::addColumn<QStringList>("tasten");
    QTest::addColumn<QString>("verlassen"); // a key, "click elsewhere" or "click on the box"
    QTest::addColumn<QString>("text");
    // Where the keyboard is then; after a click elsewhere it is where the window system replays the
    // press, which needs a pointer grab the headless platform lacks.
    QTest::addColumn<QString>("fokus");

    const int list = ComboBox::DropdownList;
    const int edit = ComboBox::DropdownCombo;
    QTest::newRow("typed, Tab") << list << QStringList{"Kleidung"} << "Tab"
                                << "Kleidung"
                                << "danach";
    QTest::newRow("typed, Shift+Tab") << list << QStringList{"Kleidung"} << "Shift+Tab"
                                      << "Kleidung"
                                      << "vorher";
    QTest::newRow("typed, Enter") << list << QStringList{"Kleidung"} << "Enter"
                                  << "Kleidung"
                                  << "liste";
    QTest::newRow("typed, Escape") << list << QStringList{"Kleidung"} << "Escape"
                                   << "Kleidung"
                                   << "liste";
    QTest::newRow("typed, click elsewhere") << list << QStringList{"Kleidung"} << "click elsewhere"
                                            << "Kleidung" << QString();
    QTest::newRow("typed, click on the box") << list << QStringList{"Kleidung"} << "click on the box"
                                             << "Kleidung"
                                             << "liste";
    QTest::newRow("arrow down, Tab") << list << QStringList{"Down"} << "Tab"
                                     << "Miete"
                                     << "danach";
    QTest::newRow("arrows up, click elsewhere") << list << QStringList{"Up", "Up"} << "click elsewhere"
                                                << "Kasse" << QString();
    QTest::newRow("arrow down, Escape") << list << QStringList{"Down"} << "Escape"
                                        << "Miete"
                                        << "liste";
    QTest::newRow("typed into the edit field, Tab") << edit << QStringList{"Anna M"} << "Tab"
                                                    << "Anna M"
                                                    << "danach";
    QTest::newRow("typed into the edit field, click elsewhere") << edit << QStringList{"Anna M"} << "click elsewhere"
                                                                << "Anna M" << QString();
    QTest::newRow("typed into the edit field, Enter") << edit << QStringList{"Anna M"} << "Enter"
                                                      << "Anna M"
                                                      << "liste";
    QTest::newRow("typed into the edit field, Escape") << edit << QStringList{"Anna M"} << "Escape"
                                                       << "Anna M"
                                                       << "liste";
    QTest::newRow("arrow down in the edit field, Tab") << edit << QStringList{"Down"} << "Tab"
                                                       << "Miete"
                                                       << "danach";
}

void TestOpenList::keysChooseInTheOpenList()
{
    QFETCH(int, stil);
    QFETCH(QStringList, tasten);
    QFETCH(QString, verlassen);
    QFETCH(QString, text);
    QFETCH(QString, fokus);
    Window w(stil);
    if (stil == ComboBox::DropdownCombo && tasten.first() != "Down") w.liste.setText(QString());
    QVERIFY(aktivZeigen(w));
    w.vorher.setFocus(Qt::TabFocusReason);
    pfeilKlicken(w.liste);
    QWidget* offen = w.liste.view()->window();
    QVERIFY(offen->isVisible());
    for (const QString& taste : tasten) drücken(taste);
    if (stil == ComboBox::DropdownList) {
        // Each key's choice is a choice, as with the list shut.
        QVERIFY(!w.klicks.isEmpty());
        QCOMPARE(w.klicks.last(), text);
    }
    if (verlassen == "click elsewhere") klicken(&w.danach, QPoint(w.danach.width() / 2, w.danach.height() / 2));
    else if (verlassen == "click on the box") klicken(&w.liste, QPoint(w.liste.width() / 3, w.liste.height() / 2));
    else drücken(verlassen);
    QVERIFY(!offen->isVisible());
    QCOMPARE(w.liste.Text(), text);
    QCOMPARE(w.liste.ListIndex(), int(einträge.indexOf(text)));
    if (stil == ComboBox::DropdownList) QCOMPARE(w.klicks.last(), text);
    if (fokus.isEmpty()) return;
    const QMap<QString, QWidget*> namen{{"vorher", &w.vorher}, {"liste", &w.liste}, {"danach", &w.danach}};
    QWidget* ist = QApplication::focusWidget();
    QVERIFY2(ist == namen[fokus] || namen[fokus]->isAncestorOf(ist),
             qPrintable(QStringLiteral("the keyboard is on %1").arg(ist ? ist->metaObject()->className() : "nothing")));
}

// What the open list marks, and what Enter, the keys or the pointer then choose: Enter takes
// only a marked entry, and one choice raises one Click.
void TestOpenList::openListMarksWhatTheBoxShows_data()
{
    QTest::addColumn<int>("stil");
    // "chosen" (Lebensmittel), "none", "name field <text>" (the name field over the list shows
    // <text> while the list keeps Lebensmittel), "text <text>" (set into the edit field by code)
    QTest::addColumn<QString>("anfang");
    QTest::addColumn<QString>("wie");       // "arrow", "F4", "Alt+Down"
    QTest::addColumn<QString>("markiert");  // right after opening
    QTest::addColumn<QString>("schritt");   // "", a key, "point at <entry>", "click on <entry>"
    QTest::addColumn<QString>("text");      // the box shows then (the name field, where there is one)
    QTest::addColumn<QStringList>("klicks");

    const int list = ComboBox::DropdownList;
    const int edit = ComboBox::DropdownCombo;
    const QStringList keine;
    QTest::newRow("list chosen, arrow, Enter") << list << "chosen" << "arrow" << "Lebensmittel" << ""
                                               << "Lebensmittel" << QStringList{"Lebensmittel"};
    QTest::newRow("list chosen, F4, Enter") << list << "chosen" << "F4" << "Lebensmittel" << ""
                                            << "Lebensmittel" << QStringList{"Lebensmittel"};
    QTest::newRow("list empty, arrow, Enter") << list << "none" << "arrow" << "" << "" << "" << keine;
    QTest::newRow("list empty, Alt+Down, Enter") << list << "none" << "Alt+Down" << "" << "" << "" << keine;
    QTest::newRow("list empty, arrow, Down, Enter") << list << "none" << "arrow" << "" << "Down" << "Bank"
                                                    << QStringList{"Bank"};
    QTest::newRow("list chosen, arrow, Down, Enter") << list << "chosen" << "arrow" << "Lebensmittel" << "Down"
                                                     << "Miete" << QStringList{"Miete"};
    QTest::newRow("list chosen, pointer at Kasse, Enter") << list << "chosen" << "arrow" << "Lebensmittel"
                                                          << "point at Kasse" << "Kasse" << QStringList{"Kasse"};
    QTest::newRow("list empty, pointer at Kasse, Enter") << list << "none" << "arrow" << "" << "point at Kasse"
                                                         << "Kasse" << QStringList{"Kasse"};
    QTest::newRow("list chosen, click on Kasse") << list << "chosen" << "arrow" << "Lebensmittel"
                                                 << "click on Kasse" << "Kasse" << QStringList{"Kasse"};
    QTest::newRow("list chosen, click on the entry chosen") << list << "chosen" << "arrow" << "Lebensmittel"
                                                            << "click on Lebensmittel" << "Lebensmittel"
                                                            << QStringList{"Lebensmittel"};
    QTest::newRow("name field shows another entry, arrow, Enter")
        << list << "name field Kleidung" << "arrow" << "Kleidung" << "" << "Kleidung" << QStringList{"Kleidung"};
    QTest::newRow("name field shows another entry, arrow, Down, Enter")
        << list << "name field Kleidung" << "arrow" << "Kleidung" << "Down" << "Lebensmittel"
        << QStringList{"Lebensmittel"};
    QTest::newRow("name field empty, arrow, Enter") << list << "name field " << "arrow" << "" << "" << "" << keine;
    QTest::newRow("name field empty, F4, Enter") << list << "name field " << "F4" << "" << "" << "" << keine;
    QTest::newRow("edit chosen, arrow, Enter") << edit << "chosen" << "arrow" << "Lebensmittel" << ""
                                               << "Lebensmittel" << QStringList{"Lebensmittel"};
    QTest::newRow("edit empty, arrow, Enter") << edit << "text " << "arrow" << "" << "" << "" << keine;
    QTest::newRow("edit empty, F4, Enter") << edit << "text " << "F4" << "" << "" << "" << keine;
    QTest::newRow("edit empty, arrow, Down, Enter") << edit << "text " << "arrow" << "" << "Down" << "Bank"
                                                    << QStringList{"Bank"};
    QTest::newRow("edit with a text of no entry, Alt+Down, Enter") << edit << "text Anna M" << "Alt+Down" << ""
                                                                   << "" << "Anna M" << keine;
    QTest::newRow("edit with an entry's text set by code, arrow, Enter")
        << edit << "text Miete" << "arrow" << "Miete" << "" << "Miete" << QStringList{"Miete"};
    QTest::newRow("edit empty, click on Kasse") << edit << "text " << "arrow" << "" << "click on Kasse" << "Kasse"
                                                << QStringList{"Kasse"};
}

void TestOpenList::openListMarksWhatTheBoxShows()
{
    QFETCH(int, stil);
    QFETCH(QString, anfang);
    QFETCH(QString, wie);
    QFETCH(QString, markiert);
    QFETCH(QString, schritt);
    QFETCH(QString, text);
    QFETCH(QStringList, klicks);
    Window w(stil);
    if (anfang == "none") w.liste.setListIndex(-1);
    if (anfang.startsWith("name field ")) w.namensfeldZeigen(anfang.mid(11));
    if (anfang.startsWith("text ")) w.liste.setText(anfang.mid(5));
    w.klicks.clear();
    QVERIFY(aktivZeigen(w));
    w.vorher.setFocus(Qt::TabFocusReason);
    QWidget* offen = öffnen(w, wie);
    QVERIFY(offen);
    QCOMPARE(::markiert(w.liste), markiert);
    if (schritt.startsWith("point at ")) zeileZeigen(w.liste, schritt.mid(9), false);
    else if (schritt.startsWith("click on ")) zeileZeigen(w.liste, schritt.mid(9), true);
    else if (!schritt.isEmpty()) drücken(schritt);
    if (offen->isVisible()) drücken("Enter");
    QVERIFY(!offen->isVisible());
    QCOMPARE(w.liste.hasFocus(), true);
    const QString gezeigt = w.namensfeld.isVisible() ? w.namensfeld.Text() : w.liste.Text();
    QCOMPARE(gezeigt, text);
    QCOMPARE(w.klicks, klicks);
}

// PgDn and PgUp move a page of the open list: the rows it shows at once, the last row of one
// page being the first of the next. Each move is a choice.
void TestOpenList::pageKeysMoveAPage_data()
{
    QTest::addColumn<int>("stil");
    QTest::addColumn<QString>("gewählt");
    QTest::addColumn<QStringList>("tasten");
    QTest::addColumn<QString>("text");
    const int list = ComboBox::DropdownList;
    const int edit = ComboBox::DropdownCombo;
    // Eight rows show at once: a page moves seven entries.
    QTest::newRow("PgDn from the first") << list << "Gesamtes Jahr" << QStringList{"PgDn"} << "Juli";
    QTest::newRow("PgDn twice") << list << "Gesamtes Jahr" << QStringList{"PgDn", "PgDn"} << "Dezember";
    QTest::newRow("PgDn at the end stays") << list << "November" << QStringList{"PgDn", "PgDn"} << "Dezember";
    QTest::newRow("PgUp from the last") << list << "Dezember" << QStringList{"PgUp"} << "Mai";
    QTest::newRow("PgUp near the top") << list << "Februar" << QStringList{"PgUp"} << "Gesamtes Jahr";
    QTest::newRow("PgDn from none") << list << "" << QStringList{"PgDn"} << "Juli";
    QTest::newRow("PgDn in an edit field") << edit << "Januar" << QStringList{"PgDn"} << "August";
}

void TestOpenList::pageKeysMoveAPage()
{
    QFETCH(int, stil);
    QFETCH(QString, gewählt);
    QFETCH(QStringList, tasten);
    QFETCH(QString, text);
    Window w(stil, monate, gewählt);
    w.klicks.clear();
    QVERIFY(aktivZeigen(w));
    QWidget* offen = öffnen(w, "arrow");
    QVERIFY(offen);
    for (const QString& taste : tasten) drücken(taste);
    QVERIFY(offen->isVisible());
    QCOMPARE(w.liste.Text(), text);
    QCOMPARE(::markiert(w.liste), text);
    QVERIFY(!w.klicks.isEmpty());
    QCOMPARE(w.klicks.last(), text);
    drücken("Enter");
    QCOMPARE(w.liste.Text(), text);
    QCOMPARE(w.klicks.count(text), 1);
}

// An edit field takes what is typed in place of its text as the list opens, or after Tab, and
// completes it to the first entry it begins, unless it names one whole. Leaving the box, or Enter,
// chooses the entry its text names, shown in the entry's own letters; a box of entries only takes
// no other text and goes back to its last choice.
void TestOpenList::editFieldCompletesWhatIsTyped_data()
{
    QTest::addColumn<QStringList>("inhalt");
    QTest::addColumn<QString>("gewählt");
    QTest::addColumn<bool>("nurEinträge");
    QTest::addColumn<QString>("wie");      // "arrow", "F4", "Alt+Down" or "Tab" (the list stays shut)
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("gezeigt");  // while typing, the completed part selected
    QTest::addColumn<QString>("verlassen"); // keys, "click elsewhere" closes an open list first
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("klicks"); // each choice, and each text kept as typed ("kept ...")

    const QStringList keine;
    QTest::newRow("month, arrow, Ok, click elsewhere, Tab") << monate << "Gesamtes Jahr" << true << "arrow" << "Ok" << "Ok[tober]"
                                                            << "click elsewhere, Tab" << "Oktober"
                                                            << QStringList{"Oktober"};
    QTest::newRow("month, arrow, Ok, Enter") << monate << "Gesamtes Jahr" << true << "arrow" << "Ok" << "Ok[tober]" << "Enter" << "Oktober"
                                             << QStringList{"Oktober"};
    QTest::newRow("month, F4, Ok, Tab") << monate << "Gesamtes Jahr" << true << "F4" << "Ok" << "Ok[tober]" << "Tab" << "Oktober"
                                        << QStringList{"Oktober"};
    QTest::newRow("month, Alt+Down, ok, Escape, Tab") << monate << "Gesamtes Jahr" << true << "Alt+Down" << "ok" << "ok[tober]" << "Escape, Tab"
                                                      << "Oktober" << QStringList{"Oktober"};
    QTest::newRow("month, Tab into it, Ju, Tab") << monate << "Gesamtes Jahr" << true << "Tab" << "Ju" << "Ju[ni]" << "Tab" << "Juni"
                                                 << QStringList{"Juni"};
    QTest::newRow("month, Tab into it, Juli, Tab") << monate << "Gesamtes Jahr" << true << "Tab" << "Juli" << "Juli" << "Tab" << "Juli"
                                                   << QStringList{"Juli"};
    QTest::newRow("month, a text of no month goes back") << monate << "Gesamtes Jahr" << true << "arrow" << "Okx" << "Okx"
                                                         << "click elsewhere, Tab" << "Gesamtes Jahr" << keine;
    QTest::newRow("month, the month chosen typed again") << monate << "Gesamtes Jahr" << true << "Tab" << "Ges" << "Ges[amtes Jahr]" << "Tab"
                                                         << "Gesamtes Jahr" << keine;
    QTest::newRow("month, completion deleted, Tab goes back") << monate << "Gesamtes Jahr" << true << "arrow" << "Ok, Backspace" << "Ok"
                                                              << "Tab" << "Gesamtes Jahr" << keine;
    // Leaving an edit field whose text names an entry chooses it, in any box.
    QTest::newRow("free text, arrow, Ok, Tab") << monate << "Gesamtes Jahr" << false << "arrow" << "Ok" << "Ok[tober]" << "Tab" << "Oktober"
                                               << QStringList{"Oktober"};
    QTest::newRow("free text keeps a text of no entry") << monate << "Gesamtes Jahr" << false << "arrow" << "Jahresabo" << "Jahresabo"
                                                        << "click elsewhere, Tab" << "Jahresabo"
                                                        << QStringList{"kept Jahresabo"};
    QTest::newRow("free text, Tab into it, Jahresabo") << monate << "Gesamtes Jahr" << false << "Tab" << "Jahresabo" << "Jahresabo" << "Tab"
                                                       << "Jahresabo" << QStringList{"kept Jahresabo"};
    QTest::newRow("free text, Jahresabo, Enter, Tab keeps it once") << monate << "Gesamtes Jahr" << false << "Tab" << "Jahresabo"
                                                                    << "Jahresabo" << "Enter, Tab" << "Jahresabo"
                                                                    << QStringList{"kept Jahresabo"};
    // A text that names an entry whole chooses it before a longer entry it begins; entries are
    // matched without their leading blanks. Enter in the box takes the entry as leaving does.
    const auto name = [&](const char* zeile, const QString& wie, const QString& getippt, const QString& gezeigt,
                          const QString& verlassen, const QString& text) {
        QTest::newRow(zeile) << namen << "Thomas" << true << wie << getippt << gezeigt << verlassen << text
                             << (text == "Thomas" ? keine : QStringList{text});
    };
    name("entry beside a longer one, Tab, Jan, Tab", "Tab", "Jan", "Jan", "Tab", "Jan");
    name("entry beside a longer one, arrow, jan, Enter", "arrow", "jan", "jan", "Enter", "Jan");
    name("entry beside a longer one, arrow, Auto, click elsewhere, Tab", "arrow", "Auto", "Auto",
         "click elsewhere, Tab", "Auto");
    name("entry beside a longer one, Tab, Bar, click elsewhere", "Tab", "Bar", "Bar", "click elsewhere", "Bar");
    name("entry beside a longer one, Tab, Auto, Enter", "Tab", "Auto", "Auto", "Enter", "Auto");
    name("the longer entry, Tab, Barg, Tab", "Tab", "Barg", "Barg[eld]", "Tab", "Bargeld");
    name("the shorter entry completes, Tab, Ba, Tab", "Tab", "Ba", "Ba[r]", "Tab", "Bar");
    name("leading blank, Tab, Ges, Tab", "Tab", "Ges", "Ges[amt]", "Tab", " Gesamt");
    name("leading blank, arrow, Gesamt, Enter", "arrow", "Gesamt", "Gesamt", "Enter", " Gesamt");
    name("leading blank, F4, ges, Tab", "F4", "ges", "ges[amt]", "Tab", " Gesamt");
    name("leading blank, Tab, gesamt, click elsewhere", "Tab", "gesamt", "gesamt", "click elsewhere", " Gesamt");
    name("leading blank, Tab, Gesamt, Enter", "Tab", "Gesamt", "Gesamt", "Enter", " Gesamt");
    name("completed entry, Tab, an, Enter, Tab", "Tab", "an", "an[na]", "Enter, Tab", "Anna");
    name("no entry, Tab, Jx, Enter goes back", "Tab", "Jx", "Jx", "Enter", "Thomas");
    // Blanks typed around a text are unseen, as its letter case is.
    name("blank before, Tab, barg, Tab", "Tab", " barg", " barg[eld]", "Tab", "Bargeld");
    name("blanks around, arrow, jan, Enter", "arrow", " jan ", " jan ", "Enter", "Jan");
    name("blank after, Tab, Bar, click elsewhere", "Tab", "Bar ", "Bar ", "click elsewhere", "Bar");
    name("blank after, Tab, Jana, Enter", "Tab", "Jana ", "Jana ", "Enter", "Jana");
    QTest::newRow("free text, Tab into it, Bar, Tab") << namen << "Thomas" << false << "Tab" << "Bar" << "Bar" << "Tab"
                                                      << "Bar" << QStringList{"Bar"};
    QTest::newRow("free text, Tab into it, bargeld, Tab") << namen << "Thomas" << false << "Tab" << "bargeld"
                                                          << "bargeld" << "Tab" << "Bargeld" << QStringList{"Bargeld"};
    QTest::newRow("free text, Tab into it, barg, Enter") << namen << "Thomas" << false << "Tab" << "barg"
                                                         << "barg[eld]" << "Enter" << "Bargeld"
                                                         << QStringList{"Bargeld"};
    QTest::newRow("free text, Tab into it, ges, click elsewhere") << namen << "Thomas" << false << "Tab" << "ges"
                                                                  << "ges[amt]" << "click elsewhere" << " Gesamt"
                                                                  << QStringList{" Gesamt"};
}

void TestOpenList::editFieldCompletesWhatIsTyped()
{
    QFETCH(QStringList, inhalt);
    QFETCH(QString, gewählt);
    QFETCH(bool, nurEinträge);
    QFETCH(QString, wie);
    QFETCH(QString, getippt);
    QFETCH(QString, gezeigt);
    QFETCH(QString, verlassen);
    QFETCH(QString, text);
    QFETCH(QStringList, klicks);
    Window w(ComboBox::DropdownCombo, inhalt, gewählt);
    w.liste.setOnlyEntries(nurEinträge);
    w.liste.TextKept = [&w] { w.klicks << "kept " + w.liste.Text(); };
    w.klicks.clear();
    QVERIFY(aktivZeigen(w));
    w.vorher.setFocus(Qt::TabFocusReason);
    if (wie == "Tab") drücken("Tab");
    else QVERIFY(öffnen(w, wie));
    QWidget* offen = w.liste.view()->window();
    for (const QString& taste : getippt.split(", ")) drücken(taste);
    QLineEdit* feld = w.liste.lineEdit();
    const QString erwartet = QString(gezeigt).remove('[').remove(']');
    QCOMPARE(feld->text(), erwartet);
    QCOMPARE(feld->selectedText(), gezeigt.contains('[') ? gezeigt.section('[', 1).chopped(1) : QString());
    QCOMPARE(offen->isVisible(), wie != "Tab");
    if (offen->isVisible()) QCOMPARE(::markiert(w.liste), genannt(inhalt, erwartet));
    QVERIFY(w.klicks.isEmpty()); // typing chooses nothing
    for (const QString& schritt : verlassen.split(", ")) {
        if (schritt == "click elsewhere") klicken(&w.danach, w.danach.rect().center());
        else drücken(schritt);
        if (schritt != "Enter") continue;
        // Enter chooses at once, not the Tab after it.
        QCOMPARE(w.liste.Text(), text);
        QCOMPARE(w.klicks, klicks);
    }
    QVERIFY(!offen->isVisible());
    QCOMPARE(w.liste.Text(), text);
    QCOMPARE(w.liste.ListIndex(), int(inhalt.indexOf(text)));
    QCOMPARE(w.klicks, klicks);
    if (verlassen.endsWith("Enter")) QVERIFY(w.liste.hasFocus());
}

// A choice whose handler puts the keyboard elsewhere closes the list: what is typed next goes there.
void TestOpenList::listClosesWhenTheKeyboardLeaves()
{
    Window w(ComboBox::DropdownList);
    w.liste.Click = [&w] {
        if (w.liste.Text() == "Miete") w.danach.setFocus();
    };
    QVERIFY(aktivZeigen(w));
    QWidget* offen = öffnen(w, "arrow");
    QVERIFY(offen);
    drücken("Down");
    QCOMPARE(w.liste.Text(), QString("Miete"));
    QVERIFY(!offen->isVisible());
    QCOMPARE(QApplication::focusWidget(), &w.danach);
    drücken("12");
    QCOMPARE(w.danach.Text(), QString("12"));
    QCOMPARE(w.liste.Text(), QString("Miete"));
}

QTEST_MAIN(TestOpenList)
#include "test_open_list.moc"
