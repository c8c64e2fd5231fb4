#pragma once
// Form17 "Einkaufszettel": the article list on the left, the shopping list composed
// from it on the right. "Zurück" hides the window; the list is saved when it
// closes, if it was changed.

#include "platform/form.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/picture_box.h"
#include "platform/soft_button.h"

class Form17 : public platform::Form {
public:
    Form17();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

    void List1_DblClick();
    void vbu1_Click(); // "--->"
    void vbu2_Click(); // "<---"
    void vbu3_Click(); // "<-- Artikel hinzufügen"
    void vbu4_Click(); // "<-- Artikel löschen"
    void vbu5_Click(); // "Einkaufszettel drucken"
    void vbu6_Click(); // "Zurück"
    void hinzu();
    void VBUSoftButton1_Click(); // "Einkaufszettel löschen"
    void VBUSoftButton2_Click(); // "Letzter Einkaufszettel"
    void VBUSoftButton3_Click(); // "Hilfe"

    platform::Label Label1{this};
    platform::ListBox List1{this};
    platform::Label Label2{this};
    platform::ListBox List2{this};
    platform::PictureBox Picture1{this};
    platform::Frame Frame7{&Picture1};
    platform::SoftButton vbu1{&Frame7};
    platform::SoftButton vbu2{&Frame7};
    platform::SoftButton VBUSoftButton2{&Frame7};
    platform::SoftButton VBUSoftButton1{&Frame7};
    platform::SoftButton vbu5{&Frame7};
    platform::SoftButton vbu3{&Frame7};
    platform::SoftButton vbu4{&Frame7};
    platform::SoftButton VBUSoftButton3{&Frame7};
    platform::SoftButton vbu6{&Frame7};
    platform::Label Label4{this};

    // The shopping list on display differs from the one in the file.
    bool geändert = false;

private:
    void speichern();
    // Adds to a sorted list; returns the new entry's index.
    static int einsortieren(platform::ListBox& liste, const QString& text);
    static QStringList einträge(const platform::ListBox& liste);
    void ereignisseVerbinden();
};
