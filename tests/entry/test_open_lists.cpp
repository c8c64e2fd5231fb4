// What the user types into an open drop-down list is what is saved: on the entry tab after a
// booking, and in a dialog's list. The list is opened by a click on its arrow and left by Tab,
// Enter, Escape or a click elsewhere.

#include "entry_window_fixture.h"
#include "exchange/search_window.h"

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

// Opens the list by its arrow at the box's right end.
QWidget* öffnen(ComboBox& liste)
{
    klicken(&liste, QPoint(liste.width() - 6, liste.height() / 2));
    QWidget* offen = liste.view()->window();
    return offen->isVisible() ? offen : nullptr;
}

// Each key to the widget that has the keyboard: "Down", "Tab", "Enter", "Escape", "F12", or text typed.
void drücken(const QString& taste)
{
    const QMap<QString, Qt::Key> benannt{{"Down", Qt::Key_Down},
                                         {"Tab", Qt::Key_Tab},
                                         {"Enter", Qt::Key_Return},
                                         {"Escape", Qt::Key_Escape},
                                         {"F12", Qt::Key_F12}};
    if (benannt.contains(taste)) {
        QVERIFY2(QApplication::focusWidget(), "no widget has the keyboard");
        QTest::keyClick(QApplication::focusWidget(), benannt[taste]);
    } else {
        for (const QChar c : taste) {
            QVERIFY2(QApplication::focusWidget(), "no widget has the keyboard");
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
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

} // namespace

class OpenListsTest : public QObject {
    Q_OBJECT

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
        QTest::newRow("category arrow down, Tab") << "Kategorie"
                                                  << "Down"
                                                  << "Tab"
                                                  << "Miete";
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
        buchungsdateiSchreiben({
            buchung(Ausgabe, QDate(2024, 4, 2)).kategorie(QStringLiteral("Miete")).konto1(QStringLiteral("Girokonto")),
            buchung(Transfer, QDate(2024, 4, 2)).konto1(QStringLiteral("Bargeld")).konto2(QStringLiteral("Girokonto")),
        });
        Form1& f = *e.f;
        zustand().tippsanzeigen = 0;
        f.tabellefüllen();
        f.show();
        bool offenGewesen = false;
        e.buch->fakes.modal.onModal<Form8>([&](Form8& s) {
            QApplication::setActiveWindow(&s);
            QVERIFY(QTest::qWaitForWindowActive(&s));
            QWidget* offen = öffnen(s.Combo3);
            QVERIFY(offen);
            offenGewesen = true;
            for (const QString& taste : tasten.split(' ')) drücken(taste);
            verlassen(wie, &s.VBUSucheButton);
            QVERIFY(!offen->isVisible());
            if (s.isVisible()) mitteKlicken(&s.VBUSucheButton);
        });
        f.mnuart_Click();
        QVERIFY(offenGewesen);
        QVERIFY2(f.Label3.Caption().startsWith(QStringLiteral("Buchungsart: Transfer")),
                 qPrintable(f.Label3.Caption()));
        platform::entladenAlle();
    }
};

QTEST_MAIN(OpenListsTest)
#include "test_open_lists.moc"
