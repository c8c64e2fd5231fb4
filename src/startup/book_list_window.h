#pragma once
// Form6 "Haushaltsbücher": the list of household books, from which one is
// opened, renamed or deleted (the menu entry that shows it says which).

#include "platform/flex_grid.h"
#include "platform/form.h"
#include "platform/soft_button.h"

#include <QString>
#include <QStringList>

class Form6 : public platform::Form {
public:
    Form6();

    enum Buchaktion { ansehen = 0, öffnen = 1, umbenennen = 2, löschen = 3 };
    // Shows the list modally with the focus on the button of `aktion`.
    void zeigen(Buchaktion aktion);
    // Shows it at the start, with no book open, to rename the refused start book `startbuch`
    // and open a book: every list written meanwhile keeps naming it, under its new name.
    void ohneOffenesBuchZeigen(const QString& startbuch);
    Buchaktion aktion() const { return buchaktion; }

    void Form_Load() override;
    void Form_Activate() override;

    void vbu1_Click(); // "Öffnen"
    void tab1_DblClick();
    void vbu5_Click(); // "Umbenennen"
    void vbu4_Click(); // "Löschen"
    void vbu2_Click(); // "Zurück"
    void vbu3_Click(); // "Hilfe"

    platform::FlexGrid tab1{this};
    platform::SoftButton vbu1{this};
    platform::SoftButton vbu5{this};
    platform::SoftButton vbu4{this};
    platform::SoftButton vbu2{this};
    platform::SoftButton vbu3{this};

private:
    Buchaktion buchaktion = ansehen;
    // Fills the grid from db.dat; returns the row of the open book (-1: none).
    int listeFüllen();
    // Makes the book of row `zeile` the chosen one: the current row, selected alone.
    void buchWählen(int zeile);
    QStringList zeilen() const;
    // "" when the list is empty.
    QString gewähltesBuch() const;
    void listeSchreiben(const QStringList& bücher);
    QString startbuchOhneOffenesBuch;
};
