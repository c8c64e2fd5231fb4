#pragma once
// Month calendar, weeks from Monday. DateChange follows every change of
// Value (by the user or by setValue); Click follows the user's click on a day.
// The arrow keys move the day, Page Up and Page Down the month; while the
// calendar has the keyboard a dotted frame marks its day. A screen reader hears
// the day by its date in words, also as the keyboard arrives in the calendar.

#include "platform/vb_control.h"

#include <QCalendarWidget>

namespace platform {

class Calendar : public QCalendarWidget, public VbControl {
public:
    explicit Calendar(QWidget* parent = nullptr);

    QDate Value() const { return selectedDate(); }
    void setValue(const QDate& date);
    int Day() const { return Value().day(); }
    int Month() const { return Value().month(); }
    int Year() const { return Value().year(); }

    std::function<void()> DateChange;
    std::function<void()> Click;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;

private:
    QDate m_shown;
};

} // namespace platform
