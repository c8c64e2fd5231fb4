#pragma once
// Caption text; Click on a left-button release over the label.

#include "platform/vb_control.h"

#include <QLabel>

namespace platform {

class Label : public QLabel, public VbControl {
public:
    explicit Label(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }

    std::function<void()> Click;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace platform
