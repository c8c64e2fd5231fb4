/*
 * Prints an overview's text report from a prepared Übersichtsausdruck. The page is portrait at the
 * shared margins, with a title chosen by which series are on, the optional book line, the five
 * filter values and the day limit, then one block of amount lines per chosen series. The Printer
 * is local, so each call runs its own job, from construction to endDoc.
 */
#include "charts/overview_printout.h"

#include "balances/printout_head.h"
#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "platform/printer.h"

using namespace platform;

namespace {

void block(Printer& drucker, const Übersichtsausdruck& a, const std::vector<Betrag>& werte,
           const std::array<QString, 4>& statistik)
{
    const QString& währung = zustand().währung;
    // Printing stops at the shorter of the row captions and the values, so no caption is printed
    // without its amount.
    for (int r = 0; r < a.zeilen.size() && r < int(werte.size()); ++r) {
        drucker.printTab(a.zeilenspalte, a.zeilen[r]);
        drucker.printTab(a.betragsspalte, betragsfeld(werte[r], währung));
        drucker.endLine();
    }
    // Only the fourth caption gets the "Summe: " prefix. The font is set back to 12 so that the
    // next heading or block starts at that size.
    wertezeileDrucken(drucker, {statistik[0], statistik[1], statistik[2], QStringLiteral("Summe: ") + statistik[3]});
    drucker.setFontSize(12);
}

void überschrift(Printer& drucker, const QString& text)
{
    drucker.setFontUnderline(true);
    drucker.printTab(33, text);
    drucker.endLine();
    drucker.setFontUnderline(false);
    drucker.emptyLine();
}

} // namespace

void übersichtDrucken(const Übersichtsausdruck& a)
{
    const auto& z = zustand();
    Printer drucker; // aborts the job when it is left by an error
    drucker.setOrientation(Hochformat);
    drucker.setMarginOrigin(z.randlinks, z.randoben);
    // Both kinds or one of them; neither prints no title.
    if (a.einnahmen != a.ausgaben)
        auswertungstitelDrucken(
            drucker, 21, a.titel + (a.einnahmen ? QStringLiteral(" der Einnahmen") : QStringLiteral(" der Ausgaben")),
            1);
    else auswertungstitelDrucken(drucker, 26, a.einnahmen ? a.titel : QString(), 1);

    // The book line appears only when the shared setting is 1; the blank line below is printed
    // either way.
    if (z.buchnamedrucken == 1) {
        drucker.printTab(8, QStringLiteral("Haushaltsbuch: '") + z.buchname + QLatin1Char('\''));
        drucker.endLine();
        drucker.emptyLine();
    }
    drucker.emptyLine();

    // Left-column captions go at tab 8 with their values at 21; right-column captions go at tab 49
    // with their values at 60.
    const auto filter = [&](int links, const char* name, const QString& wert) {
        drucker.printTab(links, QString::fromUtf8(name) + QLatin1Char(':'));
        drucker.printTab(links == 8 ? 21 : 60, ohneFührendeLeerzeichen(wert));
    };
    filter(8, "Konto", a.filter[0]);
    filter(49, "Person", a.filter[1]);
    drucker.endLine();
    filter(8, "Kategorie", a.filter[2]);
    filter(49, "Stichwort", a.filter[3]);
    drucker.endLine();
    filter(8, "Luxusklasse", a.filter[4]);
    // The day limit goes in the right column of the luxury-class line and is left out when its
    // text is empty.
    if (!a.tagesgrenze.isEmpty()) drucker.printTab(49, QStringLiteral("Jeder Monat bis Tag ") + a.tagesgrenze);
    drucker.endLine();

    drucker.setFontSize(12);
    leerzeilen(drucker, a.leerzeilenNachFiltern);
    // With both series, each block gets a heading and the two blocks are separated by blank lines.
    // A single series prints its block without a heading, and with neither series only the header
    // part is printed.
    if (a.einnahmen && a.ausgaben) {
        überschrift(drucker, QStringLiteral("Einnahmen"));
        block(drucker, a, a.einnahmenWerte, a.einnahmenStatistik);
        leerzeilen(drucker, a.leerzeilenZwischenBlöcken);
        überschrift(drucker, QStringLiteral("Ausgaben"));
        block(drucker, a, a.ausgabenWerte, a.ausgabenStatistik);
    } else if (a.einnahmen) {
        block(drucker, a, a.einnahmenWerte, a.einnahmenStatistik);
    } else if (a.ausgaben) {
        block(drucker, a, a.ausgabenWerte, a.ausgabenStatistik);
    }
    drucker.endDoc();
}
