#pragma once
// Caption text; Click on a left-button release over the label.

#include "platform/vb_control.h"

#include <QLabel>
#include <utility>
#include <vector>

namespace platform {

class Label : public QLabel, public VbControl {
public:
    explicit Label(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }

    std::function<void()> Click;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A caption line of fixed words spread with blanks, each word ending just before
// the twips offset (from the label's left) of the value label it names.
QString wörterVerteilen(const Label& zeile, const std::vector<std::pair<QString, int>>& wörterBisTwips);

} // namespace platform
