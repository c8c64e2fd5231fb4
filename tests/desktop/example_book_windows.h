#pragma once
// Every window of the program, opened on the example book as a user sees it,
// for checks that must hold on all of them (text fits, controls are named).
// A new window joins by adding its entries to exampleBookWindows().

#include "support/test_environment.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

// Fake services and a temporary data folder filled from the template folder,
// with the example book open and the clock on 1 December 2026.
class ExampleBook {
public:
    ExampleBook();
    bool isValid() const { return m_valid; }
    TestBook buch;

private:
    bool m_valid = false;
};

struct ExampleWindow {
    QString name;
    // Opens the window on `book`, calls `check` while it is shown and closes it again.
    std::function<void(ExampleBook& book, const std::function<void(QWidget&)>& check)> open;
};

std::vector<ExampleWindow> exampleBookWindows();

// One test row per window, in the int column "index".
void exampleWindowRows();
// Opens window `index` on a fresh example book and returns what `check` finds in it
// (a window that does not open is a problem too); every window is unloaded afterwards.
QStringList problemsInExampleWindow(int index, const std::function<QStringList(QWidget&)>& check);
