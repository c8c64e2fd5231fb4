// Keystrokes land where the user types them: a hint that pops up meanwhile
// takes no keys, and after a tab switch the focused amount box takes the
// amount typed at once, on every entry tab.

#include "entry_window_fixture.h"
#include "platform/window_registry.h"
#include "startup/hint_window.h"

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
};

QTEST_MAIN(KeyboardFocusTest)
#include "test_keyboard_focus.moc"
