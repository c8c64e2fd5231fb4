#pragma once
// Progress bar without text; Value starts at Min.

#include "platform/vb_control.h"

#include <QProgressBar>

namespace platform {

class ProgressBar : public QProgressBar, public VbControl {
public:
    explicit ProgressBar(QWidget* parent = nullptr) : QProgressBar(parent), VbControl(this)
    {
        setRange(0, 100);
        setValue(0);
        setTextVisible(false);
    }

    int Min() const { return minimum(); }
    void setMin(int value) { setMinimum(value); }
    int Max() const { return maximum(); }
    void setMax(int value) { setMaximum(value); }
    int Value() const { return value(); }
    // setValue is QProgressBar's.
};

} // namespace platform
