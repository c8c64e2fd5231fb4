#pragma once
// Option button; the buttons of one container exclude each other. Click
// follows the button becoming chosen, by the user or by setValue(true).
// A graphical one looks like a push button that stays pressed while chosen.
// While Click runs, clickedByMouse() tells a click of the mouse from a key
// (an arrow or Space) or code.

#include "platform/vb_control.h"

#include <QRadioButton>

namespace platform {

class OptionButton : public QRadioButton, public VbControl {
public:
    explicit OptionButton(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    bool Value() const { return isChecked(); }
    void setValue(bool value);

    bool Graphical() const { return m_graphical; }
    void setGraphical(bool graphical);

    std::function<void()> Click;
    bool clickedByMouse() const { return m_byMouse; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    bool m_graphical = false;
    bool m_byMouse = false;
};

} // namespace platform
