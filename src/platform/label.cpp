/*
 * Label shows plain, word-wrapped, top-left text, keeps the screen-reader names of the controls it
 * describes in step with its caption, and raises Click on a left release inside it.
 * werteZeileSetzen sizes and places each value label, then hands the caption words with their end
 * offsets to wörterVerteilen, which pads them with blanks into one caption string.
 */
#include "platform/label.h"

#include "platform/accessible_names.h"
#include "platform/handler_scope.h"

#include "platform/twips.h"

#include <QFontMetrics>
#include <QMouseEvent>

namespace platform {

Label::Label(QWidget* parent) : QLabel(parent), VbControl(this)
{
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
}

void Label::setCaption(const QString& caption)
{
    const QString before = text();
    setText(caption);
    nameShownWithoutPadding(*this, before, caption);
    nameDescribed();
}

void Label::describes(QWidget* control)
{
    // Held as a QPointer, so nameDescribed skips a control destroyed since.
    m_described.emplace_back(control);
    // The buddy is the "labelled by" relation screen readers follow (a drop-down's own name is its value).
    if (!buddy()) setBuddy(control);
    nameDescribed();
}

void Label::nameDescribed()
{
    const QString name = spokenName(text());
    for (const auto& control : m_described) {
        if (!control) continue;
        // A control whose own caption names it gets an empty accessible name instead of the
        // label's.
        control->setAccessibleName(namedByItsCaption(*control) ? QString() : name);
        nameKeyboardPart(*control);
    }
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // The release must fall inside the label's rect, so a press dragged off and released outside
    // raises no Click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) fire(Click);
}

QString wörterVerteilen(const Label& zeile, const std::vector<std::pair<QString, int>>& wörterBisTwips)
{
    const QFontMetrics maß(zeile.font());
    const int leerzeichen = std::max(1, maß.horizontalAdvance(QLatin1Char(' ')));
    QString text;
    for (const auto& [wort, endeTwips] : wörterBisTwips) {
        // A word's start in pixels is its end offset minus its width; the blanks before it are the
        // gap to the text so far divided by a blank's width, at least one. Example: end 100 px,
        // word 30 px, text so far 40 px, blank 4 px: start 70, gap 30, 7 blanks.
        const int anfang = twipsToPixels(endeTwips) - maß.horizontalAdvance(wort);
        const int fehlt = anfang - maß.horizontalAdvance(text);
        if (!text.isEmpty()) text += QString(std::max(1, fehlt / leerzeichen), QLatin1Char(' '));
        text += wort;
    }
    return text;
}

void werteZeileSetzen(Label& zeile, const std::vector<std::pair<QString, Label*>>& paare, int linksTwips,
                      int rechtsTwips, int obenTwips, const QString& breitesterWert)
{
    constexpr int abstand = 4; // pixels between a caption word and its value
    const QFontMetrics maß(zeile.font());
    std::vector<int> wörter, werte;
    int belegt = 0;
    for (const auto& [wort, wert] : paare) {
        wörter.push_back(maß.horizontalAdvance(wort));
        werte.push_back(wert->fontMetrics().horizontalAdvance(breitesterWert) + 2 * wert->margin() + 2);
        belegt += wörter.back() + abstand + werte.back();
    }
    const int links = twipsToPixels(linksTwips);
    const int breite = twipsToPixels(rechtsTwips) - links;
    // The width left after all words, spacings and value widths is shared equally between
    // neighbouring pairs; a single pair or an overfull line gets no gap.
    const int lücke = paare.size() > 1 ? std::max(0, (breite - belegt) / int(paare.size() - 1)) : 0;
    zeile.Move(linksTwips, obenTwips, rechtsTwips - linksTwips, zeile.Height());
    std::vector<std::pair<QString, int>> wörterBis;
    int x = links;
    for (std::size_t i = 0; i < paare.size(); ++i) {
        const int wertLinks = x + wörter[i] + abstand;
        Label& wert = *paare[i].second;
        wert.Move(pixelsToTwips(wertLinks), obenTwips, pixelsToTwips(werte[i]), wert.Height());
        wörterBis.emplace_back(paare[i].first, pixelsToTwips(wertLinks - abstand + 1 - links));
        x = wertLinks + werte[i] + lücke;
    }
    zeile.setCaption(wörterVerteilen(zeile, wörterBis));
}

} // namespace platform
