// A drop-down list opened by its arrow: it lies below its box, the keys choose in it as they
// do with the list shut, and leaving it by Tab, Enter, Escape or a click elsewhere keeps what
// the keys chose (or typed, in a box with an edit field).

#include "platform/combo_box.h"
#include "platform/form.h"
#include "platform/text_box.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCursor>
#include <QTest>
#include <QWindow>

using namespace platform;

namespace {

const QStringList einträge{"Bank", "Bargeld", "Kasse", "Kleidung", "Lebensmittel", "Miete", "Sparen", "Urlaub"};

// A box before the list, the list with an edit field or without, a box after it.
struct Window : Form {
    TextBox vorher{this};
    ComboBox liste;
    TextBox danach{this};
    QStringList klicks;

    explicit Window(int stil) : liste(this, stil)
    {
        Move(0, 0, 7000, 4800);
        vorher.Move(120, 120, 2400, 300);
        liste.Move(120, 600, 2400, 315);
        danach.Move(3000, 600, 2400, 300);
        liste.AddItems(einträge);
        liste.setListIndex(int(einträge.indexOf("Lebensmittel")));
        liste.Click = [this] { klicks << liste.Text(); };
    }
};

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

// Each key to the widget that has the keyboard: "Down", "Up", "Tab", "Shift+Tab", "Enter",
// "Escape", or text typed.
void drücken(const QString& taste)
{
    QWidget* ziel = QApplication::focusWidget();
    QVERIFY2(ziel, "no widget has the keyboard");
    if (taste == "Down") QTest::keyClick(ziel, Qt::Key_Down);
    else if (taste == "Up") QTest::keyClick(ziel, Qt::Key_Up);
    else if (taste == "Tab") QTest::keyClick(ziel, Qt::Key_Tab);
    else if (taste == "Shift+Tab") QTest::keyClick(ziel, Qt::Key_Backtab, Qt::ShiftModifier);
    else if (taste == "Enter") QTest::keyClick(ziel, Qt::Key_Return);
    else if (taste == "Escape") QTest::keyClick(ziel, Qt::Key_Escape);
    else
        for (const QChar c : taste) {
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
            QApplication::processEvents();
        }
    QApplication::processEvents();
}

} // namespace

class TestOpenList : public QObject {
    Q_OBJECT

private slots:
    void listLiesBelowItsBox();
    void keysChooseInTheOpenList_data();
    void keysChooseInTheOpenList();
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

QTEST_MAIN(TestOpenList)
#include "test_open_list.moc"
