// Keystrokes land where the user types them: a hint that pops up meanwhile
// takes no keys, after a tab switch the focused amount box takes the amount
// typed at once, a booking is entered and saved by keyboard alone on every
// entry tab, and a category can be chosen again from its list.

#include "entry_window_fixture.h"
#include "platform/window_registry.h"
#include "startup/hint_window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QtTest>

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

// One key to the focused widget: "Tab", "Shift+Tab", "Enter", "F12", or the text typed.
void drücken(const QString& taste)
{
    QWidget* ziel = QApplication::focusWidget();
    QVERIFY2(ziel, "no widget has the keyboard");
    if (taste == "Tab") QTest::keyClick(ziel, Qt::Key_Tab);
    else if (taste == "Shift+Tab") QTest::keyClick(ziel, Qt::Key_Backtab, Qt::ShiftModifier);
    else if (taste == "Enter") QTest::keyClick(ziel, Qt::Key_Return);
    else if (taste == "F12") QTest::keyClick(ziel, Qt::Key_F12);
    else tippen(taste);
    QApplication::processEvents();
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
        // The expense and income tabs open on the category; Shift+Tab leads back to the amount and the
        // date, whose box turns to the short date for overwriting. F12 saves, Enter in the date box
        // leads to the category.
        QTest::newRow("expense") << 0
                                 << QStringList{"M",     "Tab",       "Tab",       "B",   "Shift+Tab", "Shift+Tab",
                                                "Shift+Tab", "12,50", "Shift+Tab", "Shift+Tab", "0512", "Tab", "F12"}
                                 << QString("Miete") << QString("Bargeld") << QString();
        QTest::newRow("income") << 1
                                << QStringList{"G",     "Tab",       "Tab",       "B",    "Shift+Tab", "Shift+Tab",
                                               "Shift+Tab", "12,50", "Shift+Tab", "Shift+Tab", "0512", "Enter", "F12"}
                                << QString("Gehalt") << QString("Bargeld") << QString();
        // The transfer tab opens on the amount; the target account is chosen by its first letter
        // although the list holds it already.
        QTest::newRow("transfer") << 2
                                  << QStringList{"12,50",     "Tab",       "B",         "Tab",       "Tab",
                                                 "G",         "Shift+Tab", "Shift+Tab", "Shift+Tab", "Shift+Tab",
                                                 "Shift+Tab", "0512",      "Tab",       "F12"}
                                  << QString() << QString("Bargeld") << QString("Girokonto");
    }
    void bookingEnteredByKeyboardAlone()
    {
        QFETCH(int, k);
        QFETCH(QStringList, tasten);
        QFETCH(QString, kategorie);
        QFETCH(QString, konto);
        QFETCH(QString, zielkonto);
        EntryWindow e;
        zustand().tippsanzeigen = 0;
        e.f->show();
        QApplication::setActiveWindow(e.f);
        e.f->kartei.setTab(k + 1);
        QApplication::processEvents();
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
};

QTEST_MAIN(KeyboardFocusTest)
#include "test_keyboard_focus.moc"
