#pragma once
// A standard push button: it keeps the platform's look and keys and adds no
// focus colour or Enter handling of its own (unlike SoftButton).

#include "platform/vb_control.h"

#include <QPushButton>

namespace platform {

class CommandButton : public QPushButton, public VbControl {
public:
    explicit CommandButton(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    // A caption too long for one line breaks between words (the text itself
    // stays one line, as screen readers read it).
    void setWordWrap(bool on);

    std::function<void()> Click;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_wordWrap = false;
};

} // namespace platform
