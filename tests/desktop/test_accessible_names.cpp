// Every window on the example book as a screen reader meets it: each control
// the user can focus or click is announced with a name, and with the name a
// sighted user reads on or beside it.

#include "example_book_windows.h"
#include "support/window_checks.h"

#include <QtTest>

class AccessibleNamesTest : public QObject {
    Q_OBJECT

private slots:
    void everyControlHasAName_data() { exampleWindowRows(); }
    void everyControlHasAName()
    {
        QFETCH(int, index);
        const QStringList unnamed = problemsInExampleWindow(index, unnamedControls);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
    }

    void everyNameReadsAsShown_data() { exampleWindowRows(); }
    void everyNameReadsAsShown()
    {
        QFETCH(int, index);
        const QStringList misnamed = problemsInExampleWindow(index, misnamedControls);
        QVERIFY2(misnamed.isEmpty(), qPrintable(misnamed.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(AccessibleNamesTest)
#include "test_accessible_names.moc"
