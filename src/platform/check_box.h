#pragma once
// Check box with Value 0 (unchecked), 1 (checked) or 2 (grey). Click follows
// every change of Value, by the user or by setValue.

#include "platform/vb_control.h"

#include <QCheckBox>

namespace platform {

class CheckBox : public QCheckBox, public VbControl {
public:
    explicit CheckBox(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    int Value() const;
    void setValue(int value);

    std::function<void()> Click;
};

} // namespace platform
