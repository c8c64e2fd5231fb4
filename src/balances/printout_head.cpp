#include "balances/printout_head.h"

#include "platform/printer.h"

void auswertungskopfDrucken(platform::Printer& drucker, int randlinks, int randoben, int spalte, const QString& titel)
{
    drucker.setMarginOrigin(randlinks, randoben);
    drucker.setFont(QStringLiteral("MS SansSerif"), 16);
    drucker.emptyLine();
    drucker.setFontUnderline(true);
    drucker.setFontBold(true);
    drucker.printTab(spalte, titel);
    drucker.endLine();
    drucker.setFontUnderline(false);
    drucker.setFontBold(false);
    drucker.setFont(QStringLiteral("Courier New"), 11);
    drucker.emptyLine();
    drucker.emptyLine();
}
