#pragma once
// Caption text; Click on a left-button release over the label.

#include "platform/vb_control.h"

#include <QLabel>
#include <QPointer>
#include <utility>
#include <vector>

namespace platform {

class Label : public QLabel, public VbControl {
public:
    explicit Label(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption);

    // The label names `control` for screen readers, now and after every caption change,
    // unless a caption of the control's own names it.
    void describes(QWidget* control);
    // Names the controls it describes anew, as they read now.
    void nameDescribed();

    std::function<void()> Click;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::vector<QPointer<QWidget>> m_described;
};

// A caption line of fixed words spread with blanks, each word ending just before
// the twips offset (from the label's left) of the value label it names.
QString wörterVerteilen(const Label& zeile, const std::vector<std::pair<QString, int>>& wörterBisTwips);

// A line of captioned values from `linksTwips` to `rechtsTwips` at `obenTwips`: each value
// label is as wide as `breitesterWert` needs in its font, its caption word ends just before
// it in `zeile` (the label behind the line), and the pairs are spread evenly.
void werteZeileSetzen(Label& zeile, const std::vector<std::pair<QString, Label*>>& paare, int linksTwips,
                      int rechtsTwips, int obenTwips, const QString& breitesterWert);

} // namespace platform
