// The recurrence row of the entry tabs: tick box Check1, interval Combo2,
// mode Combo6, repetitions HScroll1 and the last-booking label Label1.

#include "common/ole_date.h"
#include "common/shared_state.h"
#include "entry/recurrence_input.h"
#include "entry/date_input.h"
#include "startup/hint_window.h"
#include "main_window/main_window.h"

namespace {

bool tippFällig(int nummer) { return zustand().tippsanzeigen == 1 && zustand().tippnichtmehr[nummer] == 0; }

} // namespace

void Form1::letzteBuchungZeigen(int index)
{
    const QDate letzte =
        letzteBuchung(oledate::toQDate(eingabedatum), HScroll1[index].Value(), Combo2[index].ListIndex());
    letzteBuchungSetzen(index, letzte.toString(QStringLiteral("dd.MM.yyyy")));
}

void Form1::letzteBuchungSetzen(int index, const QString& datum)
{
    letzteBuchungText[size_t(index)] = datum;
    Label1[index].setCaption(letzteBuchungPräfix() + datum);
}

void Form1::buchungsdatumÜbernehmen(int index, const QDate& datum)
{
    Check1[index].setCaption(wiederkehrBeschriftung(index, kurzesDatum(datum)));
    HScroll1[index].setValue(0);
    letzteBuchungZeigen(index);
}

void Form1::HScroll1_Change(int index) { letzteBuchungZeigen(index); }

void Form1::Combo2_Click(int index)
{
    letzteBuchungZeigen(index);
    // A new interval starts the repetitions again; the change rewrites the label once more.
    HScroll1[index].setValue(0);
}

void Form1::Combo6_Click(int index)
{
    if (Combo6[index].ListIndex() == 0 && Check1[index].Value() == 1 && tippFällig(24)) tippzeigen(24);
}

void Form1::Check1_Click(int index)
{
    if (tippFällig(28)) tippzeigen(28);
}

void Form1::Label1_Click(int index)
{
    HScroll1[index].SetFocus();
    if (tippFällig(25)) tippzeigen(25);
}
