#include "charts/overview_printout.h"

#include "common/shared_state.h"
#include "platform/printer.h"

using namespace platform;

namespace {

const QString titelschrift = QStringLiteral("MS SansSerif");
const QString tabellenschrift = QStringLiteral("Courier New");

void leerzeilen(Printer& drucker, int anzahl)
{
    for (int i = 0; i < anzahl; ++i) drucker.emptyLine();
}

QString ohneFührendeBlanks(QString text)
{
    while (text.startsWith(QLatin1Char(' '))) text.remove(0, 1);
    return text;
}

void block(Printer& drucker, const Übersichtsausdruck& a, const std::vector<Betrag>& werte,
           const std::array<QString, 4>& statistik)
{
    const QString& währung = zustand().währung;
    for (int r = 0; r < a.zeilen.size() && r < int(werte.size()); ++r) {
        drucker.printTab(a.zeilenspalte, a.zeilen[r]);
        drucker.printTab(a.betragsspalte, betragsfeld(werte[r], währung));
        drucker.endLine();
    }
    drucker.setFontSize(8);
    leerzeilen(drucker, 2);
    drucker.printTab(12, QStringLiteral("Minimalwert: ") + statistik[0]);
    drucker.printTab(38, QStringLiteral("Mittelwert: ") + statistik[1]);
    drucker.printTab(64, QStringLiteral("Maximalwert: ") + statistik[2]);
    drucker.printTab(90, QStringLiteral("Summe: ") + statistik[3]);
    drucker.endLine();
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

QString betragsfeld(Betrag betrag, const QString& währung) { return betragsfeld(betragFormat(betrag), währung); }

QString betragsfeld(const QString& betragstext, const QString& währung)
{
    return betragstext.rightJustified(13, QLatin1Char(' ')) + QLatin1Char(' ') + währung;
}

void übersichtDrucken(const Übersichtsausdruck& a)
{
    const auto& z = zustand();
    Printer drucker; // aborts the job when it is left by an error
    drucker.setOrientation(Hochformat);
    drucker.setScaleLeft(8 - z.randlinks);
    drucker.setScaleTop(12 - z.randoben);
    drucker.setCurrentY(0);

    drucker.setFont(titelschrift, 16);
    drucker.emptyLine();
    drucker.setFontUnderline(true);
    drucker.setFontBold(true);
    if (a.einnahmen != a.ausgaben) {
        drucker.printTab(21,
                         a.titel + (a.einnahmen ? QStringLiteral(" der Einnahmen") : QStringLiteral(" der Ausgaben")));
        drucker.endLine();
    } else if (a.einnahmen) {
        drucker.printTab(26, a.titel);
        drucker.endLine();
    }
    drucker.setFontUnderline(false);
    drucker.setFontBold(false);
    drucker.emptyLine();
    drucker.setFont(tabellenschrift, 11);

    if (z.buchnamedrucken == 1) {
        drucker.printTab(8, QStringLiteral("Haushaltsbuch: '") + z.buchname + QLatin1Char('\''));
        drucker.endLine();
        drucker.emptyLine();
    }
    drucker.emptyLine();

    const auto filter = [&](int links, const char* name, const QString& wert) {
        drucker.printTab(links, QString::fromUtf8(name) + QLatin1Char(':'));
        drucker.printTab(links == 8 ? 21 : 60, ohneFührendeBlanks(wert));
    };
    filter(8, "Konto", a.filter[0]);
    filter(49, "Person", a.filter[1]);
    drucker.endLine();
    filter(8, "Kategorie", a.filter[2]);
    filter(49, "Stichwort", a.filter[3]);
    drucker.endLine();
    filter(8, "Luxusklasse", a.filter[4]);
    if (!a.tagesgrenze.isEmpty()) drucker.printTab(49, QStringLiteral("Jeder Monat bis Tag ") + a.tagesgrenze);
    drucker.endLine();

    drucker.setFontSize(12);
    leerzeilen(drucker, a.leerzeilenNachFiltern);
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
