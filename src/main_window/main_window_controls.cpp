// Builds the main window's controls, menus and toolbar and connects their events.
// Positions are the initial ones; the resize handler and the tab layout move them.

#include "main_window/main_window.h"

#include "platform/caption_metrics.h"

#include <QMenuBar>
#include <algorithm>
#include <QVBoxLayout>

using namespace platform;

namespace {

const QString zusatzfelderTooltip = QStringLiteral(
    "Möchten Sie Ihre Daten detaillierter auswerten, so empfiehlt sich die Erfassung von Stichwörtern, Personen, "
    "Luxusklassen usw. Außerdem ist in den Zusatzfeldern die Erfassung regelmäßiger Buchungen möglich.");

} // namespace

Form1::Form1()
{
    setObjectName(QStringLiteral("Form1"));
    menüsAnlegen();
    werkzeugleisteAnlegen();
    kartei.Move(0, 855, 14600, 8740);
    const QStringList reiter = {QStringLiteral("Ü&bersicht"), QStringLiteral("&Ausgabe"), QStringLiteral("&Einnahme"),
                                QStringLiteral("&Transfer")};
    for (int i = 0; i < 4; ++i) kartei.setTabCaption(i, QStringLiteral("   ") + reiter[i]);
    übersichtAnlegen();
    eingabeseitenAnlegen();
    namenFürVorleser();
    ereignisseVerbinden();
}

Form1::~Form1() = default;

SoftButton& Form1::zusatzfeldknopf(int k)
{
    SoftButton* knöpfe[] = {VBU13.get(), vbu18.get(), vbu23.get()};
    return *knöpfe[k];
}

void Form1::menüsAnlegen()
{
    // The menu bar sits above the client area, as a window's own menu does.
    auto* rahmen = new QVBoxLayout(this);
    rahmen->setContentsMargins(0, 0, 0, 0);
    rahmen->setMenuBar(&menuBar);
    rahmen->addWidget(&clientbereich);
    setFrameTwips(120, 405 + 300);

    mnudatei.attach(&menuBar, QStringLiteral("&Datei"));
    mnuneu.attach(mnudatei, QStringLiteral("&Neues Haushaltsbuch"), QStringLiteral("Ctrl+N"));
    mnuöffnen.attach(mnudatei, QStringLiteral("Haushaltsbuch &öffnen"), QStringLiteral("Ctrl+O"));
    mnuumbenennen.attach(mnudatei, QStringLiteral("Haushaltsbuch &umbenennen"));
    mnulöschen.attach(mnudatei, QStringLiteral("Haushaltsbuch lös&chen"));
    mnu1.attach(mnudatei, QStringLiteral("-"));
    mnudrucken.attach(mnudatei, QStringLiteral("&Drucken"));
    mnudruckerinrichtung.attach(mnudatei, QStringLiteral("Drucker&einrichtung"));
    mnu2.attach(mnudatei, QStringLiteral("-"));
    mnusicherheitskopie1.attach(mnudatei, QStringLiteral("Sicherheitskopie &speichern"));
    mnusicherheitskopie2.attach(mnudatei, QStringLiteral("Sicherheitskopie &laden"));
    mnu3.attach(mnudatei, QStringLiteral("-"));
    mnuimport.attach(mnudatei, QStringLiteral("&Import (Banking / Software)"));
    mnuimport1.attach(mnuimport, QStringLiteral("&Diverse Formate (empfohlen)"));
    mnuimport2.attach(mnuimport, QStringLiteral("S&pezielles Format"));
    mnuexport.attach(mnudatei, QStringLiteral("E&xport"));
    mnu513.attach(mnudatei, QStringLiteral("-"));
    mnubeenden.attach(mnudatei, QStringLiteral("&Beenden"));

    mnusuchen.attach(&menuBar, QStringLiteral("&Suche/Filter"));
    mnuart.attach(mnusuchen, QStringLiteral("Buchungs&art"));
    mnukonto.attach(mnusuchen, QStringLiteral("&Konto"));
    mnukategorie.attach(mnusuchen, QStringLiteral("Ka&tegorie"));
    mnustichwort.attach(mnusuchen, QStringLiteral("Stich&wort"));
    mnuzusatzfeld1.attach(mnusuchen, QStringLiteral("Zusatzfeld1"));
    mnuzusatzfeld2.attach(mnusuchen, QStringLiteral("Zusatzfeld2"));
    mnuperson.attach(mnusuchen, QStringLiteral("&Person"));
    mnuluxusklasse.attach(mnusuchen, QStringLiteral("&Luxusklasse"));
    mnubetrag.attach(mnusuchen, QStringLiteral("&Betrag"));

    mnudiagramme.attach(&menuBar, QStringLiteral("&Auswertungen"));
    mnumoatsdiagramm.attach(mnudiagramme, QStringLiteral("&Jahresübersicht"));
    mnu12jahresübersicht.attach(mnudiagramme, QStringLiteral("20-Ja&hresübersicht"));
    mnu223.attach(mnudiagramme, QStringLiteral("-"));
    mnutagesstatistik.attach(mnudiagramme, QStringLiteral("&Tagesstatistik"));
    mnupersonenstatistik.attach(mnudiagramme, QStringLiteral("&Personenstatistik"));
    mnukategoriestatistik.attach(mnudiagramme, QStringLiteral("&Kategoriestatistik"));
    mnustichwortstatistik.attach(mnudiagramme, QStringLiteral("&Stichwortstatistik"));
    mnuluxusstatistik.attach(mnudiagramme, QStringLiteral("&Luxusstatistik"));
    mnu353.attach(mnudiagramme, QStringLiteral("-"));
    mnubuchungswerte.attach(mnudiagramme, QStringLiteral("B&uchungswerte"));
    mnutäglicher.attach(mnubuchungswerte, QStringLiteral("&Täglicher Buchungswert"));
    mnumonatlicher.attach(mnubuchungswerte, QStringLiteral("&Monatlicher Buchungswert"));
    mnudurchschnittlicher.attach(mnubuchungswerte, QStringLiteral("Durchschnittlicher Buchungswert"));
    mnugesamter.attach(mnubuchungswerte, QStringLiteral("&Gesamter Buchungswert"));
    mnu542.attach(mnubuchungswerte, QStringLiteral("-"));
    mnutägliche.attach(mnubuchungswerte, QStringLiteral("Tägli&che Buchungsanzahl"));
    mnumonatliche.attach(mnubuchungswerte, QStringLiteral("&Monatlic&he Buchungsanzahl"));
    mnugesamte.attach(mnubuchungswerte, QStringLiteral("&Gesa&mte Buchungsanzahl"));
    mnu287.attach(mnudiagramme, QStringLiteral("-"));
    mnusparticker.attach(mnudiagramme, QStringLiteral("Der &Sparticker"));

    mnukontostände.attach(&menuBar, QStringLiteral("&Vermögen"));
    mnukontostände1.attach(mnukontostände, QStringLiteral("&Kontostände"));
    mnu119.attach(mnukontostände, QStringLiteral("-"));
    mnujahresübersicht1.attach(mnukontostände, QStringLiteral("&Monatsverlauf"));
    mnumonatsübersicht.attach(mnukontostände, QStringLiteral("&Tagesverlauf"));
    mnu120.attach(mnukontostände, QStringLiteral("-"));
    mnuprognose.attach(mnukontostände, QStringLiteral("&Prognose"));

    mnurekorde.attach(&menuBar, QStringLiteral("&Rekorde"));
    mnueinnahmen.attach(mnurekorde, QStringLiteral("&Einnahmen"));
    mnuausgaben1.attach(mnurekorde, QStringLiteral("&Ausgaben"));
    mnukategorien1.attach(mnurekorde, QStringLiteral("&Kategorien (Einnahmen)"));
    mnukategorien2.attach(mnurekorde, QStringLiteral("Ka&tegorien (Ausgaben)"));

    mnueinstellungen.attach(&menuBar, QStringLiteral("Ei&nstellungen"));
    mnukategorien.attach(mnueinstellungen, QStringLiteral("&Kategorien"));
    mnukonten.attach(mnueinstellungen, QStringLiteral("Kon&ten"));
    mnupersonen.attach(mnueinstellungen, QStringLiteral("&Personen"));
    mnustichwörter1.attach(mnueinstellungen, QStringLiteral("&Stichwörter"));
    mnu573.attach(mnueinstellungen, QStringLiteral("-"));
    mnuoptionen.attach(mnueinstellungen, QStringLiteral("&Optionen"));

    mnuextras.attach(&menuBar, QStringLiteral("E&xtras"));
    mnupaßwort.attach(mnuextras, QStringLiteral("&Passwort"));
    mnu310.attach(mnuextras, QStringLiteral("-"));
    mnusparen.attach(mnuextras, QStringLiteral("&Sparzinsrechner"));
    mnutaschenrechner.attach(mnuextras, QStringLiteral("&Taschenrechner"));
    mnu250.attach(mnuextras, QStringLiteral("-"));
    mnugeldsparen.attach(mnuextras, QStringLiteral("Tipps zum &Geld sparen"));
    mnu193.attach(mnuextras, QStringLiteral("-"));
    mnudurchschnitt.attach(mnuextras, QStringLiteral("&Durchschnittliche Ausgaben"));
    mnu10.attach(mnuextras, QStringLiteral("-"));
    mnueinkaufszettel.attach(mnuextras, QStringLiteral("&Einkaufszettel"));

    mnuweitere.attach(&menuBar, QStringLiteral("W&eitere..."));
    mnusoftware.attach(mnuweitere, QStringLiteral("...&Software"));

    mnuhilfe.attach(&menuBar, QStringLiteral("&?"));
    mnuhilfethemen.attach(mnuhilfe, QStringLiteral("Hilfe&themen"), QStringLiteral("F1"));
    mnubuchungsbeispiele.attach(mnuhilfe, QStringLiteral("B&uchungsbeispiele"));
    mnufaq.attach(mnuhilfe, QStringLiteral("&FAQ - Fragen && Antworten"));
    mnu15.attach(mnuhilfe, QStringLiteral("-"));
    mnu691.attach(mnuhilfe, QStringLiteral("-"));
    mnu691.setVisible(false);
    for (auto& meldung : mnumeldung) {
        meldung.attach(mnuhilfe, QString());
        meldung.setVisible(false);
    }
    mnu616.attach(mnuhilfe, QStringLiteral("-"));
    mnudatenschutz.attach(mnuhilfe, QStringLiteral("&Datenschutzerklärung"));
    mnuinfo.attach(mnuhilfe, QStringLiteral("&Info"));

    // The grid's context menu: a top-level menu that is never shown in the bar.
    mnuunsichtbar.attach(&menuBar, QStringLiteral("unsichtbar"));
    mnuunsichtbar.setVisible(false);
    mnuvorlage.attach(mnuunsichtbar, QStringLiteral("Buchung als &Vorlage verwenden"));
    mnubearbeiten.attach(mnuunsichtbar, QStringLiteral("Buchung &bearbeiten"), QStringLiteral("Ctrl+B"));
    mnulöschen1.attach(mnuunsichtbar, QStringLiteral("Buchung &löschen"), QStringLiteral("Del"));
    mnukopieren.attach(mnuunsichtbar, QStringLiteral("Buchungen(en) &kopieren"), QStringLiteral("Ctrl+C"));
    mnueinfügen.attach(mnuunsichtbar, QStringLiteral("Buchungen(en) ein&fügen"), QStringLiteral("Ctrl+V"));
    mnualle.attach(mnuunsichtbar, QStringLiteral("Alle B&uchungen auswählen"), QStringLiteral("Ctrl+A"));
    mnu4.attach(mnuunsichtbar, QStringLiteral("-"));
    mnuausgabe.attach(mnuunsichtbar, QStringLiteral("Neue &Ausgabe erfassen"));
    mnueinnahme.attach(mnuunsichtbar, QStringLiteral("Neue &Einnahme erfassen"));
    mnutransfer.attach(mnuunsichtbar, QStringLiteral("Neuen &Transfer erfassen"));
    mnu5.attach(mnuunsichtbar, QStringLiteral("-"));
    mnukontostand1.attach(mnuunsichtbar, QStringLiteral("Konto&stand"));
}

void Form1::werkzeugleisteAnlegen()
{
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
    int links = 60;
    for (const auto& k : knöpfe) {
        if (k.index == 10) links += 300;
        SoftButton& knopf = VBUSoftButton1.add(k.index, &clientbereich);
        knopf.Move(links, 60, 1005, 765);
        knopf.setBackColor(0xF0F0F0);
        knopf.setToolTipText(QString::fromUtf8(k.tooltip));
        TextBox& text = Text12.add(k.index, &clientbereich);
        text.Move(links + 45, 60 + 765 - 240, 915, 195);
        text.setText(QString::fromUtf8(k.caption));
        text.setFrame(false);
        text.setAlignment(Qt::AlignCenter);
        text.setReadOnly(true);
        text.setBackColor(0xF0F0F0);
        text.setCursor(Qt::ArrowCursor);
        text.setFocusPolicy(Qt::NoFocus);
        links += 1065;
    }
    SoftButton& ei = VBUSoftButton1.add(11, &clientbereich);
    ei.Move(links + 600, 585, 915, 240);
    ei.setBackColor(0xFFFFFF);
}

void Form1::editorknopf(SoftButton& knopf, int links, int feldOben)
{
    // Small "E" beside its field, centred on the field's height.
    knopf.Move(links, feldOben + 60, 195, 195);
    knopf.setCaption(QStringLiteral("E"));
    knopf.setFontName(QStringLiteral("Small Fonts"));
    knopf.setFontSize(6.75);
}

void Form1::übersichtAnlegen()
{
    vbu3.Move(120, 600, 375, 315);
    vbu3.setCaption(QStringLiteral("<<"));
    Combo3.Move(540, 600, 3600, 315);
    VBU6.Move(4200, 600, 375, 315);
    VBU6.setCaption(QStringLiteral(">>"));
    VBUSoftButton10.Move(4620, 600, 375, 315);
    VBUSoftButton10.setCaption(QStringLiteral("A"));
    VBUSoftButton10.setToolTipText(QStringLiteral("Zurück zum aktuellen Monat"));
    // The free period's date boxes lie over the two dates of the list's text "Zeitraum: dd.mm.yy - dd.mm.yy".
    const int textfeld = Combo3.Left() + 60;
    int links = textfeld + textWidthTwips(Combo3, QStringLiteral("Zeitraum: ")) - 30;
    for (int i = 0; i < 2; ++i) {
        TextBox& datum = Text14.add(i, seite(0));
        datum.setFrame(false);
        datum.setFontSize(9.75);
        datum.setAlignment(Qt::AlignCenter);
        datum.setMaxLength(8);
        datum.setBackColor(0xFFFFFF);
        const int breite = textWidthTwips(datum, QStringLiteral("00.00.00")) + 90;
        datum.Move(links, 630, breite, 255);
        datum.setVisible(false);
        links =
            std::max(links + breite, textfeld + textWidthTwips(Combo3, QStringLiteral("Zeitraum: 00.00.00 - ")) - 30);
    }
    Combo1.Move(6300, 600, 4000, 315);
    tab3.Move(6300, 915, 4000, 2400);
    tab3.setBorderStyle(true);
    List1.Move(0, 0, 4000, 2000);
    VBU30.Move(30, 2040, 3940, 330);
    VBU30.setCaption(QStringLiteral("OK"));
    tab3.setVisible(false);

    Picture2.Move(360, 1020, 13800, 285);
    Label3.Move(0, 30, 6000, 240);
    Label4.Move(13800 - 2430, 30, 2400, 240);
    Label4.setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    tab1.Move(360, 1335, 13800, 5580);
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

    vbu5.Move(360, 7040, 13880, 330);
    vbu5.setCaption(QStringLiteral("Suchergebnisse ausblenden"));
    vbu5.setVisible(false);

    // The closed panel lies behind its button, 15 twips up and left.
    VBUSoftButton2.Move(kartei.Width() - 4730, 7325, 4345, 240);
    VBUSoftButton2.setCaption(QStringLiteral("Mini-Report"));
    VBUSoftButton2.setToolTipText(QStringLiteral("Berechnung aufgrund der aktuellen Tabelle und ausgewählter Zeilen"));
    tab2.Move(kartei.Width() - 4745, 7310, 4390, 240);
    tab2.setCols(2);
    tab2.setFixedRows(0);
    tab2.setRows(5);

    Picture5.Move(160, 1335, 200, 265);
    VBUSoftButton4.Move(0, 0, 130, 210);
    VBUSoftButton4.setCaption(QStringLiteral("S"));
    VBUSoftButton4.setToolTipText(QStringLiteral("Standardeinstellung der Tabellenspalten wiederherstellen"));
    VBUSoftButton4.setBackColor(0xFFFFFF);
    Picture5.setVisible(false);
    Picture8.Move(13925, 600, 375, 375);
    VBUSoftButton3.Move(0, 0, 375, 375);
    VBUSoftButton3.setCaption(QStringLiteral("?"));
    VBUSoftButton3.setFontSize(13.5);
    VBUSoftButton3.setForeColor(8421504);
    Picture20.Move(12660, 60, 2000, 765);
    übersichtErgänzen();
}

void Form1::eingabeseitenAnlegen()
{
    for (int k = 0; k < 3; ++k) {
        QWidget* seiteK = seite(k + 1);
        // The frame lies behind the tab's panels.
        Frame& rahmen = eingaberahmen(k);
        rahmen.Move(0, 0, 11355, 7000);
        rahmen.setVisible(false);
        rahmen.lower();
        PictureBox& haupt = Picture9.add(k, seiteK);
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
        VBUSoftButton6.add(k, &haupt).Move(3300, 2960, 900, 315);
        VBUSoftButton6[k].setCaption(QStringLiteral("heute"));

        // The transfer tab puts the amount first and its two accounts below it.
        const int betragOben = k == 2 ? 0 : 1800;
        Label6.add(k, &haupt).Move(4560, betragOben, 4200, 240);
        Text3.add(k, &haupt).Move(4560, betragOben + 270, 2400, 315);
        Text3[k].setAlignment(Qt::AlignRight);
        if (k < 2) {
            Label5.add(k, &haupt).Move(4560, 0, 3000, 240);
            Label5[k].setCaption(QStringLiteral("Kategorie"));
            kategoriecombo.add(k, &haupt, ComboBox::DropdownList).Move(4560, 270, 4200, 315);
            kategoriecombo[k].setSorted(true);
            Text5.add(k, &haupt).Move(4590, 300, 3840, 255);
            Text5[k].setFrame(false);
            editorknopf(vbu45.add(k, &haupt), 8820, 270);
            Label2.add(k, &haupt).Move(4560, 900, 3000, 240);
            Label2[k].setCaption(QStringLiteral("Konto"));
        }
        const int kontoOben = k == 2 ? 900 : 1170;
        kontocombo.add(k, &haupt, ComboBox::DropdownList).Move(4560, kontoOben, 4200, 315);
        kontocombo[k].setSorted(true);
        Text6.add(k, &haupt).Move(4590, kontoOben + 30, 3840, 255);
        Text6[k].setFrame(false);
        editorknopf(vbu46.add(k, &haupt), 8820, kontoOben);
        if (k == 2) {
            Label5.add(2, &haupt).Move(4560, 630, 3000, 240);
            Label5[2].setCaption(QStringLiteral("Von Konto"));
            Label2.add(2, &haupt).Move(4560, 1440, 3000, 240);
            Label2[2].setCaption(QStringLiteral("Zu Konto"));
            kontocombo.add(3, &haupt, ComboBox::DropdownList).Move(4560, 1710, 4200, 315);
            kontocombo[3].setSorted(true);
            Text6.add(3, &haupt).Move(4590, 1740, 3840, 255);
            Text6[3].setFrame(false);
        }

        Label7.add(k, &zusatz).Move(120, 60, 3000, 240);
        Label7[k].setCaption(QStringLiteral("Stichwort (Unterkategorie)"));
        stichwortcombo.add(k, &zusatz, ComboBox::DropdownCombo).Move(120, 330, 3000, 315);
        editorknopf(vbu40.add(k, &zusatz), 3180, 330);
        Label14.add(k, &zusatz).Move(3660, 60, 2400, 240);
        Text10.add(k, &zusatz).Move(3660, 330, 2400, 315);
        Text10[k].setMaxLength(100);
        Label15.add(k, &zusatz).Move(6180, 60, 2400, 240);
        Text11.add(k, &zusatz).Move(6180, 330, 2400, 315);
        Text11[k].setMaxLength(100);
        Label9.add(k, &zusatz).Move(8700, 60, 2400, 240);
        Label9[k].setCaption(QStringLiteral("Person"));
        personcombo.add(k, &zusatz, ComboBox::DropdownList).Move(8700, 330, 2400, 315);
        personcombo[k].setSorted(true);
        Text9.add(k, &zusatz).Move(8730, 360, 2040, 255);
        Text9[k].setFrame(false);
        editorknopf(vbu41.add(k, &zusatz), 11160, 330);
        if (k == 0) {
            Label8.add(0, &zusatz).Move(11580, 60, 2000, 240);
            Label8[0].setCaption(QStringLiteral("Luxusklasse"));
            luxuscombo.add(0, &zusatz, ComboBox::DropdownList).Move(11580, 330, 2000, 315);
        }
        VBUSoftButton11.add(k, &zusatz).Move(120, 1560, 3000, 375);
        VBUSoftButton11[k].setCaption(QStringLiteral("Felder hinzufügen/entfernen"));
        VBUSoftButton11[k].setFontName(QStringLiteral("Small Fonts"));
        VBUSoftButton11[k].setFontSize(6);

        // One sentence: "Diese Ausgabe am 21. jedes" [1.] "Monats" [mode] "eintragen. Letzte Buchung: ...".
        Check1.add(k, &zusatz).Move(120, 900, 2700, 255);
        Check1[k].setCaption(QStringLiteral("Wiederkehrende Buchung"));
        Combo2.add(k, &zusatz, ComboBox::DropdownList).Move(2880, 870, 720, 315);
        Label1.add(k, &zusatz).Move(3660, 930, 5700, 240);
        Label1[k].setWordWrap(false);
        // The mode list lies over the 37 blanks after "Monats".
        Combo6.add(k, &zusatz, ComboBox::DropdownList)
            .Move(Label1[k].Left() + captionOffsetTwips(Label1[k], QStringLiteral("Monats ")), 870,
                  textWidthTwips(Label1[k], QString(35, QLatin1Char(' '))), 315);
        HScroll1.put(k, std::make_unique<ScrollBar>(Qt::Horizontal, &zusatz)).Move(9480, 900, 2400, 255);
        vbu2.add(k, &zusatz).Move(120, 870, 3480, 315);
        vbu2[k].setVisible(false);

        const QStringList beschriftungen = {QStringLiteral("Ausgabe speichern"), QStringLiteral("Einnahme speichern"),
                                            QStringLiteral("Transfer speichern")};
        std::unique_ptr<SoftButton>* zeile[3][5] = {{&vbu10, &vbu11, &vbu12, &VBU13, &VBU14},
                                                    {&vbu15, &vbu16, &vbu17, &vbu18, &vbu19},
                                                    {&vbu20, &vbu21, &vbu22, &vbu23, &vbu24}};
        auto knopf = [&](int i, int links, int breite, const QString& text) -> SoftButton& {
            auto& b = *zeile[k][i];
            b = std::make_unique<SoftButton>(&knopfzeile);
            b->Move(links, 60, breite, 420);
            b->setCaption(text);
            return *b;
        };
        knopf(0, 0, 3000, beschriftungen[k]);
        SoftButton& löschen = knopf(1, 3120, 2000, QStringLiteral("Löschen"));
        knopf(2, 5240, 2000, QStringLiteral("Neu"));
        knopf(3, 7360, 3000, QStringLiteral("Zusatzfelder einblenden")).setToolTipText(zusatzfelderTooltip);
        knopf(4, 10480, 1200, QStringLiteral("Hilfe"));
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
    for (int k = 0; k < 3; ++k) {
        Calendar1[k].setAccessibleName(QStringLiteral("Kalender"));
        Text2[k].setAccessibleName(QStringLiteral("Buchungsdatum"));
        Text8[k].setAccessibleName(QStringLiteral("Statuszeile"));
        Combo2[k].setAccessibleName(QStringLiteral("Monatsintervall"));
        Combo6[k].setAccessibleName(QStringLiteral("Zeitpunkt der Eintragung"));
        HScroll1[k].setAccessibleName(QStringLiteral("Anzahl der Wiederholungen"));
    }
}

void Form1::ereignisseVerbinden()
{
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
    VBUSoftButton1.forEach(
        [this](int index, SoftButton& knopf) { knopf.Click = [this, index] { VBUSoftButton1_Click(index); }; });
    Text12.forEach([this](int index, TextBox& text) {
        text.MouseDown = [this, index](int, int, float, float) {
            VBUSoftButton1_Click(index);
            VBUSoftButton1[index].SetFocus();
        };
    });
    kartei.Click = [this](int vorher) { kartei_Click(vorher); };
    Combo3.Click = [this] { Combo3_Click(); };
    Combo1.Click = [this] { Combo1_Click(); };
    vbu5.Click = [this] { vbu5_Click(); };
    VBUSoftButton4.Click = [this] { VBUSoftButton4_Click(); };
    vbu10->Click = [this] { vbu10_Click(); };
    vbu15->Click = [this] { vbu15_Click(); };
    vbu20->Click = [this] { vbu20_Click(); };
    Timer1.OnTimer = [this] { Timer1_Timer(); };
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
