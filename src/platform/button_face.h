#pragma once
// The face of a push button painted by our own controls: a command button with a
// caption broken between words, an option button that looks pressed while chosen.

#include <QStyleOptionButton>

class QWidget;

namespace platform {

// Paints `option` as a push button on `button`; with `wrapCaption` the caption is
// drawn inside the face, broken between words.
void paintButtonFace(QWidget& button, QStyleOptionButton option, bool wrapCaption);

} // namespace platform
