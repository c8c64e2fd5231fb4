// Keystrokes land where the user types them: a hint that pops up meanwhile
// takes no keys, after a tab switch the focused amount box takes the amount
// typed at once, a booking is entered and saved by keyboard alone on every
// entry tab, and a category can be chosen again from its list.

#include "entry_window_fixture.h"
#include "extras/advertisement_window.h"
#include "platform/window_registry.h"
#include "startup/hint_window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>
#include <algorithm>

namespace {

// Types as the window system delivers keys: each to the focused widget of the active window.
void tippen(const QString& text)
{
    for (const QChar c : text) {
        QWidget* ziel = QApplication::focusWidget();
        QVERIFY2(ziel, "no widget has the keyboard");
        QTest::keyClick(ziel, c.toLatin1());
        QApplication::processEvents(); // the event loop runs between two keystrokes
    }
}

// Ctrl+A as the window system sends it: the letter's key with the control character 1.
void strgA()
{
    QWidget* ziel = QApplication::focusWidget();
    QVERIFY2(ziel, "no widget has the keyboard");
    QTest::sendKeyEvent(QTest::Click, ziel, Qt::Key_A, QString(QChar(1)), Qt::ControlModifier);
    QApplication::processEvents();
}

// One key to the focused widget: "Tab", "Shift+Tab", "Enter", "F12", "Space", an arrow ("Left",
// "Right"), or the text typed.
void drücken(const QString& taste)
{
    QWidget* ziel = QApplication::focusWidget();
    QVERIFY2(ziel, "no widget has the keyboard");
    const QMap<QString, Qt::Key> benannt{{"Tab", Qt::Key_Tab},     {"Enter", Qt::Key_Return}, {"F12", Qt::Key_F12},
                                         {"Space", Qt::Key_Space}, {"Left", Qt::Key_Left},    {"Right", Qt::Key_Right}};
    if (taste == "Strg+A") strgA();
    else if (taste == "Shift+Tab") QTest::keyClick(ziel, Qt::Key_Backtab, Qt::ShiftModifier);
    else if (benannt.contains(taste)) QTest::keyClick(ziel, benannt[taste]);
    else tippen(taste);
    QApplication::processEvents();
}

// The main window shown and active on entry tab k, hints off.
void reiterÖffnen(EntryWindow& e, int k)
{
    zustand().tippsanzeigen = 0;
    e.f->show();
    QApplication::setActiveWindow(e.f);
    e.f->kartei.setTab(k + 1);
    QApplication::processEvents();
}

// The entry tab's control a test names as the user reads it on tab k.
QWidget* steuerelement(Form1& f, int k, const QString& name)
{
    QMap<QString, QWidget*> namen{{"Kalender", &f.Calendar1[k]},
                                  {"Datum", &f.Text2[k]},
                                  {"heute", &f.VBUSoftButton6[k]},
                                  {"Konto", &f.kontocombo[k]},
                                  {"E Konto", &f.vbu46[k]},
                                  {"Zu Konto", &f.kontocombo[3]},
                                  {"Betrag", &f.Text3[k]},
                                  {"Intervall", &f.Combo2[k]},
                                  {"Modus", &f.Combo6[k]},
                                  {"Wiederholungen", &f.HScroll1[k]},
                                  {"Felder hinzufügen", &f.VBUSoftButton11[k]}};
    if (k < 2) namen.insert({{"Kategorie", &f.kategoriecombo[k]}, {"E Kategorie", &f.vbu45[k]}});
    return namen.value(name);
}

// Walks by Tab (or Shift+Tab) from the focused control and names where the focus lands each time.
void tabWeg(Form1& f, int k, const QStringList& erwartet, bool rückwärts)
{
    for (const QString& name : erwartet) {
        drücken(rückwärts ? "Shift+Tab" : "Tab");
        QWidget* soll = steuerelement(f, k, name);
        QWidget* ist = QApplication::focusWidget();
        QVERIFY2(soll && ist && (ist == soll || soll->isAncestorOf(ist)),
                 qPrintable(QStringLiteral("expected %1, the focus is on %2")
                                .arg(name,
                                     ist ? ist->accessibleName() + " " + ist->metaObject()->className()
                                         : QStringLiteral("nothing"))));
    }
}

// Chooses from the open list as the user does, by the entry's line and Enter.
void ausDerListe(platform::ComboBox& liste, const QString& eintrag)
{
    liste.showPopup();
    QAbstractItemView* ansicht = liste.view();
    QVERIFY(QTest::qWaitForWindowExposed(ansicht->window()));
    ansicht->setCurrentIndex(ansicht->model()->index(liste.findText(eintrag), 0));
    QTest::keyClick(ansicht, Qt::Key_Return);
}

} // namespace

class KeyboardFocusTest : public QObject {
    Q_OBJECT

    // The main window shown and active, on tab `tab`.
    static void aktivAufTab(EntryWindow& e, int tab)
    {
        zustand().tippsanzeigen = 0;
        e.f->show();
        QApplication::setActiveWindow(e.f);
        QVERIFY(QTest::qWaitForWindowActive(e.f));
        e.f->kartei.setTab(tab);
        QApplication::processEvents();
    }

private slots:
    void amountTypedWhileAHintOpensArrivesWhole()
    {
        EntryWindow e;
        auto& z = zustand();
        z.tippsanzeigen = 1;
        z.tippnichtmehr[10] = 0;
        z.letztebuchungeinfügen = 0;
        e.f->show();
        QApplication::setActiveWindow(e.f);
        e.f->kartei.setTab(1);
        e.f->Text3[0].SetFocus();
        QApplication::processEvents();
        tippen(QStringLiteral("850,00"));
        QVERIFY2(platform::formgeladen<Form25>() && platform::fenster<Form25>().isVisible(), "hint 10 did not open");
        QCOMPARE(e.f->Text3[0].Text(), QStringLiteral("850,00"));
        QCOMPARE(QApplication::focusWidget(), &e.f->Text3[0]);
        platform::entladen<Form25>();
        platform::entladenAlle();
    }

    void amountBoxTakesTheAmountAfterATabSwitch_data()
    {
        QTest::addColumn<int>("k");
        QTest::newRow("expense") << 0;
        QTest::newRow("income") << 1;
        QTest::newRow("transfer") << 2;
    }
    void amountBoxTakesTheAmountAfterATabSwitch()
    {
        QFETCH(int, k);
        EntryWindow e;
        zustand().tippsanzeigen = 0;
        e.f->show();
        QApplication::setActiveWindow(e.f);
        e.f->kartei.setTab(0);
        e.f->kartei.setTab(k + 1);
        e.f->Text3[k].SetFocus(); // where the user clicks or tabs to on the expense and income tabs
        QApplication::processEvents();
        tippen(QStringLiteral("77,00"));
        QCOMPARE(e.f->Text3[k].Text(), QStringLiteral("77,00"));
        // The transfer tab puts the focus there itself.
        if (k == 2) {
            e.f->kartei.setTab(0);
            e.f->kartei.setTab(3);
            QApplication::processEvents();
            QCOMPARE(QApplication::focusWidget(), &e.f->Text3[2]);
            tippen(QStringLiteral("12,00"));
            QCOMPARE(e.f->Text3[2].Text(), QStringLiteral("12,00"));
        }
        platform::entladenAlle();
    }

    // From the field the tab opens on to the save, Tab between the fields: what is stored is what was typed.
    void bookingEnteredByKeyboardAlone_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QStringList>("tasten");
        QTest::addColumn<QString>("kategorie");
        QTest::addColumn<QString>("konto");
        QTest::addColumn<QString>("zielkonto");
        // The expense and income tabs open on the category; below it stand the account and the amount,
        // each reached by Tab past its field's "E" button. Shift+Tab leads back to the date, whose box
        // turns to the short date for overwriting. F12 saves, Enter in the date box leads to the category.
        QTest::newRow("expense") << 0 << QStringList{"M",         "Tab",       "Tab",       "B",
                                                     "Tab",       "Tab",       "12,50",     "Shift+Tab",
                                                     "Shift+Tab", "Shift+Tab", "Shift+Tab", "Shift+Tab",
                                                     "Shift+Tab", "0512",      "Tab",       "F12"}
                                 << QString("Miete") << QString("Bargeld") << QString();
        QTest::newRow("income") << 1 << QStringList{"Shift+Tab", "Shift+Tab", "0512", "Enter", "G",     "Tab",
                                                    "Tab",       "B",         "Tab",  "Tab",   "12,50", "F12"}
                                << QString("Gehalt") << QString("Bargeld") << QString();
        // The transfer tab opens on the amount; the target account is chosen by its first letter
        // although the list holds it already.
        QTest::newRow("transfer") << 2 << QStringList{"12,50",     "Tab",       "B",         "Tab",       "Tab",
                                                      "G",         "Shift+Tab", "Shift+Tab", "Shift+Tab", "Shift+Tab",
                                                      "Shift+Tab", "0512",      "Tab",       "F12"}
                                  << QString() << QString("Bargeld") << QString("Girokonto");
        // A name with a blank, typed at an ordinary pace: the blank belongs to the name, the list stays
        // shut and the Tab after it moves on.
        QTest::newRow("income, names with a blank")
            << 1
            << QStringList{"Shift+Tab", "Shift+Tab", "0512", "Enter", "Sonstige Einnahmen", "Tab", "Tab",
                           "Depot Bank", "Tab", "Tab", "12,50", "F12"}
            << QString("Sonstige Einnahmen") << QString("Depot Bank") << QString();
        QTest::newRow("expense, names with a blank")
            << 0
            << QStringList{"Shift+Tab", "Shift+Tab", "0512", "Enter", "Sonstige Ausgaben", "Tab", "Tab",
                           "Depot Bank", "Tab", "Tab", "12,50", "F12"}
            << QString("Sonstige Ausgaben") << QString("Depot Bank") << QString();
        QTest::newRow("transfer, names with a blank")
            << 2
            << QStringList{"12,50",     "Tab",       "Depot Bank", "Tab",       "Tab",  "Depot", "Shift+Tab",
                           "Shift+Tab", "Shift+Tab", "Shift+Tab",  "Shift+Tab", "0512", "Tab",   "F12"}
            << QString()
            << QString("Depot Bank") << QString("Depot");
    }
    void bookingEnteredByKeyboardAlone()
    {
        QFETCH(int, k);
        QFETCH(QStringList, tasten);
        QFETCH(QString, kategorie);
        QFETCH(QString, konto);
        QFETCH(QString, zielkonto);
        Buchinhalt inhalt;
        inhalt.ausgaben << QStringLiteral("Sonstige Ausgaben") << QStringLiteral("Sonstiges");
        inhalt.einnahmen << QStringLiteral("Sonstige Einnahmen") << QStringLiteral("Sonstiges");
        inhalt.konten << QStringLiteral("Depot") << QStringLiteral("Depot Bank");
        EntryWindow e(QDate(2024, 6, 15), {}, inhalt);
        reiterÖffnen(e, k);
        for (const QString& taste : tasten) drücken(taste);
        QCOMPARE(buchungsdatei::anzahl(e.pfad()), qint64(1));
        const Buchungssatz s = buchungsdatei::lesen(e.pfad(), 1);
        QCOMPARE(oledate::toQDate(s.datum), QDate(2024, 12, 5));
        QCOMPARE(s.betrag, Betrag::ausCent(1250));
        if (!kategorie.isEmpty()) QCOMPARE(s.kategorie.text().trimmed(), kategorie);
        QCOMPARE(s.konto1.text().trimmed(), konto);
        QCOMPARE(s.konto2.text().trimmed(), zielkonto);
        QVERIFY(e.buch->fakes.messageBox.shown.isEmpty());
        platform::entladenAlle();
    }

    // Tab walks the fields as they stand on the screen: the date column, then the fields one under
    // the other from the one the tab opens on; Shift+Tab walks back.
    void tabFollowsTheScreensOrder_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QStringList>("vorwärts");
        QTest::addColumn<QStringList>("rückwärts");
        const QStringList namen{"E Kategorie", "Konto", "E Konto", "Betrag"};
        QTest::newRow("expense") << 0 << namen << QStringList{"heute", "Datum", "Kalender"};
        QTest::newRow("income") << 1 << namen << QStringList{"heute", "Datum", "Kalender"};
        QTest::newRow("transfer") << 2 << QStringList{"Konto", "E Konto", "Zu Konto"}
                                  << QStringList{"heute", "Datum", "Kalender"};
    }
    void tabFollowsTheScreensOrder()
    {
        QFETCH(int, k);
        QFETCH(QStringList, vorwärts);
        QFETCH(QStringList, rückwärts);
        EntryWindow e;
        reiterÖffnen(e, k);
        QWidget* start = QApplication::focusWidget();
        tabWeg(*e.f, k, vorwärts, false);
        QStringList zurück = vorwärts.mid(0, vorwärts.size() - 1);
        std::reverse(zurück.begin(), zurück.end());
        tabWeg(*e.f, k, zurück, true);
        drücken("Shift+Tab");
        QVERIFY(QApplication::focusWidget() == start || start->isAncestorOf(QApplication::focusWidget()));
        tabWeg(*e.f, k, rückwärts, true);
        platform::entladenAlle();
    }

    // A monthly booking with three repetitions, entered and saved by keyboard alone: the recurrence
    // row follows the amount, and the arrow keys move its scroll bar and the last booking's date.
    void monthlyBookingByKeyboardAlone()
    {
        EntryWindow e(QDate(2024, 6, 15));
        zustand().zusatzfeldaktiv = {}; // no optional fields: the recurrence row is the panel's first
        reiterÖffnen(e, 0);
        e.f->Picture12[0].setVisible(true); // extra fields shown, as the book's settings may keep them
        QApplication::processEvents();
        for (const char* taste : {"M", "Tab", "Tab", "B", "Tab", "Tab", "12,50", "Tab"}) drücken(taste);
        QCOMPARE(QApplication::focusWidget(), &e.f->Check1[0]);
        drücken("Space");
        QCOMPARE(e.f->Check1[0].Value(), 1);
        tabWeg(*e.f, 0, {"Intervall", "Modus", "Wiederholungen"}, false);
        const struct {
            const char* taste;
            int wiederholungen;
            const char* letzte;
        } schritte[] = {{"Right", 1, "15.07.2024"},
                        {"Right", 2, "15.08.2024"},
                        {"Right", 3, "15.09.2024"},
                        {"Right", 4, "15.10.2024"},
                        {"Left", 3, "15.09.2024"}};
        for (const auto& s : schritte) {
            drücken(s.taste);
            QCOMPARE(e.f->HScroll1[0].Value(), s.wiederholungen);
            QVERIFY2(e.f->Label1[0].Caption().endsWith(QStringLiteral("Letzte Buchung: ") + s.letzte),
                     qPrintable(e.f->Label1[0].Caption()));
        }
        tabWeg(*e.f, 0, {"Felder hinzufügen"}, false);
        tabWeg(*e.f, 0, {"Wiederholungen"}, true);
        drücken("F12");
        QVERIFY(e.buch->fakes.messageBox.shown.isEmpty());
        // The origin and its three repetitions, written at once ("sofort").
        QCOMPARE(buchungsdatei::anzahl(e.pfad()), qint64(4));
        const Buchungssatz ursprung = buchungsdatei::lesen(e.pfad(), 1);
        QCOMPARE(ursprung.wiederkehr, qint16(1));
        QCOMPARE(ursprung.letztebuchung.text().trimmed(), QStringLiteral("15.09.2024"));
        QCOMPARE(ursprung.konto1.text().trimmed(), QStringLiteral("Bargeld"));
        QCOMPARE(oledate::toQDate(buchungsdatei::lesen(e.pfad(), 4).datum), QDate(2024, 9, 15));
        platform::entladenAlle();
    }

    // The luxury class keeps its own rule for Space: it clears the class, also right after a letter.
    void spaceClearsTheLuxuryClassAlsoWhileTyping()
    {
        EntryWindow e;
        zustand().zusatzfeldaktiv = {0, 1, 1, 1, 1, 1, 0};
        reiterÖffnen(e, 0);
        e.f->Picture12[0].setVisible(true);
        e.f->luxuscombo[0].SetFocus();
        QApplication::processEvents();
        drücken("S");
        QCOMPARE(e.f->luxuscombo[0].Text(), QStringLiteral("Standard"));
        drücken("Space");
        QCOMPARE(e.f->luxuscombo[0].ListIndex(), -1);
        QVERIFY(!e.f->luxuscombo[0].view()->isVisible());
        platform::entladenAlle();
    }

    // Ctrl+A selects the whole text of a box, so the next key replaces it as after the box got the
    // focus; the amount box then formats what was typed. The date box keeps its one selected digit:
    // it takes digits only, each over the digit selected.
    void ctrlASelectsTheWholeText_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QStringList>("tasten");
        QTest::addColumn<QString>("text");
        QTest::newRow("amount box") << "Betrag" << QStringList{"10", "Strg+A", "7"} << "7,00";
        QTest::newRow("amount box, decimals typed") << "Betrag" << QStringList{"10,5", "Strg+A", "7"} << "7,50";
        QTest::newRow("text box") << "Zusatzfeld" << QStringList{"10,00", "Strg+A", "7"} << "7";
        QTest::newRow("date box") << "Datum" << QStringList{"1", "Strg+A", "7"} << "17.06.2024";
    }
    void ctrlASelectsTheWholeText()
    {
        QFETCH(QString, feld);
        QFETCH(QStringList, tasten);
        EntryWindow e;
        zustand().zusatzfeldaktiv = {0, 1, 1, 1, 1, 1, 0};
        reiterÖffnen(e, 0);
        e.f->Picture12[0].setVisible(true);
        const QMap<QString, platform::TextBox*> felder{
            {"Betrag", &e.f->Text3[0]}, {"Zusatzfeld", &e.f->Text10[0]}, {"Datum", &e.f->Text2[0]}};
        platform::TextBox* box = felder.value(feld);
        box->SetFocus();
        QApplication::processEvents();
        for (const QString& taste : tasten) drücken(taste);
        QTEST(box->Text(), "text");
        QCOMPARE(QApplication::focusWidget(), box);
        platform::entladenAlle();
    }

    // Saving empties the category's box; the same entry chosen again from its list fills it again.
    void sameCategoryChosenTwiceInARow()
    {
        EntryWindow e;
        zustand().tippsanzeigen = 0;
        e.f->show();
        QApplication::setActiveWindow(e.f);
        e.f->kartei.setTab(1);
        for (int mal = 1; mal <= 2; ++mal) {
            ausDerListe(e.f->kategoriecombo[0], QStringLiteral("Lebensmittel"));
            QCOMPARE(e.f->Text5[0].Text(), QStringLiteral("Lebensmittel"));
            e.f->Text3[0].setText(QStringLiteral("3,00"));
            e.f->vbu10_Click();
            QVERIFY(e.buch->fakes.messageBox.shown.isEmpty());
            QCOMPARE(buchungsdatei::anzahl(e.pfad()), qint64(mal));
        }
        QCOMPARE(buchungsdatei::lesen(e.pfad(), 2).kategorie.text().trimmed(), QStringLiteral("Lebensmittel"));
        platform::entladenAlle();
    }

    // Alt and a letter open the menu of the bar that holds the letter, at every press; a tab takes
    // only a letter no menu holds, and its first field gets the keyboard.
    void menusComeBeforeTheTabs_data()
    {
        QTest::addColumn<int>("vonTab");
        QTest::addColumn<char>("buchstabe");
        QTest::addColumn<QString>("menü"); // the menu that opens; none when a tab is chosen
        QTest::addColumn<int>("tab");
        QTest::newRow("Alt+A") << 0 << 'A' << QStringLiteral("&Auswertungen") << 0;
        QTest::newRow("Alt+A on the income tab") << 2 << 'A' << QStringLiteral("&Auswertungen") << 2;
        QTest::newRow("Alt+E") << 0 << 'E' << QStringLiteral("W&eitere...") << 0;
        QTest::newRow("Alt+S") << 1 << 'S' << QStringLiteral("&Suche/Filter") << 1;
        QTest::newRow("Alt+T") << 0 << 'T' << QString() << 3;
        QTest::newRow("Alt+B") << 3 << 'B' << QString() << 0;
    }
    void menusComeBeforeTheTabs()
    {
        QFETCH(int, vonTab);
        QFETCH(char, buchstabe);
        QFETCH(QString, menü);
        QFETCH(int, tab);
        EntryWindow e;
        aktivAufTab(e, vonTab);
        for (int mal = 1; mal <= 2; ++mal) {
            QWidget* vorher = QApplication::focusWidget();
            QVERIFY2(vorher, "no widget has the keyboard");
            QTest::keyClick(vorher, Qt::Key(buchstabe), Qt::AltModifier);
            QApplication::processEvents();
            QCOMPARE(e.f->kartei.Tab(), tab);
            if (menü.isEmpty()) {
                QVERIFY(!QApplication::activePopupWidget());
                QWidget* fokus = QApplication::focusWidget();
                QVERIFY(fokus && e.f->kartei.page(tab)->isAncestorOf(fokus));
                continue;
            }
            auto* offen = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY2(offen, qPrintable(QStringLiteral("press %1 opened no menu").arg(mal)));
            QCOMPARE(offen->title(), menü);
            QTest::keyClick(offen, Qt::Key_Escape);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); // leaves the menu bar
            QTRY_VERIFY(!QApplication::activePopupWidget());
            QTRY_COMPARE(QApplication::focusWidget(), vorher);
        }
        platform::entladenAlle();
    }

    // However the menu opened before was closed, Alt+E then opens "W&eitere..." and the tab stays.
    void altEOpensItsMenuHoweverTheLastMenuWasClosed_data()
    {
        QTest::addColumn<int>("vonTab");
        QTest::addColumn<QString>("menü");          // opened first: by "Alt+A", "Alt+E" or a "click" on Auswertungen
        QTest::addColumn<QStringList>("schließen"); // the keys that close it, or a "click" outside
        QTest::newRow("Escape") << 0 << "Alt+A" << QStringList{"Escape"};
        QTest::newRow("Escape on the income tab") << 2 << "Alt+A" << QStringList{"Escape"};
        QTest::newRow("Escape twice") << 0 << "Alt+A" << QStringList{"Escape", "Escape"};
        QTest::newRow("Escape, then Left on the bar") << 1 << "Alt+A" << QStringList{"Escape", "Left"};
        QTest::newRow("a click outside") << 0 << "Alt+A" << QStringList{"click"};
        QTest::newRow("Alt again") << 0 << "Alt+A" << QStringList{"Alt"};
        QTest::newRow("a choice") << 0 << "Alt+E" << QStringList{"Enter"};
        QTest::newRow("opened by a click, Escape") << 0 << "click" << QStringList{"Escape"};
        QTest::newRow("opened by a click, a click outside") << 2 << "click" << QStringList{"click"};
    }
    void altEOpensItsMenuHoweverTheLastMenuWasClosed()
    {
        QFETCH(int, vonTab);
        QFETCH(QString, menü);
        QFETCH(QStringList, schließen);
        EntryWindow e;
        aktivAufTab(e, vonTab);
        // Keys go where the window system sends them: to the open menu, else to the focused widget.
        const auto taste = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
            QWidget* offen = QApplication::activePopupWidget();
            QWidget* ziel = offen ? offen : QApplication::focusWidget();
            QVERIFY2(ziel, "no widget has the keyboard");
            QTest::keyClick(ziel, k, m);
            QApplication::processEvents();
        };
        auto* leiste = e.f->findChild<QMenuBar*>();
        QVERIFY(leiste);
        if (menü == "click")
            QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->actionGeometry(e.f->mnudiagramme.action()).center());
        else taste(menü == "Alt+A" ? Qt::Key_A : Qt::Key_E, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        if (schließen.contains("Enter")) e.buch->fakes.modal.onModal<Form31>([](Form31& w) { w.VBUSoftButton4.click(); });
        const QMap<QString, Qt::Key> tasten{
            {"Escape", Qt::Key_Escape}, {"Left", Qt::Key_Left}, {"Alt", Qt::Key_Alt}, {"Enter", Qt::Key_Return}};
        for (const QString& k : schließen) {
            if (k == "click") {
                QWidget* offen = QApplication::activePopupWidget();
                QWidget* seite = e.f->kartei.page(vonTab);
                const QPoint unten = seite->mapToGlobal(QPoint(seite->width() / 2, seite->height() - 20));
                QTest::mouseClick(offen, Qt::LeftButton, {}, offen->mapFromGlobal(unten));
            } else {
                taste(tasten.value(k), k == "Alt" ? Qt::AltModifier : Qt::NoModifier);
            }
        }
        QTRY_VERIFY(!QApplication::activePopupWidget());
        // The window system gives the main window back the keyboard once the menu or the window the
        // choice opened is gone; the offscreen platform leaves that to the test.
        if (QApplication::activeWindow() != e.f) {
            QApplication::setActiveWindow(e.f);
            QTRY_COMPARE(QApplication::activeWindow(), e.f);
        }
        const int tab = e.f->kartei.Tab();

        taste(Qt::Key_E, Qt::AltModifier);
        auto* offen = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY2(offen, qPrintable(QStringLiteral("Alt+E opened no menu; the tab is %1").arg(e.f->kartei.Tab())));
        QCOMPARE(offen->title(), QStringLiteral("W&eitere..."));
        QCOMPARE(e.f->kartei.Tab(), tab);
        taste(Qt::Key_Escape);
        taste(Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        platform::entladenAlle();
    }

    // One F12 on a booking without a category gives one box, also when the box is answered by
    // keyboard, so that its key passes the windows meanwhile.
    void oneF12GivesOneBox()
    {
        EntryWindow e;
        zustand().tippsanzeigen = 0;
        e.f->show();
        QApplication::setActiveWindow(e.f);
        e.f->kartei.setTab(1);
        e.f->Text5[0].SetFocus();
        QApplication::processEvents();
        QPushButton kasten; // the box's button, which takes the Enter that answers it
        e.buch->fakes.messageBox.whileOpen = [&] { QTest::keyClick(&kasten, Qt::Key_Return); };
        drücken(QStringLiteral("F12"));
        e.buch->fakes.messageBox.whileOpen = nullptr;
        QCOMPARE(e.buch->fakes.messageBox.shown.size(), 1);
        QCOMPARE(e.buch->fakes.messageBox.shown[0].title, QStringLiteral("Kategorie"));
        QCOMPARE(buchungsdatei::anzahl(e.pfad()), qint64(0));
        platform::entladenAlle();
    }
};

QTEST_MAIN(KeyboardFocusTest)
#include "test_keyboard_focus.moc"
