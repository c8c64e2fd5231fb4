// Every window on the example book, in the fonts it was laid out for: each
// caption, label, button, check box, tab, text box and grid header shows its
// whole text, no text lies under another control, no control reaches past
// the window, frame or picture box that holds it, no button is covered, no
// window is larger than what it holds, and every amount shown has room for the
// largest sum.

#include "example_book_windows.h"
#include "balances/wealth_course_window.h"
#include "common/shared_state.h"
#include "main_window/main_window.h"
#include "support/window_checks.h"

#include <QtTest>

class WindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void everyTextFits_data() { exampleWindowRows(); }
    void everyTextFits()
    {
        QFETCH(int, index);
        const QStringList problems = problemsInExampleWindow(index, [](QWidget& window) {
            // The wealth course's chart strip is twice as wide as its frame and pans under it.
            QList<const QWidget*> pannedStrips;
            if (auto* verlauf = dynamic_cast<Form20*>(&window)) pannedStrips << &verlauf->Picture2;
            QStringList found =
                clippedTexts(window) + controlsOutsideContainers(window, pannedStrips) + coveredButtons(window)
                + emptyEdges(window, 60);
            // A title that names the open book grows with the name.
            if (!window.windowTitle().contains(zustand().buchname)) found << titleCut(window);
            // The overview's date, type, luxury-class and amount columns hold texts of fixed form.
            if (auto* haupt = dynamic_cast<Form1*>(&window); haupt && haupt->tab1.isVisibleTo(haupt))
                found << clippedCells(haupt->tab1, {0, 2, 9, 10});
            return found;
        });
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // A household's sums pass a million: every amount shown must have room for the
    // largest sum, sign included. The overview lists single bookings, bounded far lower.
    void everyAmountHasRoomForTheLargestSum_data() { exampleWindowRows(); }
    void everyAmountHasRoomForTheLargestSum()
    {
        QFETCH(int, index);
        const QStringList problems = problemsInExampleWindow(index, [](QWidget& window) {
            QList<const platform::FlexGrid*> einzelbuchungen;
            if (auto* haupt = dynamic_cast<Form1*>(&window)) einzelbuchungen << &haupt->tab1;
            return amountsWithoutRoom(window, einzelbuchungen);
        });
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(WindowLayoutTest)
#include "test_window_layout.moc"
