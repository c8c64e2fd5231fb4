/*
 * Wraps a line edit so that text set by code leaves the caret at the start, and every change of
 * the text fires Change. setText marks the box in a file-wide pointer while Qt's setText runs. The
 * textChanged handler sees the mark and moves the caret. The selection setters clamp to the text
 * length.
 */
#include "platform/text_box.h"

#include "platform/handler_scope.h"

#include <utility>

namespace platform {

namespace {

// The box whose text code is setting; its change handler then finds the caret at the start.
const TextBox* settingByCode = nullptr;

} // namespace

TextBox::TextBox(QWidget* parent) : QLineEdit(parent), VbControl(this)
{
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (settingByCode == this) setCursorPosition(0);
        fire(Change);
    });
}

void TextBox::setText(const QString& text)
{
    // Qt emits no textChanged for the same text, so Change does not fire and only the caret moves.
    if (text == this->text()) {
        setCursorPosition(0);
        return;
    }
    // The previous mark is restored afterwards, so a Change handler that sets another box's text
    // leaves this box marked.
    const TextBox* outer = std::exchange(settingByCode, this);
    QLineEdit::setText(text);
    settingByCode = outer;
}

int TextBox::SelStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }

void TextBox::setSelStart(int position) { setCursorPosition(qBound(0, position, int(text().size()))); }

int TextBox::SelLength() const { return int(selectedText().size()); }

void TextBox::setSelLength(int length)
{
    const int start = SelStart();
    // The length is clamped to what follows the start: with 5 characters, start 3 and length 10, 2
    // characters are selected.
    setSelection(start, qBound(0, length, int(text().size()) - start));
}

void TextBox::setMaxLength(int length)
{
    m_maxLength = qMax(0, length);
    // A length of 0 gives Qt textfeldHöchstlänge, while MaxLength still reads 0.
    QLineEdit::setMaxLength(m_maxLength == 0 ? textfeldHöchstlänge : m_maxLength);
}

} // namespace platform
