#pragma once
// Which copies of a snapshot folder hold their source's bytes, noted beside the copies
// by both files' identities. While neither file has changed since, comparing them
// again needs not read them: at a start after a start or an exit without changes the
// book is not read twice more. QtCore only.

#include "common/file_identity.h"

#include <QHash>
#include <QString>

class Gleichheitsvermerk {
public:
    // The notes kept in `ordner`, the folder of the copies; none when they cannot be read.
    explicit Gleichheitsvermerk(const QString& ordner);

    // sameFileContent(quelle, kopie) for a copy of this folder, unread while the pair is
    // as noted. A pair found equal is noted once neither file can change unseen.
    bool gleicherInhalt(const QString& quelle, const QString& kopie);

    // Writes the notes if they changed. A failure costs only a read at the next comparison.
    void speichern();

    static QString dateiname();

private:
    struct Paar {
        Dateikennung quelle, kopie;
        bool operator==(const Paar&) const = default;
    };
    QString m_ordner;
    QHash<QString, Paar> m_paare;
    bool m_geändert = false;
};
