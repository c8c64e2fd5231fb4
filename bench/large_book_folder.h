#pragma once
// A data folder around the large book as a heavy user has it: the example
// book's files beside it, settings, lists and markers so that the start asks nothing.

#include "common/item_writer.h"
#include "common/ole_date.h"
#include "common/list_files.h"
#include "common/settings_file.h"
#include "common/shared_state.h"
#include "startup/book_list.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QThread>

inline const QString grossesBuchName = QStringLiteral("Gross");

// Gross_db.dat moved into a data folder beside the example book's files, with
// settings, lists and markers so that the start asks nothing, and the copies
// a previous normal exit left in ende/.
inline bool datenordnerVorbereiten(const QString& datenordner, const QString& buchdatei)
{
    const QDir vorlage(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/Zelvora-Haushaltsbuch"));
    QDir().mkpath(datenordner);
    for (const QString& datei : vorlage.entryList(QDir::Files))
        QFile::copy(vorlage.filePath(datei), datenordner + QLatin1Char('/') + datei);
    if (!QFile::rename(buchdatei, datenordner + QStringLiteral("/Gross_db.dat"))) return false;

    auto& z = zustand();
    z.datenpfad = datenordner;
    z.buchname = QStringLiteral("_Beispiel_");
    if (optionenLaden()) return false;
    z.buchname = grossesBuchName;
    for (int k = 1; k <= 20; ++k) z.konten[size_t(k)] = QStringLiteral("Konto %1").arg(k, 2, 10, QLatin1Char('0'));
    z.tippsanzeigen = 0;
    z.passwortmodus = 0;
    z.autosicherung = 0;
    opt_speichern();

    // The lists a heavy user has: 80 categories of each kind, 5000 keywords.
    for (int spalte = 0; spalte <= 1; ++spalte) {
        ItemWriter kategorien;
        for (int k = 1; k <= 80; ++k)
            kategorien.text(
                QStringLiteral("%1 %2").arg(spalte == 0 ? "Ausgabe" : "Einnahme").arg(k, 2, 10, QLatin1Char('0')));
        kategorien.speichern(kategoriedateiPfad(spalte));
    }
    ItemWriter stichwörter;
    for (int k = 0; k < 5000; ++k) stichwörter.text(QStringLiteral("Ausgabe %1Stichwort %2").arg(k % 80 + 1).arg(k));
    stichwörter.speichern(stichwortdateiPfad());

    buchlisteSchreiben(buchlistePfad(), Buchliste{grossesBuchName, {QStringLiteral("_Beispiel_"), grossesBuchName}});
    QFile(datenordner + QStringLiteral("/1.dat")).open(QIODevice::WriteOnly); // not a first start
    // The copies the last exit left, as after every normal run.
    const QString ende = datenordner + QStringLiteral("/ende");
    QDir().mkpath(ende);
    for (const QString& datei : QDir(datenordner).entryList({QStringLiteral("*.dat")}, QDir::Files))
        QFile::copy(datenordner + QLatin1Char('/') + datei, ende + QLatin1Char('/') + datei);
    return true;
}

// A start opens a book its last session left some time ago. A book changed in the
// last two seconds is read once more at a start: its check and its snapshot cannot be
// noted yet (common/identity_notes.h). Waits until the prepared files are that old.
inline void wieVonEinerFrüherenSitzung() { QThread::msleep(2100); }

// The periods a timed start opens the overview on: a busy month and a whole year of
// the book (a total period of more than 21,000 bookings opens with a box, and
// today's month would be empty, the book ending in 2025).
struct Startzeitraum {
    const char* name;
    QDate beginn, ende;
};
inline const Startzeitraum startzeiträume[] = {
    {"one month (about 330 rows)", QDate(2025, 12, 1), QDate(2025, 12, 31)},
    {"one year (about 4,000 rows)", QDate(2025, 1, 1), QDate(2025, 12, 31)}};

// The settings of the prepared data folder, written so that the overview opens on `zeitraum`.
inline void startzeitraumSetzen(const Startzeitraum& zeitraum)
{
    auto& z = zustand();
    z.zeitraumart = z.zeitraumlistenindex = 5;
    z.freibeginn = oledate::fromQDate(zeitraum.beginn);
    z.freiende = oledate::fromQDate(zeitraum.ende);
    opt_speichern();
}
