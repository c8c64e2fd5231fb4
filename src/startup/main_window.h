#pragma once
// Form1: the main window. Its tab strip `kartei` holds the overview (tab 0) and
// the entry tabs for expenses, incomes and transfers (tabs 1-3). One class; its
// handlers are defined in the folder of the subsystem they belong to.
// Entry control arrays are indexed 0 expense, 1 income, 2 transfer.

#include "platform/calendar.h"
#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/control_array.h"
#include "platform/flex_grid.h"
#include "platform/form.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/menu_item.h"
#include "platform/picture_box.h"
#include "platform/scroll_bar.h"
#include "platform/soft_button.h"
#include "platform/tab_strip.h"
#include "platform/text_box.h"
#include "platform/timer.h"

#include <QString>
#include <array>

class QMenuBar;

class Form1 : public platform::Form {
public:
    Form1();
    ~Form1() override;

    // --- Life cycle (startup/main_window_lifecycle.cpp)
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_Resize() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void mnubeenden_Click();
    void Timer1_Timer();
    void länder();
    // Asks, plays the exit sound, unloads and ends (menu "&Beenden", toolbar exit).
    void programmBeenden();

    // --- Loading a book (startup/book_loader.cpp)
    void dbeinlesen();

    // --- Settings reader as a procedure of the window
    void opt_laden();
    void opt_laden_alt();

    // --- Overview (overview/)
    void tabellefüllen();
    void kontostandbeschriften();
    void Combo3_Click();
    void Combo1_Click();
    void resiz();
    void resiz1();
    void VBUSoftButton4_Click();
    void vbu5_Click();

    // --- Entry panel (entry/)
    void kartei_Click(int previousTab);
    void vbu10_Click();
    void vbu15_Click();
    void vbu20_Click();

    // --- Extras (extras/)
    void meldungen1();

    // --- Menu commands of the start-up subsystem
    void mnuöffnen_Click();
    void mnuumbenennen_Click();
    void mnulöschen_Click();
    void mnuoptionen_Click();
    void mnuinfo_Click();
    void mnupaßwort_Click();
    void mnusicherheitskopie1_Click();
    void mnusicherheitskopie2_Click();
    void mnuneu_Click();

    // Toolbar
    void VBUSoftButton1_Click(int index);

    // --- Backup and snapshots (declarations added by their owner)
    // [backup section]

    // --- Splash and info window hand-over (declarations added by their owner)
    // [splash section]

    // --- Book list and new book (declarations added by their owner)
    // [book list section]

    // --- Entry: amount, date and recurrence input (declarations added by their owner)
    // [entry input section]

    // --- Window state (a new window object starts with these)
    int aktiviert = 0;
    int nurlayout = 0;
    int löschenohnefrage = 0;
    std::array<QString, 3> tabkonto;

    // --- Menus
    QMenuBar* menuBar = nullptr;
    platform::MenuItem mnudatei, mnuneu, mnuöffnen, mnuumbenennen, mnulöschen, mnu1, mnudrucken,
        mnudruckerinrichtung, mnu2, mnusicherheitskopie1, mnusicherheitskopie2, mnu3, mnuimport, mnuimport1,
        mnuimport2, mnuexport, mnu513, mnubeenden;
    platform::MenuItem mnusuchen, mnuart, mnukonto, mnukategorie, mnustichwort, mnuzusatzfeld1, mnuzusatzfeld2,
        mnuperson, mnuluxusklasse, mnubetrag;
    platform::MenuItem mnudiagramme, mnumoatsdiagramm, mnu12jahresübersicht, mnu223, mnutagesstatistik,
        mnupersonenstatistik, mnukategoriestatistik, mnustichwortstatistik, mnuluxusstatistik, mnu353,
        mnubuchungswerte, mnutäglicher, mnumonatlicher, mnudurchschnittlicher, mnugesamter, mnu542, mnutägliche,
        mnumonatliche, mnugesamte, mnu287, mnusparticker;
    platform::MenuItem mnukontostände, mnukontostände1, mnu119, mnujahresübersicht1, mnumonatsübersicht, mnu120,
        mnuprognose;
    platform::MenuItem mnurekorde, mnueinnahmen, mnuausgaben1, mnukategorien1, mnukategorien2;
    platform::MenuItem mnueinstellungen, mnukategorien, mnukonten, mnupersonen, mnustichwörter1, mnu573,
        mnuoptionen;
    platform::MenuItem mnuextras, mnupaßwort, mnu310, mnusparen, mnutaschenrechner, mnu250, mnugeldsparen, mnu193,
        mnudurchschnitt, mnu10, mnueinkaufszettel;
    platform::MenuItem mnuweitere, mnusoftware;
    platform::MenuItem mnuhilfe, mnuhilfethemen, mnubuchungsbeispiele, mnufaq, mnu15, mnu691, mnu616,
        mnudatenschutz, mnuinfo;
    std::array<platform::MenuItem, 7> mnumeldung;

    // --- Toolbar: buttons 0-8, 10, 11 with caption boxes 0-8, 10
    platform::ControlArray<platform::SoftButton> VBUSoftButton1;
    platform::ControlArray<platform::TextBox> Text12;

    // --- Tab strip and its pages
    platform::TabStrip kartei{this, 4};

    // --- Overview (tab 0)
    platform::FlexGrid tab1{seite(0)};
    platform::FlexGrid tab2{seite(0)};            // summary panel "Mini-Report"
    platform::PictureBox tab3{seite(0)};          // multiple account selection
    platform::ListBox List1{&tab3, true};
    platform::SoftButton VBU30{&tab3};
    platform::ComboBox Combo1{seite(0), platform::ComboBox::DropdownList}; // account filter
    platform::ComboBox Combo3{seite(0), platform::ComboBox::DropdownList}; // period list
    platform::ControlArray<platform::TextBox> Text14;                      // free period 0, 1
    platform::PictureBox Picture2{seite(0)};      // start balance line
    platform::Label Label3{&Picture2};
    platform::Label Label4{&Picture2};
    platform::PictureBox Picture3{seite(0)};      // end balance line
    platform::Label Label12{&Picture3};
    platform::Label Label10{&Picture3};
    platform::Frame Frame1{seite(0)};             // count line
    platform::Label Label11{&Frame1};
    platform::PictureBox Picture5{seite(0)};
    platform::PictureBox Picture8{seite(0)};
    platform::SoftButton VBUSoftButton3{&Picture8}; // "?"
    platform::PictureBox Picture20{this};
    platform::SoftButton VBUSoftButton2{seite(0)};  // "Mini-Report"
    platform::SoftButton VBUSoftButton4{seite(0)};  // column reset
    platform::SoftButton VBUSoftButton10{seite(0)}; // back to the current month
    platform::SoftButton vbu5{seite(0)};            // "Suchergebnisse ausblenden"
    platform::SoftButton vbu3{seite(0)};            // period arrows
    platform::SoftButton VBU6{seite(0)};

    // --- Entry tabs (tabs 1-3)
    platform::ControlArray<platform::PictureBox> Picture9;  // main panel per tab (0..2)
    platform::ControlArray<platform::PictureBox> Picture12; // extra-field panel
    platform::ControlArray<platform::PictureBox> Picture15; // button row
    platform::ControlArray<platform::TextBox> Text8;     // status line
    platform::ControlArray<platform::Calendar> Calendar1;
    platform::ControlArray<platform::TextBox> Text2;     // date box
    platform::ControlArray<platform::SoftButton> VBUSoftButton6; // "heute"
    platform::ControlArray<platform::TextBox> Text3;     // amount
    platform::ControlArray<platform::Label> Label6;      // "Betrag in ..."
    platform::ControlArray<platform::ComboBox> kategoriecombo; // 0, 1
    platform::ControlArray<platform::TextBox> Text5;           // 0, 1
    platform::ControlArray<platform::ComboBox> kontocombo;     // 0..3 (3: transfer target)
    platform::ControlArray<platform::TextBox> Text6;           // 0..3
    platform::ControlArray<platform::Label> Label5, Label2;    // account captions
    platform::ControlArray<platform::SoftButton> vbu45, vbu46; // list editors of category, account
    platform::ControlArray<platform::Label> Label7;
    platform::ControlArray<platform::ComboBox> stichwortcombo;
    platform::ControlArray<platform::SoftButton> vbu40;
    platform::ControlArray<platform::Label> Label14, Label15;
    platform::ControlArray<platform::TextBox> Text10, Text11;  // extra fields
    platform::ControlArray<platform::Label> Label9;
    platform::ControlArray<platform::ComboBox> personcombo;
    platform::ControlArray<platform::TextBox> Text9;
    platform::ControlArray<platform::SoftButton> vbu41;
    platform::ControlArray<platform::Label> Label8;            // 0
    platform::ControlArray<platform::ComboBox> luxuscombo;     // 0
    platform::ControlArray<platform::SoftButton> VBUSoftButton11;
    platform::ControlArray<platform::CheckBox> Check1;         // recurring
    platform::ControlArray<platform::ComboBox> Combo2;         // interval "1." .. "12."
    platform::ControlArray<platform::Label> Label1;            // last booking
    platform::ControlArray<platform::ComboBox> Combo6;         // "am Buchungstag" / "sofort"
    platform::ControlArray<platform::ScrollBar> HScroll1;      // repetitions
    platform::ControlArray<platform::SoftButton> vbu2;         // origin of an occurrence
    // Button rows: save, delete, new, extra fields on/off, help (created on Picture15(k)).
    platform::SoftButton *vbu10, *vbu11, *vbu12, *VBU13, *VBU14;  // expense
    platform::SoftButton *vbu15, *vbu16, *vbu17, *vbu18, *vbu19;  // income
    platform::SoftButton *vbu20, *vbu21, *vbu22, *vbu23, *vbu24;  // transfer

    // --- Timers
    platform::Timer Timer1{this}, Timer2{this}, Timer3{this}, Timer4{this}, Timer5{this}, Timer6{this}, Timer7{this};

    // The extra-field on/off button of entry tab k.
    platform::SoftButton& zusatzfeldknopf(int k);
    // Page of tab `index` of `kartei`.
    QWidget* seite(int index) const { return kartei.page(index); }

private:
    void menüsAnlegen();
    void werkzeugleisteAnlegen();
    void übersichtAnlegen();
    void eingabeseitenAnlegen();
    void ereignisseVerbinden();
};
