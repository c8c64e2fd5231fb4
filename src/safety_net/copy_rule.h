#pragma once
// The one rule of the snapshots (start/, ende/, the automatic backup): which copy follows its
// data file, which is set aside first, which stays, and which goes. The snapshots only do the
// file work it asks for. Bookings lost behind the program's back never cost their last sound
// copy, and below aufbewahrt/ lies at most one folder for each real loss. QtCore only.

#include "safety_net/left_behind.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace kopienschutz {

// Whether the copy `kopie` of a booking file holds bookings, every record sound and whole: the only
// kind of copy ever set aside. A damaged copy holds nothing beyond the kept folder that is not in
// its file still.
bool kopieHeil(const QString& kopie);

// What a snapshot does with the copy of the data file `name` (in `datenpfad`) in the folder `ziel`.
enum class Kopienschritt {
    behalten,              // the copy stays as it is (or holds the file's bytes already)
    folgen,                // the copy takes the file's bytes
    aufbewahrenUndFolgen,  // the copy's folder is set aside, then the copy follows
    aufbewahrenUndBewachen // the copy is set aside, then the file guarded; the copy stays
};
struct Kopienlage {
    QString datenpfad;
    QString name;
    QString ziel;
    bool geschützt = false;          // the file is guarded (gemerkt, or made anew in this run)
    bool vomProgrammGeleert = false; // the program itself emptied the file
    std::function<bool()> gleich;       // whether the copy holds the file's bytes
    std::function<bool()> schonGeprüft; // whether the file equals a copy judged when it was made
    // What the file is against what the program left in it; a booking file changed from outside has
    // had its loss kept aside already (verlustSichern), or is `fremd` where that failed.
    hinterlassen::Lage hinterlassen = hinterlassen::Lage::unbekannt;
};
// Asks the copy's and the file's content only where the cheaper steps leave it open: a guarded
// file is not read.
Kopienschritt kopienschritt(const Kopienlage& lage);

// The copies in a snapshot folder that go: those whose file the program itself removed or renamed
// in this run (`vomProgrammEntfernt`). A file gone in any other way keeps every copy.
QStringList entfallendeKopien(const QStringList& kopien, const QStringList& dateien,
                              const QStringList& vomProgrammEntfernt);

// The copies in the start snapshot that go: those whose file is gone and whose exit copy the exit
// dropped already (until then the file may be missing by damage, and this copy the one to restore).
QStringList entfallendeStartkopien(const QStringList& kopien, const QStringList& dateien, const QStringList& inEnde);

// Whether the copy of `name` in the snapshot folder `ordner` is to be set aside now because its file
// is guarded (`geschützt`): a keeping a kill cut short is done again, and copies about to go with a
// removed book stay. Only sound copies of booking files are.
bool bewachteKopieAufzubewahren(const QString& datenpfad, const QString& ordner, const QString& name,
                                const QStringList& geschützt);

} // namespace kopienschutz
