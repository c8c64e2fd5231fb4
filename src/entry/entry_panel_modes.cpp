/*
 * Each entry tab's mode is stored per index k. Overwrite mode flags tab k, gives its save button
 * the overwrite caption, enables its delete button in the normal button colour and records the
 * loaded booking number. New-booking mode reverses all of these and stores 0 as the number. The
 * button lookups map tab 0, 1 or 2 to that tab's own button.
 */
#include "entry/entry_panel_modes.h"

#include "main_window/main_window.h"

using namespace platform;

SoftButton& Form1::speicherknopf(int k) const
{
    // k must be 0 to 2, because the three-entry array is indexed without a range check.
    SoftButton* knöpfe[3] = {vbu10.get(), vbu15.get(), vbu20.get()};
    return *knöpfe[k];
}

SoftButton& Form1::löschknopf(int k) const
{
    SoftButton* knöpfe[3] = {vbu11.get(), vbu16.get(), vbu21.get()};
    return *knöpfe[k];
}

bool Form1::imÜberschreibmodus(int k) const { return überschreibmodus[size_t(k)]; }

void Form1::überschreibmodusSetzen(int k, qint64 datensatz)
{
    überschreibmodus[size_t(k)] = true;
    speicherknopf(k).setCaption(überschreibenBeschriftung(k));
    löschknopf(k).setEnabled(true);
    löschknopf(k).setForeColor(buttonTextColour());
    bearbeiteterDatensatz[size_t(k)] = datensatz;
}

void Form1::neuerBuchungsmodus(int k)
{
    überschreibmodus[size_t(k)] = false;
    speicherknopf(k).setCaption(speichernBeschriftung(k));
    löschknopf(k).setEnabled(false);
    löschknopf(k).setForeColor(graueSchrift);
    // Number 0 marks "no loaded booking", which the delete and save paths test against the file's
    // count.
    bearbeiteterDatensatz[size_t(k)] = 0;
}

SoftButton& Form1::zusatzfeldknopf(int k)
{
    SoftButton* knöpfe[] = {VBU13.get(), vbu18.get(), vbu23.get()};
    return *knöpfe[k];
}
