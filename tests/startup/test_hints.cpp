// The hint flags file and the hint window.

#include "common/hint_flags.h"
#include "common/settings_file.h"
#include "common/shared_state.h"
#include "platform/window_registry.h"
#include "startup/hint_texts.h"
#include "startup/hint_window.h"
#include "support/fake_services.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QScopeGuard>
#include <QtTest>

// Each test gets a new TestBook with hints switched on; the program folder is set so the sound
// path can be checked as /opt/zlv/sds/10.WAV.
class HintsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBook> buch;
    FakeServices& fakes() { return buch->fakes; }
    const TestDataFolder& ordner() const { return buch->ordner; }

    // One " 0 \r\n" line of 5 bytes for each index from von to bis, both included; nullen(2, 199)
    // gives 198 lines.
    QByteArray nullen(int von, int bis)
    {
        QByteArray b;
        for (int i = von; i <= bis; ++i) b += " 0 \r\n";
        return b;
    }

private slots:
    void cleanup() { buch.reset(); }
    void init()
    {
        buch.reset();
        buch = std::make_unique<TestBook>();
        zustand().tippsanzeigen = 1;
        fakes().specialFolders.program = QStringLiteral("/opt/zlv");
    }

    void flagsRoundTrip()
    {
        // Flags 1 and 200 are the first and last line of tips.dat, so the expected file is one " 1
        // " line, 198 zero lines and one " 1 " line: 200 lines, 1000 bytes.
        zustand().tippnichtmehr[1] = 1;
        zustand().tippnichtmehr[200] = 1;
        tipps_speichern();
        const QByteArray inhalt = ordner().read(QStringLiteral("tips.dat"));
        QCOMPARE(inhalt, " 1 \r\n" + nullen(2, 199) + " 1 \r\n");
        // All flags are cleared before loading, so the values checked next can only come from the
        // file.
        zustand().tippnichtmehr.fill(0);
        tippsLaden();
        QCOMPARE(zustand().tippnichtmehr[1], 1);
        QCOMPARE(zustand().tippnichtmehr[200], 1);
        QCOMPARE(zustand().tippnichtmehr[2], 0);
        // Loading an intact file must leave it byte for byte as it was.
        QCOMPARE(ordner().read(QStringLiteral("tips.dat")), inhalt);
    }

    void missingOrDamagedFlagsAreRepaired_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<bool>("vorhanden");
        QTest::addColumn<int>("ersteFlagge");
        QTest::newRow("missing") << QByteArray() << false << 0;
        QTest::newRow("three lines") << QByteArray(" 1 \r\n 0 \r\n 1 \r\n") << true << 1;
        QTest::newRow("letter in line 2") << QByteArray(" 1 \r\nx\r\n 1 \r\n") << true << 1;
    }
    void missingOrDamagedFlagsAreRepaired()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(bool, vorhanden);
        QFETCH(int, ersteFlagge);
        if (vorhanden) QVERIFY(ordner().write(QStringLiteral("tips.dat"), inhalt));
        // Flag 150 is set in memory only; it must be 0 afterwards, so loading replaces the flags
        // in memory instead of merging with them.
        zustand().tippnichtmehr[150] = 1;
        tippsLaden();
        QCOMPARE(zustand().tippnichtmehr[1], ersteFlagge);
        QCOMPARE(zustand().tippnichtmehr[150], 0);
        const QByteArray neu = ordner().read(QStringLiteral("tips.dat"));
        // The file is rewritten with all 200 lines even when it had only three.
        QCOMPARE(neu.count('\n'), 200);
        // mid(5 * 3) skips the first three 5-byte lines; the other 197 lines, flags 4 to 200, must
        // all be zero.
        QCOMPARE(neu.mid(5 * 3), nullen(4, 200));
        // Repairing the file shows no box.
        QVERIFY(fakes().messageBox.shown.isEmpty());
    }

    void showingAHintSetsTextPlaceAndSound_data()
    {
        QTest::addColumn<int>("nummer");
        QTest::addColumn<int>("sounds");
        QTest::addColumn<bool>("klang");
        // Hint 1 is always silent; any other hint plays sound 10 only when sounds is 1.
        QTest::newRow("hint 1 is silent") << 1 << 1 << false;
        QTest::newRow("other hints play 10") << 29 << 1 << true;
        QTest::newRow("no sound when switched off") << 29 << 0 << false;
    }
    void showingAHintSetsTextPlaceAndSound()
    {
        QFETCH(int, nummer);
        QFETCH(int, sounds);
        QFETCH(bool, klang);
        zustand().sounds = sounds;
        tippzeigen(nummer);
        auto& fenster = platform::fenster<Form25>();
        QVERIFY(fenster.isVisible());
        QCOMPARE(fenster.Label1.Caption(), tipptext(nummer));
        // Top right corner; the real window frame may shift it by a few pixels.
        QVERIFY(qAbs(fenster.Left() + fenster.Width() - 1280 * 15) <= 10 * 15);
        QVERIFY(qAbs(fenster.Top()) <= 10 * 15);
        // Check1 starts checked, so a plain OK keeps this hint from showing again.
        QCOMPARE(fenster.Check1.Value(), 1);
        QCOMPARE(zustand().tippnummer, nummer);
        QCOMPARE(fakes().sound.played.size(), klang ? 1 : 0);
        // The sound path is the program folder followed by sds/10.WAV.
        if (klang) QCOMPARE(fakes().sound.played.first().path, QStringLiteral("/opt/zlv/sds/10.WAV"));
        platform::entladen<Form25>();
    }

    // Turned to, the hint takes Enter on its "OK" at once.
    void hintIsAnsweredWithEnter()
    {
        tippzeigen(29);
        auto& fenster = platform::fenster<Form25>();
        QApplication::setActiveWindow(&fenster);
        // Focus is checked only once the window is really active, because only then does the
        // window system hand out keyboard focus.
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        QCOMPARE(QApplication::focusWidget(), &fenster.VBUSoftButton1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Because Check1 starts checked, a single Return both closes the hint and stores flag 29.
        QVERIFY(!platform::formgeladen<Form25>());
        QCOMPARE(zustand().tippnichtmehr[29], 1);
    }

    // A hint is answered with the mouse, as the system delivers it, while a modal
    // window is open and no main window is there to stand over, whether the hint
    // came first or appeared over the modal window; the keyboard stays in the modal
    // window, and closing both leaves no active window behind.
    void hintCanBeAnsweredWhileAModalWindowIsOpen_data()
    {
        QTest::addColumn<bool>("hinweisZuerst");
        QTest::newRow("hint appears over the modal window") << false;
        QTest::newRow("modal window opens over the hint") << true;
    }
    void hintCanBeAnsweredWhileAModalWindowIsOpen()
    {
        QFETCH(bool, hinweisZuerst);
        // Sounds off, so no sound has to be played while the window order is tested.
        zustand().sounds = 0;
        if (hinweisZuerst) tippzeigen(3);
        QWidget modal;
        modal.setWindowModality(Qt::ApplicationModal);
        modal.resize(300, 200);
        modal.show();
        QVERIFY(QTest::qWaitForWindowActive(&modal));
        if (!hinweisZuerst) tippzeigen(3);
        auto& fenster = platform::fenster<Form25>();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QCoreApplication::processEvents();
        // Even once the hint is on screen, the modal window must keep the keyboard.
        QCOMPARE(QApplication::activeWindow(), &modal);

        const QPointer<Form25> hinweis(&fenster);
        // QTest::mouseClick on a QWindow takes a position in that window, so the button's centre
        // is mapped into the hint's coordinates first.
        const QPoint ok = fenster.VBUSoftButton1.mapTo(&fenster, fenster.VBUSoftButton1.rect().center());
        // The click goes to the native window, as the system delivers it, so modality blocking is
        // checked and the slot is not called directly.
        QTest::mouseClick(fenster.windowHandle(), Qt::LeftButton, {}, ok);
        QVERIFY(!platform::formgeladen<Form25>());
        QCOMPARE(zustand().tippnichtmehr[3], 1);
        // The QPointer turns null only once the widget is deleted, and QTRY_VERIFY waits for that
        // deletion to happen.
        QTRY_VERIFY(!hinweis);
        modal.hide();
        // With both windows gone, no active window may be left.
        QTRY_VERIFY(QApplication::activeWindow() == nullptr);
    }

    // "Nie wieder Zelvora-Tipps" asks in a box the hint opens as its own, and the
    // update notice may open over that box; a click into the top box must come
    // back (the hint must not become an owner of a box it owns itself).
    void boxesOpenedOverTheHintCanBeClicked_data()
    {
        // 1 is the box the hint opens as its own; 2 adds a second box owned by the first.
        QTest::addColumn<int>("boxen");
        QTest::newRow("the hint's own box") << 1;
        QTest::newRow("a notice over the hint's box") << 2;
    }
    void boxesOpenedOverTheHintCanBeClicked()
    {
        QFETCH(int, boxen);
        zustand().sounds = 0;
        tippzeigen(3);
        auto& hinweis = platform::fenster<Form25>();
        QVERIFY(QTest::qWaitForWindowExposed(&hinweis));
        // eigner follows the chain: each new box is a child of the window before it, so after the
        // loop it points at the top box.
        QWidget* eigner = &hinweis;
        QPointer<QWidget> ersteBox; // owns the boxes over it
        // The guard runs even when a QVERIFY returns early; deleting the first box also deletes
        // the boxes that are its children.
        const auto schließen = qScopeGuard([&] {
            delete ersteBox.data();
            platform::entladen<Form25>();
        });
        for (int i = 0; i < boxen; ++i) {
            auto& box = *new QWidget(eigner, Qt::Dialog);
            if (!ersteBox) ersteBox = &box;
            box.setWindowModality(Qt::ApplicationModal);
            box.resize(300, 200);
            box.show();
            QVERIFY(QTest::qWaitForWindowExposed(&box));
            QCoreApplication::processEvents(); // the hint looks at a modal window right after its show
            eigner = &box;
        }
        int tiefe = 0;
        // Follows transient parents up from the top box; a plain chain of boxen boxes and the hint
        // stays within boxen + 2, while a cycle would go on, so the bound stops the loop at boxen
        // + 3 and the check below fails instead of hanging.
        for (const QWindow* w = eigner->windowHandle(); w && tiefe <= boxen + 2; w = w->transientParent()) ++tiefe;
        QVERIFY2(tiefe <= boxen + 2, "the boxes and the hint own each other in a circle");
        // The test only needs this click to return; if it blocks, the test never finishes.
        QTest::mouseClick(eigner->windowHandle(), Qt::LeftButton, {}, QPoint(20, 20));
    }

    void secondHintReplacesTheFirst()
    {
        tippzeigen(2);
        // Hint 2 is unchecked before it is replaced, to see whether the check box keeps its state
        // in the reused window.
        platform::fenster<Form25>().Check1.setValue(0);
        tippzeigen(4);
        auto& fenster = platform::fenster<Form25>();
        QCOMPARE(fenster.Label1.Caption(), tipptext(4));
        // The same Form25 shows hint 4, and the check box keeps the 0 set for hint 2.
        QCOMPARE(fenster.Check1.Value(), 0); // the boxes keep their state
        fenster.VBUSoftButton1_Click();
        // OK with Check1 at 0 stores flag 4 as 0, and the replaced hint 2 never had its flag
        // stored.
        QCOMPARE(zustand().tippnichtmehr[4], 0);
        QCOMPARE(zustand().tippnichtmehr[2], 0);
    }

    void okStoresTheFlags_data()
    {
        QTest::addColumn<int>("check1");
        QTest::addColumn<int>("check2");
        // A non-zero answer is queued for the one question that should come; unexpected boxes are
        // checked at the end.
        QTest::addColumn<int>("antwort"); // 0: no question expected
        QTest::addColumn<int>("flagge");
        QTest::addColumn<int>("tippsanzeigen");
        QTest::addColumn<bool>("geschlossen");
        QTest::newRow("as loaded") << 1 << 0 << 0 << 1 << 1 << true;
        QTest::newRow("show again") << 0 << 0 << 0 << 0 << 1 << true;
        // Check2 asks first; vbOK switches hints off and closes the window; vbCancel leaves the
        // window open and stores nothing.
        QTest::newRow("never again, confirmed") << 1 << 1 << int(platform::vbOK) << 1 << 0 << true;
        QTest::newRow("never again, cancelled") << 1 << 1 << int(platform::vbCancel) << 0 << 1 << false;
    }
    void okStoresTheFlags()
    {
        QFETCH(int, check1);
        QFETCH(int, check2);
        QFETCH(int, antwort);
        QFETCH(int, flagge);
        QFETCH(int, tippsanzeigen);
        QFETCH(bool, geschlossen);
        tippzeigen(5);
        auto& fenster = platform::fenster<Form25>();
        fenster.Check1.setValue(check1);
        fenster.Check2.setValue(check2);
        // An answer is queued only when a question is expected; any other box ends up in the
        // unexpected list checked below.
        if (antwort) fakes().messageBox.setNextAnswer(antwort);
        fenster.VBUSoftButton1_Click();

        QCOMPARE(zustand().tippnichtmehr[5], flagge);
        QCOMPARE(zustand().tippsanzeigen, tippsanzeigen);
        QCOMPARE(platform::formgeladen<Form25>(), !geschlossen);
        // tips.dat is written only when the window closes, and Testopt1.dat only when switching
        // hints off is confirmed.
        QCOMPARE(ordner().exists(QStringLiteral("tips.dat")), geschlossen);
        QCOMPARE(ordner().exists(QStringLiteral("Testopt1.dat")), antwort == platform::vbOK);
        QCOMPARE(fakes().messageBox.shown.size(), antwort ? 1 : 0);
        if (antwort) QCOMPARE(fakes().messageBox.shown.first().title, QStringLiteral("Zelvora-Tipps"));
        QVERIFY(fakes().messageBox.unexpected.isEmpty());
        platform::entladen<Form25>();
    }
};

QTEST_MAIN(HintsTest)
#include "test_hints.moc"
