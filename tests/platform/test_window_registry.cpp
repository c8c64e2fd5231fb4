// Window registry and modal windows: load on first touch, unload with its
// handlers (and their cancel), a window unloading itself from its own handler,
// and modal windows driven by a script or by the real event loop.

#include "support/fake_services.h"

#include "platform/handler_scope.h"
#include "platform/modal_event_loop.h"
#include "platform/qt_dialogs.h"
#include "platform/soft_button.h"
#include "platform/text_box.h"
#include "platform/vb_keys.h"
#include "platform/window_registry.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace platform;

namespace {

// What the test windows did, kept outside them so it survives their unload.
struct Journal {
    // Log lines in the order the handlers ran; tests compare the log whole or search it.
    QStringList events;
    // The QueryUnload handler copies this into cancel; nonzero keeps the window loaded.
    // cancelUnload does the same for Unload.
    int cancelQuery = 0;
    int cancelUnload = 0;
    // reset replaces every field with its default, so the log is empty and no handler cancels.
    void reset() { *this = Journal{}; }
};
// A single global, so windows loaded by other windows log into the same place.
Journal journal;

// Form5 logs each lifecycle handler, lets the journal decide whether unloading is cancelled, and
// has a button whose click unloads the window from inside its own handler.
class Form5 : public Form {
public:
    Form5()
    {
        vbu1.Click = [this] { vbu1_Click(); };
        // Move takes left, top, width and height; the geometry test reads this width of 2000 back.
        Text1.Move(120, 120, 2000, 300);
    }
    void Form_Load() override { journal.events << "Form5 Load"; }
    void Form_Activate() override { journal.events << "Form5 Activate"; }
    void Form_QueryUnload(int& cancel, int mode) override
    {
        // mode is logged so tests can tell the cause: 1 for an unload from code, 0 for the frame's
        // close and 2 for vbAppWindows, as the tests below expect.
        journal.events << QString("Form5 QueryUnload %1").arg(mode);
        cancel = journal.cancelQuery;
    }
    void Form_Unload(int& cancel) override
    {
        journal.events << "Form5 Unload";
        cancel = journal.cancelUnload;
    }
    // "Unload Me" and go on, as handlers do.
    void vbu1_Click()
    {
        // After entladen returns, the handler goes on running on a window that is no longer
        // loaded; formgeladen is logged as 0.
        entladen(this);
        journal.events << QString("after unload, loaded=%1").arg(formgeladen(this));
    }

    TextBox Text1{this};
    SoftButton vbu1{this};
};

class Form6 : public Form {
public:
    // Form6's Load touches Form5, so loading Form6 loads both, with Form6 first in the registry.
    void Form_Load() override
    {
        journal.events << "Form6 Load";
        fenster<Form5>(); // touching another window loads it
    }
};

// A dialog returning its answer through a variable outside the window.
QString enteredName;
// OK copies the text out and only hides the window, which ends a modal show and keeps the window
// loaded; cancel unloads the window and loses the text.
class Form7 : public Form {
public:
    Form7()
    {
        ok.Click = [this] {
            enteredName = Text1.Text();
            Hide();
        };
        cancel.Click = [this] { entladen(this); };
    }
    TextBox Text1{this};
    SoftButton ok{this};
    SoftButton cancel{this};
};

// A window that sees keys before its controls.
class Form8 : public Form {
public:
    // With key preview on, key events pass through the window's handlers before its text box sees
    // them.
    Form8() { setKeyPreview(true); }
    void Form_KeyDown(int& keyCode, int shift) override
    {
        journal.events << QString("Form KeyDown %1").arg(keyCode);
        // Setting keyCode to 0 swallows F12, so the text box's KeyDown never sees it.
        if (keyCode == vbKeyF12) keyCode = 0;
    }
    void Form_KeyPress(int& keyAscii) override
    {
        // Changing keyAscii changes the character typed into the text box: "1.5" arrives as "1,5".
        if (keyAscii == '.') keyAscii = ',';
    }
    TextBox Text1{this};
};

// Shows Form7 modally and, once the modal show returns, reads the name that OK stored; cancel
// leaves the cleared empty string.
QString askName()
{
    enteredName.clear();
    fenster<Form7>().Show(vbModal);
    return enteredName;
}

} // namespace

class TestWindowRegistry : public QObject {
    Q_OBJECT

private slots:
    // Each test starts with an empty journal and ends with every window unloaded, so fenster in
    // the next test loads afresh.
    void init() { journal.reset(); }
    void cleanup() { entladenAlle(); }

    void firstTouchLoadsOnce();
    void formgeladenDoesNotLoad();
    void loadingCascades();
    void unloadRunsHandlers();
    void cancelKeepsWindow_data();
    void cancelKeepsWindow();
    void unloadingOwnWindowFromHandler();
    void closingByFrameAsksWithControlMenuMode();
    void unloadOthersAtShutdown();
    void lastUnloadIsAnnounced();
    void geometryOfWindowIncludesFrame();
    void keyPreviewSeesKeysFirstAndOnce();
    void modalScriptDrivesWindow();
    void unscriptedModalIsReported();
    void modalEventLoopEndsWhenHidden();
    void modalEventLoopEndsWhenUnloaded();
    void windowUnloadedThroughAccessibilityDuringABox();
};

void TestWindowRegistry::firstTouchLoadsOnce()
{
    // Two touches return the same object and log a single Load.
    Form5& first = fenster<Form5>();
    Form5& again = fenster<Form5>();
    QCOMPARE(&first, &again);
    QCOMPARE(journal.events, QStringList{"Form5 Load"});
    QVERIFY(!first.isVisible()); // loaded hidden
    QVERIFY(formgeladen<Form5>());
    QVERIFY(formgeladen(&first));
}

void TestWindowRegistry::formgeladenDoesNotLoad()
{
    QVERIFY(!formgeladen<Form5>());
    // Asking whether a window is loaded never loads it, and formgeladen(nullptr) is false.
    QVERIFY(!formgeladen(nullptr));
    QVERIFY(geladeneFenster().empty());
    QVERIFY(journal.events.isEmpty());
}

void TestWindowRegistry::loadingCascades()
{
    fenster<Form6>();
    // Form6's Load logs before its touch of Form5, and the registry keeps load order.
    QCOMPARE(journal.events, (QStringList{"Form6 Load", "Form5 Load"}));
    const auto loaded = geladeneFenster();
    QCOMPARE(loaded.size(), std::size_t(2));
    QVERIFY(dynamic_cast<Form6*>(loaded[0]));
    QVERIFY(dynamic_cast<Form5*>(loaded[1]));
}

void TestWindowRegistry::unloadRunsHandlers()
{
    QPointer<Form5> first = &fenster<Form5>();
    first->Text1.setText("alt");
    QVERIFY(entladen<Form5>());
    // The null QPointer shows the window was destroyed during entladen and not deferred, since
    // none of its own handlers was running.
    QVERIFY(first.isNull()); // deleted at once outside handlers
    QVERIFY(!formgeladen<Form5>());
    QCOMPARE(journal.events, (QStringList{"Form5 Load", "Form5 QueryUnload 1", "Form5 Unload"}));
    // The next touch builds a fresh window.
    QCOMPARE(fenster<Form5>().Text1.Text(), QString());
    QCOMPARE(journal.events.count("Form5 Load"), 2);
    // Unloading a class that is not loaded returns true.
    QVERIFY(entladen<Form6>()); // not loaded: nothing to do
}

void TestWindowRegistry::cancelKeepsWindow_data()
{
    QTest::addColumn<int>("cancelQuery");
    QTest::addColumn<int>("cancelUnload");
    QTest::addColumn<QStringList>("events");
    // A cancelling QueryUnload stops before Unload runs; a cancelling Unload comes after both have
    // run.
    QTest::newRow("QueryUnload cancels") << 1 << 0 << QStringList{"Form5 QueryUnload 1"};
    QTest::newRow("Unload cancels") << 0 << 1 << QStringList{"Form5 QueryUnload 1", "Form5 Unload"};
}

void TestWindowRegistry::cancelKeepsWindow()
{
    QFETCH(int, cancelQuery);
    QFETCH(int, cancelUnload);
    QFETCH(QStringList, events);
    QPointer<Form5> window = &fenster<Form5>();
    window->Show();
    // The journal is reset after loading and showing, so only the unload events are compared.
    journal.reset();
    journal.cancelQuery = cancelQuery;
    journal.cancelUnload = cancelUnload;
    // entladen returns false when a handler cancelled, and the window stays loaded and visible.
    QVERIFY(!entladen(window.data()));
    QVERIFY(window);
    QVERIFY(formgeladen<Form5>());
    QVERIFY(window->isVisible());
    QCOMPARE(journal.events, events);
    // Once the handlers let it go, it goes.
    journal.cancelQuery = journal.cancelUnload = 0;
    QVERIFY(entladen(window.data()));
    QVERIFY(!window);
}

void TestWindowRegistry::unloadingOwnWindowFromHandler()
{
    QPointer<Form5> window = &fenster<Form5>();
    window->Show();
    // Enter on the button runs its Click, which unloads Form5 while the click is still being
    // handled.
    QTest::keyClick(&window->vbu1, Qt::Key_Return); // the handler unloads its own window
    QVERIFY(!formgeladen<Form5>());
    QVERIFY(journal.events.contains("after unload, loaded=0"));
    QVERIFY(window);               // still alive while its handler might be on the stack...
    QVERIFY(!window->isVisible()); // ...but gone from the screen
    // The window is destroyed only once the posted DeferredDelete events are processed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
    QVERIFY(&fenster<Form5>() != nullptr);
    // Touching Form5 again builds a second instance, which logs a second Load.
    QCOMPARE(journal.events.count("Form5 Load"), 2);
}

void TestWindowRegistry::closingByFrameAsksWithControlMenuMode()
{
    Form5& window = fenster<Form5>();
    window.Show();
    journal.reset();
    journal.cancelQuery = 1;
    // close() runs the same path as the frame's close button, and QueryUnload gets mode 0; the
    // cancelled close leaves the window visible.
    window.close();
    QCOMPARE(journal.events, QStringList{"Form5 QueryUnload 0"});
    QVERIFY(window.isVisible());
    journal.cancelQuery = 0;
    window.close();
    QVERIFY(!formgeladen<Form5>());
}

void TestWindowRegistry::unloadOthersAtShutdown()
{
    fenster<Form6>();
    fenster<Form7>();
    Form* main = &fenster<Form6>();
    // Every loaded window except the main one is unloaded with vbAppWindows, which QueryUnload
    // sees as mode 2; Form5, loaded by Form6, goes as well.
    for (Form* window : geladeneFenster())
        if (window != main) entladen(window, vbAppWindows);
    QVERIFY(formgeladen<Form6>());
    QVERIFY(!formgeladen<Form5>());
    QVERIFY(!formgeladen<Form7>());
    QVERIFY(journal.events.contains("Form5 QueryUnload 2"));
}

// The program ends on this announcement, so it must come exactly when the last window goes.
void TestWindowRegistry::lastUnloadIsAnnounced()
{
    // The counter lives in a shared_ptr, so the stored callback keeps it alive on its own.
    auto angesagt = std::make_shared<int>(0);
    setOnAllUnloaded([angesagt] { ++*angesagt; });
    // The guard's destructor clears the callback when the test ends, even when a failing QCOMPARE
    // returns early, so later tests announce nothing here.
    struct Zurücksetzen {
        ~Zurücksetzen() { setOnAllUnloaded({}); }
    } zurücksetzen;
    fenster<Form6>(); // loads Form5 too
    fenster<Form7>();
    entladen<Form6>();
    entladen<Form7>();
    // Form5 stays loaded after Form6 and Form7 unload, so nothing has been announced yet.
    QCOMPARE(*angesagt, 0);
    entladen<Form5>();
    QCOMPARE(*angesagt, 1);
}

void TestWindowRegistry::geometryOfWindowIncludesFrame()
{
    Form5& window = fenster<Form5>();
    window.Move(1200, 900, 6120, 4005);
    QCOMPARE(window.Width(), 6120);
    QCOMPARE(window.Height(), 4005);
    // Width 6120 less ScaleWidth 6000 leaves 120 for the side frames; height 4005 less 3600 leaves
    // 405 for the title bar and frame.
    QCOMPARE(window.ScaleWidth(), 6000); // client area without the frame
    QCOMPARE(window.ScaleHeight(), 3600);
    // The text box keeps the width set in Form5's constructor.
    QCOMPARE(window.Text1.Width(), 2000);
}

void TestWindowRegistry::keyPreviewSeesKeysFirstAndOnce()
{
    Form8& window = fenster<Form8>();
    window.Text1.KeyDown = [](int& keyCode, int) { journal.events << QString("Text KeyDown %1").arg(keyCode); };
    QTest::keyClick(&window.Text1, Qt::Key_F12);    // swallowed by the window
    QTest::keyClick(&window.Text1, Qt::Key_Escape); // unhandled: goes up to the window, previewed once
    QTest::keyClicks(&window.Text1, "1.5");
    QCOMPARE(window.Text1.Text(), QString("1,5"));
    // F12 is logged by the window as 123 and set to 0, so the text box logs nothing for it; Escape
    // is logged by the window as 27 and then by the text box.
    QCOMPARE(journal.events.mid(0, 3), (QStringList{"Form KeyDown 123", "Form KeyDown 27", "Text KeyDown 27"}));
    QCOMPARE(journal.events.count("Form KeyDown 27"), 1);
}

void TestWindowRegistry::modalScriptDrivesWindow()
{
    FakeServices fakes;
    // The fake modal service runs this script when Form7 is shown modally.
    fakes.modal.onModal<Form7>([](Form7& dialog) {
        dialog.Text1.setText("Haushalt 2024");
        QTest::keyClick(&dialog.ok, Qt::Key_Return);
    });
    QCOMPARE(askName(), QString("Haushalt 2024"));
    // OK only hides the window, so Form7 is still loaded for the next askName.
    QVERIFY(formgeladen<Form7>()); // hidden, not unloaded

    fakes.modal.onModal<Form7>([](Form7& dialog) {
        dialog.Text1.setText("egal");
        dialog.cancel.click();
    });
    QCOMPARE(askName(), QString());
    QVERIFY(!formgeladen<Form7>());
    // shown records each modal show by its class name: two entries for the two askName calls.
    QCOMPARE(fakes.modal.shown, (QStringList{"(anonymous namespace)::Form7", "(anonymous namespace)::Form7"}));
    QVERIFY(fakes.modal.unscripted.isEmpty());
    QVERIFY(fakes.modal.leftOpen.isEmpty());
}

void TestWindowRegistry::unscriptedModalIsReported()
{
    FakeServices fakes;
    fenster<Form5>().Show(vbModal);
    // Without a script, the modal show is reported as unscripted and the window ends hidden.
    QCOMPARE(fakes.modal.unscripted.size(), 1);
    QVERIFY(!fenster<Form5>().isVisible());

    fakes.modal.onModal<Form5>([](Form5&) {}); // does nothing: left open, then hidden
    journal.reset();
    fenster<Form5>().Show(vbModal);
    QCOMPARE(fakes.modal.leftOpen.size(), 1);
    QVERIFY(!fenster<Form5>().isVisible());
    // An empty script leaves the window open, so the fake reports it in leftOpen and hides it;
    // only Activate is logged, because Form5 is already loaded.
    QCOMPARE(journal.events, QStringList{"Form5 Activate"});
    fakes.modal.unscripted.clear();
    fakes.modal.leftOpen.clear();
}

void TestWindowRegistry::modalEventLoopEndsWhenHidden()
{
    // ModalEventLoop runs a real event loop, so the dialog is driven from a timer that fires
    // inside it.
    ModalEventLoop modal;
    Form7& dialog = fenster<Form7>();
    QTimer::singleShot(0, &dialog, [&dialog] {
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
        dialog.Text1.setText("aus der Schleife");
        dialog.ok.click();
    });
    enteredName.clear();
    modal.showModal(&dialog);
    QCOMPARE(enteredName, QString("aus der Schleife"));
    QVERIFY(!dialog.isVisible());
    // The window is application-modal only while shown modally; once hidden it is non-modal again.
    QCOMPARE(dialog.windowModality(), Qt::NonModal);
}

void TestWindowRegistry::modalEventLoopEndsWhenUnloaded()
{
    ModalEventLoop modal;
    QPointer<Form7> dialog = &fenster<Form7>();
    // The timer's context is the dialog, so Qt drops the call if the dialog is destroyed first.
    QTimer::singleShot(0, dialog.data(), [dialog] { dialog->cancel.click(); });
    modal.showModal(dialog.data());
    // Unloading through cancel ends the loop, but the object is destroyed only after deferred
    // deletes are sent.
    QVERIFY(!formgeladen<Form7>());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!dialog);
}

// A screen reader presses a small window's OK while real boxes are open over it
// (its own input is blocked, the accessibility action is not); the window unloads
// itself, and the boxes are answered afterwards.
void TestWindowRegistry::windowUnloadedThroughAccessibilityDuringABox()
{
    QtMessageBox boxes;
    Form5& hint = fenster<Form5>();
    // A tool window that stays on top, shown and made active before the boxes open over it.
    hint.setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    hint.show();
    hint.activateWindow();
    QApplication::setActiveWindow(&hint);
    QVERIFY(QTest::qWaitForWindowActive(&hint));
    // alive tells whether the window has been destroyed; the reference hint is not used after the
    // unload.
    QPointer<Form5> alive(&hint);

    int answered = 0;
    // The press clicks after a short animation; the user answers later still.
    auto answerBoxLater = [&answered] {
        QTimer::singleShot(300, [&answered] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++answered;
                box->buttons().first()->click();
            }
        });
    };
    // This timer fires inside the first box's loop: it presses vbu1 through its accessibility
    // action, which reaches the window despite the box's modal block, and then arms the answer for
    // the first box.
    QTimer::singleShot(0, [&] {
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(&alive->vbu1);
        QVERIFY(button && button->actionInterface());
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        answerBoxLater();
    });
    // Inside guarded, the second box opens only after the first returns, and it is answered by its
    // own delayed timer.
    guarded([&] {
        boxes.msgBox("Erster Start", vbOKOnly, "Erster Start des Programms");
        answerBoxLater();
        boxes.msgBox("Noch ein Hinweis", vbOKOnly, "Erster Start des Programms");
    });
    // Deferred deletes and then pending events are processed, so the unloaded window is destroyed
    // before alive is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();

    QCOMPARE(answered, 2);
    QVERIFY(!formgeladen<Form5>());
    QVERIFY(alive.isNull());
}

QTEST_MAIN(TestWindowRegistry)
#include "test_window_registry.moc"
