/*
 * Measures in twips where a caption's text starts inside a label or button, and how wide a text
 * is, so another control can be placed over part of a caption. Pixel positions come from the
 * label's margins or the style's contents rectangle, and are converted only at the end.
 */
#include "platform/caption_metrics.h"

#include "platform/twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyleOptionButton>

namespace platform {

namespace {

int captionStartPixels(const QWidget& control)
{
    if (auto* label = qobject_cast<const QLabel*>(&control))
        return label->contentsRect().left() + label->margin() + std::max(0, label->indent());
    if (auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.text = button->text();
        const auto element =
            qobject_cast<const QRadioButton*>(button) ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents;
        // The style's contents rectangle starts after the indicator, so its left edge is where the
        // text begins.
        return button->style()->subElementRect(element, &opt, button).left();
    }
    // Other widgets are taken to draw their caption from their left edge.
    return 0;
}

} // namespace

int captionOffsetTwips(const QWidget& control, const QString& prefix)
{
    return pixelsToTwips(captionStartPixels(control) + control.fontMetrics().horizontalAdvance(prefix));
}

int textWidthTwips(const QWidget& control, const QString& text)
{
    return pixelsToTwips(control.fontMetrics().horizontalAdvance(text));
}

} // namespace platform
