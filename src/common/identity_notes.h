#pragma once
// Findings on files that hold while the files keep their identities, kept in one
// small file: for each name, the identities of the files the finding was made on.
// A note that cannot be read is no note: it costs only the work it would have saved.
// QtCore only.

#include "common/file_identity.h"

#include <QHash>
#include <QList>
#include <QString>

class Kennungsvermerke {
public:
    // The notes in `datei`; none when it is missing or cannot be read.
    explicit Kennungsvermerke(const QString& datei);

    // True when `name` is noted with exactly these identities.
    bool vermerkt(const QString& name, const QList<Dateikennung>& kennungen) const;
    // Notes the finding on `name` (a name with a tab or a line break is never noted).
    // The caller notes only files whose identity a later write must change: a file
    // written in place must be unverwechselbar.
    void vermerken(const QString& name, const QList<Dateikennung>& kennungen);
    void vergessen(const QString& name);

    // Writes the notes if they changed and the file's folder exists.
    void speichern();

private:
    QString m_datei;
    QHash<QString, QList<Dateikennung>> m_vermerke;
    bool m_geändert = false;
};
