/*
 * Shows the "Import-Optionen" dialog. There the separator (semicolon, tab, comma or one other
 * character) and the line holding the column titles are set. Form_Activate loads them from
 * importzustand: slot 10 of importtrenner, kopfzeile and ohnekopfzeile. "Neu laden" first analyses
 * the file with the candidate settings. Only when that works does it write them into the shared
 * state, clear the profile name and rerun the assistant's tabellefüllen. Both text boxes select
 * their whole text on focus, also when a click gave it, through the m_fokusAuswahl marker.
 */
#include "exchange/import_options_window.h"

#include "common/import_state.h"
#include "common/leading_number.h"
#include "common/runtime_error.h"
#include "common/shared_procedures.h"
#include "exchange/import_analysis.h"
#include "exchange/import_assistant_window.h"
#include "platform/button_table.h"
#include "platform/services.h"
#include "platform/window_registry.h"

using namespace platform;

namespace {

// The tab separator, compared in Form_Activate and taken in VBUSoftButton1_Click.
const QString tab = QStringLiteral("\t");

// For example "3" gives "Zeile 3 enthält Spaltenüberschriften".
QString kopfzeilenText(const QString& zeile)
{
    return QStringLiteral("Zeile ") + zeile + QStringLiteral(" enthält Spaltenüberschriften");
}

} // namespace

Form28::Form28()
{
    setUpFixed(QStringLiteral("Form28"), QStringLiteral("Import-Optionen"), 3915, 4725,
               Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    Frame1.setCaption(QStringLiteral("Trennung der Datenfelder"));
    Frame1.Move(120, 120, 3555, 1455);
    // Option i lies at y = 270 + i * 285, so "Andere:" (i = 3) is at 1125, level with the box
    // Text1 at 1110.
    const char* namen[] = {"Semikolon", "Tab", "Komma", "Andere:"};
    for (int i = 0; i < 4; ++i) {
        OptionButton& option = Option1.add(i, &Frame1);
        option.setCaption(QString::fromUtf8(namen[i]));
        option.Move(240, 270 + i * 285, 1200, 255);
        option.MouseUp = [this, i](int, int, float, float) { Option1_MouseUp(i); };
    }
    Text1.Move(1500, 1110, 375, 285);
    // One character only, and disabled until "Andere:" is chosen.
    Text1.setMaxLength(1);
    Text1.setAlignment(Qt::AlignCenter);
    Text1.setEnabled(false);
    Text1.setAccessibleName(QStringLiteral("Anderes Trennzeichen"));

    Frame2.setCaption(QStringLiteral("Sonstiges"));
    Frame2.Move(120, 1680, 3555, 1095);
    Label1.setCaption(QStringLiteral("Import beginnen in Zeile"));
    Label1.Move(240, 330, 2200, 255);
    Text2.Move(2520, 285, 735, 285);
    // Four characters, so lines up to 9999.
    Text2.setMaxLength(4);
    Text2.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text2.setAccessibleName(Label1.Caption());
    // A starting caption; Form_Activate and Text2_Change replace it with the box's text.
    Check1.setCaption(kopfzeilenText(QStringLiteral("1")));
    Check1.Move(240, 690, 3195, 255);

    placeButtons({
        {VBUSoftButton7, "Wenn der Import nicht funktioniert...", 120, 2940, 3555, 375,
         [this] { VBUSoftButton7_Click(); }},
        {VBUSoftButton1, "Neu laden", 120, 3480, 1155, 375, [this] { VBUSoftButton1_Click(); }},
        {VBUSoftButton5, "Abbrechen", 1320, 3480, 1155, 375, [this] { VBUSoftButton5_Click(); }},
        {VBUSoftButton2, "Hilfe", 2520, 3480, 1155, 375, [this] { VBUSoftButton2_Click(); }},
    });

    ganzWählenBeimKlick(Text1);
    ganzWählenBeimKlick(Text2);
    // Once typed into or left, the box no longer counts as selected on focus, so a later mouse-up
    // leaves the caret alone.
    Text1.KeyPress = [this](int&) { m_fokusAuswahl = nullptr; };
    Text1.LostFocus = [this] { m_fokusAuswahl = nullptr; };
    Text2.Change = [this] { Text2_Change(); };
    // Clears the marker before the digit filter runs.
    Text2.KeyPress = [this](int& taste) {
        m_fokusAuswahl = nullptr;
        Text2_KeyPress(taste);
    };
    Text2.LostFocus = [this] {
        m_fokusAuswahl = nullptr;
        Text2_LostFocus();
    };
    centerOnScreen();
}

// The box selects its text on focus, also when a click gave the focus (the click
// would otherwise put the caret into the text), so what is typed replaces it.
void Form28::ganzWählenBeimKlick(TextBox& box)
{
    // The box is captured by reference; that works because both boxes are members that live as
    // long as the form.
    box.GotFocus = [this, &box] {
        box.selectAll();
        m_fokusAuswahl = &box;
    };
    box.MouseUp = [this, &box](int, int, float, float) {
        // A click that gave the focus has just removed the selection, so it is made again. Later
        // clicks, with the marker cleared, place the caret as usual.
        if (m_fokusAuswahl == &box && !box.hasSelectedText()) box.selectAll();
        m_fokusAuswahl = nullptr;
    };
}

// Any separator other than the three known ones, the empty one included, selects "Andere:" and
// shows it in Text1. The check box is ticked unless ohnekopfzeile is 1, and the focus ends on "Neu
// laden".
void Form28::Form_Activate()
{
    const auto& z = importzustand();
    const QString& trenner = z.importtrenner[10];
    const int gewählt = trenner == QStringLiteral(";") ? 0
        : trenner == tab                               ? 1
        : trenner == QStringLiteral(",")               ? 2
                                                       : 3;
    Option1[gewählt].setValue(true);
    Text1.setEnabled(gewählt == 3);
    Text1.setText(gewählt == 3 ? trenner : QString());
    Text2.setText(QString::number(z.kopfzeile));
    Check1.setCaption(kopfzeilenText(Text2.Text()));
    Check1.setValue(z.ohnekopfzeile == 1 ? 0 : 1);
    VBUSoftButton1.SetFocus();
}

void Form28::Option1_MouseUp(int index)
{
    // Only "Andere:" enables the box and moves the focus into it.
    Text1.setEnabled(index == 3);
    if (index == 3) Text1.SetFocus();
}

void Form28::Text2_Change() { Check1.setCaption(kopfzeilenText(Text2.Text())); }

void Form28::Text2_KeyPress(int& taste)
{
    // Keeps only digits and 8 (backspace); any other key is set to 0 and so discarded.
    if (taste != 8 && (taste < '0' || taste > '9')) taste = 0;
}

void Form28::Text2_LostFocus()
{
    if (Text2.Text().isEmpty() || Text2.Text() == QStringLiteral("0")) Text2.setText(QStringLiteral("1"));
}

void Form28::VBUSoftButton1_Click()
{
    // "Andere:" with an empty box is refused before anything is checked or written.
    if (Option1[3].Value() && Text1.Text().isEmpty()) {
        MsgBox(QStringLiteral("Es wurde kein Trennzeichen ausgewählt oder eingegeben."), vbExclamation,
               QStringLiteral("Trennzeichen fehlt"));
        return;
    }
    const QString trenner = Option1[0].Value() ? QStringLiteral(";")
        : Option1[1].Value()                   ? tab
        : Option1[2].Value()                   ? QStringLiteral(",")
                                               : Text1.Text();
    // führendeGanzzahl reads the number at the start of the box. A ticked box means the file has a
    // header line, so ohnekopfzeile is 0.
    const qint32 kopfzeile = führendeGanzzahl(Text2.Text());
    const int ohnekopfzeile = Check1.Value() == 1 ? 0 : 1;
    // Failing settings leave the shared state and the assistant untouched.
    if (!einstellungenPassen(trenner, kopfzeile, ohnekopfzeile)) return;
    auto& z = importzustand();
    // The profile name is cleared, so a later failure is handled as an import without a profile.
    // importzeile 0 shows the file from its first row.
    z.profilname.clear();
    z.importtrenner[10] = trenner;
    z.importzeile = 0;
    z.kopfzeile = kopfzeile;
    z.ohnekopfzeile = ohnekopfzeile;
    // The analysis runs only while the assistant is loaded.
    if (formgeladen<Form27>()) fenster<Form27>().tabellefüllen();
    // The analysis' failure path may have closed this window already.
    importoptionenSchließen();
    if (!formgeladen<Form27>()) return;
    Form27& assistent = fenster<Form27>();
    // The keys typed next are meant for the assistant, also when a failed analysis kept it hidden
    // so far: it stands in front once the options close.
    assistent.Show();
    assistent.beschreibungZeigen();
}

// Settings that make the analysis fail are said here and stay open for the
// correction; the assistant keeps its file and rows. A file that cannot be read
// is no fault of the settings: the analysis reports it as always.
bool Form28::einstellungenPassen(const QString& trenner, qint32 kopfzeile, int ohnekopfzeile)
{
    // A read error returns true: the analysis in tabellefüllen then reports it on its own path.
    QByteArray bytes;
    try {
        bytes = importdateiLesen(importzustand().importdatei);
    } catch (const Laufzeitfehler&) {
        return true;
    }
    Importeinstellungen einstellungen;
    einstellungen.trenner = trenner;
    einstellungen.kopfzeile = kopfzeile;
    einstellungen.ohnekopfzeile = ohnekopfzeile;
    const Importanalyse probe = importdateiAnalysieren(bytes, einstellungen);
    // Only the first problem the analysis found is shown.
    if (!probe.fehlgeschlagen()) return true;
    MsgBox(probe.probleme.first().text
               + QStringLiteral("\r\n\r\nKorrigieren Sie bitte die Einstellungen und klicken Sie dann erneut auf "
                                "'Neu laden'."),
           vbExclamation, QStringLiteral("Import-Optionen"));
    // Back in the line box with its text selected, also when it kept the focus.
    Text2.SetFocus();
    Text2.selectAll();
    // The marker keeps the selection even if a click follows the message.
    m_fokusAuswahl = &Text2;
    return false;
}

void Form28::VBUSoftButton5_Click()
{
    importoptionenSchließen();
    // The assistant is unloaded as well when its grid is not visible.
    if (formgeladen<Form27>() && !fenster<Form27>().tab1.Visible()) entladen<Form27>();
}

void Form28::VBUSoftButton2_Click() { hilfe(100); }

void Form28::VBUSoftButton7_Click()
{
    const QString absatz = QStringLiteral("\r\n\r\n");
    if (MsgBox(QStringLiteral("Eine weitgehende Kompatibilität des Programms mit möglichst vielen Datei-Formaten wird "
                              "durch eine automatisch ausgeführte Analyse der Daten erreicht. Darüber hinaus besteht "
                              "für den Anwender die Möglichkeit, die Import-Optionen in diesem Fenster manuell "
                              "anzupassen.")
                   + absatz
                   + QStringLiteral("Es gibt allein im deutschsprachigen Raum hunderte von Banken und nahezu jede Bank "
                                    "nutzt ein spezielles Export-Format. Hinzu kommen die Formate anderer Programme. "
                                    "Dies führt dazu, dass manche Dateien selbst nach einer Anpassung der "
                                    "Import-Optionen nicht importiert werden können.")
                   + absatz
                   + QStringLiteral("Um zu erreichen, dass eventuell auch das Format Ihrer Bank / Ihres Programms beim "
                                    "Import berücksichtigt wird, können Sie uns eine Datei mit Ihren exportierten "
                                    "Buchungen zusenden. Möchten Sie Näheres darüber erfahren?"),
               vbInformation | vbYesNo, QStringLiteral("Mögliche Lösung bei Import-Problemen"))
        == vbYes)
        hilfe(121);
}

// Shows the options window as a modal dialog.
void importoptionenZeigen() { fenster<Form28>().Show(vbModal); }

void importoptionenSchließen()
{
    // Does nothing when the window is not loaded, so the failure paths can call it without
    // checking.
    if (formgeladen<Form28>()) entladen<Form28>();
}
