#pragma once
// Key codes and shift states as key handlers receive them (KeyDown/KeyUp/KeyPress).

#include "platform/key_codes.h"

#include <QString>
#include <Qt>

class QKeyEvent;

namespace platform {

// Shift-state bits: 1 Shift, 2 Ctrl, 4 Alt.
int vbShiftState(Qt::KeyboardModifiers modifiers);
// Key code of a key event (0 when the key has none); every letter has one.
int vbKeyCode(const QKeyEvent* event);
// Character code of a typed key in Windows-1252, or 0 when it types nothing.
int vbKeyAscii(const QKeyEvent* event);

// A caption as it reads: the "&" marking an access key removed, "&&" a literal "&".
QString withoutAccessKeys(const QString& caption);

} // namespace platform
