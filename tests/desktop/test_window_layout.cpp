// Every window on the example book, in the fonts it was laid out for: each
// caption, label, button, check box, tab, text box and grid header shows its
// whole text, no text lies under another control, no control reaches past
// the window, frame or picture box that holds it, and no button is covered.

#include "example_book_windows.h"
#include "balances/wealth_course_window.h"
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
                clippedTexts(window) + controlsOutsideContainers(window, pannedStrips) + coveredButtons(window);
            // The overview's date, type, luxury-class and amount columns hold texts of fixed form.
            if (auto* haupt = dynamic_cast<Form1*>(&window); haupt && haupt->tab1.isVisibleTo(haupt))
                found << clippedCells(haupt->tab1, {0, 2, 9, 10});
            return found;
        });
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(WindowLayoutTest)
#include "test_window_layout.moc"
