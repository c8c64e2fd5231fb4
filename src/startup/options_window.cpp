/*
 * Implements the options window Form5 and the folder list used to choose a backup folder.
 * Form_Activate fills every control from the shared state, one failure-tolerant step at a time,
 * while m_füllt keeps Check9's handler quiet. The handlers keep controls consistent: scroll bars
 * drive the number boxes, and the currency list drives the currency text and the threshold
 * caption. Speichern copies every control back into the shared state, stores it, reloads the book
 * and unloads the window. optionenZeigen shows the window modally and can start Timer1, which
 * flashes the extra-field switches in turn.
 */
#include "startup/options_window.h"

#include "common/leading_number.h"

#include "common/booking_file.h"
#include "common/hint_flags.h"
#include "common/runtime_error.h"
#include "common/settings_file.h"
#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "entry/amount_box.h"
#include "platform/caption_metrics.h"
#include "platform/handler_scope.h"
#include "platform/button_table.h"
#include "platform/services.h"
#include "platform/tab_order.h"
#include "platform/twips.h"
#include "platform/vb_keys.h"
#include "platform/window_registry.h"
#include "startup/data_copy.h"
#include "startup/data_move.h"
#include "main_window/main_window_operations.h"
#include "startup/options_followups.h"
#include "startup/options_rules.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

using namespace platform;

namespace {

// The text colour Timer1_Timer uses to flag one field switch at a time.
constexpr int grün = 0x8000;

// A title shared by Check9's warnings and by the box listing files left behind after a data move.
const QString titelExtern = QStringLiteral("Programm und Daten auf externem Datenträger");

// One step of the filling: a failure is shown and the filling goes on.
template <class Schritt>
void schritt(Schritt&& s)
{
    // A std::exception thrown by the step is reported and swallowed, so the later steps of füllen
    // still fill their controls.
    try {
        s();
    } catch (const std::exception& fehler) {
        reportHandlerError(fehler);
    }
}

// Converts to forward slashes and drops '.', '..' and a trailing slash, so that one folder
// compares equal in setPath and indexOf however it was written.
QString ordnerpfad(const QString& pfad) { return QDir::cleanPath(QDir::fromNativeSeparators(pfad)); }

} // namespace

// ---------------------------------------------------------------- folder list

Ordnerliste::Ordnerliste(QWidget* parent) : ListBox(parent)
{
    // Opens the selected line's folder. With no selection (ListIndex -1), nothing happens.
    const auto öffnen = [this] {
        const int zeile = ListIndex();
        if (zeile >= 0) setPath(pfadVonZeile(zeile));
    };
    DblClick = öffnen;
    // By keyboard, Enter or Space opens the line's folder as a double click does.
    KeyDown = [öffnen](int& taste, int umschalt) {
        // Only unmodified Enter or Space act. Setting taste to 0 consumes the key before the
        // folder opens.
        if (umschalt != 0 || (taste != vbKeyReturn && taste != vbKeySpace)) return;
        taste = 0;
        öffnen();
    };
}

void Ordnerliste::setPath(const QString& pfad)
{
    const QString neu = ordnerpfad(pfad);
    // An empty or non-folder path throws before m_pfad or the lines change, so the list keeps
    // showing the old folder.
    if (neu.isEmpty() || !QFileInfo(neu).isDir())
        throw Laufzeitfehler(Laufzeitfehler::PfadNichtGefunden,
                             QStringLiteral("Pfad nicht gefunden: %1").arg(QDir::toNativeSeparators(pfad)));
    // The same folder neither refills the list nor fires Change.
    if (neu == m_pfad) return;
    m_pfad = neu;
    füllen();
    // Change fires after m_pfad and the lines are set, so a handler sees the new folder.
    fire(Change);
}

void Ordnerliste::füllen()
{
    // Both lists are rebuilt together, keeping the rule that m_zeilen[i] is the full path of
    // display line i.
    Clear();
    m_zeilen.clear();
    QStringList kette;
    QDir d(m_pfad);
    kette.prepend(d.absolutePath());
    while (d.cdUp()) kette.prepend(d.absolutePath());
    int tiefe = 0;
    for (const QString& ordner : kette) {
        // A root shows its native name, such as 'C:\' or '/'. Any other folder shows only its last
        // name part.
        const QString name = QDir(ordner).isRoot() ? QDir::toNativeSeparators(ordner) : QFileInfo(ordner).fileName();
        // Each level is indented two more blanks. After the loop, tiefe is one past the open
        // folder's level, so its subfolders sit one level deeper.
        AddItem(QString(2 * tiefe++, QLatin1Char(' ')) + name);
        m_zeilen << ordner;
    }
    const QDir offen(m_pfad);
    // Subfolders are sorted by name ignoring case, without '.' and '..'.
    for (const QString& unter : offen.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        AddItem(QString(2 * tiefe, QLatin1Char(' ')) + unter);
        m_zeilen << offen.filePath(unter);
    }
}

void Ordnerliste::keyboardSearch(const QString& zeichen)
{
    // Only the first non-blank character counts. A blank or empty key does nothing.
    const QString buchstabe = zeichen.trimmed().left(1);
    if (buchstabe.isEmpty()) return;
    // Round the open folder and its subfolders, on from the chosen line: the folders
    // above it, whose names the user did not choose to see, are reached by arrow keys.
    const int offen = std::max(int(m_zeilen.indexOf(m_pfad)), 0);
    const int anzahl = ListCount() - offen;
    const int ab = ListIndex() >= offen ? ListIndex() - offen : -1;
    for (int schritt = 1; schritt <= anzahl; ++schritt) {
        const int zeile = offen + (ab + schritt) % anzahl;
        // Lines are compared without their indent, ignoring case.
        if (List(zeile).trimmed().startsWith(buchstabe, Qt::CaseInsensitive)) {
            setListIndex(zeile);
            return;
        }
    }
}

// ---------------------------------------------------------------- window

Form5::Form5()
{
    setUpFixed(QStringLiteral("Form5"), QStringLiteral("Optionen"), 14880, 7905);
    // anlegen must run before verbinden, because verbinden attaches handlers to the Check10 and
    // Option4 elements that anlegen creates.
    anlegen();
    verbinden();
}

void Form5::anlegen()
{
    Frame1.setCaption(QStringLiteral("Währung"));
    Frame1.Move(120, 120, 6000, 735);
    Combo1.Move(120, 300, 3300, 315);
    Text1.Move(3540, 300, 1140, 315);
    // Three characters, the length of every code the currency list puts in.
    Text1.setMaxLength(3);

    Frame2.setCaption(QStringLiteral("Trennung der Datenfelder beim Export"));
    Frame2.Move(120, 960, 6000, 615);
    Option1.setCaption(QStringLiteral("Tab"));
    Option1.Move(120, 270, 1200, 255);
    Option2.setCaption(QStringLiteral("Komma"));
    Option2.Move(1560, 270, 1200, 255);
    Option3.setCaption(QStringLiteral("Semikolon"));
    Option3.Move(3000, 270, 1560, 255);

    // Margins and font size change only through their scroll bars; up means more.
    Label1.setCaption(QStringLiteral("Rand links:"));
    Label1.Move(120, 1740, 1080, 255);
    Text3.Move(1200, 1680, 495, 315);
    VScroll3.Move(1695, 1680, 255, 315);
    Label2.setCaption(QStringLiteral("Rand oben:"));
    Label2.Move(2400, 1740, 1080, 255);
    Text4.Move(3480, 1680, 495, 315);
    VScroll4.Move(3975, 1680, 255, 315);
    // Both margin bars run from 1 to 40. The boxes show 40 minus the bar value, so bar 1 shows 39
    // and bar 40 shows 0.
    for (ScrollBar* s : {&VScroll3, &VScroll4}) {
        s->setMin(1);
        s->setMax(40);
    }
    Check4.setCaption(QStringLiteral("Datenbank-Bezeichnung auf jedem Ausdruck"));
    Check4.Move(120, 2100, 6000, 255);
    Check6.setCaption(QStringLiteral("Beträge der Übersichtstabelle in Farbe drucken"));
    Check6.Move(120, 2400, 6000, 255);
    Label3.setCaption(QStringLiteral("Schriftgröße des Einkaufszettels:"));
    Label3.Move(120, 2760, 3000, 255);
    Text2.Move(3240, 2700, 495, 315);
    VScroll2.Move(3735, 2700, 255, 315);
    VScroll2.setMin(0);
    // The font-size bar shows 30 minus its value, so the range 0 to 27 gives sizes 30 down to 3.
    VScroll2.setMax(27);
    for (TextBox* t : {&Text2, &Text3, &Text4}) {
        // Right-aligned and locked, yet the Change handlers still cap any text above 30 or 39.
        t->setLocked(true);
        t->setAlignment(Qt::AlignRight);
    }

    Frame3.setCaption(QStringLiteral("Tabelle in der Hauptübersicht"));
    Frame3.Move(120, 3120, 6000, 1455);
    Option5.setCaption(QStringLiteral("Kleine Schrift"));
    Option5.Move(120, 270, 2160, 255);
    Option6.setCaption(QStringLiteral("Große Schrift"));
    Option6.Move(2400, 270, 2160, 255);
    Label4.setCaption(QStringLiteral("Markierungsfarbe:"));
    Label4.Move(120, 660, 1500, 255);
    Picture1.Move(1680, 570, 2520, 375);
    const char* farbnamen[] = {"Blassgelb", "Hellgelb", "Gelb", "Hellgrün", "Grün", "Hellblau", "Türkis", "Grau"};
    // Eight colour buttons sit inside Picture1, 315 units apart, each painted with its entry of
    // markierungsfarben. The index i becomes markierungsfarbe on Speichern.
    for (int i = 0; i <= 7; ++i) {
        OptionButton& farbe = Option4.add(i, &Picture1);
        farbe.Move(i * 315, 60, 255, 255);
        farbe.setBackColor(markierungsfarben()[i]);
        farbe.setAccessibleName(QStringLiteral("Markierungsfarbe ") + QString::fromUtf8(farbnamen[i]));
    }
    Check8.setCaption(QStringLiteral("Anzahl der Buchungen anzeigen"));
    Check8.Move(120, 1050, 5760, 255);

    Frame4.setCaption(QStringLiteral("Felder und Spalten in der Tabelle der Hauptübersicht und im Buchungsfenster"));
    Frame4.Move(120, 4680, 6000, 2055);
    const char* felder[] = {"Stichwort", "", "", "Person", "Luxusklasse"};
    // Check10[i] maps to zusatzfeldaktiv[i + 1] in füllen and in Speichern. Entries 1 and 2 are
    // 255 wide, leaving their rows to Text7 and Text8.
    for (int i = 0; i <= 4; ++i) {
        CheckBox& feld = Check10.add(i, &Frame4);
        feld.setCaption(QString::fromUtf8(felder[i]));
        feld.Move(120, 300 + i * 345, i == 1 || i == 2 ? 255 : 5760, 255);
    }
    Text7.Move(420, 600, 2880, 315);
    Text8.Move(420, 945, 2880, 315);
    // The two extra fields' switches have no caption: the boxes beside them hold the fields' names.
    Check10[1].setAccessibleName(QStringLiteral("Zusatzfeld 1"));
    Check10[2].setAccessibleName(QStringLiteral("Zusatzfeld 2"));
    Text7.setAccessibleName(QStringLiteral("Bezeichnung von Zusatzfeld 1"));
    Text8.setAccessibleName(QStringLiteral("Bezeichnung von Zusatzfeld 2"));

    Frame5.setCaption(QStringLiteral("Buchungsfenster"));
    Frame5.Move(6240, 120, 8400, 1335);
    Check1.setCaption(QStringLiteral("Nach Auswahl einer Kategorie die Daten der letzten Buchung einfügen"));
    Check1.Move(120, 300, 8160, 255);
    Label5.setCaption(QStringLiteral("Voreinstellung des Kontos:"));
    Label5.Move(120, 690, 2400, 255);
    Option9.setCaption(QStringLiteral("Standardkonto"));
    Option9.Move(120, 960, 2400, 255);
    Option10.setCaption(QStringLiteral("Konto der letzten Buchung"));
    Option10.Move(2640, 960, 2880, 255);

    Frame6.setCaption(QStringLiteral("Verschiedenes"));
    Frame6.Move(6240, 1560, 8400, 5175);
    Check5.setCaption(QStringLiteral("Zelvora-Tipps anzeigen"));
    Check5.Move(120, 300, 8160, 255);
    placeButtons({{Command1, "Alle bereits aufgerufenen Tipps erneut anzeigen", 120, 600, 8160, 375,
                   [this] { Command1_Click(); }}});
    Check2.setCaption(QStringLiteral("Sounds abspielen"));
    Check2.Move(120, 1080, 8160, 255);
    // Check7 gets its caption in füllen from ausgabengrenzeBeschriftung, because the caption
    // includes the currency.
    Check7.Move(120, 1410, 8160, 255);
    // Lies over the blank stretch of Check7's caption, between "über" and the currency.
    Text6.Move(
        Check7.Left() + captionOffsetTwips(Check7, QStringLiteral("Ausgaben über ")), 1380,
        textWidthTwips(Check7, QString(16, QLatin1Char(' ')) + QStringLiteral("--") + QString(6, QLatin1Char(' '))),
        315);
    Text6.setAlignment(Qt::AlignRight);
    Text6.setMaxLength(13);
    // füllen replaces this text with the stored threshold or zustand().nullbetrag. The box stays
    // disabled until Check7 is ticked.
    Text6.setText(QStringLiteral("10.000.000,00"));
    Text6.setEnabled(false);
    Text6.setAccessibleName(QStringLiteral("Ausgaben über (EUR)"));
    Check9.setCaption(QStringLiteral("Programm und Daten auf externem Datenträger (USB-Stick o. Ä.)"));
    Check9.Move(120, 1800, 8160, 255);
    Check3.setCaption(QStringLiteral("Automatische Sicherheitskopie aller Daten bei jedem Beenden des Programms in "
                                     "folgendes Verzeichnis:"));
    Check3.Move(120, 2130, 8160, 255);
    Drive1.Move(120, 2490, 2400, 315);
    Dir1.Move(120, 2865, 8160, 1620);
    Text5.Move(120, 4560, 8160, 315);
    Text5.setLocked(true);
    // One entry per drive, in the form laufwerkVon gives: 'C:' for a drive letter, '/' otherwise.
    for (const QFileInfo& laufwerk : QDir::drives()) Drive1.AddItem(laufwerkVon(laufwerk.absoluteFilePath()));
    // The backup-folder controls stay hidden until Check3_Click shows them.
    for (QWidget* w : {static_cast<QWidget*>(&Drive1), static_cast<QWidget*>(&Dir1), static_cast<QWidget*>(&Text5)})
        w->setVisible(false);

    placeButtons({
        {VBUSoftButton1, "Speichern", 120, 6960, 1680, 375, [this] { VBUSoftButton1_Click(); }},
        {VBUSoftButton5, "Abbrechen", 1920, 6960, 1680, 375, [this] { VBUSoftButton5_Click(); }},
        {VBUSoftButton2, "Hilfe", 3720, 6960, 1680, 375, [this] { VBUSoftButton2_Click(); }},
    });
    // The switches' normal text colour, which Timer1_Timer restores after flagging one green.
    m_knopftextfarbe = Check10[0].ForeColor();
    // Tab runs down the left column, then down the right one, then along the buttons.
    setTabOrderOf(this, {&Frame1, &Frame2, &Text3, &VScroll3, &Text4, &VScroll4, &Check4, &Check6, &Text2, &VScroll2,
                         &Frame3, &Frame4, &Frame5, &Frame6, &VBUSoftButton1, &VBUSoftButton5, &VBUSoftButton2});
}

void Form5::verbinden()
{
    // Each array element gets a handler that passes its own index.
    Check10.forEach([this](int i, CheckBox& feld) { feld.Click = [this, i] { Check10_Click(i); }; });
    Option4.forEach([this](int i, OptionButton& farbe) { farbe.Click = [this, i] { Option4_Click(i); }; });
    Check2.Click = [this] { Check2_Click(); };
    Check3.Click = [this] { Check3_Click(); };
    Check5.Click = [this] { Check5_Click(); };
    Check7.Click = [this] { Check7_Click(); };
    Check9.Click = [this] { Check9_Click(); };
    Combo1.Click = [this] { Combo1_Click(); };
    Combo1.KeyPress = [this](int& taste) { Combo1_KeyPress(taste); };
    Dir1.Change = [this] { Dir1_Change(); };
    Drive1.Click = [this] { Drive1_Change(); };
    Text1.LostFocus = [this] { Text1_LostFocus(); };
    Text2.Change = [this] { Text2_Change(); };
    Text3.Change = [this] { Text3_Change(); };
    Text4.Change = [this] { Text4_Change(); };
    Text5.GotFocus = [this] { Text5_GotFocus(); };
    Text6.Change = [this] { Text6_Change(); };
    Text6.KeyPress = [this](int& taste) { Text6_KeyPress(taste); };
    // Entering any of these boxes selects its whole text. Text7 and Text8 drop the selection again
    // when focus leaves.
    for (TextBox* t : {&Text1, &Text2, &Text3, &Text4, &Text6, &Text7, &Text8})
        t->GotFocus = [this, t] { ganzMarkieren(*t); };
    for (TextBox* t : {&Text7, &Text8}) t->LostFocus = [t] { t->setSelLength(0); };
    Timer1.OnTimer = [this] { Timer1_Timer(); };
    VScroll2.Change = [this] { VScroll2_Change(); };
    VScroll3.Change = [this] { VScroll3_Change(); };
    VScroll4.Change = [this] { VScroll4_Change(); };
}

void Form5::Form_Load() { centerOnScreen(); }

void Form5::Form_Activate()
{
    // Filling runs on every activation, so any edit not yet stored is overwritten from the shared
    // state. While m_füllt is set, Check9_Click returns at once.
    m_füllt = true;
    füllen();
    m_füllt = false;
}

void Form5::füllen()
{
    auto& z = zustand();
    schritt([&] { Check3.setToolTipText(QStringLiteral("Pfad Ihrer Anwendungsdaten: ") + z.datenpfad); });
    schritt([&] {
        // The list is filled once per window. Later activations keep its entries.
        if (Combo1.ListCount() == 0)
            for (const auto& eintrag : währungsliste()) Combo1.AddItem(eintrag.name);
    });
    schritt([&] {
        // A stored index outside the list raises 380 inside this step only. The currency text and
        // the rest are still filled.
        if (z.währungsindex < 0 || z.währungsindex >= Combo1.ListCount())
            throw Laufzeitfehler(380, QStringLiteral("Unzulässiger Eigenschaftswert"));
        Combo1.setListIndex(z.währungsindex);
    });
    schritt([&] { Text1.setText(z.währung); });
    schritt([&] {
        // A deciding text overrides the stored index, both in the list and in the shared state.
        // For example, index 0 with text 'USD' becomes 11.
        if (const auto index = währungsindexAusText(Text1.Text())) {
            Combo1.setListIndex(*index);
            z.währungsindex = *index;
        }
    });
    schritt([&] { ausgabengrenzeBeschriften(z.währung); });
    schritt([&] {
        // A value outside 1 to 3 sets no export button.
        if (z.exporttrennung == 1) Option1.setValue(true);
        if (z.exporttrennung == 2) Option2.setValue(true);
        if (z.exporttrennung == 3) Option3.setValue(true);
    });
    schritt([&] {
        // The bars are set inverted: a left margin of 15 puts VScroll3 at 25.
        Text3.setText(QString::number(z.randlinks));
        VScroll3.setValue(40 - z.randlinks);
        Text4.setText(QString::number(z.randoben));
        VScroll4.setValue(40 - z.randoben);
    });
    // Drive before folder, and the stored folder last: the drive's change points
    // the folder list at the bare drive, and "Speichern" stores what Text5 shows.
    schritt([&] { Check3.setValue(z.autosicherung); });
    // With automatic backups off, the folder list starts at the data folder.
    const QString ordner = z.autosicherung == 1 ? z.sicherungsordner : z.datenpfad;
    schritt([&] { laufwerkWählen(ordner); });
    schritt([&] { Dir1.setPath(ordner); });
    schritt([&] {
        // Set after Dir1's path, so this stored text is the last thing written into Text5.
        if (z.autosicherung == 1) Text5.setText(z.sicherungsordner);
    });
    schritt([&] {
        Check1.setValue(z.letztebuchungeinfügen);
        Check2.setValue(z.sounds);
        Text2.setText(QString::number(z.einkaufsschrift));
        // Font size 12 puts VScroll2 at 18.
        VScroll2.setValue(30 - z.einkaufsschrift);
        Check4.setValue(z.buchnamedrucken);
        Check5.setValue(z.tippsanzeigen);
        Check6.setValue(z.farbdruck);
    });
    schritt([&] {
        // '0', '0,00' and '0.00' mean no threshold. Check7 is cleared and the box shows the zero
        // amount.
        if (ausgabengrenzeAus(z.ausgabengrenze)) {
            Check7.setValue(0);
            Text6.setText(z.nullbetrag);
        } else {
            Check7.setValue(1);
            Text6.setText(z.ausgabengrenze);
        }
    });
    schritt([&] { Check9.setValue(z.externerdatenträger); });
    schritt([&] {
        if (z.letzteskonto == 0) Option9.setValue(true);
        if (z.letzteskonto == 1) Option10.setValue(true);
    });
    schritt([&] {
        if (z.großeschrift != 0) Option6.setValue(true);
        else Option5.setValue(true);
    });
    schritt([&] {
        // A colour index outside the eight buttons leaves every colour button as it was.
        if (Option4.has(z.markierungsfarbe)) Option4[z.markierungsfarbe].setValue(true);
        Check8.setValue(z.anzahlzeigen);
        for (int i = 0; i <= 4; ++i) Check10[i].setValue(z.zusatzfeldaktiv[i + 1]);
        Text7.setText(z.zusatzfeldname[2]);
        Text8.setText(z.zusatzfeldname[3]);
    });
    // Focus goes to the currency text only after every control holds its value.
    schritt([&] { Text1.SetFocus(); });
}

void Form5::ausgabengrenzeBeschriften(const QString& währung)
{
    Check7.setCaption(ausgabengrenzeBeschriftung(währung));
}

void Form5::laufwerkWählen(const QString& pfad)
{
    // Drives are matched ignoring case. With no matching entry, Drive1 keeps its selection.
    const QString laufwerk = laufwerkVon(ordnerpfad(pfad));
    for (int i = 0; i < Drive1.ListCount(); ++i)
        if (Drive1.List(i).compare(laufwerk, Qt::CaseInsensitive) == 0) Drive1.setListIndex(i);
}

void Form5::ganzMarkieren(TextBox& feld)
{
    feld.setSelStart(0);
    feld.setSelLength(int(feld.Text().size()));
}

// ---------------------------------------------------------------- handlers

void Form5::Check10_Click(int index)
{
    // Ticking extra field 1 or 2 moves focus into its name box. Clearing a switch does nothing.
    if (Check10[index].Value() != 1) return;
    if (index == 1) Text7.SetFocus();
    if (index == 2) Text8.SetFocus();
}

void Form5::Check2_Click()
{
    // Plays only on ticking. Turning sounds off is silent.
    if (Check2.Value() == 1) klangspielen(klangdatei(7));
}

void Form5::Check3_Click()
{
    // Unticking empties Text5, so Speichern then stores an empty backup folder.
    const bool an = Check3.Value() == 1;
    Drive1.setVisible(an);
    Dir1.setVisible(an);
    Text5.setVisible(an);
    Text5.setText(an ? Dir1.Path() : QString());
}

void Form5::Check5_Click()
{
    if (Check5.Value() != 0) return;
    MsgBox(QStringLiteral("Die Deaktivierung der Zelvora-Tipps sollten nur Anwender vornehmen, die das "
                          "Zelvora-Haushaltsbuch in der aktuellen Version bereits länger nutzen und gut kennen, da "
                          "wichtige Funktionen des Programms sonst übersehen werden könnten."),
           vbInformation | vbOKOnly, QStringLiteral("Zelvora-Tipps"));
}

void Form5::Check7_Click()
{
    // Ticking enables the amount box for typing. Unticking resets it, so Speichern stores
    // zustand().nullbetrag.
    if (Check7.Value() == 1) {
        Text6.setEnabled(true);
        Text6.SetFocus();
    } else {
        Text6.setEnabled(false);
        Text6.setText(zustand().nullbetrag);
    }
}

void Form5::Check9_Click()
{
    // Filling shows the state; a correction below raises this handler again.
    if (m_füllt || m_check9Zurück) return;
    // Turning on is refused when the program lies under the Program Files folder or its folder
    // cannot be written. Turning off is refused when the program path has at most three
    // characters, such as 'E:/', while the stored setting is on.
    const QString programm = programmordner();
    QString warnung, titel = titelExtern;
    int zurück = 0;
    if (Check9.Value() == 1) {
        const QString programme = spezialordner(ProgramFiles);
        // contains, not startsWith: the Program Files path anywhere in the program path counts.
        if (!programme.isEmpty() && programm.contains(programme)) {
            warnung = QStringLiteral("Diese Option unterstützt die Programmausführung auf einem externen Datenträger."
                                     "\r\n\r\nSie kann nicht aktiviert werden, wenn das Zelvora-Haushaltsbuch in den "
                                     "Programm-Ordner der Hauptpartition (z. B. 'C:\\Programme') installiert wurde.");
        } else if (!ordnerBeschreibbar(programm)) {
            warnung = QStringLiteral("Diese Option unterstützt die Programmausführung auf einem externen Datenträger."
                                     "\r\n\r\nSie kann nicht aktiviert werden, weil in den Programmordner (\"%1\") "
                                     "nicht geschrieben werden kann, zum Beispiel weil das Zelvora-Haushaltsbuch für "
                                     "alle Benutzer des Systems installiert wurde.")
                          .arg(QDir::toNativeSeparators(programm));
        }
    } else if (programm.size() <= 3 && zustand().externerdatenträger == 1) {
        titel = QStringLiteral("Kein eigener Programmordner");
        warnung =
            QStringLiteral("Wenn sich das Zelvora-Haushaltsbuch direkt auf einer Partition oder einem Datenträger "
                           "und nicht in einem eigenen Ordner befindet, kann die Option 'Programm und Daten auf "
                           "externem Datenträger' nicht deaktiviert werden.");
        zurück = 1;
    }
    if (warnung.isEmpty()) return;
    // m_check9Zurück makes the Click raised by setValue return at once. zurück restores the box: 0
    // after a refused turn-on, 1 after a refused turn-off.
    m_check9Zurück = true;
    Check9.setValue(zurück);
    m_check9Zurück = false;
    MsgBox(warnung, vbExclamation | vbOKOnly, titel);
}

void Form5::Combo1_Click()
{
    const int index = Combo1.ListIndex();
    // No selection (-1) changes nothing.
    if (index < 0 || index >= int(währungsliste().size())) return;
    // 'Sonstige' puts an empty text, leaving the code to be typed.
    Text1.setText(währungsliste()[index].kürzel);
    ausgabengrenzeBeschriften(Text1.Text());
}

// Typed characters are discarded, so the list cannot be searched or edited by typing.
void Form5::Combo1_KeyPress(int& keyAscii) { keyAscii = 0; }

void Form5::Command1_Click()
{
    const int antwort =
        MsgBox(QStringLiteral("Sollen alle bereits aufgerufenen Tipps in den entsprechenden Situationen "
                              "erneut angezeigt werden?"),
               vbQuestion | vbYesNo, QStringLiteral("Tipps erneut anzeigen?"));
    if (antwort == vbYes) {
        auto& z = zustand();
        // Clears the tip flags 1 to 200 and then stores them. Index 0 is not touched.
        for (int n = 1; n <= 200; ++n) z.tippnichtmehr[n] = 0;
        tipps_speichern();
    }
    // Focus returns to the tips switch whatever the answer.
    Check5.SetFocus();
}

void Form5::Dir1_Change() { Text5.setText(Dir1.Path()); }

void Form5::Drive1_Change()
{
    try {
        const QString laufwerk = Drive1.Text();
        // '/' takes no extra slash, while 'D:' becomes 'D:/' so the drive root opens. A drive that
        // cannot be opened is shown in a box, and the folder list keeps its old path.
        Dir1.setPath(laufwerk == QLatin1String("/") ? laufwerk : laufwerk + QLatin1Char('/'));
    } catch (const std::exception& fehler) {
        MsgBox(QString::fromStdString(fehler.what()), vbOKOnly, QStringLiteral("Fehler"));
    }
}

// Only after a mouse click: a colour chosen by arrow keeps the focus, so the next arrow
// chooses the next colour rather than the font size.
void Form5::Option4_Click(int index)
{
    if (Option4[index].clickedByMouse()) Option5.SetFocus();
}

// The threshold caption follows a typed currency code once focus leaves Text1.
void Form5::Text1_LostFocus() { ausgabengrenzeBeschriften(Text1.Text()); }

void Form5::Text2_Change()
{
    // Caps at 30, the largest size the bar shows. Setting the text only when it differs keeps this
    // Change from running again without end.
    const QString begrenzt = aufHöchstwertBegrenzt(Text2.Text(), 30);
    if (begrenzt != Text2.Text()) Text2.setText(begrenzt);
}

void Form5::Text3_Change()
{
    // Margins cap at 39, the largest value the bar shows.
    const QString begrenzt = aufHöchstwertBegrenzt(Text3.Text(), 39);
    if (begrenzt != Text3.Text()) Text3.setText(begrenzt);
}

void Form5::Text4_Change()
{
    const QString begrenzt = aufHöchstwertBegrenzt(Text4.Text(), 39);
    if (begrenzt != Text4.Text()) Text4.setText(begrenzt);
}

// Text5 never keeps focus: it hands focus on to Check3.
void Form5::Text5_GotFocus() { Check3.SetFocus(); }

// Amount editing and key filtering are shared helpers, as for other amount boxes.
void Form5::Text6_Change() { betragsfeldGeändert(Text6); }

void Form5::Text6_KeyPress(int& keyAscii) { betragstasteFiltern(Text6, keyAscii); }

void Form5::Timer1_Timer()
{
    // Ticks 0 to 4 each reset all switches to the normal colour and then flag Check10[m_zähler]
    // green, with Text7 on tick 1 and Text8 on tick 2. The sixth tick stops the timer, clears the
    // last green, focuses the first switch and resets the counter for a later start.
    if (m_zähler < 5) {
        for (int i = 0; i <= 4; ++i) Check10[i].setForeColor(m_knopftextfarbe);
        Text7.setForeColor(m_knopftextfarbe);
        Text8.setForeColor(m_knopftextfarbe);
        Check10[m_zähler].setForeColor(grün);
        if (m_zähler == 1) Text7.setForeColor(grün);
        if (m_zähler == 2) Text8.setForeColor(grün);
        ++m_zähler;
        return;
    }
    // An interval of 0 ends the flashing.
    Timer1.setInterval(0);
    Check10[4].setForeColor(m_knopftextfarbe);
    Check10[0].SetFocus();
    m_zähler = 0;
}

void Form5::VBUSoftButton2_Click() { hilfe(45); }

void Form5::VBUSoftButton5_Click()
{
    HandlerScope scope; // the window may unload itself while this runs
    entladen(this);
}

// Inverted: bar 0 shows 30, and bar 27 shows 3.
void Form5::VScroll2_Change() { Text2.setText(QString::number(30 - VScroll2.Value())); }
void Form5::VScroll3_Change() { Text3.setText(QString::number(40 - VScroll3.Value())); }
void Form5::VScroll4_Change() { Text4.setText(QString::number(40 - VScroll4.Value())); }

// ---------------------------------------------------------------- storing

void Form5::datenverschieben1()
{
    // The old data path is read before the move changes it, so the message names the folder the
    // files stayed in.
    const QString bisher = zustand().datenpfad;
    nachVerschiebung(aufProgrammordnerUmstellen().nichtEntfernt, bisher);
}

// Moving out of the program folder, so files left behind lie there.
void Form5::datenverschieben() { nachVerschiebung(aufBenutzerordnerUmstellen().nichtEntfernt, programmordner()); }

void Form5::nachVerschiebung(const QStringList& nichtEntfernt, const QString& ordner)
{
    // When every old file was removed, no box is shown.
    if (nichtEntfernt.isEmpty()) return;
    MsgBox(QStringLiteral("Die Daten wurden verschoben. Im bisherigen Ordner \"%1\" konnten folgende Dateien nicht "
                          "gelöscht werden:\r\n\r\n")
                   .arg(QDir::toNativeSeparators(ordner))
               + nichtEntfernt.join(QStringLiteral("\r\n")),
           vbExclamation | vbOKOnly, titelExtern);
}

void Form5::VBUSoftButton1_Click()
{
    HandlerScope scope; // the window unloads itself while this runs
    auto& z = zustand();

    // The data folder; nothing later undoes it.
    if (Check9.Value() != z.externerdatenträger) {
        // Ticked moves the data into the program folder, cleared moves it to the user folder. This
        // runs before the backup check, which then compares against the data path as it stands
        // after the move.
        if (Check9.Value() == 1) datenverschieben1();
        else datenverschieben();
    }

    // The backup never goes into the data folder or below it.
    if (Check3.Value() == 1 && isSameOrInsideFolder(Text5.Text(), z.datenpfad)) {
        MsgBox(QStringLiteral("Der von Ihnen angegebene Pfad entspricht dem Pfad der Anwendungsdaten. Da sich hier die "
                              "Programmdaten befinden, kann in diesen Ordner keine Sicherheitskopie der Daten erstellt "
                              "werden.\r\n\r\nWählen Sie bitte ein anderes Verzeichnis."),
               vbExclamation | vbOKOnly, QStringLiteral("Automatische Sicherheitskopie"));
        // Returning leaves the window open and stores none of the other settings. The data move
        // above stays done.
        return;
    }

    // Another currency only while the booking file is empty.
    if (Combo1.ListIndex() == z.währungsindex) {
        // With the same entry, the typed text is taken as it is, for example a code typed for
        // 'Sonstige'.
        z.währung = Text1.Text();
    } else {
        // May create an empty booking file. It throws when the file cannot be opened, which ends
        // this handler before anything is stored.
        const qint64 länge = buchungsdateiLänge(buchungsdatei::pfad());
        switch (währungswechselPrüfen(Combo1.ListIndex(), z.währungsindex, länge, z.buchname)) {
        case Währungswechsel::Übernehmen:
            z.währungsindex = Combo1.ListIndex();
            z.währung = Text1.Text();
            break;
        case Währungswechsel::Beispielbuch:
            MsgBox(
                QStringLiteral("Momentan ist das Haushaltsbuch '_Beispiel_' geladen. Sie können mit diesen "
                               "Beispieldaten Funktionen des Programms testen, ohne erst selbst Eingaben erfassen zu "
                               "müssen. In dieses Haushaltsbuch können jedoch keine Änderungen gespeichert werden."
                               "\r\n\r\nUm eigene Daten zu erfassen, rufen Sie bitte ein neues Haushaltsbuch auf "
                               "(Menü 'Datei'/'Neues Haushaltsbuch')."),
                vbInformation | vbOKOnly, QStringLiteral("Eigene Daten erfassen"));
            // Only the list goes back. The stored index and currency stay as they were, and the
            // remaining settings are still stored.
            Combo1.setListIndex(z.währungsindex);
            break;
        case Währungswechsel::Gesperrt:
            MsgBox(
                QStringLiteral("Sie haben bereits Datensätze mit einer anderen Währung gespeichert. Eine nachträgliche "
                               "Änderung der Währung ist nicht möglich. Bitte legen Sie ggf. ein neues Haushaltsbuch "
                               "an (Menü 'Datei' / 'Neues Haushaltsbuch')."),
                vbExclamation | vbOKOnly, QStringLiteral("Währung"));
            Combo1.setListIndex(z.währungsindex);
            break;
        }
    }

    // Captions that show the currency.
    währungsbeschriftungenAktualisieren();

    // The remaining settings.
    if (Option1.Value()) z.exporttrennung = 1;
    if (Option2.Value()) z.exporttrennung = 2;
    if (Option3.Value()) z.exporttrennung = 3;
    // Margins and font size come from the boxes' text, which the bars and the caps keep in range.
    z.randlinks = führendeGanzzahl(Text3.Text());
    z.randoben = führendeGanzzahl(Text4.Text());
    z.einkaufsschrift = führendeGanzzahl(Text2.Text());
    z.letztebuchungeinfügen = Check1.Value();
    z.sounds = Check2.Value();
    z.buchnamedrucken = Check4.Value();
    z.tippsanzeigen = Check5.Value();
    z.farbdruck = Check6.Value();
    // Stored as shown. With Check7 cleared, this is the zero amount that füllen later reads as no
    // threshold.
    z.ausgabengrenze = Text6.Text();
    // Only the 'Konto der letzten Buchung' button gives 1. Standardkonto, or neither button, gives
    // 0.
    z.letzteskonto = Option10.Value() ? 1 : 0;
    z.autosicherung = Check3.Value();
    z.sicherungsordner = Text5.Text();
    // Small font gives 0, otherwise 1.
    z.großeschrift = Option5.Value() ? 0 : 1;
    // The main window's grid font is set before storing and reloading.
    hauptfenster::übersichtsschriftSetzen(z.großeschrift != 0);
    // With no colour button on, the stored colour stays.
    Option4.forEach([&](int i, OptionButton& farbe) {
        if (farbe.Value()) z.markierungsfarbe = i;
    });
    z.anzahlzeigen = Check8.Value();
    for (int i = 0; i <= 4; ++i) z.zusatzfeldaktiv[i + 1] = Check10[i].Value();
    z.zusatzfeldname[2] = Text7.Text();
    z.zusatzfeldname[3] = Text8.Text();

    // Stored.
    opt_speichern();

    // The whole book again, so the new settings show at once.
    Hide();
    {
        // The reload runs while a Neuladen object lives, and that scope ends before the window
        // unloads.
        Neuladen neuladen;
        hauptfenster::buchEinlesen();
    }
    entladen(this);

    // The main window's follow-up (this window is gone: only the main window from here).
    hauptfenster::eingabeseitenNachOptionen();
    hauptfenster::spaltenZurücksetzen();
}

void optionenZeigen(bool hervorheben)
{
    Form5& optionen = fenster<Form5>();
    // An interval of 350 starts the flashing of the field switches, one per tick, as the window
    // opens.
    if (hervorheben) optionen.Timer1.setInterval(350);
    optionen.Show(vbModal);
    // Show blocks until the window closes. Unloading afterwards discards the window even when it
    // was only hidden.
    entladen<Form5>();
}
