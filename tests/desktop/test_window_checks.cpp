// The layout check's rule that a control lies inside the window, frame or
// picture box holding it: what counts as cut off, and what does not. And which
// window stands in front on the example book: the one the keys typed next are
// meant for, and the hint over the main window or the modal window open over it.

#include "balances/wealth_course_window.h"
#include "charts/year_overview_window.h"
#include "common/shared_state.h"
#include "example_book_windows.h"
#include "exchange/import_assistant_window.h"
#include "exchange/import_options_window.h"
#include "main_window/main_window.h"
#include "platform/form.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/modal_event_loop.h"
#include "platform/picture_box.h"
#include "platform/services.h"
#include "platform/soft_button.h"
#include "platform/window_registry.h"
#include "startup/hint_window.h"
#include "support/window_checks.h"

#include <QApplication>
#include <QScopeGuard>
#include <QWindow>
#include <QtTest>

using namespace platform;

namespace {

// A window holding a 100x60 frame at 10,10.
struct FrameInWindow {
    QWidget window;
    Frame frame{&window};
    FrameInWindow()
    {
        window.resize(300, 200);
        frame.setGeometry(10, 10, 100, 60);
    }
};

// The window a key typed now lands in: the system hands it to the window that has the keyboard.
QWidget* fensterDerTaste(Qt::Key taste)
{
    struct Zeuge : QObject {
        QPointer<QWidget> fenster;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::KeyPress && !fenster && watched->isWidgetType())
                fenster = static_cast<QWidget*>(watched)->window();
            return false;
        }
    } zeuge;
    QWindow* tastatur = QGuiApplication::focusWindow();
    if (!tastatur) return nullptr;
    qApp->installEventFilter(&zeuge);
    QTest::keyClick(tastatur, taste);
    qApp->removeEventFilter(&zeuge);
    return zeuge.fenster;
}

// The example book with its main window; every window is unloaded before the fakes look for
// windows left open.
struct OffenesBeispielbuch {
    ExampleBook book;
    ~OffenesBeispielbuch() { entladenAlle(); }
    // Shown and active, with the sounds off.
    Form1& hauptfenster()
    {
        Form1& f = fenster<Form1>();
        f.show();
        QApplication::setActiveWindow(&f);
        zustand().sounds = 0;
        return f;
    }
};

const QWindow* eignerVon(const QWidget& w) { return w.windowHandle() ? w.windowHandle()->transientParent() : nullptr; }

} // namespace

class WindowChecksTest : public QObject {
    Q_OBJECT

private slots:
    void controlReachingPastItsContainer_data()
    {
        QTest::addColumn<QRect>("button"); // pixels, in the frame
        QTest::addColumn<bool>("cut");
        QTest::newRow("inside") << QRect(5, 5, 90, 50) << false;
        QTest::newRow("flush with the edges") << QRect(0, 0, 100, 60) << false;
        QTest::newRow("one pixel over") << QRect(5, 5, 90, 56) << false;
        QTest::newRow("lower edge cut") << QRect(5, 33, 90, 30) << true;
        QTest::newRow("left of the frame") << QRect(-3, 5, 50, 20) << true;
    }
    void controlReachingPastItsContainer()
    {
        QFETCH(QRect, button);
        QFETCH(bool, cut);
        FrameInWindow f;
        SoftButton knopf(&f.frame);
        knopf.setGeometry(button);
        knopf.setText(QStringLiteral("Zurück"));
        const QStringList found = controlsOutsideContainers(f.window);
        QCOMPARE(found.size(), cut ? 1 : 0);
        if (cut) QVERIFY2(found.first().contains(QStringLiteral("Zurück")), qPrintable(found.first()));
    }

    void labelCountsByItsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("cut");
        QTest::newRow("short text in a long box") << QStringLiteral("Summe") << false;
        QTest::newRow("text running past the box's container") << QString(40, QLatin1Char('W')) << true;
    }
    void labelCountsByItsText()
    {
        QFETCH(QString, text);
        QFETCH(bool, cut);
        FrameInWindow f;
        Label label(&f.frame);
        label.setWordWrap(false);
        label.setGeometry(5, 5, 400, 20);
        label.setCaption(text);
        QCOMPARE(controlsOutsideContainers(f.window).size(), cut ? 1 : 0);
    }

    void pannedStripIsAllowedByName()
    {
        FrameInWindow f;
        PictureBox streifen(&f.frame);
        streifen.setGeometry(-10, 0, 200, 60);
        QCOMPARE(controlsOutsideContainers(f.window).size(), 1);
        QVERIFY(controlsOutsideContainers(f.window, {&streifen}).isEmpty());
    }

    // A file whose analysis fails opens the options from the failure box; after "Neu laden"
    // the assistant stands in front at once, and the keys typed next reach it, not the main window.
    void assistantStandsInFrontAfterTheOptions()
    {
        OffenesBeispielbuch offen;
        QVERIFY(offen.book.isValid());
        Form1& f = offen.hauptfenster();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        // One booking row and no header row: the analysis takes the row for the header and finds no booking.
        const QString datei = offen.book.buch.ordner.filePath(QStringLiteral("eine_zeile.csv"));
        QVERIFY(offen.book.buch.ordner.write(QStringLiteral("eine_zeile.csv"),
                                       "1;01.11.2026;Lebensmittel;Girokonto;;-12,50\r\n"));
        offen.book.buch.fakes.fileDialogs.setNextPath(datei);
        offen.book.buch.fakes.messageBox.setNextAnswer(vbOK); // open the options
        offen.book.buch.fakes.modal.onModal<Form28>([](Form28& optionen) {
            QTest::keyClick(&optionen.Check1, Qt::Key_Space); // no header row
            QTest::keyClick(&optionen.VBUSoftButton1, Qt::Key_Return); // "Neu laden"
        });
        f.mnuimport1_Click();
        QVERIFY(formgeladen<Form27>());
        Form27& assistent = fenster<Form27>();
        QCOMPARE(offen.book.buch.fakes.messageBox.shown.size(), 1);
        QVERIFY(offen.book.buch.fakes.messageBox.shown.first().title.startsWith(QStringLiteral("Fehler 62")));
        QCOMPARE(assistent.tab1.TextMatrix(0, 2), QStringLiteral("Buchung 1 von 1"));
        QCoreApplication::processEvents();
        QVERIFY(assistent.isVisible());
        QCOMPARE(QApplication::activeWindow(), &assistent);
        QCOMPARE(fensterDerTaste(Qt::Key_Tab), &assistent);
    }

    // The hint stands over the main window, never above every window. A modal window opened
    // while it is on screen blocks every window not its own, so the hint then stands over that
    // window: it is answered at once, by a click on "OK" or by Enter once the user turns to it,
    // and the modal window stays open. Left unanswered, it is over the main window again when
    // the modal window closes.
    void hintIsAnsweredWhileAWindowOpenedAfterItIsOpen_data()
    {
        QTest::addColumn<bool>("jahre"); // the year overview, else the wealth course
        QTest::addColumn<QString>("antwort"); // "mouse", "Enter" or "none"
        for (const bool jahre : {true, false})
            for (const char* antwort : {"mouse", "Enter", "none"})
                QTest::addRow("%s, %s", jahre ? "year overview" : "wealth course", antwort) << jahre << antwort;
    }
    void hintIsAnsweredWhileAWindowOpenedAfterItIsOpen()
    {
        QFETCH(bool, jahre);
        QFETCH(QString, antwort);
        OffenesBeispielbuch offen;
        QVERIFY(offen.book.isValid());
        Form1& f = offen.hauptfenster();
        tippzeigen(2);
        const QPointer<Form25> hinweis(&fenster<Form25>());
        QVERIFY(QTest::qWaitForWindowExposed(hinweis));
        QVERIFY(!(hinweis->windowFlags() & Qt::WindowStaysOnTopHint));
        QCOMPARE(eignerVon(*hinweis), f.windowHandle());

        ModalEventLoop modal;
        Services& dienste = services();
        ModalService* vorher = std::exchange(dienste.modal, &modal);
        const auto zurück = qScopeGuard([&] { dienste.modal = vorher; });
        bool modalOffen = false;
        bool eignerIstDasFenster = false;
        bool beantwortet = false;
        bool bleibtOffen = false;
        QTimer::singleShot(0, [&] {
            Form& w = jahre ? static_cast<Form&>(fenster<Form9>()) : static_cast<Form&>(fenster<Form20>());
            SoftButton& zurückKnopf = jahre ? fenster<Form9>().VBUSoftButton3 : fenster<Form20>().VBUSoftButton3;
            const auto schließen = qScopeGuard([&] { zurückKnopf.click(); });
            QCoreApplication::processEvents(); // the hint looks at a modal window right after its show
            modalOffen = w.isVisible() && w.isModal();
            eignerIstDasFenster = eignerVon(*hinweis) == w.windowHandle();
            if (antwort == "mouse") {
                const QPoint ok = hinweis->VBUSoftButton1.mapTo(hinweis, hinweis->VBUSoftButton1.rect().center());
                QTest::mouseClick(hinweis->windowHandle(), Qt::LeftButton, {}, ok);
            } else if (antwort == "Enter") {
                hinweis->activateWindow(); // the user turns to it
                QTest::qWaitForWindowActive(hinweis);
                QTest::keyClick(hinweis->windowHandle(), Qt::Key_Return);
            }
            QCoreApplication::processEvents();
            beantwortet = !formgeladen<Form25>();
            bleibtOffen = w.isVisible();
        });
        if (jahre) f.mnumoatsdiagramm_Click();
        else f.mnujahresübersicht1_Click();
        QVERIFY(modalOffen);
        QCOMPARE(beantwortet, antwort != "none");
        QVERIFY(bleibtOffen);
        QVERIFY(eignerIstDasFenster);
        if (antwort != "none") return;
        QVERIFY(hinweis && hinweis->isVisible());
        QVERIFY(!(hinweis->windowFlags() & Qt::WindowStaysOnTopHint));
        QTRY_COMPARE(eignerVon(*hinweis), f.windowHandle());
    }

    // A hint that appears while a modal window is open stands over it and is answered there;
    // when that window closes first, the hint stands over the main window again.
    void hintOverAModalWindowReturnsToTheMainWindow()
    {
        OffenesBeispielbuch offen;
        QVERIFY(offen.book.isValid());
        Form1& f = offen.hauptfenster();
        QWidget modal;
        modal.setWindowModality(Qt::ApplicationModal);
        modal.resize(300, 200);
        modal.show();
        QVERIFY(QTest::qWaitForWindowActive(&modal));
        tippzeigen(2);
        Form25& hinweis = fenster<Form25>();
        QVERIFY(QTest::qWaitForWindowExposed(&hinweis));
        QCOMPARE(eignerVon(hinweis), modal.windowHandle());
        modal.hide();
        QTRY_COMPARE(eignerVon(hinweis), f.windowHandle());
        QVERIFY(hinweis.isVisible());
    }
};

QTEST_MAIN(WindowChecksTest)
#include "test_window_checks.moc"
