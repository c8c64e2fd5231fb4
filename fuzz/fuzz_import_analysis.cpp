// An import file: decoded, cut into lines, analysed with detected or given
// separator and header line, and every row cut as the assistant shows it.

#include "fuzz_support.h"

#include "exchange/bank_amount.h"
#include "exchange/import_analysis.h"
#include "exchange/import_row.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::einrichten();
    fuzz::Wähler wahl(data, size);
    Importeinstellungen einstellungen;
    static const char* const trenner[] = {"", ";", "\t", ",", "|", " "};
    einstellungen.trenner = QString::fromLatin1(trenner[wahl.byte() % 6]);
    einstellungen.kopfzeile = wahl.byte() % 5;
    einstellungen.ohnekopfzeile = wahl.byte() & 1;
    einstellungen.mitProfil = wahl.byte() & 1;
    // The saved-profile byte is read only when a profile is in use, so mitProfil shifts every
    // later choice by one byte.
    einstellungen.gespeichertesProfil = einstellungen.mitProfil && (wahl.byte() & 1);
    // Column choices run from -2 to 253, so negative and far-off columns reach the analysis.
    for (int& spalte : einstellungen.spaltenzuordnung) spalte = int(wahl.byte()) - 2;

    // data and size now point past the choice bytes, so only the rest is analysed.
    const Importanalyse analyse = importdateiAnalysieren(fuzz::bytes(data, size), einstellungen);
    (void)analyse.fehlertext();
    if (analyse.fehlgeschlagen()) return 0;

    // At most 64 lines are cut per input; the decimal separator is guessed from those same lines
    // from importzeile on.
    const qsizetype bis = std::min<qsizetype>(analyse.dateizeilen.size(), 64);
    const QChar spaltentrenner = betragsspalteDezimaltrenner(analyse.dateizeilen, analyse.trenner, analyse.auswahl,
                                                             analyse.importzeile, qint32(bis) - analyse.importzeile);
    // i >= 0 skips the loop when importzeile is negative; zeileninhalt gets line numbers counted
    // from 1.
    for (qsizetype i = analyse.importzeile; i >= 0 && i < bis; ++i) {
        const Zeileninhalt inhalt =
            zeileninhalt(analyse.dateizeilen[i], analyse.trenner, analyse.auswahl, qint32(i + 1));
        (void)buchungsartTab(inhalt.inhalte[zeileBuchungsart - 1], inhalt.inhalte[zeileBetrag - 1], 0);
        (void)bankbetragText(inhalt.inhalte[zeileBetrag - 1], spaltentrenner, u',', u'.', QStringLiteral("0,00"));
        (void)nächsteZeileVorhanden(analyse.dateizeilen, qint32(i));
    }
    (void)positionstext(analyse.importbuchung, analyse.buchungsanzahl, einstellungen.ohnekopfzeile);
    return 0;
}
