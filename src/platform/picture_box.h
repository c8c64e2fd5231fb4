#pragma once
// A plain container for other controls (no caption, no border unless asked).

#include "platform/vb_control.h"

#include <QFrame>

namespace platform {

class PictureBox : public QFrame, public VbControl {
public:
    explicit PictureBox(QWidget* parent = nullptr) : QFrame(parent), VbControl(this) {}

    bool BorderStyle() const { return frameShape() != QFrame::NoFrame; }
    void setBorderStyle(bool border) { setFrameShape(border ? QFrame::StyledPanel : QFrame::NoFrame); }
};

} // namespace platform
