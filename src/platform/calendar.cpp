#include "platform/calendar.h"

#include "platform/handler_scope.h"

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
}

void Calendar::setValue(const QDate& date)
{
    if (date.isValid() && date != selectedDate()) setSelectedDate(date);
}

} // namespace platform
