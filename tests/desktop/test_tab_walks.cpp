// Every window on the example book walked by the keyboard: Tab from the first
// stop round to it again, then Shift+Tab back the same way. A stop that
// Shift+Tab skips or adds is a stop where the user presses Space on the
// wrong control (on the expense tab, "Felder hinzufügen/entfernen" in place
// of "Ausgabe speichern").

#include "example_book_windows.h"
#include "support/window_checks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QtTest>

namespace {

// The control as the user reads it: its name or caption, its kind and where it lies.
QString stopName(const QWidget* w)
{
    if (!w) return QStringLiteral("nothing");
    QString name = w->accessibleName();
    if (name.isEmpty())
        if (const auto* button = qobject_cast<const QAbstractButton*>(w)) name = button->text();
    const QPoint at = w->mapTo(w->window(), QPoint(0, 0));
    return QStringLiteral("\"%1\" (%2 at %3,%4)")
        .arg(name, QString::fromLatin1(w->metaObject()->className()))
        .arg(at.x())
        .arg(at.y());
}

QString walkText(const QList<QWidget*>& walk)
{
    QStringList names;
    for (const QWidget* w : walk) names << stopName(w);
    return names.join(QStringLiteral(", "));
}

// Presses the key on the focused control until the focus is back at `start`: the controls it
// passes, `start` first. False when the keyboard leaves the window or never comes back.
bool walkRound(QWidget* start, bool backwards, QList<QWidget*>& walk)
{
    constexpr int most = 200;
    walk = {start};
    for (int step = 0; step < most; ++step) {
        QWidget* at = QApplication::focusWidget();
        if (!at || at->window() != start->window()) return false;
        if (backwards) QTest::keyClick(at, Qt::Key_Backtab, Qt::ShiftModifier);
        else QTest::keyClick(at, Qt::Key_Tab);
        QApplication::processEvents();
        if (QApplication::focusWidget() == start) return true;
        walk << QApplication::focusWidget();
    }
    return false;
}

// Where Shift+Tab leaves the way Tab came, named stop by stop.
QStringList walksDiffer(QWidget& window)
{
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();
    QWidget* start = QApplication::focusWidget();
    if (!start || start->window() != &window) {
        QTest::keyClick(&window, Qt::Key_Tab);
        start = QApplication::focusWidget();
    }
    if (!start || start->window() != &window) return {QStringLiteral("no control has the keyboard")};
    QList<QWidget*> forth;
    if (!walkRound(start, false, forth))
        return {QStringLiteral("Tab does not come back to where it started:\n    %1").arg(walkText(forth))};
    QList<QWidget*> back;
    if (!walkRound(start, true, back))
        return {QStringLiteral("Shift+Tab does not come back to where it started:\n    %1").arg(walkText(back))};
    // Each step of Tab taken back by Shift+Tab, and no stop that only Shift+Tab reaches.
    QHash<const QWidget*, QWidget*> shiftTabFrom;
    for (qsizetype i = 0; i < back.size(); ++i) shiftTabFrom.insert(back[i], back[(i + 1) % back.size()]);
    QStringList problems;
    for (qsizetype i = 0; i < forth.size(); ++i) {
        QWidget* from = forth[i];
        QWidget* to = forth[(i + 1) % forth.size()];
        if (!shiftTabFrom.contains(to))
            problems << QStringLiteral("Tab goes from %1 to %2, which Shift+Tab never reaches")
                            .arg(stopName(from), stopName(to));
        else if (shiftTabFrom.value(to) != from)
            problems << QStringLiteral("Tab goes from %1 to %2, Shift+Tab from there to %3")
                            .arg(stopName(from), stopName(to), stopName(shiftTabFrom.value(to)));
    }
    for (QWidget* w : back)
        if (!forth.contains(w))
            problems << QStringLiteral("Shift+Tab reaches %1, which Tab never does").arg(stopName(w));
    return problems;
}

} // namespace

class TabWalksTest : public QObject {
    Q_OBJECT

private slots:
    void shiftTabGoesBackTheWayTabCame_data() { exampleWindowRows(); }
    void shiftTabGoesBackTheWayTabCame()
    {
        QFETCH(int, index);
        const QStringList problems = problemsInExampleWindow(index, walksDiffer);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TabWalksTest)
#include "test_tab_walks.moc"
