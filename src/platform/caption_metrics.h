#pragma once
// Where text falls inside a control as it is drawn, for controls laid over the
// blank stretch of another control's caption (a box inside a sentence).

#include <QString>

class QWidget;

namespace platform {

// Twips from the control's left edge to the end of `prefix` at the start of
// its caption (a label, check box or option button).
int captionOffsetTwips(const QWidget& control, const QString& prefix);
// Width of `text` in the control's font, in twips.
int textWidthTwips(const QWidget& control, const QString& text);

} // namespace platform
