#include "platform/multiline_text_box.h"

#include "platform/handler_scope.h"

#include <QTextDocument>

namespace platform {

MultiLineTextBox::MultiLineTextBox(QWidget* parent) : QPlainTextEdit(parent), VbControl(this)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);
    // Windows text boxes keep a one-pixel gap to their text, not Qt's four.
    document()->setDocumentMargin(1);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { fire(Change); });
}

void MultiLineTextBox::setText(const QString& text)
{
    // Windows line ends arrive as CR LF; the control shows each as one break.
    QString zeilen = text;
    zeilen.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (zeilen == toPlainText()) return;
    setPlainText(zeilen);
}

} // namespace platform
