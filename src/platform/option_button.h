#pragma once
// Option button; the buttons of one container exclude each other. Click
// follows the button becoming chosen, by the user or by setValue(true).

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

    std::function<void()> Click;
};

} // namespace platform
