// Builds the main window's controls, menus and toolbar and connects their events.
// Positions are the initial ones; the resize handler and the tab layout move them.

#include "main_window/main_window.h"

#include "platform/button_table.h"
#include "platform/caption_metrics.h"
#include "platform/tab_order.h"

#include <QMenuBar>
#include <algorithm>
#include <QVBoxLayout>

using namespace platform;

namespace {

const QString zusatzfelderTooltip = QStringLiteral(
    "Möchten Sie Ihre Daten detaillierter auswerten, so empfiehlt sich die Erfassung von Stichwörtern, Personen, "
    "Luxusklassen usw. Außerdem ist in den Zusatzfeldern die Erfassung regelmäßiger Buchungen möglich.");

// A caption line above its field.
void beschriften(Label& label, const char* text, int links, int oben, int breite)
{
    // Every caption line is 240 twips high; only left, top and width vary per call, e.g.
    // "Kategorie" at left 4560, top 0, width 3000.
    label.Move(links, oben, breite, 240);
    // The caption literals are UTF-8 source text, so converting with fromUtf8 keeps umlauts such
    // as in "Zusatzfelder hinzufügen/entfernen" intact.
    label.setCaption(QString::fromUtf8(text));
}

// A sorted list with a frameless name box lying over the list's text field; the list is
// created before its box, so the box stays on top.
void listeMitNamensfeld(ComboBox& liste, TextBox& feld, int links, int oben, int breite)
{
    liste.Move(links, oben, breite, 315);
    liste.setSorted(true);
    liste.setNameField(&feld);
    // The name box is inset 30 twips from the list's left and top and is 360 twips narrower; with
    // left 4560, top 270 and width 4200 the list spans 4560 to 8760 while the box spans 4590 to
    // 8430 at top 300, leaving the list's rightmost 330 twips uncovered.
    feld.Move(links + 30, oben + 30, breite - 360, 255);
    feld.setFrame(false);
}

} // namespace

// The tab control is positioned before the overview is built because übersichtAnlegen sizes
// several controls from kartei.Width(). Events are connected last because ereignisseVerbinden
// dereferences buttons such as vbu10 that eingabeseitenAnlegen creates, and it wires
// VBUSoftButton1 and Text12, which werkzeugleisteAnlegen fills.
Form1::Form1()
{
    setObjectName(QStringLiteral("Form1"));
    menüsAnlegen();
    werkzeugleisteAnlegen();
    // The toolbar buttons run from top 60 to 825 (60 + 765), so the tab control starts 30 twips
    // below them at 855.
    kartei.Move(0, 855, 14600, 8740);
    const QStringList reiter = {QStringLiteral("Ü&bersicht"), QStringLiteral("&Ausgabe"), QStringLiteral("&Einnahme"),
                                QStringLiteral("&Transfer")};
    // Each of the four tab captions gets three leading blanks; the ampersand marks the letter used
    // as the tab's keyboard mnemonic.
    for (int i = 0; i < 4; ++i) kartei.setTabCaption(i, QStringLiteral("   ") + reiter[i]);
    übersichtAnlegen();
    eingabeseitenAnlegen();
    namenFürVorleser();
    ereignisseVerbinden();
}

Form1::~Form1() = default;

void Form1::menüsAnlegen()
{
    // The menu bar sits above the client area, as a window's own menu does.
    auto* rahmen = new QVBoxLayout(this);
    // Zero margins let the client area reach the window's edges, so control positions count from
    // its top-left corner.
    rahmen->setContentsMargins(0, 0, 0, 0);
    rahmen->setMenuBar(&menuBar);
    rahmen->addWidget(&clientbereich);
    // Caption and borders only: the menu bar lies inside the window and Height() counts it as drawn
    // (with the menu's 300 twips on top, the tab strip would reach below the window).
    setFrameTwips(120, 405);

    // Each top-level menu is attached to the bar in turn, and its entries are added in the order
    // listed. The optional third element of an entry is its shortcut, e.g. Ctrl+N for a new book.
    mnudatei.attach(&menuBar, QStringLiteral("&Datei"));
    attachEntries(mnudatei,
                  {
                      {mnuneu, "&Neues Haushaltsbuch", "Ctrl+N"},
                      {mnuöffnen, "Haushaltsbuch &öffnen", "Ctrl+O"},
                      {mnuumbenennen, "Haushaltsbuch &umbenennen"},
                      {mnulöschen, "Haushaltsbuch lös&chen"},
                      {mnu1, "-"},
                      {mnudrucken, "&Drucken"},
                      {mnudruckerinrichtung, "Drucker&einrichtung"},
                      {mnu2, "-"},
                      {mnusicherheitskopie1, "Sicherheitskopie &speichern"},
                      {mnusicherheitskopie2, "Sicherheitskopie &laden"},
                      {mnu3, "-"},
                      {mnuimport, "&Import (Banking / Software)"},
                      {mnuexport, "E&xport"},
                      {mnu513, "-"},
                      {mnubeenden, "&Beenden"},
                  });
    // mnuimport was added to the Datei menu just above, so this call has to come after that one;
    // its two entries are attached beneath it.
    attachEntries(mnuimport,
                  {
                      {mnuimport1, "&Diverse Formate (empfohlen)"},
                      {mnuimport2, "S&pezielles Format"},
                  });

    mnusuchen.attach(&menuBar, QStringLiteral("&Suche/Filter"));
    attachEntries(mnusuchen,
                  {
                      {mnuart, "Buchungs&art"},
                      {mnukonto, "&Konto"},
                      {mnukategorie, "Ka&tegorie"},
                      {mnustichwort, "Stich&wort"},
                      {mnuzusatzfeld1, "Zusatzfeld1"},
                      {mnuzusatzfeld2, "Zusatzfeld2"},
                      {mnuperson, "&Person"},
                      {mnuluxusklasse, "&Luxusklasse"},
                      {mnubetrag, "&Betrag"},
                  });

    mnudiagramme.attach(&menuBar, QStringLiteral("&Auswertungen"));
    attachEntries(mnudiagramme,
                  {
                      {mnumoatsdiagramm, "&Jahresübersicht"},
                      {mnu12jahresübersicht, "20-Ja&hresübersicht"},
                      {mnu223, "-"},
                      {mnutagesstatistik, "&Tagesstatistik"},
                      {mnupersonenstatistik, "&Personenstatistik"},
                      {mnukategoriestatistik, "&Kategoriestatistik"},
                      {mnustichwortstatistik, "&Stichwortstatistik"},
                      {mnuluxusstatistik, "&Luxusstatistik"},
                      {mnu353, "-"},
                      {mnubuchungswerte, "B&uchungswerte"},
                      {mnu287, "-"},
                      {mnusparticker, "Der &Sparticker"},
                  });
    // Like the import entries, these hang beneath mnubuchungswerte, which was added to the
    // Auswertungen menu in the previous call.
    attachEntries(mnubuchungswerte,
                  {
                      {mnutäglicher, "&Täglicher Buchungswert"},
                      {mnumonatlicher, "&Monatlicher Buchungswert"},
                      {mnudurchschnittlicher, "Durchschnittlicher Buchungswert"},
                      {mnugesamter, "&Gesamter Buchungswert"},
                      {mnu542, "-"},
                      {mnutägliche, "Tägli&che Buchungsanzahl"},
                      {mnumonatliche, "&Monatlic&he Buchungsanzahl"},
                      {mnugesamte, "&Gesa&mte Buchungsanzahl"},
                  });

    mnukontostände.attach(&menuBar, QStringLiteral("&Vermögen"));
    attachEntries(mnukontostände,
                  {
                      {mnukontostände1, "&Kontostände"},
                      {mnu119, "-"},
                      {mnujahresübersicht1, "&Monatsverlauf"},
                      {mnumonatsübersicht, "&Tagesverlauf"},
                      {mnu120, "-"},
                      {mnuprognose, "&Prognose"},
                  });

    mnurekorde.attach(&menuBar, QStringLiteral("&Rekorde"));
    attachEntries(mnurekorde,
                  {
                      {mnueinnahmen, "&Einnahmen"},
                      {mnuausgaben1, "&Ausgaben"},
                      {mnukategorien1, "&Kategorien (Einnahmen)"},
                      {mnukategorien2, "Ka&tegorien (Ausgaben)"},
                  });

    mnueinstellungen.attach(&menuBar, QStringLiteral("Ei&nstellungen"));
    attachEntries(mnueinstellungen,
                  {
                      {mnukategorien, "&Kategorien"},
                      {mnukonten, "Kon&ten"},
                      {mnupersonen, "&Personen"},
                      {mnustichwörter1, "&Stichwörter"},
                      {mnu573, "-"},
                      {mnuoptionen, "&Optionen"},
                  });

    mnuextras.attach(&menuBar, QStringLiteral("E&xtras"));
    attachEntries(mnuextras,
                  {
                      {mnupaßwort, "&Passwort"},
                      {mnu310, "-"},
                      {mnusparen, "&Sparzinsrechner"},
                      {mnutaschenrechner, "&Taschenrechner"},
                      {mnu250, "-"},
                      {mnugeldsparen, "Tipps zum &Geld sparen"},
                      {mnu193, "-"},
                      {mnudurchschnitt, "&Durchschnittliche Ausgaben"},
                      {mnu10, "-"},
                      {mnueinkaufszettel, "&Einkaufszettel"},
                  });

    mnuweitere.attach(&menuBar, QStringLiteral("W&eitere..."));
    attachEntries(mnuweitere,
                  {
                      {mnusoftware, "...&Software"},
                  });

    mnuhilfe.attach(&menuBar, QStringLiteral("&?"));
    attachEntries(mnuhilfe,
                  {
                      {mnuhilfethemen, "Hilfe&themen", "F1"},
                      {mnubuchungsbeispiele, "B&uchungsbeispiele"},
                      {mnufaq, "&FAQ - Fragen && Antworten"},
                      {mnu15, "-"},
                      {mnu691, "-"},
                  });
    // The help menu is built in three calls so that the hidden message entries sit between mnu691
    // and mnu616. Moving this loop before the first call or after the second would change where
    // they appear.
    mnu691.setVisible(false);
    // Each message entry starts with an empty caption and hidden, so it has to get a caption
    // before it is made visible.
    for (auto& meldung : mnumeldung) {
        meldung.attach(mnuhilfe, QString());
        meldung.setVisible(false);
    }
    attachEntries(mnuhilfe,
                  {
                      {mnu616, "-"},
                      {mnudatenschutz, "&Datenschutzerklärung"},
                      {mnuinfo, "&Info"},
                  });

    // The grid's context menu: a top-level menu that is never shown in the bar.
    mnuunsichtbar.attach(&menuBar, QStringLiteral("unsichtbar"));
    // It is hidden right after it is attached, so the bar never shows it while its entries still
    // carry their shortcuts.
    mnuunsichtbar.setVisible(false);
    attachEntries(mnuunsichtbar,
                  {
                      {mnuvorlage, "Buchung als &Vorlage verwenden"},
                      {mnubearbeiten, "Buchung &bearbeiten", "Ctrl+B"},
                      {mnulöschen1, "Buchung &löschen", "Del"},
                      {mnukopieren, "Buchungen(en) &kopieren", "Ctrl+C"},
                      {mnueinfügen, "Buchungen(en) ein&fügen", "Ctrl+V"},
                      {mnualle, "Alle B&uchungen auswählen", "Ctrl+A"},
                      {mnu4, "-"},
                      {mnuausgabe, "Neue &Ausgabe erfassen"},
                      {mnueinnahme, "Neue &Einnahme erfassen"},
                      {mnutransfer, "Neuen &Transfer erfassen"},
                      {mnu5, "-"},
                      {mnukontostand1, "Konto&stand"},
                  });
}

void Form1::werkzeugleisteAnlegen()
{
    // The table pairs each control-array index with its caption and tooltip. Index 9 is absent, so
    // VBUSoftButton1 and Text12 hold no element 9.
    const struct {
        int index;
        const char* caption;
        const char* tooltip;
    } knöpfe[] = {
        {0, "Sicherung", "Sicherheitskopie speichern"},
        {1, "Import", "Import - Diverse Formate"},
        {2, "Drucken", "Hauptübersicht drucken"},
        {3, "Jahre", "Jahresübersicht"},
        {4, "Kontostand", "Aktuelle Kontostände"},
        {5, "Verlauf", "Vermögen - Monatsverlauf"},
        {6, "Sparticker", "Der Sparticker"},
        {7, "Einkauf", "Einkaufszettel"},
        {8, "Hilfe", "Hilfethemen"},
        {10, "Beenden", "Programm verlassen"},
    };
    // The first button starts 60 twips from the left, and each button advances the next by 1065
    // twips: 1005 of width plus a 60-twip gap.
    int links = 60;
    for (const auto& k : knöpfe) {
        // The exit button gets an extra 300-twip gap. Index 8 ends up at 60 + 8 × 1065 = 8580, so
        // index 10 is placed at 9645 + 300 = 9945, and after the loop links is 11010.
        if (k.index == 10) links += 300;
        // Button and caption box share an index, and the mouse handler in ereignisseVerbinden uses
        // that index to forward clicks on the caption to its button.
        SoftButton& knopf = VBUSoftButton1.add(k.index, &clientbereich);
        knopf.Move(links, 60, 1005, 765);
        knopf.setBackColor(0xF0F0F0);
        knopf.setToolTipText(QString::fromUtf8(k.tooltip));
        TextBox& text = Text12.add(k.index, &clientbereich);
        // The caption sits near the button's bottom: its top is 60 + 765 − 240 = 585 and it is 195
        // high, so it ends at 780. With a 45-twip inset and a width of 915 = 1005 − 90, it is
        // centred horizontally on the button.
        text.Move(links + 45, 60 + 765 - 240, 915, 195);
        text.setText(QString::fromUtf8(k.caption));
        text.setFrame(false);
        text.setAlignment(Qt::AlignCenter);
        // Read-only, no focus, an arrow cursor and the button's own back colour make the caption
        // look and behave like part of the button rather than an editable field.
        text.setReadOnly(true);
        text.setBackColor(0xF0F0F0);
        text.setCursor(Qt::ArrowCursor);
        text.setFocusPolicy(Qt::NoFocus);
        links += 1065;
    }
    // Element 11 of VBUSoftButton1 goes 600 twips past the end of the row, at 11010 + 600 = 11610.
    // It shares the captions' top of 585 and ends at 12525, before Picture20, which starts at
    // 12660.
    SoftButton& ei = VBUSoftButton1.add(11, &clientbereich);
    ei.Move(links + 600, 585, 915, 240);
    ei.setBackColor(0xFFFFFF);
}

// The "E" button is 195 twips square. A field is 315 high, so a top of feldOben + 60 leaves (315 −
// 195) / 2 = 60 twips above and below it.
void Form1::editorknopf(SoftButton& knopf, int links, int feldOben)
{
    // Small "E" beside its field, centred on the field's height.
    placeButton({knopf, "E", links, feldOben + 60, 195, 195});
    knopf.setFontName(QStringLiteral("Small Fonts"));
    knopf.setFontSize(6.75);
}

void Form1::übersichtAnlegen()
{
    // The overview's handlers are connected by their own folder; the closed mini report lies behind
    // its button, 15 twips up and left; "S" and "?" fill their picture boxes.
    placeButtons({
        {vbu3, "<<", 120, 600, 375, 315},
        {VBU6, ">>", 4200, 600, 375, 315},
        {VBUSoftButton10, "A", 4620, 600, 375, 315},
        {VBU30, "OK", 30, 2040, 3940, 330},
        {vbu5, "Suchergebnisse ausblenden", 120, 600, kartei.Width() - 720, 315, [this] { vbu5_Click(); }},
        {VBUSoftButton2, "Mini-Report", kartei.Width() - 4730, 7325, 4345, 240},
        {VBUSoftButton4, "S", 0, 0, 130, 210, [this] { VBUSoftButton4_Click(); }},
        {VBUSoftButton3, "?", 0, 0, 375, 375},
    });
    // The period list fills the gap between "<<" (120 to 495) and ">>" at 4200: it runs from 540
    // to 4140.
    Combo3.Move(540, 600, 3600, 315);
    VBUSoftButton10.setToolTipText(QStringLiteral("Zurück zum aktuellen Monat"));
    // The free period's date boxes lie over the two dates of the list's text "Zeitraum: dd.mm.yy - dd.mm.yy".
    const int textfeld = Combo3.Left() + 60;
    // The first date box starts where the list's text shows its first date: after the width of
    // "Zeitraum: ", less 30 twips so the box covers that date fully.
    int links = textfeld + textWidthTwips(Combo3, QStringLiteral("Zeitraum: ")) - 30;
    for (int i = 0; i < 2; ++i) {
        TextBox& datum = Text14.add(i, seite(0));
        datum.setFrame(false);
        datum.setFontSize(9.75);
        datum.setAlignment(Qt::AlignCenter);
        // Eight characters fit exactly the dd.mm.yy form, and the sample "00.00.00" plus 90 twips
        // of padding sets the box width.
        datum.setMaxLength(8);
        datum.setBackColor(0xFFFFFF);
        const int breite = textWidthTwips(datum, QStringLiteral("00.00.00")) + 90;
        datum.Move(links, 630, breite, 255);
        datum.setVisible(false);
        // The second box starts at the later of two points: the end of the first box, or where the
        // second date begins in the list's text. This keeps the boxes from overlapping when the
        // box font measures wider than the list font.
        links =
            std::max(links + breite, textfeld + textWidthTwips(Combo3, QStringLiteral("Zeitraum: 00.00.00 - ")) - 30);
    }
    Combo1.Move(6300, 600, 4000, 315);
    // The account selection panel starts directly under the account filter (600 + 315 = 915), has
    // its width of 4000, and stays hidden until it is opened.
    tab3.Move(6300, 915, 4000, 2400);
    tab3.setBorderStyle(true);
    List1.Move(0, 0, 4000, 2000);
    tab3.setVisible(false);

    // The strip above the grid ends at 1305, 30 twips above the grid's top at 1335. Its right
    // label ends at 11370 + 2400 = 13770, 30 twips inside the strip's 13800 width.
    Picture2.Move(360, 1020, 13800, 285);
    Label3.Move(0, 30, 6000, 240);
    Label4.Move(13800 - 2430, 30, 2400, 240);
    Label4.setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    tab1.Move(360, 1335, 13800, 5580);
    // The grid has one fixed header row and 16 columns.
    tab1.setFixedRows(1);
    tab1.setCols(16);

    Picture3.Move(360, 6475, 13800, 285);
    Label12.Move(0, 30, 6000, 240);
    Label10.Move(13800 - 2430, 30, 2400, 240);
    Label10.setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Frame1.Move(360, 6730, 9305, 285);
    Label11.Move(30, 30, 9260, 240);
    Label11.setForeColor(0x404040);
    Label11.setAlignment(Qt::AlignCenter);

    // Search results ignore the period and the account filter: the way back lies
    // over their row, from "<<" to "?", and leaves the grid and its balances free.
    vbu5.setForeColor(0x0000FF); // red
    vbu5.setVisible(false);

    VBUSoftButton2.setToolTipText(QStringLiteral("Berechnung aufgrund der aktuellen Tabelle und ausgewählter Zeilen"));
    // From 14600 − 4745 = 9855 and top 7310, the report table is 4390 wide and ends at 14245. Its
    // button at 9870 and 7325 is 4345 wide and ends at 14215.
    tab2.Move(kartei.Width() - 4745, 7310, 4390, 240);
    tab2.setCols(2);
    // The report has two columns, five rows and no fixed header row.
    tab2.setFixedRows(0);
    tab2.setRows(5);

    // This box sits just left of the grid (160 + 200 = 360) at the grid's top. It holds the 130 ×
    // 210 "S" button at its own origin and starts hidden.
    Picture5.Move(160, 1335, 200, 265);
    VBUSoftButton4.setToolTipText(QStringLiteral("Standardeinstellung der Tabellenspalten wiederherstellen"));
    VBUSoftButton4.setBackColor(0xFFFFFF);
    Picture5.setVisible(false);
    Picture8.Move(13925, 600, 375, 375);
    VBUSoftButton3.setFontSize(13.5);
    // 8421504 is 0x808080, the same grey the disabled delete buttons of the entry tabs get in hex.
    VBUSoftButton3.setForeColor(8421504);
    Picture20.Move(12660, 60, 2000, 765);
    // The multiple-selection panel drops open under the account filter: Tab goes from the filter
    // into its list. The row above the grid keeps its order from left to right.
    setTabOrderOf(seite(0), {&vbu5, &vbu3, &Combo3, &Text14[0], &Text14[1], &VBU6, &VBUSoftButton10, &VBUSoftButton7,
                             &VBUSoftButton5, &Combo1, &tab3});
    übersichtErgänzen();
}

void Form1::eingabeseitenAnlegen()
{
    // Here k runs from 0 to 2 for the Ausgabe, Einnahme and Transfer tabs, which are tab pages 1
    // to 3. Every control array below is filled at index k, except the second transfer account,
    // which uses index 3.
    for (int k = 0; k < 3; ++k) {
        QWidget* seiteK = seite(k + 1);
        // The frame lies behind the tab's panels.
        Frame& rahmen = eingaberahmen(k);
        rahmen.Move(0, 0, 11355, 7000);
        rahmen.setVisible(false);
        // lower() puts the frame below its siblings on the page, so the panels added after it draw
        // over it.
        rahmen.lower();
        PictureBox& haupt = Picture9.add(k, seiteK);
        // The page stacks four bands with 60-twip gaps: main panel 240 to 3540, extra fields 3600
        // to 5700, button row 5760 to 6300, and the read-only status line from 6400.
        haupt.Move(360, 240, 13800, 3300);
        PictureBox& zusatz = Picture12.add(k, seiteK);
        zusatz.Move(360, 3600, 13800, 2100);
        zusatz.setBorderStyle(true);
        PictureBox& knopfzeile = Picture15.add(k, seiteK);
        knopfzeile.Move(360, 5760, 13800, 540);
        Text8.add(k, seiteK).Move(360, 6400, 13800, 300);
        Text8[k].setReadOnly(true);

        Calendar1.add(k, &haupt).Move(0, 0, 4200, 2900);
        Text2.add(k, &haupt).Move(0, 2960, 3240, 315);
        // "heute" sits beside the date box at 3240 + 60 = 3300. It ends at 4200, the calendar's
        // right edge.
        placeButton({VBUSoftButton6.add(k, &haupt), "heute", 3300, 2960, 900, 315});

        // The transfer tab puts the amount first and its two accounts below it.
        const int betragOben = k == 2 ? 0 : 1800;
        Label6.add(k, &haupt).Move(4560, betragOben, 4200, 240);
        Text3.add(k, &haupt).Move(4560, betragOben + 270, 2400, 315);
        Text3[k].setAlignment(Qt::AlignRight);
        if (k < 2) {
            beschriften(Label5.add(k, &haupt), "Kategorie", 4560, 0, 3000);
            kategoriecombo.add(k, &haupt, ComboBox::DropdownList);
            listeMitNamensfeld(kategoriecombo[k], Text5.add(k, &haupt), 4560, 270, 4200);
            editorknopf(vbu45.add(k, &haupt), 8820, 270);
            beschriften(Label2.add(k, &haupt), "Konto", 4560, 900, 3000);
        }
        // The account list sits 270 twips below its caption: 900 + 270 = 1170 under "Konto". On
        // the transfer tab it is 630 + 270 = 900, under "Von Konto".
        const int kontoOben = k == 2 ? 900 : 1170;
        kontocombo.add(k, &haupt, ComboBox::DropdownList);
        listeMitNamensfeld(kontocombo[k], Text6.add(k, &haupt), 4560, kontoOben, 4200);
        editorknopf(vbu46.add(k, &haupt), 8820, kontoOben);
        // Only the transfer tab uses index 3 of kontocombo and Text6, for the target account at
        // 1440 + 270 = 1710. Label5 and Label2 are reused for "Von Konto" and "Zu Konto", and this
        // second list gets no "E" button.
        if (k == 2) {
            beschriften(Label5.add(2, &haupt), "Von Konto", 4560, 630, 3000);
            beschriften(Label2.add(2, &haupt), "Zu Konto", 4560, 1440, 3000);
            kontocombo.add(3, &haupt, ComboBox::DropdownList);
            listeMitNamensfeld(kontocombo[3], Text6.add(3, &haupt), 4560, 1710, 4200);
        }

        beschriften(Label7.add(k, &zusatz), "Stichwort (Unterkategorie)", 120, 60, 3000);
        // This is the only list on the page created as DropdownCombo rather than DropdownList, so
        // the user can type a keyword into it.
        stichwortcombo.add(k, &zusatz, ComboBox::DropdownCombo).Move(120, 330, 3000, 315);
        stichwortcombo[k].setCompletes(false); // its key handler completes, by its own rule
        editorknopf(vbu40.add(k, &zusatz), 3180, 330);
        // Label14 and Label15 get no caption here; Text10 and Text11 each take at most 100
        // characters.
        Label14.add(k, &zusatz).Move(3660, 60, 2400, 240);
        Text10.add(k, &zusatz).Move(3660, 330, 2400, 315);
        Text10[k].setMaxLength(100);
        Label15.add(k, &zusatz).Move(6180, 60, 2400, 240);
        Text11.add(k, &zusatz).Move(6180, 330, 2400, 315);
        Text11[k].setMaxLength(100);
        beschriften(Label9.add(k, &zusatz), "Person", 8700, 60, 2400);
        personcombo.add(k, &zusatz, ComboBox::DropdownList);
        listeMitNamensfeld(personcombo[k], Text9.add(k, &zusatz), 8700, 330, 2400);
        editorknopf(vbu41.add(k, &zusatz), 11160, 330);
        // Only the Ausgabe tab (k = 0) has the Luxusklasse list, and the tab order further down
        // adds it under the same condition.
        if (k == 0) {
            beschriften(Label8.add(0, &zusatz), "Luxusklasse", 11580, 60, 2000);
            luxuscombo.add(0, &zusatz, ComboBox::DropdownList).Move(11580, 330, 2000, 315);
        }
        placeButton({VBUSoftButton11.add(k, &zusatz), "Felder hinzufügen/entfernen", 120, 1560, 3000, 375});
        VBUSoftButton11[k].setFontName(QStringLiteral("Small Fonts"));
        VBUSoftButton11[k].setFontSize(6);

        // One sentence: "Diese Ausgabe am 21. jedes" [1.] "Monats" [mode] "eintragen. Letzte Buchung: ...".
        Check1.add(k, &zusatz).Move(120, 900, 2700, 255);
        Check1[k].setCaption(QStringLiteral("Wiederkehrende Buchung"));
        // The interval list runs from 2880 to 3600, just right of the check box, which ends at
        // 2820. The sentence label then starts at 3660.
        Combo2.add(k, &zusatz, ComboBox::DropdownList).Move(2880, 870, 720, 315);
        Label1.add(k, &zusatz).Move(3660, 930, 5700, 240);
        // Without wrapping the label stays on one line, so the offset of "Monats" measured below
        // matches where the word is drawn.
        Label1[k].setWordWrap(false);
        // The mode list fills all 37 blanks after "Monats": "am Buchungstag" needs them.
        Combo6.add(k, &zusatz, ComboBox::DropdownList)
            .Move(Label1[k].Left() + captionOffsetTwips(Label1[k], QStringLiteral("Monats")), 870,
                  textWidthTwips(Label1[k], QString(37, QLatin1Char(' '))), 315);
        // put hands the newly made scroll bar to HScroll1, which takes ownership through the
        // unique_ptr. The bar starts at 9480, after the label ends at 9360.
        HScroll1.put(k, std::make_unique<ScrollBar>(Qt::Horizontal, &zusatz)).Move(9480, 900, 2400, 255);
        // vbu2 covers the check box and interval list (120 to 3600) and starts hidden.
        vbu2.add(k, &zusatz).Move(120, 870, 3480, 315);
        vbu2[k].setVisible(false);

        // Tab follows the screen: the date column (calendar, date box, "heute"), then the column of
        // fields from top to bottom, each with its "E" button; then the extra fields row by row.
        QList<QWidget*> hauptfolge{&Calendar1[k], &Text2[k], &VBUSoftButton6[k]};
        if (k < 2) {
            // On Ausgabe and Einnahme the amount comes last in Tab order, matching its place below
            // the two lists.
            hauptfolge << &kategoriecombo[k] << &Text5[k] << &vbu45[k] << &kontocombo[k] << &Text6[k] << &vbu46[k]
                       << &Text3[k];
        } else {
            // On the transfer tab the amount comes first, then the source account with its "E"
            // button, then the target account.
            hauptfolge << &Text3[2] << &kontocombo[2] << &Text6[2] << &vbu46[2] << &kontocombo[3] << &Text6[3];
        }
        setTabOrderOf(&haupt, hauptfolge);
        QList<QWidget*> zusatzfolge{&stichwortcombo[k], &vbu40[k], &Text10[k], &Text11[k], &personcombo[k], &Text9[k],
                                    &vbu41[k]};
        if (k == 0) zusatzfolge << &luxuscombo[0];
        // The origin button stands where the check box and the interval list stand when it shows.
        zusatzfolge << &Check1[k] << &vbu2[k] << &Combo2[k] << &Combo6[k] << &HScroll1[k] << &VBUSoftButton11[k];
        setTabOrderOf(&zusatz, zusatzfolge);

        const char* const speichern[] = {"Ausgabe speichern", "Einnahme speichern", "Transfer speichern"};
        // Row k holds the five button slots of tab k: save, delete, new, extra fields and help, in
        // that order.
        std::unique_ptr<SoftButton>* zeile[3][5] = {{&vbu10, &vbu11, &vbu12, &VBU13, &VBU14},
                                                    {&vbu15, &vbu16, &vbu17, &vbu18, &vbu19},
                                                    {&vbu20, &vbu21, &vbu22, &vbu23, &vbu24}};
        // The buttons are created here with the button row as parent, replacing whatever each slot
        // held. So vbu10, vbu15 and vbu20 only exist once this has run.
        for (std::unique_ptr<SoftButton>* knopf : zeile[k]) *knopf = std::make_unique<SoftButton>(&knopfzeile);
        SoftButton& löschen = **zeile[k][1];
        // Each button starts 120 twips after the previous one ends: 0 + 3000 + 120 = 3120, 3120 +
        // 2000 + 120 = 5240, 5240 + 2000 + 120 = 7360, 7360 + 3000 + 120 = 10480.
        placeButtons({
            {**zeile[k][0], speichern[k], 0, 60, 3000, 420},
            {löschen, "Löschen", 3120, 60, 2000, 420},
            {**zeile[k][2], "Neu", 5240, 60, 2000, 420},
            {**zeile[k][3], "Zusatzfelder einblenden", 7360, 60, 3000, 420},
            {**zeile[k][4], "Hilfe", 10480, 60, 1200, 420},
        });
        zeile[k][3]->get()->setToolTipText(zusatzfelderTooltip);
        // On each tab the delete button starts disabled and drawn in grey.
        löschen.setEnabled(false);
        löschen.setForeColor(0x808080);
    }
}

void Form1::namenFürVorleser()
{
    // Controls without a label or caption beside them; the rest are named by their labels when shown.
    VBUSoftButton1[11].setAccessibleName(QStringLiteral("Überraschung")); // unlabelled on screen too
    vbu3.setAccessibleName(QStringLiteral("Zeitraum zurück"));
    VBU6.setAccessibleName(QStringLiteral("Zeitraum vor"));
    VBUSoftButton10.setAccessibleName(QStringLiteral("Aktueller Monat"));
    VBUSoftButton3.setAccessibleName(QStringLiteral("Hilfe zur Übersicht"));
    VBUSoftButton4.setAccessibleName(QStringLiteral("Standardeinstellung der Tabellenspalten"));
    Text14[0].setAccessibleName(QStringLiteral("Zeitraum von"));
    Text14[1].setAccessibleName(QStringLiteral("Zeitraum bis"));
    Combo3.setAccessibleName(QStringLiteral("Zeitraum"));
    Combo1.setAccessibleName(QStringLiteral("Konto"));
    tab1.setAccessibleName(QStringLiteral("Übersicht"));
    tab2.setAccessibleName(QStringLiteral("Mini-Report"));
    List1.setAccessibleName(QStringLiteral("Kontenauswahl"));
    // The same names are set on all three entry tabs.
    for (int k = 0; k < 3; ++k) {
        Calendar1[k].setAccessibleName(QStringLiteral("Kalender"));
        Text2[k].setAccessibleName(QStringLiteral("Buchungsdatum"));
        Text8[k].setAccessibleName(QStringLiteral("Statuszeile"));
        Combo2[k].setAccessibleName(QStringLiteral("Monatsintervall"));
        HScroll1[k].setAccessibleName(QStringLiteral("Anzahl der Wiederholungen"));
        // The repeat boxes stand in a sentence: the interval box continues the check box's caption
        // ("Diese Ausgabe am 21. jedes"); the mode box, lying in the gap of the label after it
        // ("Monats ... eintragen."), is named by the word read beside it, not the whole sentence.
        Combo2[k].setCaptionedBy(&Check1[k]);
        Combo6[k].setOwnName(QStringLiteral("Eintragen"));
    }
}

void Form1::ereignisseVerbinden()
{
    // Each handler is a lambda that captures this and forwards to the member function of the same
    // stem.
    mnubeenden.Click = [this] { mnubeenden_Click(); };
    mnuöffnen.Click = [this] { mnuöffnen_Click(); };
    mnuumbenennen.Click = [this] { mnuumbenennen_Click(); };
    mnulöschen.Click = [this] { mnulöschen_Click(); };
    mnuneu.Click = [this] { mnuneu_Click(); };
    mnuoptionen.Click = [this] { mnuoptionen_Click(); };
    mnukategorien.Click = [this] { mnukategorien_Click(); };
    mnukonten.Click = [this] { mnukonten_Click(); };
    mnupersonen.Click = [this] { mnupersonen_Click(); };
    mnustichwörter1.Click = [this] { mnustichwörter1_Click(); };
    mnuinfo.Click = [this] { mnuinfo_Click(); };
    mnupaßwort.Click = [this] { mnupaßwort_Click(); };
    mnusicherheitskopie1.Click = [this] { mnusicherheitskopie1_Click(); };
    mnusicherheitskopie2.Click = [this] { mnusicherheitskopie2_Click(); };
    // The index is captured by value, so each toolbar button passes its own index; element 11 is
    // included.
    VBUSoftButton1.forEach(
        [this](int index, SoftButton& knopf) { knopf.Click = [this, index] { VBUSoftButton1_Click(index); }; });
    Text12.forEach([this](int index, TextBox& text) {
        // A press on a caption calls the handler of the button with the same index and then moves
        // focus to that button, because the caption itself cannot take focus.
        text.MouseDown = [this, index](int, int, float, float) {
            VBUSoftButton1_Click(index);
            VBUSoftButton1[index].SetFocus();
        };
    });
    // The tab control's handler receives the previously selected tab's index.
    kartei.Click = [this](int vorher) { kartei_Click(vorher); };
    Combo3.Click = [this] { Combo3_Click(); };
    Combo1.Click = [this] { Combo1_Click(); };
    // Only the three save buttons (column 0 of each row) are wired here, so this must run after
    // eingabeseitenAnlegen has created them.
    vbu10->Click = [this] { vbu10_Click(); };
    vbu15->Click = [this] { vbu15_Click(); };
    vbu20->Click = [this] { vbu20_Click(); };
    Timer1.OnTimer = [this] { Timer1_Timer(); };
    // The remaining controls and menus are wired by these helpers, one after another.
    eingabefelderVerbinden();
    eingabepanelVerbinden();
    eingabebefehleVerbinden();
    importVerbinden();
    suchmenüVerbinden();
    statistikmenüVerbinden();
    menüVerbinden();
    diagrammmenüVerbinden();
    vermögenmenüVerbinden();
    extrasmenüVerbinden();
}
