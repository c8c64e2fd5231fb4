#pragma once
// Which copies of a snapshot folder hold their source's bytes, noted beside the copies
// by both files' identities. While neither file has changed since, comparing them
// again needs not read them: at a start after a start or an exit without changes the
// book is not read twice more. QtCore only.

#include "common/identity_notes.h"

#include <QString>

class Gleichheitsvermerk {
public:
    // The notes kept in `ordner`, the folder of the copies.
    explicit Gleichheitsvermerk(const QString& ordner);

    // sameFileContent(quelle, kopie) for a copy of this folder, unread while the pair is
    // as noted. A pair found equal is noted once the source can change no more unseen.
    bool gleicherInhalt(const QString& quelle, const QString& kopie);

    // Notes `kopie` as just made from `quelle`, whose identity before the copy was
    // `quelleVorher`: if the source has not changed since and can change no more unseen.
    void kopieVermerken(const QString& quelle, const QString& kopie, const std::optional<Dateikennung>& quelleVorher);

    // Writes the notes if they changed. A failure costs only a read at the next comparison.
    void speichern() { m_vermerke.speichern(); }

    static QString dateiname();

private:
    Kennungsvermerke m_vermerke;
};
