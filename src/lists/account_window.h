#pragma once
// Form3 "Konten bearbeiten": the accounts of the open book, the standard
// account, inactive accounts and the overview's pre-selection. The grid is the
// working copy; every change saves the settings file and refills the main
// window's account lists.

#include "lists/booking_name_scans.h"
#include "platform/flex_grid.h"
#include "platform/form.h"
#include "platform/frame.h"
#include "platform/option_button.h"
#include "platform/soft_button.h"

#include <functional>

class Form3 : public platform::Form {
public:
    Form3();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    // Rows into `kontenalle` and `kontovorauswahl`, then the settings file.
    void speichern();
    // The same with the file written by `schreiben` (from the shared state); when it
    // fails, the shared state stays what the file holds.
    void speichernMit(const std::function<void()>& schreiben);
    // Rows from `kontenalle`, `konten` anew, and the main window's account lists.
    void tabellefüllen();

    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void tab1_DblClick();
    void tab1_RowColChange();
    void VBUSoftButton1_Click(); // "Hinzufügen"
    void VBUSoftButton2_Click(); // "Entfernen"
    void VBUSoftButton3_Click(); // "Zurück"
    void VBUSoftButton4_Click(); // "Hilfe"
    void VBUSoftButton5_Click(); // "Ändern"
    void VBUSoftButton6_Click(); // standard account
    void VBUSoftButton7_Click(); // inactive / active again

    // Account rows without the header row, and the current one (-1: none).
    QStringList zeilen() const;
    int aktuelleZeile() const;
    // Replaces the rows (sorted) and makes the row with text `gewählt` current.
    void zeilenSetzen(QStringList zeilen, const QString& gewählt);

    platform::FlexGrid tab1{this};
    platform::Frame Frame1{this};
    platform::SoftButton VBUSoftButton1{&Frame1};
    platform::SoftButton VBUSoftButton5{&Frame1};
    platform::SoftButton VBUSoftButton2{&Frame1};
    platform::SoftButton VBUSoftButton6{&Frame1};
    platform::SoftButton VBUSoftButton7{&Frame1};
    platform::Frame Frame3{this};
    platform::OptionButton Option1{&Frame3};
    platform::OptionButton Option2{&Frame3};
    platform::OptionButton Option3{&Frame3};
    platform::Frame Frame2{this};
    platform::SoftButton VBUSoftButton3{&Frame2};
    platform::SoftButton VBUSoftButton4{&Frame2};

private:
    void beschriftungSetzen();
    // Opens the set-up dialog for a new account.
    void neuesKonto();
    // What the set-up dialog hands over: a new account with its opening balance,
    // or row `zeile` (account `altname`) changed, its bookings and list together.
    void kontoHinzufügen(const QString& name, const listenscan::Anfangsbestand& bestand);
    void kontoÄndern(int zeile, const QString& altname, const QString& name, const listenscan::Anfangsbestand& bestand);
};
