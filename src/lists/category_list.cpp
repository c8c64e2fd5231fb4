/*
 * Moves the category lists between the shared state, the editor's rows and the list files. Saving
 * writes the list file first and then the shared slots. A rename hands the new list file to the
 * booking scan, together with the keyword file when its entries change, so all are replaced with
 * the booking file before the shared category and keyword slots are updated.
 */
#include "lists/category_list.h"

#include "common/booking_file.h"
#include "common/item_writer.h"
#include "common/list_files.h"
#include "common/shared_state.h"
#include "lists/booking_name_scans.h"
#include "lists/keyword_list.h"
#include "lists/list_edit_flow.h"
#include "lists/list_file.h"
#include "lists/list_names.h"

#include <QFile>

#include <algorithm>
#include <optional>

QStringList kategoriezeilen(int spalte)
{
    const auto& z = zustand();
    QStringList zeilen;
    // Slots that are blank after trimming are skipped, but a kept entry is added as stored,
    // trailing blanks included.
    for (int i = 1; i <= kategorieHöchstzahl; ++i)
        if (!ohneNachgestellteLeerzeichen(z.kategorienalle[i][spalte]).isEmpty())
            zeilen.append(z.kategorienalle[i][spalte]);
    textSortieren(zeilen);
    return zeilen;
}

int kategorieplätze(int spalte)
{
    // Example: with 3 entries of an overlong file beyond the slots, the editor gets the maximum
    // less 3. More overflow than slots yields 0, never a negative count.
    return std::max(0, kategorieHöchstzahl - int(zustand().kategorienüberzahl[spalte].size()));
}

namespace {

// The list file of column k: the rows, then an overlong file's rest.
QByteArray kategoriedateiInhalt(int spalte, const QStringList& zeilen)
{
    return listendateiInhalt(zeilen + zustand().kategorienüberzahl[spalte]);
}

// The keyword file's entries once the category is renamed to the rows `zeilen`;
// none when no entry changes.
std::optional<QStringList> stichwörterDerKategorie(int spalte, const QStringList& zeilen, const Listenänderung& änderung)
{
    const QString pfad = stichwortdateiPfad();
    if (!QFile::exists(pfad)) return std::nullopt;
    const auto& z = zustand();
    const QString alt = ohneNachgestellteLeerzeichen(änderung.alt);
    // These are the owners that remain after the rename: "Transfer", the other column's categories
    // and the new rows. If the old name is still among them, its old entries stay and renamed
    // copies are added.
    QStringList eignerNachher = stichwortEignerAusKategorien(z.kategorienalle, 1 - spalte);
    for (const QString& zeile : zeilen) eignerNachher.append(ohneNachgestellteLeerzeichen(klarname(zeile)));
    const QStringList einträge = stichwortdateiAlleLesen(pfad);
    QStringList neue = stichworteinträgeFürKategorienamen(einträge, alt, ohneNachgestellteLeerzeichen(änderung.neu),
                                                           stichwortEignerAusKategorien(z.kategorienalle, 2),
                                                           eignerNachher.contains(alt));
    // An unchanged list yields none, so neither the keyword file nor the keyword slots are
    // touched.
    if (neue == einträge) return std::nullopt;
    return neue;
}

} // namespace

void kategorienSpeichern(int spalte, const QStringList& zeilen)
{
    dateiErsetzen(kategoriedateiPfad(spalte), kategoriedateiInhalt(spalte, zeilen));
    kategorienEintragen(zustand(), spalte, zeilen);
}

void kategorieÄndern(int spalte, const Listenänderung& änderung)
{
    QStringList zeilen = änderung.zeilen;
    textSortieren(zeilen);
    listenscan::Listendateien listen{{kategoriedateiPfad(spalte), kategoriedateiInhalt(spalte, zeilen)}};
    // Its keywords take the new name in the same switch.
    const std::optional<QStringList> stichwörter = stichwörterDerKategorie(spalte, zeilen, änderung);
    if (stichwörter) listen.append({stichwortdateiPfad(), listendateiInhalt(*stichwörter)});
    listenscan::kategorieUmbenennen(buchungsdatei::pfad(), spalte == 0 ? Ausgabe : Einnahme, änderung.alt, änderung.neu,
                                    listen);
    // The shared slots are set only after the rename call returns, so a throwing write leaves the
    // categories and keywords in memory as they were.
    kategorienEintragen(zustand(), spalte, zeilen);
    if (stichwörter) stichwortslotsSetzen(zustand().stichwörter, *stichwörter);
}
