#pragma once
// A filter list of an overview window worked as the user does: reached by a key from a
// neighbouring list or opened by its arrow, typed into, then left by keys or a click elsewhere.

#include "charts/overview_window.h"
#include "support/key_target.h"

#include <optional>
#include <utility>

#include <QAbstractItemView>
#include <QtTest>

// `wie`: "arrow", or "Tab" / "Shift+Tab" from `nachbar`. `verlassen`: "Tab", "Enter" or "click
// elsewhere" (on `anderswo`), in turn, comma separated. Typing starts no computation, and the list
// is shut at the end.
inline void filterTippen(Übersichtsfenster& f, platform::ComboBox& liste, QWidget& nachbar, const QString& wie,
                         const QString& getippt, const QString& verlassen, QWidget& anderswo)
{
    auto klicken = [&f](QWidget* ziel, QPoint stelle) {
        QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, ziel->mapTo(&f, stelle));
        QApplication::processEvents();
    };
    const int vorher = f.berechnungen();
    if (wie == "arrow") {
        klicken(&liste, QPoint(liste.width() - 6, liste.height() / 2));
        QVERIFY(liste.view()->isVisible());
    } else {
        nachbar.setFocus();
        const bool zurück = wie == "Shift+Tab";
        QTest::keyClick(tastaturziel(), zurück ? Qt::Key_Backtab : Qt::Key_Tab,
                        zurück ? Qt::ShiftModifier : Qt::NoModifier);
        QVERIFY(liste.hasFocus());
    }
    for (const QChar c : getippt) QTest::keyClick(tastaturziel(), c.toLatin1());
    QCOMPARE(f.berechnungen(), vorher);
    // Enter chooses at once: what follows it changes neither the choice nor the chart.
    std::optional<std::pair<QString, int>> nachEnter;
    for (const QString& schritt : verlassen.split(", ")) {
        if (schritt == "click elsewhere") klicken(&anderswo, anderswo.rect().center());
        else QTest::keyClick(tastaturziel(), schritt == "Tab" ? Qt::Key_Tab : Qt::Key_Return);
        if (schritt == "Enter") nachEnter = {liste.Text(), f.berechnungen()};
    }
    QVERIFY(!liste.view()->isVisible());
    if (nachEnter) {
        QCOMPARE(liste.Text(), nachEnter->first);
        QCOMPARE(f.berechnungen(), nachEnter->second);
    }
}
