#pragma once
// A booking file changed from outside since the program last left it costs no bookings: before any
// copy follows it, the newest copy holding what the program left is kept aside for its book
// (kept_books.h), unless the file still holds every booking of that copy, and the change is noted as
// judged, so that it is kept and told once. QtCore only.

#include "safety_net/kept_books.h"
#include "safety_net/left_behind.h"

#include <QDateTime>
#include <QMap>
#include <QString>

namespace kopienschutz {

struct Verlustbefund {
    hinterlassen::Lage lage = hinterlassen::Lage::unbekannt; // after the judgement
    QString ordner;        // the kept folder that holds the bookings lost by this change
    bool gesichert = true; // false: the keeping failed, the copies must stay as they are
};
// Why the copy `kopie` holds bookings the booking file `pfad` lost.
Verlustgrund grundDesVerlusts(const QString& pfad, const QString& kopie);
// Judges the booking file `name` of `datenpfad`, keeping aside what a change from outside lost; a
// damaged file is guarded as well, so the snapshots keep their copies for the box's advice until the
// user saves into its book. `zeit` names a new kept folder; `auffrischen` as for hinterlassen::prüfen.
Verlustbefund verlustSichern(const QString& datenpfad, const QString& name, const QDateTime& zeit,
                             bool auffrischen = true);
// The copy verlustSichern would keep for the booking file `name` now: the copy holding bookings a change
// from outside lost; empty where nothing was lost (or the loss lies kept already). With what is known of
// the file: `unbekannt` where the program knows nothing of what it left there.
struct VerloreneKopie {
    QString kopie;
    hinterlassen::Lage lage = hinterlassen::Lage::unbekannt;
};
VerloreneKopie verloreneKopie(const QString& datenpfad, const QString& name);
// A booking file nothing is known of (its notes removed, a data folder of an earlier version, or a file the
// program removed lying there again), at the start, the exit or just before a write: the newer snapshot copy
// holds what the program last left there. Where it holds bookings that neither the file (also where it is gone)
// nor a kept folder holds, it is kept aside as a loss to tell, unless the program removed the file itself; then
// the file is taken as what the program left (hinterlassen::geschrieben, by the judgement's own read where it
// read the file whole). Only a sound file, unless `vorEinemSchreiben`: the write follows anyway, so a file gone
// or damaged is judged too, and one lying there is taken as left even where the keeping failed. Returns how the
// snapshots take the file then: as left where the program had removed it (its copies are known by what they
// hold), else unknown (judged by their counts). Raises a Laufzeitfehler, except with `vorEinemSchreiben`.
hinterlassen::Lage unbekannteDateiÜbernehmen(const QString& datenpfad, const QString& name, const QDateTime& zeit,
                                             bool vorEinemSchreiben);
// The snapshot copy that judgement keeps for the booking file `name`, damaged or not: the newer one, where it holds
// whole bookings lying neither in the file nor in a kept folder; else "". Changes nothing.
QString unbekannteDateiVerlustkopie(const QString& datenpfad, const QString& name);
// How many bookings the program saved in the booking file `name` were lost from outside with no copy to hold
// them, to be told: those judged already and those a change not judged yet lost. Changes nothing.
qint64 ohneKopieZuMelden(const QString& datenpfad, const QString& name);
// The restore program is about to load the kept copy `kopie` in place of the booking file `name`: a change
// from outside is judged first. True where the copy holds every booking the file holds then, so that the
// load loses nothing and may note the file it leaves as the program's own (hinterlassen::geschrieben): no
// look takes it for a change from outside. False leaves the loaded file to be judged as one, its losses told.
bool zurückholenVerliertNichts(const QString& datenpfad, const QString& name, const QString& kopie,
                               const QDateTime& zeit);
// The same as verlustSichern for every booking file lying in the folder or known to have lain there.
QMap<QString, Verlustbefund> verlusteSichern(const QString& datenpfad, const QDateTime& zeit);

} // namespace kopienschutz
