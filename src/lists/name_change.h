#pragma once
// A new name for a list entry reaches the list and the bookings in an order that
// is safe at every moment: first the list with the new name added, then the
// booking file replaced whole, then the list without the old name. A crash or a
// failure in between leaves at most one extra entry in the list, never a
// booking whose name the list lacks. QtCore only.

#include <QStringList>
#include <functional>

struct Namensänderung {
    QStringList vorher;  // the list's entries as stored now
    QStringList nachher; // the entries after the change
    QString alt;         // the name the bookings carry now
    QString neu;         // the new name as the list holds it
    int höchstzahl = 0;  // the list holds at most this many entries; 0: no bound
    std::function<void(const QStringList& einträge)> listeSpeichern;
    std::function<void()> buchungenUmbenennen;
};

// Raises the failure of the step that failed. When the bookings could not be
// rewritten, the list is put back as it was (as far as the disk allows).
// A full list has no room for the extra entry: then the bookings go first and
// the list follows, the smaller of the two steps.
void namenÄndern(const Namensänderung& änderung);
