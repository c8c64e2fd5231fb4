// Every wheel turn over the main window scrolls the overview grid, whichever
// control is under the mouse or has the focus, in whole notches of 120 units.

#include "overview/grid_rules.h"
#include "platform/handler_scope.h"
#include "main_window/main_window.h"

#include <QApplication>
#include <QPointer>
#include <QWheelEvent>

namespace {

// Kept for the whole run, also across reloads of the main window.
tabellenregeln::Radsumme radsumme;

class Radfilter : public QObject {
public:
    explicit Radfilter(Form1& fenster) : QObject(&fenster), m_fenster(&fenster) {}

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override
    {
        if (ereignis->type() != QEvent::Wheel || !m_fenster) return false;
        auto* widget = qobject_cast<QWidget*>(ziel);
        if (!widget || widget->window() != m_fenster) return false;
        auto* rad = static_cast<QWheelEvent*>(ereignis);
        // Qt passes a wheel event that a widget leaves to its parents as a copy with the
        // same time and turn: count it once, at the first widget.
        const bool weitergereicht = m_letztesZiel && widget->isAncestorOf(m_letztesZiel)
            && rad->timestamp() == m_letzteZeit && rad->angleDelta() == m_letzteDrehung;
        m_letztesZiel = widget;
        m_letzteZeit = rad->timestamp();
        m_letzteDrehung = rad->angleDelta();
        if (weitergereicht) return grid(widget);
        const int rasten = radsumme.hinzufügen(rad->angleDelta().y());
        platform::guarded([this, rasten] { m_fenster->mausrad(rasten); });
        // The grid scrolls by the notches alone; other controls get the wheel as well.
        return grid(widget);
    }

private:
    bool grid(QWidget* widget) const { return widget == &m_fenster->tab1 || m_fenster->tab1.isAncestorOf(widget); }

    QPointer<Form1> m_fenster;
    QPointer<QWidget> m_letztesZiel;
    quint64 m_letzteZeit = 0;
    QPoint m_letzteDrehung;
};

} // namespace

void Form1::radVerbinden() { qApp->installEventFilter(new Radfilter(*this)); }

void Form1::mausrad(int rasten)
{
    if (rasten == 0) return;
    tab1.setTopRow(std::max(1, tab1.TopRow() - rasten));
}
