/*
 * Carries out a rename in up to three saves, so a listed name covers every booking at each step,
 * and takes the extra entry back out if the booking rewrite fails.
 */
#include "lists/name_change.h"

#include "common/runtime_error.h"

void namenÄndern(const Namensänderung& ä)
{
    const bool platz = ä.höchstzahl == 0 || ä.vorher.size() < ä.höchstzahl;
    // No extra save is made when the name is unchanged, already listed or the list is full.
    const bool zusätzlich = ä.neu != ä.alt && !ä.vorher.contains(ä.neu) && platz;
    if (zusätzlich) ä.listeSpeichern(ä.vorher + QStringList{ä.neu});
    try {
        ä.buchungenUmbenennen();
    } catch (const Laufzeitfehler&) {
        if (zusätzlich) {
            try {
                ä.listeSpeichern(ä.vorher);
            } catch (const Laufzeitfehler&) {
                // The extra entry stays; every booking still carries a listed name.
            }
        }
        throw;
    }
    ä.listeSpeichern(ä.nachher);
}
