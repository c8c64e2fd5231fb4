#pragma once
// Form5 "Optionen": the settings of the open book and the choice of the data
// folder, stored only by "Speichern". Loaded afresh for every use and unloaded
// when it closes.

#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/option_button.h"
#include "platform/picture_box.h"
#include "platform/scroll_bar.h"
#include "platform/soft_button.h"
#include "platform/text_box.h"
#include "platform/timer.h"

#include <QStringList>

// The folder list: the open folder's ancestors, the folder itself and its
// subfolders, one a line; a double click opens a line's folder.
class Ordnerliste : public platform::ListBox {
public:
    explicit Ordnerliste(QWidget* parent = nullptr);

    QString Path() const { return m_pfad; }
    // Raises error 76 for a folder that does not exist; Change follows a new path.
    void setPath(const QString& pfad);
    // The folder a line stands for.
    QString pfadVonZeile(int zeile) const { return m_zeilen.value(zeile); }

    std::function<void()> Change;

    // A letter typed goes to the next line whose folder name begins with it; the
    // blanks that indent the lines do not count.
    void keyboardSearch(const QString& zeichen) override;

private:
    void füllen();

    QString m_pfad;
    QStringList m_zeilen;
};

class Form5 : public platform::Form {
public:
    Form5();

    void Form_Load() override;
    void Form_Activate() override;

    void Check10_Click(int index);
    void Check2_Click();
    void Check3_Click();
    void Check5_Click();
    void Check7_Click();
    void Check9_Click();
    void Combo1_Click();
    void Combo1_KeyPress(int& keyAscii);
    void Command1_Click();
    void Dir1_Change();
    void Drive1_Change();
    void Option4_Click(int index);
    void Text1_LostFocus();
    void Text2_Change();
    void Text3_Change();
    void Text4_Change();
    void Text5_GotFocus();
    void Text6_Change();
    void Text6_KeyPress(int& keyAscii);
    void Timer1_Timer();
    void VBUSoftButton1_Click(); // "Speichern"
    void VBUSoftButton2_Click(); // "Hilfe"
    void VBUSoftButton5_Click(); // "Abbrechen"
    void VScroll2_Change();
    void VScroll3_Change();
    void VScroll4_Change();

    // Data move of "Speichern", each with its switch of marker and data path:
    // from the program folder into the per-user folder / from `datenpfad` into
    // the program folder. A failure leaves both folders and the switch as they were.
    void datenverschieben();
    void datenverschieben1();

    // "Währung"
    platform::Frame Frame1{this};
    platform::ComboBox Combo1{&Frame1, platform::ComboBox::DropdownList};
    platform::TextBox Text1{&Frame1};
    // "Trennung der Datenfelder beim Export"
    platform::Frame Frame2{this};
    platform::OptionButton Option1{&Frame2}, Option2{&Frame2}, Option3{&Frame2};
    // Printing
    platform::Label Label1{this}, Label2{this}, Label3{this};
    platform::TextBox Text3{this}, Text4{this}, Text2{this};
    platform::ScrollBar VScroll3{Qt::Vertical, this}, VScroll4{Qt::Vertical, this}, VScroll2{Qt::Vertical, this};
    platform::CheckBox Check4{this}, Check6{this};
    // "Tabelle in der Hauptübersicht"
    platform::Frame Frame3{this};
    platform::OptionButton Option5{&Frame3}, Option6{&Frame3};
    platform::Label Label4{&Frame3};
    platform::PictureBox Picture1{&Frame3}; // holds the colour buttons, which exclude only each other
    platform::ControlArray<platform::OptionButton> Option4;
    platform::CheckBox Check8{&Frame3};
    // "Felder und Spalten ..."
    platform::Frame Frame4{this};
    platform::ControlArray<platform::CheckBox> Check10;
    platform::TextBox Text7{&Frame4}, Text8{&Frame4};
    // "Buchungsfenster"
    platform::Frame Frame5{this};
    platform::CheckBox Check1{&Frame5};
    platform::Label Label5{&Frame5};
    platform::OptionButton Option9{&Frame5}, Option10{&Frame5};
    // "Verschiedenes"
    platform::Frame Frame6{this};
    platform::CheckBox Check5{&Frame6};
    platform::SoftButton Command1{&Frame6};
    platform::CheckBox Check2{&Frame6};
    platform::CheckBox Check7{&Frame6};
    platform::TextBox Text6{&Frame6};
    platform::CheckBox Check9{&Frame6};
    platform::CheckBox Check3{&Frame6};
    platform::ComboBox Drive1{&Frame6, platform::ComboBox::DropdownList};
    Ordnerliste Dir1{&Frame6};
    platform::TextBox Text5{&Frame6};

    platform::SoftButton VBUSoftButton1{this}, VBUSoftButton2{this}, VBUSoftButton5{this};
    // Armed by an opener that wants the optional fields highlighted.
    platform::Timer Timer1{this};

private:
    void anlegen();
    void verbinden();
    void füllen();
    void ausgabengrenzeBeschriften(const QString& währung);
    void laufwerkWählen(const QString& pfad);
    void ganzMarkieren(platform::TextBox& feld);
    void nachVerschiebung(const QStringList& nichtEntfernt, const QString& ordner);

    int m_knopftextfarbe = 0;
    int m_zähler = 0;     // highlight step 0..5
    bool m_füllt = false; // the fill shows the state; it requests no switch
    bool m_check9Zurück = false;
};

// Shows the options window modally; `hervorheben` lights up the optional
// fields one after another. Unloads it afterwards.
void optionenZeigen(bool hervorheben = false);
