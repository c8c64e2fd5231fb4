// The layout check's rule that a control lies inside the window, frame or
// picture box holding it: what counts as cut off, and what does not.

#include "platform/form.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/soft_button.h"
#include "support/window_checks.h"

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
};

QTEST_MAIN(WindowChecksTest)
#include "test_window_checks.moc"
