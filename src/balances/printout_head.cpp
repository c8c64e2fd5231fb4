/*
 * Formats and prints the pieces the evaluation printouts share: amount fields padded to a fixed
 * width, the closing line of minimum, mean and maximum, and the title head. auswertungskopfDrucken
 * sets the margin origin and then calls auswertungstitelDrucken. That call ends by setting the
 * table font, so a caller prints its rows straight after the head.
 */
#include "balances/printout_head.h"

#include "platform/printer.h"

void leerzeilen(platform::Printer& drucker, int anzahl)
{
    for (int i = 0; i < anzahl; ++i) drucker.emptyLine();
}

QString betragsfeld(Betrag betrag, const QString& währung) { return betragsfeld(betragFormat(betrag), währung); }

QString betragsfeld(const QString& betragstext, const QString& währung)
{
    // rightJustified only pads. An amount text longer than 13 characters is kept whole and pushes
    // the currency to the right, so columns line up only while amounts fit in 13.
    return betragstext.rightJustified(13, QLatin1Char(' ')) + QLatin1Char(' ') + währung;
}

void wertezeileDrucken(platform::Printer& drucker, const Wertezeile& zeile)
{
    drucker.setFontSize(8);
    leerzeilen(drucker, 2);
    // Only the minimum's and the sum's columns come from the line. The mean and maximum always
    // print at 38 and 64, and the sum text carries its own caption.
    drucker.printTab(zeile.minimumspalte, QStringLiteral("Minimalwert: ") + zeile.minimum);
    drucker.printTab(38, QStringLiteral("Mittelwert: ") + zeile.mittelwert);
    drucker.printTab(64, QStringLiteral("Maximalwert: ") + zeile.maximum);
    drucker.printTab(zeile.summenspalte, zeile.summe);
    drucker.endLine();
}

void auswertungstitelDrucken(platform::Printer& drucker, int spalte, const QString& titel, int leerzeilenDanach)
{
    drucker.setFont(titelschrift, 16);
    drucker.emptyLine();
    drucker.setFontUnderline(true);
    drucker.setFontBold(true);
    if (!titel.isEmpty()) {
        drucker.printTab(spalte, titel);
        drucker.endLine();
    }
    drucker.setFontUnderline(false);
    drucker.setFontBold(false);
    // These empty lines still use the title font at size 16, so each is taller than a table line.
    leerzeilen(drucker, leerzeilenDanach);
    // The table font is set last so the caller's rows print in a monospaced font, which keeps the
    // padded amount fields aligned under each other.
    drucker.setFont(tabellenschrift, 11);
}

void auswertungskopfDrucken(platform::Printer& drucker, int randlinks, int randoben, int spalte, const QString& titel)
{
    drucker.setMarginOrigin(randlinks, randoben);
    auswertungstitelDrucken(drucker, spalte, titel);
    leerzeilen(drucker, 2);
}
