/*
 * Wraps QCalendarWidget as a control that reports date changes and clicks through fire, and frames
 * the selected day while the calendar has focus. m_shown holds the last date reported, so the
 * selectionChanged handler fires DateChange only when the date really moved. setValue goes through
 * setSelectedDate, so its changes take that same path. Keys go to the focus proxy, which the event
 * filter watches for focus arriving.
 */
#include "platform/calendar.h"

#include "platform/accessible_names.h"
#include "platform/day_table_accessible.h"
#include "platform/handler_scope.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QPainter>

namespace platform {

Calendar::Calendar(QWidget* parent) : QCalendarWidget(parent), VbControl(this), m_shown(selectedDate())
{
    setFirstDayOfWeek(Qt::Monday);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setGridVisible(true);
    connect(this, &QCalendarWidget::selectionChanged, this, [this] {
        if (selectedDate() == m_shown) return;
        m_shown = selectedDate();
        fire(DateChange);
    });
    connect(this, &QCalendarWidget::clicked, this, [this] { fire(Click); });
    // The day table takes the keys for the calendar.
    focusProxy()->installEventFilter(this);
    nameDaysByDate(*this);
}

bool Calendar::eventFilter(QObject* watched, QEvent* event)
{
    // Arriving, a reader hears the table's name only; the day the keyboard stands on follows.
    if (watched == focusProxy() && event->type() == QEvent::FocusIn)
        if (auto* tage = qobject_cast<QAbstractItemView*>(focusProxy())) announceCurrentEntry(*tage);
    // The filter only adds the announcement; the event still reaches the base class and is never
    // swallowed here.
    return QCalendarWidget::eventFilter(watched, event);
}

void Calendar::setValue(const QDate& date)
{
    // Invalid dates are ignored, and the current date is not set again, so neither of them leads
    // to a DateChange.
    if (date.isValid() && date != selectedDate()) setSelectedDate(date);
}

void Calendar::paintCell(QPainter* painter, const QRect& rect, QDate date) const
{
    QCalendarWidget::paintCell(painter, rect, date);
    if (date != selectedDate() || !hasFocus()) return;
    // save and restore keep this pen and empty brush out of the cells the base class paints next
    // with the same painter.
    painter->save();
    painter->setPen(QPen(palette().color(QPalette::HighlightedText), 1, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    // A 1-pixel pen's drawRect covers one pixel past the width, so a 40x30 cell at 0,0 gets lines
    // at x 1 and 38 and y 1 and 28, one pixel inside the grid.
    painter->drawRect(rect.adjusted(1, 1, -2, -2));
    painter->restore();
}

} // namespace platform
