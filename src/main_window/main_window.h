#pragma once
// Form1: the main window. Its tab strip `kartei` holds the overview (tab 0) and
// the entry tabs for expenses, incomes and transfers (tabs 1-3). One class; its
// handlers are defined in the folder of the subsystem they belong to.
// Entry control arrays are indexed 0 expense, 1 income, 2 transfer.

#include "common/date_box.h"
#include "overview/print_layout.h"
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
#include "overview/grid_rows.h"
#include "main_window/import_values.h"

#include <QMenuBar>

namespace platform {
class Printer;
}
#include <QString>
#include <array>
#include <memory>
#include <optional>

class Form1 : public platform::Form {
public:
    Form1();
    ~Form1() override;

    // Each section below names the file that defines it; a new handler goes into
    // the section of its file, a new file gets its own section.

    // ===== main_window/ =====
    // --- main_window/main_window_lifecycle.cpp: life cycle, settings reader, exit
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_Resize() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void mnubeenden_Click();
    void mnupaßwort_Click();
    void Timer1_Timer();
    void länder();

    // --- main_window/main_window_controls.cpp: controls, menus, toolbar, connections
    // Page of tab `index` of `kartei` (inline).
    QWidget* seite(int index) const { return kartei.page(index); }

    // ===== startup/ =====
    // --- startup/book_loader.cpp
    void dbeinlesen();
    // The caption names the open book.
    void fenstertitelSetzen();
    // --- startup/book_list_commands.cpp
    void mnuöffnen_Click();
    void mnuumbenennen_Click();
    void mnulöschen_Click();
    // --- startup/new_book.cpp
    void mnuneu_Click();
    // --- startup/options_command.cpp
    void mnuoptionen_Click();
    // --- startup/info_command.cpp
    void mnuinfo_Click();
    // --- startup/backup_commands.cpp
    void mnusicherheitskopie1_Click();
    void mnusicherheitskopie2_Click();

    // ===== overview/ =====
    // --- overview/overview_controls.cpp: the overview's own buttons and handler connections
    void übersichtErgänzen();
    // --- overview/overview_grid_writer.cpp
    void tabellefüllen();
    // After the overview's or the search's rows are written: empty rows fill the grid's
    // height and one more follows; with bookings, row `letzte` stands about three rows
    // above the bottom of the view.
    void tabelleFormen(int letzte);
    // The cursor on the first row after `buchungszeilen` bookings, within the grid.
    void zeileNachBuchungen(int buchungszeilen);
    // --- overview/balance_labels.cpp
    void kontostandbeschriften();
    void dsanzahl1();
    // A balance label's text, in the colour of the value it shows.
    void saldoZeigen(platform::Label& feld, const QString& text, int farbe);
    void Label3_Click();
    void Label4_Click();
    void Label10_Click();
    void Label12_Click();
    void vbu5_Click();
    // --- overview/period_selection.cpp
    void Combo3_Click();
    // --- overview/account_filter.cpp
    void Combo1_Click();
    void VBU30_Click();
    // The filter list filled anew from the shared account list, with the book's preselection.
    void kontofilterFüllen();
    // While the account editor is open, the account choice leaves the filter list alone.
    bool kontenfensterOffen = false;
    // --- overview/period_navigation.cpp: the arrows and "A" beside the period list
    void vbu3_MouseDown(int button, int shift, float x, float y);
    void VBU6_MouseDown(int button, int shift, float x, float y);
    void VBUSoftButton10_Click();
    // A press on an arrow: -1 back, +1 forward.
    void zeitraumPfeil(int richtung, int taste);
    // --- overview/free_period_entry.cpp: the free period's date boxes, "Übernehmen" and the warning
    void Text14_Change(int index);
    void Text14_Click(int index);
    void Text14_KeyDown(int index, int& keyCode, int shift);
    void Text14_KeyPress(int index, int& keyAscii);
    void Text14_KeyUp(int index, int& keyCode, int shift);
    void Text14_LostFocus(int index);
    void VBUSoftButton5_Click();
    void VBUSoftButton7_Click();
    // Caret position of a date box when an arrow key went down.
    int datumscaretBeiTaste = 0;
    // Per box: where the digit just typed went, until the caret moves another way.
    std::array<Datumsfeldtasten, 2> zeitraumtasten;
    // --- overview/mini_report_panel.cpp: the summary panel "Mini-Report"
    void VBUSoftButton2_Click();
    void minirep();
    void minitabfüllen();
    void Timer2_Timer();
    void Timer3_Timer();
    void mnukontostand1_Click();
    bool miniReportGeschlossen() const;
    bool miniReportOffen() const;
    // Rows 1 to row count - 1 of the overview grid as the summaries read them, each
    // with only the cells its reader needs: the grid makes a cell when it is read.
    enum class Zeilenauswahl {
        markierte,     // columns 0 to 10 of the marked rows (the marked sum, the copy)
        summenspalten, // date, type, category and amount of every row (the Mini-Report)
    };
    übersicht::Tabellenzeilen tabellenzeilen(Zeilenauswahl auswahl) const;
    // --- overview/column_layout.cpp: column widths and window placement
    void resiz();
    void resiz1();
    void standardbreitenberechnen();
    void VBUSoftButton4_Click();
    void Timer4_Timer();
    std::array<int, 12> standardbreiten{};
    int resizaktiv = 0;
    int blinkzähler = 0;
    // --- overview/grid_interaction.cpp: mouse, keys, header sort and the marked rows' sum
    void tab1_Click();
    void tab1_DblClick();
    void tab1_KeyDown(int& keyCode, int shift);
    void tab1_KeyUp(int& keyCode, int shift);
    void tab1_KeyboardLost();
    void tab1_MouseDown(int button, int shift, float x, float y);
    void tab1_MouseUp(int button, int shift, float x, float y);
    void tab1_UserResized(int row, int col);
    void markiertensumme();
    int strgtaste = 0;
    // --- overview/grid_copy_commands.cpp: copy and select all
    void mnukopieren_Click();
    void mnualle_Click();
    // --- overview/mouse_wheel.cpp: every wheel turn over the window scrolls the overview grid
    void mausrad(int rasten);
    void radVerbinden();
    // --- overview/menu_dispatch.cpp: the toolbar and the overview's menu entries
    // Asks, plays the exit sound, unloads and ends (menu "&Beenden", toolbar exit).
    void programmBeenden();
    void VBUSoftButton1_Click(int index);
    void VBUSoftButton3_Click();
    // Toolbar button 11: the lottery's announcement, then the lottery.
    void osterei();
    void mnuhilfethemen_Click();
    void mnubuchungsbeispiele_Click();
    void mnufaq_Click();
    void mnudatenschutz_Click();
    void mnugeldsparen_Click();
    void mnutaschenrechner_Click();
    void mnudruckerinrichtung_Click();
    // Connects the entries above (end of ereignisseVerbinden).
    void menüVerbinden();
    // --- overview/overview_print.cpp: printing the overview
    void mnudrucken_Click();
    void drucken();
    QString drucktitel(bool suchmodus) const;
    void titelzeileDrucken(platform::Printer& drucker, bool suchmodus);
    void spaltenkopfDrucken(platform::Printer& drucker);
    void druckinhalt(platform::Printer& drucker, bool suchmodus);
    // Filled before every printout.
    Drucklayout drucklayout;
    // --- overview/grid_delete_command.cpp: the grid's delete command
    void mnulöschen1_Click();
    // Overview state: the balance before the period that the last fill computed (ten-thousandths).
    qint64 anfangskontostand = 0;
    // A fill that is asked for while one runs waits until it has ended.
    bool füllungLäuft = false;
    bool füllungNachholen = false;

    // ===== entry/ =====  (control arrays are indexed 0 expense, 1 income, 2 transfer)
    // --- entry/entry_panel_modes.cpp: new-booking or overwrite mode of entry tab 0, 1 or 2;
    // the mode is kept here, the save button's caption only shows it.
    platform::SoftButton& speicherknopf(int k) const;
    platform::SoftButton& löschknopf(int k) const;
    // The extra-field on/off button of entry tab k.
    platform::SoftButton& zusatzfeldknopf(int k);
    bool imÜberschreibmodus(int k) const;
    // Overwrite mode for the booking with record number `datensatz`: delete button enabled.
    void überschreibmodusSetzen(int k, qint64 datensatz);
    // New-booking mode: delete button disabled and grey, no record loaded.
    void neuerBuchungsmodus(int k);
    std::array<bool, 3> überschreibmodus{};
    // --- entry/entry_tabs.cpp: tab switch and layout
    void kartei_Click(int previousTab);
    // The focused amount box of `tab` selects its text again after a refill.
    void betragsauswahlErneuern(int tab);
    void zusatzfelder();
    void kartei_MouseUp(int button, int shift, float x, float y);
    // A tab chosen by the user, by a click on the tabs, by a key or by the wheel.
    void reiterGewählt();
    // Selects the tab's default account in its account list and shows it (tab 2: the from-account).
    void standardkontoWählen(int k);
    // The frame around entry tab 0, 1 or 2.
    platform::Frame& eingaberahmen(int k);
    // --- entry/name_fields.cpp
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
    // Files the keyword of tab k under the tab's category (or "Transfer") when it is new.
    void stichwortAblegen(int k);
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
    // The user was told that the keyword list is full.
    bool stichwortlisteVollGemeldet = false;
    // --- entry/entry_panel_save.cpp: saving on entry tab 0, 1 or 2
    void vbu10_Click();
    void vbu15_Click();
    void vbu20_Click();
    void buchungSpeichern(int tab);
    // Per entry tab the record number of the booking loaded for overwriting (0: none).
    // Whoever puts a tab into overwrite mode sets it; the save checks it against the file.
    std::array<qint64, 3> bearbeiteterDatensatz{};
    // --- entry/entry_panel_delete.cpp: deleting the booking loaded into entry tab 0, 1 or 2
    void vbu11_Click();
    void vbu16_Click();
    void vbu21_Click();
    void buchungLöschen(int tab);
    // --- entry/recurring_origin.cpp: origin of the occurrence loaded into entry tab `index`
    void vbu2_Click(int index);
    // --- entry/entry_commands.cpp: new booking, context-menu entries, extra fields, help, list editors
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
    // Selects tab n of `kartei`; when it is open already, its row is taken over again.
    void karteiÖffnen(int tab);
    // Connects the handlers above (end of ereignisseVerbinden).
    void eingabebefehleVerbinden();
    // --- entry/amount_input_handlers.cpp: amount boxes Text3
    void Text3_Change(int index);
    void Text3_GotFocus(int index);
    void Text3_KeyPress(int index, int& keyAscii);
    void Text3_KeyUp(int index, int& keyCode, int shift);
    void Text3_LostFocus(int index);
    // Calculator of the amount boxes, shared by the three tabs.
    QString rechenzeichen; // pending operator: "+", "-" or ""
    qint64 rechenwert = 0; // first operand or taken-over result, in ten-thousandths (a Betrag's value)
    std::array<bool, 3> ergebnisAngeboten{}; // the caption above the amount of tab k offers a result
    // The caption above the amount of tab k; a result it offered is off.
    void betragsbeschriftungSetzen(int k, const QString& text);
    // --- entry/date_input_handlers.cpp: calendar, date box and "heute"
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
    // The date of the booking being entered (as the short date reads it back), and the date
    // each entry tab shows when it is opened (both OLE day numbers).
    double eingabedatum = 0;
    std::array<double, 3> tabdatum{};
    // Per date box: where the digit just typed went, until the caret moves another way.
    std::array<Datumsfeldtasten, 3> datumstasten;
    // --- entry/recurrence_input_handlers.cpp: the recurrence row
    void Check1_Click(int index);
    void Combo2_Click(int index);
    void Combo6_Click(int index);
    void HScroll1_Change(int index);
    void Label1_Click(int index);
    // Rewrites Label1(index) with the last-booking date of the current values.
    void letzteBuchungZeigen(int index);
    // The series' last booking date ("dd.mm.yyyy") of tab `index`, kept here; Label1(index) shows it.
    void letzteBuchungSetzen(int index, const QString& datum);
    std::array<QString, 3> letzteBuchungText;
    // After a new booking date: the day in the Check1 caption, repetitions 0, the label.
    void buchungsdatumÜbernehmen(int index, const QDate& datum);
    // --- entry/entry_input_connections.cpp
    // Connects the entry tabs' amount, date and recurrence controls (end of ereignisseVerbinden).
    void eingabefelderVerbinden();
    // --- entry/entry_panel_connections.cpp
    // Connects the name fields and the save buttons' neighbours (end of ereignisseVerbinden).
    void eingabepanelVerbinden();
    // --- entry/status_line.cpp: status line slide
    void Timer5_Timer();

    // ===== exchange/ =====
    // --- exchange/import_main_window.cpp: the import's timers
    // First showing of the import assistant, 500 ms after the import start.
    void Timer6_Timer();
    // The next import row, 2 s after a save.
    void Timer7_Timer();
    // Connects the import's menu entry and timers (end of ereignisseVerbinden).
    void importVerbinden();
    // The import row on display into the open entry tab.
    void importzeileEintragen(const hauptfenster::Importwerte& werte);
    // --- exchange/import_start.cpp: import start and profiles
    void mnuimport1_Click();
    // Reads the profile file into the import state.
    void profilladen(const QString& pfad);

    // --- exchange/search_menu.cpp: the entries of "&Suche/Filter"
    void mnuart_Click();
    void mnukonto_Click();
    void mnukategorie_Click();
    // The category criterion; reads the category files into the lists again.
    void Kategorie();
    void mnustichwort_Click();
    void mnuzusatzfeld1_Click();
    void mnuzusatzfeld2_Click();
    void mnuperson_Click();
    void mnuluxusklasse_Click();
    void mnubetrag_Click();
    // Connects the search entries and "E&xport" (end of ereignisseVerbinden).
    void suchmenüVerbinden();
    // --- exchange/export_command.cpp
    void mnuexport_Click();
    // --- exchange/import_start.cpp: the fixed-format import window
    void mnuimport2_Click();
    // --- exchange/paste_command.cpp
    void mnueinfügen_Click();

    // ===== statistics/ =====
    // --- statistics/statistics_menu.cpp: the five statistics entries of "&Auswertungen"
    void mnutagesstatistik_Click();
    void mnupersonenstatistik_Click();
    void mnukategoriestatistik_Click();
    void mnustichwortstatistik_Click();
    void mnuluxusstatistik_Click();
    // The seven booking-value entries of "B&uchungswerte"
    void mnutäglicher_Click();
    void mnumonatlicher_Click();
    void mnudurchschnittlicher_Click();
    void mnugesamter_Click();
    void mnutägliche_Click();
    void mnumonatliche_Click();
    void mnugesamte_Click();
    // The four entries of "&Rekorde"
    void mnueinnahmen_Click();
    void mnuausgaben1_Click();
    void mnukategorien1_Click();
    void mnukategorien2_Click();
    // "&Durchschnittliche Ausgaben" of "E&xtras"
    void mnudurchschnitt_Click();
    // Connects the entries (end of ereignisseVerbinden).
    void statistikmenüVerbinden();

    // ===== charts/ =====
    // --- charts/charts_menu.cpp: the year and twenty-year overviews of "&Auswertungen"
    void mnumoatsdiagramm_Click();
    void mnu12jahresübersicht_Click();
    // Connects the entries (end of ereignisseVerbinden).
    void diagrammmenüVerbinden();

    // ===== balances/ =====
    // --- balances/balances_menu.cpp: the entries of "&Vermögen"
    void mnukontostände1_Click();
    void mnuprognose_Click();
    void mnujahresübersicht1_Click();
    void mnumonatsübersicht_Click();
    // Connects the entries above (end of ereignisseVerbinden).
    void vermögenmenüVerbinden();

    // ===== extras/ =====
    // --- extras/notices.cpp: the notices from the project's page
    // The yearly reminder of updates (after the notices).
    void updateerinnerung();
    // Starts the pass; it ends, after the fetch, with the yearly update reminder.
    void meldungen1();
    void mnumeldung_Click(int index);
    void meldungen_speichern(const QString& meldungen_online);
    void meldungen_anzeigen(int meldungnummer);
    // The fetched page (nothing when it could not be fetched) offered in the Help menu.
    void meldungenAuswerten(const std::optional<QString>& seite);
    // Header and text lines of the notices, by notice index; the notice each menu entry shows.
    QStringList meldungskopf, meldungstext;
    std::array<int, 7> meldungsziel{};
    // --- extras/extras_menu.cpp: the extras' menu entries and toolbar buttons
    void mnusparticker_Click();
    void mnusparen_Click();
    void mnueinkaufszettel_Click();
    void mnusoftware_Click();
    // The lottery, shown after the toolbar's message (osterei).
    void form21Zeigen();
    // Connects the entries above and the notice entries (end of ereignisseVerbinden).
    void extrasmenüVerbinden();

    // ===== lists/ =====
    // --- lists/list_editors.cpp: the menu entries of the list editors
    void mnukategorien_Click();
    void mnukonten_Click();
    void mnupersonen_Click();
    void mnustichwörter1_Click();

    // ===== Members: controls are created in main_window/main_window_controls.cpp
    // (the overview's extra buttons set up in overview/overview_controls.cpp).

    // --- Window state (a new window object starts with these)
    int aktiviert = 0;
    int nurlayout = 0;
    int löschenohnefrage = 0;
    std::array<QString, 3> tabkonto;

    // --- Menus (main_window/main_window_controls.cpp creates them; the bar before its entries)
    QMenuBar menuBar{this};
    // The grid's context menu: the hidden top-level menu "unsichtbar" (created at the end of menüsAnlegen).
    platform::MenuItem mnuunsichtbar, mnuvorlage, mnubearbeiten, mnuausgabe, mnueinnahme, mnutransfer, mnulöschen1;
    platform::MenuItem mnukopieren, mnueinfügen, mnualle, mnu4, mnu5, mnukontostand1;
    platform::MenuItem mnudatei, mnuneu, mnuöffnen, mnuumbenennen, mnulöschen, mnu1, mnudrucken, mnudruckerinrichtung,
        mnu2, mnusicherheitskopie1, mnusicherheitskopie2, mnu3, mnuimport, mnuimport1, mnuimport2, mnuexport, mnu513,
        mnubeenden;
    platform::MenuItem mnusuchen, mnuart, mnukonto, mnukategorie, mnustichwort, mnuzusatzfeld1, mnuzusatzfeld2,
        mnuperson, mnuluxusklasse, mnubetrag;
    platform::MenuItem mnudiagramme, mnumoatsdiagramm, mnu12jahresübersicht, mnu223, mnutagesstatistik,
        mnupersonenstatistik, mnukategoriestatistik, mnustichwortstatistik, mnuluxusstatistik, mnu353, mnubuchungswerte,
        mnutäglicher, mnumonatlicher, mnudurchschnittlicher, mnugesamter, mnu542, mnutägliche, mnumonatliche,
        mnugesamte, mnu287, mnusparticker;
    platform::MenuItem mnukontostände, mnukontostände1, mnu119, mnujahresübersicht1, mnumonatsübersicht, mnu120,
        mnuprognose;
    platform::MenuItem mnurekorde, mnueinnahmen, mnuausgaben1, mnukategorien1, mnukategorien2;
    platform::MenuItem mnueinstellungen, mnukategorien, mnukonten, mnupersonen, mnustichwörter1, mnu573, mnuoptionen;
    platform::MenuItem mnuextras, mnupaßwort, mnu310, mnusparen, mnutaschenrechner, mnu250, mnugeldsparen, mnu193,
        mnudurchschnitt, mnu10, mnueinkaufszettel;
    platform::MenuItem mnuweitere, mnusoftware;
    platform::MenuItem mnuhilfe, mnuhilfethemen, mnubuchungsbeispiele, mnufaq, mnu15, mnu691, mnu616, mnudatenschutz,
        mnuinfo;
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
    platform::FlexGrid tab2{seite(0)};   // summary panel "Mini-Report"
    platform::PictureBox tab3{seite(0)}; // multiple account selection
    platform::ListBox List1{&tab3, true};
    platform::SoftButton VBU30{&tab3};
    platform::ComboBox Combo1{seite(0), platform::ComboBox::DropdownList}; // account filter
    platform::ComboBox Combo3{seite(0), platform::ComboBox::DropdownList}; // period list
    platform::ControlArray<platform::TextBox> Text14;                      // free period 0, 1
    platform::PictureBox Picture2{seite(0)};                               // start balance line
    platform::Label Label3{&Picture2};
    platform::Label Label4{&Picture2};
    platform::PictureBox Picture3{seite(0)}; // end balance line
    platform::Label Label12{&Picture3};
    platform::Label Label10{&Picture3};
    platform::Frame Frame1{seite(0)}; // count line
    platform::Label Label11{&Frame1};
    platform::PictureBox Picture5{seite(0)};
    platform::PictureBox Picture8{seite(0)};
    platform::SoftButton VBUSoftButton3{&Picture8}; // "?"
    platform::PictureBox Picture20{&clientbereich};
    platform::SoftButton VBUSoftButton2{seite(0)};  // "Mini-Report"
    platform::SoftButton VBUSoftButton4{&Picture5}; // column reset
    platform::SoftButton VBUSoftButton10{seite(0)}; // back to the current month
    platform::SoftButton vbu5{seite(0)};            // "Suchergebnisse ausblenden"
    platform::SoftButton vbu3{seite(0)};            // period arrows
    platform::SoftButton VBU6{seite(0)};
    platform::SoftButton VBUSoftButton5{seite(0)}; // "Übernehmen" of the free period
    platform::SoftButton VBUSoftButton7{seite(0)}; // warning of a long total period

    // --- Entry tabs (tabs 1-3)
    platform::Frame Frame11{seite(1)}, Frame12{seite(2)}, Frame13{seite(3)}; // behind the tabs' panels
    platform::ControlArray<platform::PictureBox> Picture9;                   // main panel per tab (0..2)
    platform::ControlArray<platform::PictureBox> Picture12;                  // extra-field panel
    platform::ControlArray<platform::PictureBox> Picture15;                  // button row
    platform::ControlArray<platform::TextBox> Text8;                         // status line
    platform::ControlArray<platform::Calendar> Calendar1;
    platform::ControlArray<platform::TextBox> Text2;             // date box
    platform::ControlArray<platform::SoftButton> VBUSoftButton6; // "heute"
    platform::ControlArray<platform::TextBox> Text3;             // amount
    platform::ControlArray<platform::Label> Label6;              // "Betrag in ..."
    platform::ControlArray<platform::ComboBox> kategoriecombo;   // 0, 1
    platform::ControlArray<platform::TextBox> Text5;             // 0, 1
    platform::ControlArray<platform::ComboBox> kontocombo;       // 0..3 (3: transfer target)
    platform::ControlArray<platform::TextBox> Text6;             // 0..3
    platform::ControlArray<platform::Label> Label5, Label2;      // account captions
    platform::ControlArray<platform::SoftButton> vbu45, vbu46;   // list editors of category, account
    platform::ControlArray<platform::Label> Label7;
    platform::ControlArray<platform::ComboBox> stichwortcombo;
    platform::ControlArray<platform::SoftButton> vbu40;
    platform::ControlArray<platform::Label> Label14, Label15;
    platform::ControlArray<platform::TextBox> Text10, Text11; // extra fields
    platform::ControlArray<platform::Label> Label9;
    platform::ControlArray<platform::ComboBox> personcombo;
    platform::ControlArray<platform::TextBox> Text9;
    platform::ControlArray<platform::SoftButton> vbu41;
    platform::ControlArray<platform::Label> Label8;        // 0
    platform::ControlArray<platform::ComboBox> luxuscombo; // 0
    platform::ControlArray<platform::SoftButton> VBUSoftButton11;
    platform::ControlArray<platform::CheckBox> Check1;    // recurring
    platform::ControlArray<platform::ComboBox> Combo2;    // interval "1." .. "12."
    platform::ControlArray<platform::Label> Label1;       // last booking
    platform::ControlArray<platform::ComboBox> Combo6;    // "am Buchungstag" / "sofort"
    platform::ControlArray<platform::ScrollBar> HScroll1; // repetitions
    platform::ControlArray<platform::SoftButton> vbu2;    // origin of an occurrence
    // Button rows: save, delete, new, extra fields on/off, help (created on Picture15(k)).
    std::unique_ptr<platform::SoftButton> vbu10, vbu11, vbu12, VBU13, VBU14; // expense
    std::unique_ptr<platform::SoftButton> vbu15, vbu16, vbu17, vbu18, vbu19; // income
    std::unique_ptr<platform::SoftButton> vbu20, vbu21, vbu22, vbu23, vbu24; // transfer

    // --- Timers
    platform::Timer Timer1{this}, Timer2{this}, Timer3{this}, Timer4{this}, Timer5{this}, Timer6{this}, Timer7{this};

private:
    void editorknopf(platform::SoftButton& knopf, int links, int feldOben);
    void menüsAnlegen();
    void werkzeugleisteAnlegen();
    void übersichtAnlegen();
    void eingabeseitenAnlegen();
    void namenFürVorleser();
    void ereignisseVerbinden();
};
