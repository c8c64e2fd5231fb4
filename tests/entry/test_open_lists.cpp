// What the user types into an open drop-down list is what is saved: on the entry tab after a
// booking, and in a dialog's list. The list is opened by a click on its arrow and left by Tab,
// Enter, Escape or a click elsewhere. Enter in a list that marks nothing changes nothing; one
// choice in the overview's lists refills the overview once.

#include "entry_window_fixture.h"
#include "exchange/search_window.h"
#include "support/key_target.h"
#include "support/open_list_mark.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QtTest>

using platform::ComboBox;

namespace {

// A click as the window system delivers it: to the window under the pointer, through an open list.
void klicken(QWidget* ziel, QPoint stelle)
{
    QWidget* fenster = ziel->window();
    QTest::mouseClick(fenster->windowHandle(), Qt::LeftButton, {}, ziel->mapTo(fenster, stelle));
    QApplication::processEvents();
}

void mitteKlicken(QWidget* ziel) { klicken(ziel, ziel->rect().center()); }

// Opens the list by its arrow at the box's right end, or by F4 in the box.
QWidget* öffnen(ComboBox& liste, const QString& wie = QStringLiteral("arrow"))
{
    if (wie == "F4") {
        liste.SetFocus();
        QTest::keyClick(&liste, Qt::Key_F4);
        QApplication::processEvents();
    } else {
        klicken(&liste, QPoint(liste.width() - 6, liste.height() / 2));
    }
    QWidget* offen = liste.view()->window();
    return offen->isVisible() ? offen : nullptr;
}

// Each key where the window system sends it: "Down", "Tab", "Enter", "Escape", "F12",
// "Delete", or text typed.
void drücken(const QString& taste)
{
    const QMap<QString, Qt::Key> benannt{{"Down", Qt::Key_Down},     {"Tab", Qt::Key_Tab},
                                         {"Enter", Qt::Key_Return},  {"Escape", Qt::Key_Escape},
                                         {"F12", Qt::Key_F12},       {"Delete", Qt::Key_Delete}};
    if (benannt.contains(taste)) {
        QVERIFY2(tastaturziel(), "no widget has the keyboard");
        QTest::keyClick(tastaturziel(), benannt[taste]);
    } else {
        for (const QChar c : taste) {
            QVERIFY2(tastaturziel(), "no widget has the keyboard");
            QTest::keyClick(tastaturziel(), c.toLatin1());
            QApplication::processEvents();
        }
    }
    QApplication::processEvents();
}

// Leaves the open list by a key, or by a click on `anderswo`.
void verlassen(const QString& wie, QWidget* anderswo)
{
    if (wie == "click elsewhere") mitteKlicken(anderswo);
    else drücken(wie);
}

bool aktivZeigen(QWidget& fenster)
{
    fenster.show();
    QApplication::setActiveWindow(&fenster);
    return QTest::qWaitForWindowActive(&fenster);
}

// The main window with the entry tabs' extra fields shown (keyword, person, class), active.
bool mitZusatzfeldernZeigen(Form1& f)
{
    zustand().tippsanzeigen = 0;
    zustand().zusatzfeldaktiv = {0, 1, 1, 1, 1, 1, 0};
    return aktivZeigen(f);
}

// The main window of a book with a few bookings, on the overview tab.
void übersichtZeigen(EntryWindow& e)
{
    buchungsdateiSchreiben({
        buchung(Ausgabe, QDate(2024, 6, 2)).kategorie(QStringLiteral("Miete")).konto1(QStringLiteral("Girokonto")),
        buchung(Ausgabe, QDate(2024, 6, 3))
            .kategorie(QStringLiteral("Lebensmittel"))
            .konto1(QStringLiteral("Bargeld")),
    });
    zustand().tippsanzeigen = 0;
    Form1& f = *e.f;
    f.kartei.setTab(0);
    f.tabellefüllen();
}

} // namespace

class OpenListsTest : public QObject {
    Q_OBJECT

    // The overview over `buchungen`, then the search by booking type: `bedienen` works the
    // dialog with its window active; Suchen is clicked where the dialog is still open.
    static void nachBuchungsartSuchen(EntryWindow& e, const QList<Buchungssatz>& buchungen,
                                      const std::function<void(Form8&)>& bedienen)
    {
        buchungsdateiSchreiben(buchungen);
        Form1& f = *e.f;
        zustand().tippsanzeigen = 0;
        f.tabellefüllen();
        f.show();
        bool geöffnet = false;
        e.buch->fakes.modal.onModal<Form8>([&](Form8& s) {
            geöffnet = true;
            QApplication::setActiveWindow(&s);
            QVERIFY(QTest::qWaitForWindowActive(&s));
            bedienen(s);
            if (s.isVisible()) mitteKlicken(&s.VBUSucheButton);
        });
        f.mnuart_Click();
        QVERIFY(geöffnet);
    }

private slots:
    // After an expense saved with "Lebensmittel", the list still chooses it; what is typed with
    // the list open is saved by F12.
    void entryTabSavesWhatWasTyped_data()
    {
        QTest::addColumn<QString>("liste");
        QTest::addColumn<QString>("tasten");
        QTest::addColumn<QString>("wie");
        QTest::addColumn<QString>("gespeichert");
        QTest::newRow("category typed, Tab") << "Kategorie"
                                             << "Kleidung"
                                             << "Tab"
                                             << "Kleidung";
        QTest::newRow("category typed, Escape") << "Kategorie"
                                                << "Kleidung"
                                                << "Escape"
                                                << "Kleidung";
        QTest::newRow("category typed, click on the date box") << "Kategorie"
                                                               << "Kleidung"
                                                               << "click elsewhere"
                                                               << "Kleidung";
        QTest::newRow("category typed, click on the box") << "Kategorie"
                                                          << "Kleidung"
                                                          << "click on the box"
                                                          << "Kleidung";
        // The saved booking's category is no longer shown: the arrow starts at the top.
        QTest::newRow("category arrow down, Tab") << "Kategorie"
                                                  << "Down"
                                                  << "Tab"
                                                  << "Kleidung";
        QTest::newRow("person typed, click on the date box") << "Person"
                                                             << "Bert"
                                                             << "click elsewhere"
                                                             << "Bert";
        QTest::newRow("person typed, Tab") << "Person"
                                           << "Bert"
                                           << "Tab"
                                           << "Bert";
    }
    void entryTabSavesWhatWasTyped()
    {
        QFETCH(QString, liste);
        QFETCH(QString, tasten);
        QFETCH(QString, wie);
        QFETCH(QString, gespeichert);
        Buchinhalt inhalt;
        inhalt.ausgaben = QStringList{"Kleidung", "Lebensmittel", "Miete"};
        inhalt.personen = QStringList{"Anna", "Bert"};
        EntryWindow e(QDate(2024, 6, 15), {}, inhalt);
        Form1& f = *e.f;
        zustand().tippsanzeigen = 0;
        zustand().zusatzfeldaktiv = {0, 1, 1, 1, 1, 1, 0}; // the person's list shown
        f.show();
        QApplication::setActiveWindow(&f);
        QVERIFY(QTest::qWaitForWindowActive(&f));
        e.eingeben(0, QDate(2024, 6, 15), QStringLiteral("Lebensmittel"), QStringLiteral("Girokonto"),
                   QStringLiteral("3,00"));
        f.Picture12[0].setVisible(true);
        EntryWindow::wählen(f.personcombo[0], QStringLiteral("Anna"));
        f.vbu10_Click();
        QCOMPARE(buchungsdatei::anzahl(e.pfad()), qint64(1));

        const bool kategorie = liste == "Kategorie";
        if (!kategorie) EntryWindow::wählen(f.kategoriecombo[0], QStringLiteral("Lebensmittel"));
        ComboBox& box = kategorie ? f.kategoriecombo[0] : f.personcombo[0];
        QWidget* offen = öffnen(box);
        QVERIFY(offen);
        drücken(tasten);
        if (wie == "click on the box") mitteKlicken(kategorie ? &f.Text5[0] : &f.Text9[0]);
        else verlassen(wie, &f.Text2[0]);
        QVERIFY(!offen->isVisible());
        f.Text3[0].setText(QStringLiteral("12,50"));
        drücken("F12");
        QVERIFY(e.buch->fakes.messageBox.shown.isEmpty());
        QCOMPARE(buchungsdatei::anzahl(e.pfad()), qint64(2));
        const auto satz = buchungsdatei::lesen(e.pfad(), 2);
        QCOMPARE((kategorie ? satz.kategorie : satz.person).text().trimmed(), gespeichert);
        platform::entladenAlle();
    }

    // The keyword list completes by its own rule as it is typed into; the open list marks the
    // keyword the box then shows, and what the box shows is saved.
    void keywordListMarksTheCompletedKeyword_data()
    {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("gezeigt"); // the completed part selected
        QTest::addColumn<QString>("markiert");
        QTest::addColumn<QString>("wie");
        QTest::addColumn<QString>("gespeichert");
        QTest::newRow("Ja, Enter") << "Ja" << "Ja[cke]" << "Jacke" << "Enter" << "Jacke";
        QTest::newRow("Sch, Tab") << "Sch" << "Sch[uhe]" << "Schuhe" << "Tab" << "Schuhe";
        QTest::newRow("Kleid, Enter") << "Kleid" << "Kleid[ung]" << "Kleidung" << "Enter" << "Kleidung";
        QTest::newRow("Kleider beside Kleidung, Tab") << "Kleider" << "Kleider" << "" << "Tab" << "Kleider";
        QTest::newRow("Kleider beside Kleidung, Enter") << "Kleider" << "Kleider" << "" << "Enter" << "Kleider";
        // The keyword box's completion counts letter case: a keyword in other letters is a new one.
        QTest::newRow("schuhe, Enter") << "schuhe" << "schuhe" << "" << "Enter" << "schuhe";
        QTest::newRow("schuhe, Tab") << "schuhe" << "schuhe" << "" << "Tab" << "schuhe";
        QTest::newRow("jacke, Enter") << "jacke" << "jacke" << "" << "Enter" << "jacke";
    }
    void keywordListMarksTheCompletedKeyword()
    {
        QFETCH(QString, getippt);
        QFETCH(QString, gezeigt);
        QFETCH(QString, markiert);
        QFETCH(QString, wie);
        QFETCH(QString, gespeichert);
        Buchinhalt inhalt;
        inhalt.ausgaben = QStringList{"Einkauf", "Miete"};
        inhalt.stichwörter = QStringList{"EinkaufJacke", "EinkaufKleidung", "EinkaufSchuhe", "MieteJuni"};
        EntryWindow e(QDate(2024, 6, 15), {}, inhalt);
        Form1& f = *e.f;
        QVERIFY(mitZusatzfeldernZeigen(f));
        e.eingeben(0, QDate(2024, 6, 15), QStringLiteral("Einkauf"), QStringLiteral("Girokonto"),
                   QStringLiteral("12,50"));
        f.Picture12[0].setVisible(true);
        ComboBox& box = f.stichwortcombo[0];
        QWidget* offen = öffnen(box);
        QVERIFY(offen);
        drücken(getippt);
        QVERIFY(offen->isVisible());
        QCOMPARE(box.lineEdit()->text(), QString(gezeigt).remove('[').remove(']'));
        QCOMPARE(box.lineEdit()->selectedText(), gezeigt.contains('[') ? gezeigt.section('[', 1).chopped(1) : QString());
        QCOMPARE(::markiert(box), markiert);
        drücken(wie);
        QVERIFY(!offen->isVisible());
        QCOMPARE(box.Text(), gespeichert);
        drücken("F12");
        QVERIFY(e.buch->fakes.messageBox.shown.isEmpty());
        QCOMPARE(buchungsdatei::anzahl(e.pfad()), qint64(1));
        QCOMPARE(buchungsdatei::lesen(e.pfad(), 1).stichwort.text(), gespeichert);
        platform::entladenAlle();
    }

    // The search dialog's booking-type list: what the keys chose in the open list is searched for.
    void dialogSearchesWhatWasChosen_data()
    {
        QTest::addColumn<QString>("tasten");
        QTest::addColumn<QString>("wie");
        QTest::newRow("typed, Tab") << "T"
                                    << "Tab";
        QTest::newRow("typed, Escape") << "T"
                                       << "Escape";
        QTest::newRow("typed, click on Suchen") << "T"
                                                << "click elsewhere";
        QTest::newRow("arrow down twice, Tab") << "Down Down"
                                               << "Tab";
        QTest::newRow("arrow down twice, Escape") << "Down Down"
                                                  << "Escape";
    }
    void dialogSearchesWhatWasChosen()
    {
        QFETCH(QString, tasten);
        QFETCH(QString, wie);
        EntryWindow e(QDate(2024, 4, 2));
        Form1& f = *e.f;
        nachBuchungsartSuchen(e,
                              {buchung(Ausgabe, QDate(2024, 4, 2))
                                   .kategorie(QStringLiteral("Miete"))
                                   .konto1(QStringLiteral("Girokonto")),
                               buchung(Transfer, QDate(2024, 4, 2))
                                   .konto1(QStringLiteral("Bargeld"))
                                   .konto2(QStringLiteral("Girokonto"))},
                              [&](Form8& s) {
                                  QWidget* offen = öffnen(s.Combo3);
                                  QVERIFY(offen);
                                  for (const QString& taste : tasten.split(' ')) drücken(taste);
                                  verlassen(wie, &s.VBUSucheButton);
                                  QVERIFY(!offen->isVisible());
                              });
        QVERIFY2(f.Label3.Caption().startsWith(QStringLiteral("Buchungsart: Transfer")),
                 qPrintable(f.Label3.Caption()));
        platform::entladenAlle();
    }

    // A booking opened from the overview, with the lists still on the choices made for the
    // booking saved before it: arrow (or F4) and Enter change nothing, and overwriting saves the
    // booking as it was.
    void enterKeepsTheLoadedBooking_data()
    {
        QTest::addColumn<QString>("liste");
        QTest::addColumn<QString>("wie");
        QTest::newRow("category shown, the list on another") << "Kategorie"
                                                             << "arrow";
        QTest::newRow("category shown, F4") << "Kategorie"
                                            << "F4";
        QTest::newRow("empty person") << "Person"
                                      << "arrow";
        QTest::newRow("empty person, F4") << "Person"
                                          << "F4";
        QTest::newRow("empty luxury class") << "Luxusklasse"
                                            << "arrow";
        QTest::newRow("emptied keyword") << "Stichwort"
                                         << "arrow";
    }
    void enterKeepsTheLoadedBooking()
    {
        QFETCH(QString, liste);
        QFETCH(QString, wie);
        Buchinhalt inhalt;
        inhalt.ausgaben = QStringList{"Haushalt", "Lebensmittel", "Miete"};
        inhalt.personen = QStringList{"Anna", "Bert"};
        inhalt.stichwörter = QStringList{"LebensmittelBrot", "LebensmittelObst"};
        EntryWindow e(QDate(2024, 6, 15), {}, inhalt);
        Form1& f = *e.f;
        QVERIFY(mitZusatzfeldernZeigen(f));
        // First the groceries without person or class, then household goods of Anna's, in luxury.
        e.eingeben(0, QDate(2024, 6, 10), QStringLiteral("Lebensmittel"), QStringLiteral("Girokonto"),
                   QStringLiteral("3,00"));
        f.Picture12[0].setVisible(true);
        f.stichwortcombo[0].setText(QStringLiteral("Obst"));
        f.vbu10_Click();
        e.eingeben(0, QDate(2024, 6, 11), QStringLiteral("Haushalt"), QStringLiteral("Girokonto"),
                   QStringLiteral("9,00"));
        EntryWindow::wählen(f.personcombo[0], QStringLiteral("Anna"));
        f.luxuscombo[0].setListIndex(2);
        f.vbu10_Click();
        QCOMPARE(buchungsdatei::anzahl(e.pfad()), qint64(2));

        QVERIFY(e.öffnen(1, 0));
        QCOMPARE(f.vbu10->Caption(), QStringLiteral("Ausgabe überschreiben"));
        QCOMPARE(f.Text5[0].Text().trimmed(), QStringLiteral("Lebensmittel"));
        QCOMPARE(f.kategoriecombo[0].Text(), QStringLiteral("Haushalt")); // the list's own last choice
        QCOMPARE(f.Text9[0].Text().trimmed(), QString());
        QCOMPARE(f.luxuscombo[0].ListIndex(), -1);
        QCOMPARE(f.stichwortcombo[0].Text(), QStringLiteral("Obst"));
        const QMap<QString, ComboBox*> listen{{"Kategorie", &f.kategoriecombo[0]},
                                              {"Person", &f.personcombo[0]},
                                              {"Luxusklasse", &f.luxuscombo[0]},
                                              {"Stichwort", &f.stichwortcombo[0]}};
        ComboBox& box = *listen[liste];
        if (liste == "Stichwort") {
            box.SetFocus();
            box.lineEdit()->selectAll();
            drücken("Delete");
            QCOMPARE(box.Text(), QString());
        }
        QWidget* offen = öffnen(box, wie);
        QVERIFY(offen);
        drücken("Enter");
        QVERIFY(!offen->isVisible());
        f.vbu10_Click();
        QVERIFY(e.buch->fakes.messageBox.shown.isEmpty());
        QCOMPARE(buchungsdatei::anzahl(e.pfad()), qint64(2));
        const auto satz = buchungsdatei::lesen(e.pfad(), 1);
        QCOMPARE(satz.kategorie.text(), QStringLiteral("Lebensmittel"));
        QCOMPARE(satz.person.text(), QString());
        QCOMPARE(satz.luxusklasse.text(), QString());
        QCOMPARE(satz.stichwort.text(), liste == "Stichwort" ? QString() : QStringLiteral("Obst"));
        platform::entladenAlle();
    }

    // One choice in the overview's account or period list is one Click: the overview is refilled
    // and the settings are written once.
    void oneChoiceInAnOverviewListIsOneClick_data()
    {
        QTest::addColumn<QString>("liste");
        QTest::addColumn<QStringList>("tasten");
        QTest::newRow("accounts, arrow, Enter") << "Konto" << QStringList{"Enter"};
        QTest::newRow("period, arrow, Enter") << "Zeitraum" << QStringList{"Enter"};
        QTest::newRow("accounts, arrow, Down, Enter") << "Konto" << QStringList{"Down", "Enter"};
        QTest::newRow("period, arrow, Down, Enter") << "Zeitraum" << QStringList{"Down", "Enter"};
    }
    void oneChoiceInAnOverviewListIsOneClick()
    {
        QFETCH(QString, liste);
        QFETCH(QStringList, tasten);
        EntryWindow e(QDate(2024, 6, 15));
        übersichtZeigen(e);
        Form1& f = *e.f;
        QVERIFY(aktivZeigen(f));
        ComboBox& box = liste == "Konto" ? f.Combo1 : f.Combo3;
        int klicks = 0;
        const std::function<void()> handler = box.Click;
        box.Click = [&] {
            ++klicks;
            handler();
        };
        const QString vorher = box.Text();
        QWidget* offen = öffnen(box);
        QVERIFY(offen);
        for (const QString& taste : tasten) drücken(taste);
        QVERIFY(!offen->isVisible());
        QCOMPARE(klicks, 1);
        QCOMPARE(box.Text() == vorher, tasten.size() == 1);
        platform::entladenAlle();
    }

    // Choosing the free period by keys puts the caret into its first date box and closes the
    // list: the digits typed next go to the date.
    void freePeriodChosenByKeysClosesTheList()
    {
        EntryWindow e(QDate(2024, 6, 15));
        übersichtZeigen(e);
        Form1& f = *e.f;
        QVERIFY(aktivZeigen(f));
        f.Combo3.setListIndex(3);
        QWidget* offen = öffnen(f.Combo3);
        QVERIFY(offen);
        drücken("Down");
        QVERIFY(offen->isVisible()); // the total period: the list stays open
        drücken("Down");
        QCOMPARE(f.Combo3.ListIndex(), 5);
        QVERIFY(!offen->isVisible());
        QCOMPARE(QApplication::focusWidget(), &f.Text14[0]);
        drücken("1");
        QCOMPARE(f.Combo3.ListIndex(), 5);
        QVERIFY(f.Text14[0].Text().startsWith(QLatin1Char('1')));
        platform::entladenAlle();
    }

    // The search's month box with the period limited: a month typed into it is searched for and
    // named in the caption; a text that names no month goes back to the month chosen before.
    void searchTakesTheMonthTyped_data()
    {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("wie");
        QTest::addColumn<QString>("monat");
        QTest::addColumn<int>("treffer");
        QTest::newRow("Ok, click elsewhere") << "Ok"
                                             << "click elsewhere"
                                             << "Oktober" << 1;
        QTest::newRow("ok, Tab") << "ok"
                                 << "Tab"
                                 << "Oktober" << 1;
        QTest::newRow("Ap, Enter") << "Ap"
                                   << "Enter"
                                   << "April" << 1;
        QTest::newRow("no month, click elsewhere") << "Okx"
                                                   << "click elsewhere"
                                                   << "" << 2;
    }
    void searchTakesTheMonthTyped()
    {
        QFETCH(QString, getippt);
        QFETCH(QString, wie);
        QFETCH(QString, monat);
        QFETCH(int, treffer);
        EntryWindow e(QDate(2024, 11, 2));
        Form1& f = *e.f;
        nachBuchungsartSuchen(e,
                              {buchung(Transfer, QDate(2024, 4, 2))
                                   .konto1(QStringLiteral("Bargeld"))
                                   .konto2(QStringLiteral("Girokonto")),
                               buchung(Transfer, QDate(2024, 10, 9))
                                   .konto1(QStringLiteral("Bargeld"))
                                   .konto2(QStringLiteral("Girokonto"))},
                              [&](Form8& s) {
                                  s.Combo3.setListIndex(s.Combo3.findText(QStringLiteral("Transfer")));
                                  klicken(&s.Check1, QPoint(8, s.Check1.height() / 2)); // "Zeitraum einschränken"
                                  QCOMPARE(s.Check1.Value(), 1);
                                  QWidget* offen = öffnen(s.Combo4);
                                  QVERIFY(offen);
                                  drücken(getippt);
                                  verlassen(wie, &s.Text1);
                                  QVERIFY(!offen->isVisible());
                              });
        const QString zeitraum = monat.isEmpty() ? QStringLiteral("(Jahr 2024)") : "(" + monat + " 2024)";
        QVERIFY2(f.Label3.Caption().contains(zeitraum), qPrintable(f.Label3.Caption()));
        int gefunden = 0;
        for (int zeile = 1; zeile < f.tab1.Rows(); ++zeile)
            if (f.tab1.TextMatrix(zeile, 3).trimmed() == QStringLiteral("Bargeld")) ++gefunden;
        QCOMPARE(gefunden, treffer);
        QCOMPARE(platform::fenster<Form8>().Combo4.Text(), monat.isEmpty() ? QStringLiteral("Gesamtes Jahr") : monat);
        platform::entladenAlle();
    }
};

QTEST_MAIN(OpenListsTest)
#include "test_open_lists.moc"
