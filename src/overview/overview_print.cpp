// Printing the overview: the bookings of the period (or the search result) as
// text columns, with the head, page heads and the closing balance line.

#include "common/settings_file.h"
#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "overview/overview_fill.h"
#include "platform/printer.h"
#include "platform/services.h"
#include "startup/hint_window.h"
#include "main_window/main_window.h"

using namespace platform;

namespace {

// The title and the closing balance use titelschrift; spaltenkopfDrucken switches to the
// fixed-width tabellenschrift and leaves it set, so every row prints in it and the tab columns
// line up character by character.
const QString titelschrift = QStringLiteral("MS SansSerif");
const QString tabellenschrift = QStringLiteral("Courier New");
constexpr int rot = 255;       // RGB 255, 0, 0
constexpr int grün = 0x008000; // RGB 0, 128, 0
constexpr qsizetype gruppennameMax = 30;

// Colour of an amount by the row's type text.
int betragsfarbe(const QString& art)
{
    // Only trailing spaces are cut, so "Ausgabe   " gives rot. A leading space or any other type
    // text gives 0, the colour the row loop resets to after each line.
    qsizetype ende = art.size();
    while (ende > 0 && art[ende - 1] == QLatin1Char(' ')) --ende;
    const QStringView typ = QStringView(art).left(ende);
    if (typ == QLatin1String("Ausgabe")) return rot;
    if (typ == QLatin1String("Einnahme")) return grün;
    return 0;
}

// Asks for the name of the account group until it has at most 30 characters;
// "" when the user cancels or leaves it empty.
QString gruppennameErfragen(const QString& vorgabe)
{
    // The previous answer is offered again as the default, so a 31-character name comes back in
    // the box to be shortened; a name of 30 characters ends the loop.
    QString antwort = vorgabe;
    do {
        antwort = InputBox(QStringLiteral("Sie haben mehrere Konten in der Übersicht ausgewählt. Vergeben Sie bitte "
                                          "einen aussagekräftigen Namen (bis 30 Zeichen) für diese Kontengruppe. "
                                          "Dieser Name erscheint auf dem Ausdruck."),
                           QStringLiteral("Konto: Mehrfachauswahl"), antwort);
    } while (antwort.size() > gruppennameMax);
    return antwort;
}

} // namespace

void Form1::mnudrucken_Click() { drucken(); }

void Form1::drucken()
{
    auto& z = zustand();
    // The printer is created before the try, so the catch can discard an unfinished document with
    // killDoc.
    Printer drucker;
    try {
        drucker.setOrientation(Querformat);
        // vbu5 is visible only in search-result mode, because the overview fill hides it; this
        // flag therefore picks the search result over the period's bookings.
        const bool suchmodus = vbu5.Visible();
        if (MsgBox(suchmodus ? QStringLiteral("Soll das Suchergebnis ausgedruckt werden (Druckränder können im Menü "
                                              "'Einstellungen'/'Optionen' angepasst werden)?")
                             : QStringLiteral("Sollen die Buchungen der aktuellen Tabelle gedruckt werden (Druckränder "
                                              "können im Menü 'Einstellungen'/'Optionen' angepasst werden)?"),
                   vbQuestion | vbYesNo, QStringLiteral("Ausdruck"))
            == vbNo)
            return;
        // Yes keeps landscape. No gives portrait only with at most three extra fields; otherwise a
        // notice is shown and landscape is kept. Cancel stops before anything is printed.
        const int format = MsgBox(QStringLiteral("Möchten Sie im Querformat drucken (empfohlen)?\r\n\r\n"
                                                 "Wenn Sie auf 'Nein' klicken, wird im Hochformat gedruckt."),
                                  vbQuestion | vbYesNoCancel, QStringLiteral("Druckformat"));
        if (format == vbCancel) return;
        int querdruck = druckQuerformat;
        if (format == vbNo) {
            if (zusatzfeldanzahl() <= 3) {
                querdruck = druckHochformat;
            } else {
                MsgBox(QStringLiteral("Durch die Auswahl von Zusatzfeldern überschreitet die Tabelle die "
                                      "Spaltenanzahl, mit der ein Ausdruck im Hochformat noch möglich wäre. Es wird "
                                      "daher im Querformat gedruckt."),
                       vbOKOnly, QStringLiteral("Druckformat"));
            }
        }
        // Fills drucklayout, whose columns and widths the title, the header and the rows all read,
        // for the chosen orientation and the active extra fields; it has to run before
        // druckinhalt.
        druckwerte(drucklayout, querdruck, z.zusatzfeldaktiv);

        const bool mehrfach = !suchmodus && Combo1.Text() == übersicht::mehrfachauswahlEintrag;
        if (mehrfach) {
            // Cancel or an empty answer keeps the saved name.
            const QString name = gruppennameErfragen(z.gruppenname);
            // An empty result stops the whole print, not only the renaming. A new name is saved at
            // once, before printing.
            if (name.isEmpty()) return;
            z.gruppenname = name;
            opt_speichern();
        }

        // druckinhalt moves the grid's current row to each row it prints; the grid stays hidden
        // meanwhile and is shown again afterwards, in the catch as well.
        tab1.setVisible(false);
        drucker.setOrientation(querdruck == druckQuerformat ? Querformat : Hochformat);
        drucker.setMarginOrigin(z.randlinks, z.randoben);
        druckinhalt(drucker, suchmodus);
        tab1.setVisible(true);
        if (tab3.Visible()) {
            // Keeps the account list above the grid.
            tab3.setVisible(false);
            tab3.setVisible(true);
        }
        drucker.endDoc();
    } catch (const std::exception& fehler) {
        // No half document goes to the printer.
        drucker.killDoc();
        MsgBox(QString::fromUtf8(fehler.what()), vbInformation, QStringLiteral("Fehler"));
        tab1.setVisible(true);
        return;
    }
    // This is reached only after a finished print, because the cancelled and failed paths return
    // earlier. Hint 14 needs hints switched on, this hint not switched off, and the book name not
    // printed.
    if (z.tippnichtmehr[14] == 0 && z.buchnamedrucken == 0 && z.tippsanzeigen == 1) tippzeigen(14);
}

// Drops the "Zeitraum: " prefix: "Zeitraum: Jahr <year>" with account index 0 gives "Buchungen
// Jahr <year> (alle Konten)". A multiple selection prints the group name asked for in drucken.
QString Form1::drucktitel(bool suchmodus) const
{
    if (suchmodus) return QStringLiteral("Suchergebnis");
    const QString zeitraum = ersetzen(Combo3.Text(), QStringLiteral("Zeitraum: "), QString());
    if (Combo1.ListIndex() == 0) return QStringLiteral("Buchungen ") + zeitraum + QStringLiteral(" (alle Konten)");
    const QString konto = Combo1.Text() == übersicht::mehrfachauswahlEintrag ? zustand().gruppenname : Combo1.Text();
    return QStringLiteral("Buchungen ") + zeitraum + QStringLiteral(" (Konto: ") + konto + QStringLiteral(")");
}

void Form1::titelzeileDrucken(Printer& drucker, bool suchmodus)
{
    const Drucklayout& l = drucklayout;
    const QString titel = drucktitel(suchmodus);
    // Search and all-accounts titles start at fixed columns; an account or group title is centred
    // on titelmitte by its length, since the name varies.
    int spalte = l.titelspalte;
    if (suchmodus) spalte = l.suchtitelspalte;
    else if (Combo1.ListIndex() != 0) spalte = zentriertespalte(l.titelmitte, titel.size());
    drucker.printTab(spalte, titel);
    drucker.endLine();
}

void Form1::spaltenkopfDrucken(Printer& drucker)
{
    const auto& z = zustand();
    const Drucklayout& l = drucklayout;
    drucker.setFont(tabellenschrift, 9);
    drucker.setFontBold(true);
    drucker.printTab(l.linkespalte, QStringLiteral("Datum"));
    drucker.printTab(l.artspalte, QStringLiteral("Art"));
    drucker.printTab(l.kontospalte, QStringLiteral("Konto"));
    drucker.printTab(l.kategoriespalte, QStringLiteral("Kategorie"));
    // Extra fields 1 to 5 get a header only when active, under the same tests the row loop uses,
    // so headers and cells share columns; fields 2 and 3 show their user-given names, cut to
    // width.
    if (z.zusatzfeldaktiv[1] == 1) drucker.printTab(l.stichwortspalte, QStringLiteral("Stichwort"));
    if (z.zusatzfeldaktiv[2] == 1)
        drucker.printTab(l.zusatz1spalte, cutToColumn(z.zusatzfeldname[2], l.zusatz1breite));
    if (z.zusatzfeldaktiv[3] == 1)
        drucker.printTab(l.zusatz2spalte, cutToColumn(z.zusatzfeldname[3], l.zusatz2breite));
    if (z.zusatzfeldaktiv[4] == 1) drucker.printTab(l.personspalte, QStringLiteral("Person"));
    if (z.zusatzfeldaktiv[5] == 1) drucker.printTab(l.luxusspalte, QStringLiteral("Luxusklasse"));
    // A 2-letter currency ends the header where a 3-letter one does.
    drucker.printTab(l.betragkopfspalte,
                     QStringLiteral("Betrag in ") + z.währung
                         + (z.währung.size() == 2 ? QStringLiteral(" ") : QString()));
    drucker.endLine();
    drucker.setFontBold(false);
    drucker.setFontUnderline(false);
    drucker.emptyLine();
}

void Form1::druckinhalt(Printer& drucker, bool suchmodus)
{
    const auto& z = zustand();
    const Drucklayout& l = drucklayout;

    // Head of the first page.
    drucker.setFont(titelschrift, 15);
    drucker.emptyLine();
    drucker.setFontBold(true);
    drucker.setFontUnderline(true);
    titelzeileDrucken(drucker, suchmodus);
    drucker.setFontBold(false);
    drucker.setFontUnderline(false);
    if (z.buchnamedrucken == 1) {
        drucker.emptyLine();
        drucker.setFontSize(12);
        drucker.printTab(l.linkespalte, QStringLiteral("Haushaltsbuch: '") + z.buchname + QStringLiteral("'"));
        drucker.endLine();
    }
    drucker.setFontBold(true);
    drucker.setFontSize(12);
    drucker.emptyLine();
    drucker.setFontBold(false);
    drucker.setFontUnderline(true);
    // In the overview, Label4 holds the opening balance written by the fill, joined to Label3 by
    // eight spaces; a search result prints Label3 alone.
    drucker.printTab(l.linkespalte,
                     suchmodus ? Label3.Caption() : Label3.Caption() + QString(8, QLatin1Char(' ')) + Label4.Caption());
    drucker.endLine();
    drucker.setFontUnderline(false);
    drucker.setFontBold(true);
    drucker.emptyLine();
    drucker.emptyLine();
    spaltenkopfDrucken(drucker);

    // Rows.
    for (int i = 1; i < tab1.Rows(); ++i) {
        tab1.setRow(i);
        if (tab1.TextMatrix(i, 0).trimmed().isEmpty()) continue;
        // After a break, the new page repeats the title and the column header, but not the book
        // name or the balance line.
        if (seitenumbruchVor(i, l)) {
            drucker.newPage();
            drucker.setFont(titelschrift, 15);
            drucker.emptyLine();
            drucker.setFontBold(true);
            drucker.setFontUnderline(true);
            titelzeileDrucken(drucker, suchmodus);
            drucker.setFontUnderline(false);
            drucker.setFontSize(12);
            drucker.emptyLine();
            spaltenkopfDrucken(drucker);
        }
        const auto zelle = [&](int spalte) { return tab1.TextMatrix(i, spalte); };
        drucker.printTab(l.linkespalte, zelle(0));
        drucker.printTab(l.artspalte, zelle(2));
        // Text columns are cut to the layout's widths; date, type, luxury class and amount print
        // uncut.
        drucker.printTab(l.kontospalte, cutToColumn(zelle(3), l.kontobreite));
        drucker.printTab(l.kategoriespalte, cutToColumn(zelle(4), l.kategoriebreite));
        if (z.zusatzfeldaktiv[1] == 1) drucker.printTab(l.stichwortspalte, cutToColumn(zelle(5), l.stichwortbreite));
        if (z.zusatzfeldaktiv[2] == 1) drucker.printTab(l.zusatz1spalte, cutToColumn(zelle(6), l.zusatz1breite));
        if (z.zusatzfeldaktiv[3] == 1) drucker.printTab(l.zusatz2spalte, cutToColumn(zelle(7), l.zusatz2breite));
        if (z.zusatzfeldaktiv[4] == 1) drucker.printTab(l.personspalte, cutToColumn(zelle(8), l.personbreite));
        if (z.zusatzfeldaktiv[5] == 1) drucker.printTab(l.luxusspalte, zelle(9));
        const QString betrag = zelle(10);
        // Colour printing tints only the amount, by the type text in column 2; the reset to 0
        // after the line keeps the next row black.
        if (z.farbdruck == 1) drucker.setForeColor(betragsfarbe(zelle(2)));
        // The amount is right-aligned by starting at the end column minus its length: an
        // 8-character amount with betragendspalte 100 starts at column 92, which lines up only
        // because the font is fixed-width.
        drucker.printTab(l.betragendspalte - int(betrag.size()), betrag);
        drucker.endLine();
        drucker.setForeColor(0);
    }

    // End.
    drucker.emptyLine();
    drucker.emptyLine();
    drucker.emptyLine();
    drucker.setFont(titelschrift, 12);
    drucker.setFontUnderline(true);
    drucker.setFontBold(false);
    // In the overview, Label10 holds the closing balance written by the fill; this line follows
    // three blank lines after the last row.
    drucker.printTab(l.linkespalte, Label12.Caption() + QString(8, QLatin1Char(' ')) + Label10.Caption());
    drucker.endLine();
}
