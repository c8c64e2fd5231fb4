/*
 * Stores the person rows in the shared state's slots and saves them, restoring the old slots when
 * saving throws; personÄndern sorts the rows first and saves through the booking-file rename.
 */
#include "lists/person_list.h"

#include "common/booking_file.h"
#include "common/settings_file.h"
#include "common/shared_state.h"
#include "lists/booking_name_scans.h"
#include "lists/list_edit_flow.h"
#include "lists/list_file.h"

void personenSpeichern(const QStringList& zeilen, const std::function<void()>& schreiben)
{
    auto& z = zustand();
    const auto bisher = z.personen;
    // Slots are 1-based: with 3 rows, slots 1 to 3 get them and slots 4 to 100 are cleared; rows
    // past 100 are dropped.
    for (int i = 1; i <= personenHöchstzahl; ++i) z.personen[i] = i <= zeilen.size() ? zeilen[i - 1] : QString();
    try {
        schreiben ? schreiben() : opt_speichern();
    } catch (...) {
        z.personen = bisher; // memory stays what the file holds
        throw;
    }
}

void personÄndern(const Listenänderung& änderung)
{
    QStringList zeilen = änderung.zeilen;
    textSortieren(zeilen);
    personenSpeichern(zeilen, [&] {
        listenscan::personUmbenennen(buchungsdatei::pfad(), änderung.alt, änderung.neu,
                                     {{optionsdateiPfad(), optionenInhalt()}});
    });
}
