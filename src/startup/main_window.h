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

    // --- Overview (declarations added by their owner)
    void dsanzahl1();
    void Label4_Change();
    void Label10_Change();
    void Label3_Click();
    void Label4_Click();
    void Label10_Click();
    void Label12_Click();
    void VBU30_Click();
    void minitabfüllen();
    // Creates the overview's buttons below and connects the overview's handlers.
    void übersichtErgänzen();
    platform::SoftButton* VBUSoftButton5 = nullptr; // "Übernehmen" of the free period
    platform::SoftButton* VBUSoftButton7 = nullptr; // warning of a long total period
    // The balance before the period that the last fill computed (ten-thousandths).
    qint64 anfangskontostand = 0;
    // A fill that is asked for while one runs waits until it has ended.
    bool füllungLäuft = false;
    bool füllungNachholen = false;

    // --- Entry panel (entry/)
    void kartei_Click(int previousTab);
    void vbu10_Click();
    void vbu15_Click();
    void vbu20_Click();

    // --- Entry panel: tabs, names, saving (declarations added by their owner)
    // Tabs and layout (entry/entry_tabs.cpp)
    void zusatzfelder();
    void kartei_MouseUp(int button, int shift, float x, float y);
    // Selects the tab's default account in its account list and shows it (tab 2: the from-account).
    void standardkontoWählen(int k);
    // Name fields (entry/name_fields.cpp)
    void kategoriecombo_Click(int index);
    void kategoriecombo_KeyDown(int index, int& keyCode, int shift);
    void kategoriecombo_LostFocus(int index);
    void kontocombo_Click(int index);
    void kontocombo_GotFocus(int index);
    void kontocombo_KeyDown(int index, int& keyCode, int shift);
    void personcombo_Click(int index);
    void personcombo_KeyDown(int index, int& keyCode, int shift);
    void stichwortcombo_KeyPress(int index, int& keyAscii);
    void stichwortcombo_KeyUp(int index, int& keyCode, int shift);
    void stichwortcombo_LostFocus(int index);
    void luxuscombo_KeyDown(int index, int& keyCode, int shift);
    void Text5_Change(int index);
    void Text5_Click(int index);
    void Text5_GotFocus(int index);
    void Text5_KeyDown(int index, int& keyCode, int shift);
    void Text5_KeyPress(int index, int& keyAscii);
    void Text6_Click(int index);
    void Text6_GotFocus(int index);
    void Text6_KeyDown(int index, int& keyCode, int shift);
    void Text6_KeyPress(int index, int& keyAscii);
    void Text9_Click(int index);
    void Text9_GotFocus(int index);
    void Text9_KeyDown(int index, int& keyCode, int shift);
    void Text9_KeyPress(int index, int& keyAscii);
    void Label7_DblClick(int index);
    void Label14_DblClick(int index);
    void Label15_DblClick(int index);
    // Saving on entry tab 0, 1 or 2 (entry/entry_panel_save.cpp)
    void buchungSpeichern(int tab);
    // Creates the entry frames and connects the handlers above (end of ereignisseVerbinden).
    void eingabepanelVerbinden();
    // The frames around the entry tabs 0, 1, 2.
    platform::Frame* Frame11 = nullptr;
    platform::Frame* Frame12 = nullptr;
    platform::Frame* Frame13 = nullptr;
    platform::Frame& eingaberahmen(int k);
    // Per entry tab the record number of the booking loaded for overwriting (0: none).
    // Whoever puts a tab into overwrite mode sets it; the save checks it against the file.
    std::array<qint64, 3> bearbeiteterDatensatz{};
    // The user was told that the keyword list is full.
    bool stichwortlisteVollGemeldet = false;

    // --- Entry: delete, origin, commands (declarations added by their owner)
    // Deleting the booking loaded into entry tab 0, 1 or 2 (entry/entry_panel_delete.cpp)
    void vbu11_Click();
    void vbu16_Click();
    void vbu21_Click();
    void buchungLöschen(int tab);
    // Origin of the occurrence loaded into entry tab `index` (entry/recurring_origin.cpp)
    void vbu2_Click(int index);
    // New booking, context-menu entries, extra fields, help, list editors (entry/entry_commands.cpp)
    void vbu12_Click();
    void vbu17_Click();
    void vbu22_Click();
    void neueBuchung(int tab);
    void mnuausgabe_Click();
    void mnueinnahme_Click();
    void mnutransfer_Click();
    void mnubearbeiten_Click();
    void mnuvorlage_Click();
    void vbu13_Click();
    void vbu18_Click();
    void vbu23_Click();
    void zusatzfelderUmschalten(int tab);
    void vbu14_Click();
    void vbu19_Click();
    void vbu24_Click();
    void vbu40_Click(int index);
    void vbu41_Click(int index);
    void vbu45_Click(int index);
    void vbu46_Click(int index);
    void VBUSoftButton11_Click(int index);
    void Text10_GotFocus(int index);
    void Text11_GotFocus(int index);
    void boing();
    // Selects tab n of `kartei`; when it is open already, its row is taken over again.
    void karteiÖffnen(int tab);
    // Status line slide (entry/status_line.cpp)
    void Timer5_Timer();
    // The grid's delete command (overview/grid_delete_command.cpp)
    void mnulöschen1_Click();
    // Connects the handlers above (end of ereignisseVerbinden).
    void eingabebefehleVerbinden();
    // The grid's context menu: the hidden top-level menu "unsichtbar" (created at the end of menüsAnlegen).
    platform::MenuItem mnuunsichtbar, mnuvorlage, mnubearbeiten, mnuausgabe, mnueinnahme, mnutransfer, mnulöschen1;

    // --- Import (exchange/)
    void mnuimport1_Click();
    // First showing of the import assistant, 500 ms after the import start.
    void Timer6_Timer();
    // The next import row, 2 s after a save.
    void Timer7_Timer();
    // The first hint in the import assistant.
    void importbeschr();
    // Connects the import's menu entry and timers (end of ereignisseVerbinden).
    void importVerbinden();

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
    // Amount boxes Text3 (entry/amount_input_handlers.cpp)
    void Text3_Change(int index);
    void Text3_GotFocus(int index);
    void Text3_KeyPress(int index, int& keyAscii);
    void Text3_KeyUp(int index, int& keyCode, int shift);
    void Text3_LostFocus(int index);
    // Calculator of the amount boxes, shared by the three tabs.
    QString rechenzeichen;  // pending operator: "+", "-" or ""
    qint64 rechenwert = 0;  // first operand or taken-over result, in ten-thousandths (a Betrag's value)

    // Booking date: calendar, date box and "heute" (entry/date_input_handlers.cpp)
    void Calendar1_DateChange(int index);
    void Calendar1_Click(int index);
    void Text2_Click(int index);
    void Text2_KeyDown(int index, int& keyCode, int shift);
    void Text2_KeyPress(int index, int& keyAscii);
    void Text2_KeyUp(int index, int& keyCode, int shift);
    void Text2_LostFocus(int index);
    void VBUSoftButton6_Click(int index);
    // Sets the calendar of tab `index` to the date and refreshes it: its date change
    // runs also when the calendar already showed that date.
    void kalenderSetzen(int index, const QDate& datum);

    // Recurrence row (entry/recurrence_input_handlers.cpp)
    void Check1_Click(int index);
    void Combo2_Click(int index);
    void Combo6_Click(int index);
    void HScroll1_Change(int index);
    void Label1_Click(int index);
    // Rewrites Label1(index) with the last-booking date of the current values.
    void letzteBuchungZeigen(int index);
    // After a new booking date: the day in the Check1 caption, repetitions 0, the label.
    void buchungsdatumÜbernehmen(int index, const QDate& datum);

    // Connects the entry tabs' amount, date and recurrence controls (end of ereignisseVerbinden).
    void eingabefelderVerbinden();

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

    // The client area below the menu bar; twips positions count from its corner.
    // Declared before every control on it, so it outlives them.
    QWidget clientbereich{this};

    // --- Toolbar: buttons 0-8, 10, 11 with caption boxes 0-8, 10
    platform::ControlArray<platform::SoftButton> VBUSoftButton1;
    platform::ControlArray<platform::TextBox> Text12;

    // --- Tab strip and its pages
    platform::TabStrip kartei{&clientbereich, 4};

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
    platform::PictureBox Picture20{&clientbereich};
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
    void editorknopf(platform::SoftButton& knopf, int links, int feldOben);
    void menüsAnlegen();
    void werkzeugleisteAnlegen();
    void übersichtAnlegen();
    void eingabeseitenAnlegen();
    void ereignisseVerbinden();
};
