#pragma once
// Frame: a titled box that groups controls (option buttons in it exclude each other).

#include "platform/vb_control.h"

#include <QGroupBox>

namespace platform {

class Frame : public QGroupBox, public VbControl {
public:
    explicit Frame(QWidget* parent = nullptr) : QGroupBox(parent), VbControl(this) {}

    QString Caption() const { return title(); }
    void setCaption(const QString& caption) { setTitle(caption); }
};

} // namespace platform
