#pragma once
// The push button of nearly every window: while it has the focus its text is
// blue (&HC00000) and returns to ForeColor when the focus leaves; MouseDown
// tells which button went down. Enter or Space on the focused button presses
// it as the left mouse button does (MouseDown and MouseUp with button 1 at its
// middle, then Click), so a button that acts on the mouse going down acts on
// the keys too; a held key presses once.

#include "platform/vb_control.h"

#include <QPushButton>

namespace platform {

class SoftButton : public QPushButton, public VbControl {
public:
    static constexpr int focusColour = 0xC00000;

    explicit SoftButton(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    // The colour the text is painted in now.
    int shownForeColor() const;

    std::function<void()> Click;

protected:
    void applyColours() override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void pressByKey();

    int m_normalColour;
};

// The desktop's button-text colour (BGR), the colour a button's caption returns to.
int buttonTextColour();

} // namespace platform
