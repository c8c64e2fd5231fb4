#pragma once
// A standard push button: it keeps the platform's look and adds no focus
// colour (unlike SoftButton); Enter or Space on the focused button clicks it.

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
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_wordWrap = false;
};

// True for the Enter key (either) that clicks a focused button; a held key clicks once.
bool clicksFocusedButton(const QKeyEvent* event);

} // namespace platform
