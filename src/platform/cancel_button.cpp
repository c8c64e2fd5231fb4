/*
 * Finds the button Escape should press by comparing each button's caption, with its access-key
 * marks removed, against four fixed captions.
 */
#include "platform/cancel_button.h"

#include "platform/vb_keys.h"

#include <QPushButton>
#include <QStringList>

namespace platform {

QAbstractButton* cancelButton(const QWidget& window)
{
    static const QStringList captions{QStringLiteral("Abbrechen"), QStringLiteral("Schließen"),
                                      QStringLiteral("Zurück"), QStringLiteral("Beenden")};
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->window() == &window && button->isVisible() && button->isEnabled()
            && captions.contains(withoutAccessKeys(button->text())))
            return button;
    return nullptr;
}

} // namespace platform
