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
    explicit Radfilter(Form1& fenster) : QObject(&fenster), fenster_(&fenster) {}

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override
    {
        if (ereignis->type() != QEvent::Wheel || !fenster_) return false;
        auto* widget = qobject_cast<QWidget*>(ziel);
        if (!widget || widget->window() != fenster_) return false;
        auto* rad = static_cast<QWheelEvent*>(ereignis);
        // A wheel event passed on to the parents comes here once per widget: count it once.
        if (rad == letztes_ && rad->timestamp() == letzteZeit_) return grid(widget);
        letztes_ = rad;
        letzteZeit_ = rad->timestamp();
        const int rasten = radsumme.hinzufügen(rad->angleDelta().y());
        platform::guarded([this, rasten] { fenster_->mausrad(rasten); });
        // The grid scrolls by the notches alone; other controls get the wheel as well.
        return grid(widget);
    }

private:
    bool grid(QWidget* widget) const { return widget == &fenster_->tab1 || fenster_->tab1.isAncestorOf(widget); }

    QPointer<Form1> fenster_;
    const QWheelEvent* letztes_ = nullptr;
    quint64 letzteZeit_ = 0;
};

} // namespace

void Form1::radVerbinden() { qApp->installEventFilter(new Radfilter(*this)); }

void Form1::mausrad(int rasten)
{
    if (rasten == 0) return;
    tab1.setTopRow(std::max(1, tab1.TopRow() - rasten));
}
