// The main window's five statistics entries, each configuring the statistics
// window for its mode, the seven booking-value entries, the four records and
// the table of average expenses.

#include "platform/window_registry.h"
#include "main_window/main_window.h"
#include "common/booking_file.h"
#include "common/ole_date.h"
#include "platform/services.h"
#include "statistics/average_expenses_window.h"
#include "statistics/booking_values_window.h"
#include "statistics/records.h"
#include "statistics/records_window.h"
#include "statistics/statistics_window.h"

using buchungswerte::Auswertung;
using statistik::Modus;

namespace {

// Fetches the one registered Form10 and prepares it for the chosen mode. einrichten sets the
// caption, which the header says names the mode, and rebuilds the period text and the lists.
void statistikZeigen(Modus modus)
{
    Form10& fenster = platform::fenster<Form10>();
    // Setup has to come first because the modal Show does not return until the window closes.
    fenster.einrichten(modus);
    fenster.Show(platform::vbModal);
}

// One scan, then the values shown modally; the window is unloaded when it closes.
void buchungswerteZeigen(Auswertung auswertung)
{
    // Takes today's date from the clock service rather than the system clock and converts it to
    // the OLE day number that zählen expects.
    const qint64 heute = oledate::dayNumber(oledate::fromQDate(platform::services().clock->today()));
    // The file is scanned once per menu click, and anzeigen shows only the part of the count that
    // the chosen evaluation needs.
    const auto zählung = buchungswerte::zählen(buchungsdatei::pfad(), heute);
    Form23& fenster = platform::fenster<Form23>();
    fenster.anzeigen(auswertung, zählung);
    fenster.Show(platform::vbModal);
}

// Only passes the mode to the records window; no Show call is made here.
void rekordeZeigen(rekorde::Modus modus)
{
    platform::fenster<Form11>().zeigen(modus);
}

} // namespace

// The five statistics entries differ only in the Modus they pass.
void Form1::mnutagesstatistik_Click() { statistikZeigen(Modus::Tag); }
void Form1::mnupersonenstatistik_Click() { statistikZeigen(Modus::Person); }
void Form1::mnukategoriestatistik_Click() { statistikZeigen(Modus::Kategorie); }
void Form1::mnustichwortstatistik_Click() { statistikZeigen(Modus::Stichwort); }
void Form1::mnuluxusstatistik_Click() { statistikZeigen(Modus::Luxus); }

// The seven booking-value entries share one scan routine and differ only in the evaluation they
// ask for.
void Form1::mnutäglicher_Click() { buchungswerteZeigen(Auswertung::WertJeTag); }
void Form1::mnumonatlicher_Click() { buchungswerteZeigen(Auswertung::WertJeMonat); }
void Form1::mnudurchschnittlicher_Click() { buchungswerteZeigen(Auswertung::WertJeBuchung); }
void Form1::mnugesamter_Click() { buchungswerteZeigen(Auswertung::WertGesamt); }
void Form1::mnutägliche_Click() { buchungswerteZeigen(Auswertung::AnzahlJeTag); }
void Form1::mnumonatliche_Click() { buchungswerteZeigen(Auswertung::AnzahlJeMonat); }
void Form1::mnugesamte_Click() { buchungswerteZeigen(Auswertung::AnzahlGesamt); }

// Records of income and of expenses, each either for single bookings or per category.
void Form1::mnueinnahmen_Click() { rekordeZeigen(rekorde::Modus::Einnahmen); }
void Form1::mnuausgaben1_Click() { rekordeZeigen(rekorde::Modus::Ausgaben); }
void Form1::mnukategorien1_Click() { rekordeZeigen(rekorde::Modus::KategorienEinnahmen); }
void Form1::mnukategorien2_Click() { rekordeZeigen(rekorde::Modus::KategorienAusgaben); }

// The average-expenses table needs no setup and is shown modally at once.
void Form1::mnudurchschnitt_Click() { platform::fenster<Form16>().Show(platform::vbModal); }

// Each assignment replaces the earlier handler, so calling this again does not attach a second
// handler.
void Form1::statistikmenüVerbinden()
{
    mnudurchschnitt.Click = [this] { mnudurchschnitt_Click(); };
    mnueinnahmen.Click = [this] { mnueinnahmen_Click(); };
    mnuausgaben1.Click = [this] { mnuausgaben1_Click(); };
    mnukategorien1.Click = [this] { mnukategorien1_Click(); };
    mnukategorien2.Click = [this] { mnukategorien2_Click(); };
    mnutäglicher.Click = [this] { mnutäglicher_Click(); };
    mnumonatlicher.Click = [this] { mnumonatlicher_Click(); };
    mnudurchschnittlicher.Click = [this] { mnudurchschnittlicher_Click(); };
    mnugesamter.Click = [this] { mnugesamter_Click(); };
    mnutägliche.Click = [this] { mnutägliche_Click(); };
    mnumonatliche.Click = [this] { mnumonatliche_Click(); };
    mnugesamte.Click = [this] { mnugesamte_Click(); };
    mnutagesstatistik.Click = [this] { mnutagesstatistik_Click(); };
    mnupersonenstatistik.Click = [this] { mnupersonenstatistik_Click(); };
    mnukategoriestatistik.Click = [this] { mnukategoriestatistik_Click(); };
    mnustichwortstatistik.Click = [this] { mnustichwortstatistik_Click(); };
    mnuluxusstatistik.Click = [this] { mnuluxusstatistik_Click(); };
}
