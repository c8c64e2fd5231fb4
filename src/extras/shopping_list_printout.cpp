/*
 * Prints the shopping list with the shared state's margins and shopping-list font size: an empty
 * line, an underlined heading with today's date in the locale's short format, another empty line,
 * then one entry a line, and ends the document.
 */
#include "extras/shopping_list_printout.h"

#include "common/shared_state.h"
#include "platform/printer.h"
#include "platform/services.h"

void einkaufszettelDrucken(const QStringList& einträge)
{
    const auto& z = zustand();
    platform::Printer drucker;
    drucker.setMarginOrigin(z.randlinks, z.randoben);
    drucker.setFont(QStringLiteral("Arial"), z.einkaufsschrift);
    drucker.emptyLine();
    drucker.setFontUnderline(true);
    const auto& dienste = platform::services();
    drucker.print(QStringLiteral("Einkaufszettel vom ")
                  + dienste.clock->today().toString(dienste.locale->shortDateFormat()));
    drucker.endLine();
    drucker.setFontUnderline(false);
    drucker.emptyLine();
    for (const QString& eintrag : einträge) {
        drucker.print(eintrag);
        drucker.endLine();
    }
    drucker.endDoc();
}
