#pragma once
// Escape presses the window's button that cancels or closes it, before the focused
// control's own key handlers see the key.

class QAbstractButton;
class QWidget;

namespace platform {

// The window's own shown and enabled "Abbrechen", "Schließen", "Zurück" or "Beenden", if any.
QAbstractButton* cancelButton(const QWidget& window);

} // namespace platform
