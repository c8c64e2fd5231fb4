// An import profile, read and then used as the import assistant uses it: its
// separator, header line and column choices drive the analysis of a sample file
// and the cutting of its rows.

#include "fuzz_support.h"

#include "exchange/import_analysis.h"
#include "exchange/import_profile.h"
#include "exchange/import_row.h"

namespace {

const QByteArray beispieldatei("Buchungstag;Valuta;Auftraggeber;Verwendungszweck;Betrag;W\xe4hrung\r\n"
                               "03.12.2026;03.12.2026;\"Markt; Filiale\";Einkauf;-19,99;EUR\r\n"
                               "05.12.2026\t05.12.2026,Arbeitgeber;Lohn;2.500,00;EUR\r\n"
                               "\r\n"
                               "Summe;;;;2.480,01;EUR\r\n");

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::einrichten();
    const Profillesung lesung = profilLesen(fuzz::bytes(data, size));
    if (!lesung.vollständig()) return 0;
    const Importprofil& profil = lesung.profil;
    (void)profilBytes(profil);

    Importeinstellungen einstellungen;
    einstellungen.trenner = profil.trenner;
    einstellungen.kopfzeile = profil.kopfzeile;
    einstellungen.ohnekopfzeile = profil.ohnekopfzeile;
    einstellungen.mitProfil = true;
    einstellungen.gespeichertesProfil = true;
    std::copy_n(profil.spalten.begin(), anzahlSpaltenwahlen, einstellungen.spaltenzuordnung.begin());
    const Importanalyse analyse = importdateiAnalysieren(beispieldatei, einstellungen);
    (void)analyse.fehlertext();
    if (analyse.fehlgeschlagen()) return 0;
    for (qsizetype i = analyse.importzeile; i >= 0 && i < analyse.dateizeilen.size(); ++i)
        (void)zeileninhalt(analyse.dateizeilen[i], analyse.trenner, analyse.auswahl, qint32(i + 1));
    (void)positionstext(analyse.importbuchung, analyse.buchungsanzahl, einstellungen.ohnekopfzeile);
    return 0;
}
