#pragma once
// Form27, the import assistant: shows which column of a bank or program export
// file feeds each input field of a booking and what the row on display holds,
// and hands one row at a time to the main window's entry panel. Modeless, one
// instance, unloaded when it closes. The import state that outlives it is in
// common/import_state.h; the file analysis and the row display are plain
// functions (import_analysis.h, import_row.h).

#include "exchange/import_row.h"
#include "platform/combo_box.h"
#include "platform/control_array.h"
#include "platform/flex_grid.h"
#include "platform/form.h"
#include "platform/multiline_text_box.h"
#include "platform/picture_box.h"
#include "platform/soft_button.h"

#include <QDate>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <array>

class Form27 : public platform::Form {
public:
    Form27();

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

    // The file analysis: reads the import file, fills the column choices and shows the first data row.
    void tabellefüllen();
    // Shows the row at `importzeile` and picks the main window's entry tab for it.
    void feldinhalte();
    // Copies the row on display into the main window's open entry tab.
    void karteifüllen();
    // The next row, or the notice that this was the last one.
    void nextds();
    // The one failure path of the import, with `fehlertext` set.
    void fehlerbehandlung1();
    // The offer to keep the settings as a profile when the assistant closes.
    void profilspeichern();
    // The hint box's description of what to do next, once the assistant is shown.
    void beschreibungZeigen();

    void Combo1_Click(int index);
    void VBUSoftButton1_Click(); // "<<"
    void VBUSoftButton2_Click(); // ">>"
    void VBUSoftButton3_Click(); // "Schließen"
    void VBUSoftButton4_Click(); // "Hilfe"
    void VBUSoftButton5_Click(); // "Optionen"
    void VBUSoftButton6_Click(); // "!" beside the titles
    // Asks whether to open the import options and opens them on "OK"; false on "Cancel".
    bool optionenAnbieten();
    void VBUSoftButton7_Click(); // "Weiter"
    void VBUSoftButton8_Click(); // "Hinweisfeld ausblenden"
    void VBUSoftButton9_Click(); // "!" beside the date
    void tab1_MouseMove(int button, int shift, float x, float y);
    // Text colour of ">>" in one of the system's colours.
    void weiterknopfFarbe(QPalette::ColorRole rolle);
    // ">>" in green: a row was saved and the next one follows.
    void weiterknopfGrün();

    // The window's own state.
    importtext::Zeilen dateizeilen;
    std::array<QString, 101> überschriften;
    std::array<QString, 101> zeilenfelder;
    QString fehlertext;
    qint32 buchungsanzahl = 0;
    qint32 ersteDatenzeile = 0; // index of the first data line in `dateizeilen`
    int profilnichtspeichern = 0;

    // Controls (twips as laid out in the constructor).
    platform::FlexGrid tab1{this};
    platform::ControlArray<platform::ComboBox> Combo1; // 0..8 over column 1 of grid rows 1..9
    platform::SoftButton VBUSoftButton6{&tab1};
    platform::SoftButton VBUSoftButton9{&tab1};
    platform::PictureBox Frame1{this}; // button row
    platform::SoftButton VBUSoftButton1{&Frame1};
    platform::SoftButton VBUSoftButton2{&Frame1};
    platform::SoftButton VBUSoftButton5{&Frame1};
    platform::SoftButton VBUSoftButton3{&Frame1};
    platform::SoftButton VBUSoftButton4{&Frame1};
    platform::SoftButton VBUSoftButton7{&Frame1}; // "Weiter", in place of "<<" and ">>"
    platform::MultiLineTextBox Text1{this};       // hint box
    platform::PictureBox Frame2{this};
    platform::SoftButton VBUSoftButton8{&Frame2};

    // Grid geometry, also used to lay the choices over their rows.
    static constexpr int zeilenhöhe = 300;
    static int zeilenoberkante(int zeile) { return 15 + zeile * zeilenhöhe; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rasterAnlegen();
    void listenFüllen(const Importanalyse& analyse);
    std::array<int, anzahlSpaltenwahlen> spaltenwahlen() const;
    void datumNichtÜbernommen(const QString& datum, const QDate& kalender);
    void fensterhöheSetzen(int twips);
    void weiterZeigen(bool zeigen);
    // The import state with the column choices on display, written to the profile file.
    void profilSchreiben(const QString& pfad);

    // Set while the analysis fills the choices: their clicks show nothing yet.
    bool auswahlFüllen = false;
};
