// The assistant's analysis run and its stepping through the rows.

#include "common/import_state.h"
#include "common/runtime_error.h"
#include "exchange/import_analysis.h"
#include "exchange/import_assistant_window.h"
#include "platform/services.h"
#include "platform/window_registry.h"
#include "main_window/main_window_operations.h"

using namespace platform;

void Form27::tabellefüllen()
{
    auto& z = importzustand();
    fehlertext.clear();
    tab1.setVisible(false);
    // The row position is reset before the file is read, so a failed read or analysis leaves the
    // assistant at the start and not on a row of an earlier file.
    z.importzeile = 0;
    z.importbuchung = 0;

    QByteArray bytes;
    try {
        bytes = importdateiLesen(z.importdatei);
    } catch (const Laufzeitfehler& fehler) {
        // A file that is missing or cannot be read gives its number and message to the same
        // failure path that analysis failures use below.
        fehlertext = importfehlertext(fehler.nummer(), fehler.meldung());
        fehlerbehandlung1();
        return;
    }

    Importeinstellungen einstellungen;
    // Slot 10 of `importtrenner` holds the separator in use, and an empty one asks the analysis to
    // detect it.
    einstellungen.trenner = z.importtrenner[10];
    einstellungen.kopfzeile = z.kopfzeile;
    einstellungen.ohnekopfzeile = z.ohnekopfzeile;
    einstellungen.mitProfil = !z.profilname.isEmpty();
    // Only a named profile with `profilanzahl` above zero is treated as kept for another file,
    // which makes the analysis check the chosen date and amount columns against the data rows.
    einstellungen.gespeichertesProfil = einstellungen.mitProfil && z.profilanzahl > 0;
    std::copy_n(z.spaltenzuordnung.begin(), anzahlSpaltenwahlen, einstellungen.spaltenzuordnung.begin());
    const Importanalyse analyse = importdateiAnalysieren(bytes, einstellungen);

    // What the analysis settled stays, also when it then failed.
    dateizeilen = analyse.dateizeilen;
    // After detection, slots 1 to 3 get the candidates in the order that `trennerzähler` counts
    // them: ";", Tab, ",".
    if (einstellungen.trenner.isEmpty()) {
        z.importtrenner[1] = QStringLiteral(";");
        z.importtrenner[2] = QStringLiteral("\t");
        z.importtrenner[3] = QStringLiteral(",");
        z.trennerzähler = analyse.trennerzähler;
    }
    z.importtrenner[10] = analyse.trenner;
    // An empty file fails with `kopfzeile` still 0, so the header line known so far is kept.
    if (analyse.kopfzeile > 0) z.kopfzeile = analyse.kopfzeile;
    if (analyse.fehlgeschlagen()) {
        fehlertext = analyse.fehlertext();
        fehlerbehandlung1();
        return;
    }

    // Each header cell goes to the same index, and slots past the header's count keep what they
    // held.
    for (int i = 0; i < analyse.überschriften.size(); ++i) überschriften[size_t(i)] = analyse.überschriften[i];
    listenFüllen(analyse);
    z.importzeile = analyse.importzeile;
    z.importbuchung = analyse.importbuchung;
    buchungsanzahl = analyse.buchungsanzahl;
    ersteDatenzeile = analyse.importzeile;

    feldinhalte();
    if (fehlertext.isEmpty() && formgeladen(this)) tab1.setVisible(true);
}

void Form27::listenFüllen(const Importanalyse& analyse)
{
    // The flag is true only while the nine lists are being refilled by code.
    auswahlFüllen = true;
    for (int c = 0; c < anzahlSpaltenwahlen; ++c) {
        ComboBox& wahl = Combo1[c];
        wahl.Clear();
        for (const QString& eintrag : analyse.listeneinträge) wahl.AddItem(eintrag);
        // Index -1 leaves the choice empty, and index n picks the empty entry appended after the n
        // titles.
        wahl.setListIndex(analyse.auswahl[size_t(c)]);
    }
    auswahlFüllen = false;
}

std::array<int, anzahlSpaltenwahlen> Form27::spaltenwahlen() const
{
    std::array<int, anzahlSpaltenwahlen> auswahl;
    for (int c = 0; c < anzahlSpaltenwahlen; ++c) auswahl[size_t(c)] = Combo1[c].ListIndex();
    return auswahl;
}

void Form27::feldinhalte()
{
    auto& z = importzustand();
    // A position past the last line is read as an empty line.
    const QString zeile = z.importzeile < dateizeilen.size() ? dateizeilen[z.importzeile] : QString();
    // The 1-based line number goes with any problem the row gives.
    const Zeileninhalt inhalt = zeileninhalt(zeile, z.importtrenner[10], spaltenwahlen(), z.importzeile + 1);
    if (inhalt.problem) {
        fehlertext = importfehlertext(inhalt.problem->nummer, inhalt.problem->text);
        fehlerbehandlung1();
        return;
    }

    zeilenfelder.fill(QString());
    for (int i = 0; i < inhalt.zeilenfelder.size(); ++i) zeilenfelder[size_t(i)] = inhalt.zeilenfelder[i];
    // Row 0 shows the position in the file, and rows 1 to `anzahlEingabefelder` show the cell for
    // each choice.
    tab1.setTextMatrix(0, 2, positionstext(z.importbuchung, buchungsanzahl, z.ohnekopfzeile));
    for (int i = 0; i < anzahlEingabefelder; ++i) tab1.setTextMatrix(i + 1, 2, inhalt.inhalte[size_t(i)]);

    const int offen = hauptfenster::offenerTab();
    // The row's type and amount cells choose a tab of the main window, which is switched only when
    // it differs from the open one.
    const int tab = buchungsartTab(inhalt.inhalte[zeileBuchungsart - 1], inhalt.inhalte[zeileBetrag - 1], offen);
    if (tab != offen) hauptfenster::tabWählen(tab);

    // Only stepping sets `importübernahme` to 1, so the card is not filled on the first display.
    if (z.importübernahme == 1) karteifüllen();
}

void Form27::nextds()
{
    auto& z = importzustand();
    z.importübernahme = 1;
    // Stepping stops at the first empty line, which is where `buchungsanzahl` stops counting rows.
    if (nächsteZeileVorhanden(dateizeilen, z.importzeile)) {
        ++z.importzeile;
        ++z.importbuchung;
        feldinhalte();
        return;
    }
    // The button is recoloured while the message is open, and `weiterknopfFarbe` restores the
    // colour afterwards.
    VBUSoftButton2.setForeColor(255);
    MsgBox(QStringLiteral("Dies war die letzte Zeile der importierten Datei."), vbExclamation,
           QStringLiteral("Import"));
    weiterknopfFarbe(QPalette::WindowText);
}

void Form27::VBUSoftButton1_Click()
{
    auto& z = importzustand();
    z.importübernahme = 1;
    // The first row has `importbuchung` 0 without a header and 1 with one, as the analysis set it;
    // there the row is shown again without moving.
    const bool ersteDatenzeile = z.ohnekopfzeile == 1 ? z.importbuchung <= 0 : z.importbuchung <= 1;
    if (!ersteDatenzeile) {
        --z.importzeile;
        --z.importbuchung;
    }
    feldinhalte();
}

void Form27::VBUSoftButton2_Click() { nextds(); }
