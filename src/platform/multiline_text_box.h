#pragma once
// Text box of several lines with word wrap (a text box with MultiLine on).
// Change follows every change of the text; setting the same text raises nothing.

#include "platform/vb_control.h"

#include <QPlainTextEdit>

namespace platform {

class MultiLineTextBox : public QPlainTextEdit, public VbControl {
public:
    explicit MultiLineTextBox(QWidget* parent = nullptr);

    // Lines end in CR LF, as Windows text boxes give them.
    QString Text() const { return toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")); }
    void setText(const QString& text);
    bool Locked() const { return isReadOnly(); }
    void setLocked(bool locked) { setReadOnly(locked); }
    bool BorderStyle() const { return frameShape() != QFrame::NoFrame; }
    void setBorderStyle(bool border) { setFrameShape(border ? QFrame::StyledPanel : QFrame::NoFrame); }

    std::function<void()> Change;
};

} // namespace platform
