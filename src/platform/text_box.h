#pragma once
// One-line text box. Change follows every change of the text, by the user or
// by setText; setting the same text raises nothing.

#include "platform/text_limit.h"
#include "platform/vb_control.h"

#include <QLineEdit>

namespace platform {

class TextBox : public QLineEdit, public VbControl {
public:
    explicit TextBox(QWidget* parent = nullptr);

    QString Text() const { return text(); }
    // A text set by code leaves the caret at its start, as a Windows text box does
    // (Qt's own setText leaves it at the end).
    void setText(const QString& text);
    int SelStart() const;
    void setSelStart(int position);
    int SelLength() const;
    void setSelLength(int length);
    QString SelText() const { return selectedText(); }
    void setSelText(const QString& text) { insert(text); }
    bool Locked() const { return isReadOnly(); }
    void setLocked(bool locked) { setReadOnly(locked); }
    int MaxLength() const { return m_maxLength; }
    void setMaxLength(int length); // 0: no limit of its own (textfeldHöchstlänge)

    std::function<void()> Change;

private:
    int m_maxLength = 0;
};

} // namespace platform
