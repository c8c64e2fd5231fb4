/*
 * Writes the test book's list files and settings from a Buchinhalt, and builds old-style settings
 * bytes that can be cut after any number of lines.
 */
#include "support/book_files.h"

#include "common/item_writer.h"
#include "common/list_files.h"
#include "common/settings_file.h"
#include "common/shared_state.h"

namespace {

void liste(const QString& pfad, const QStringList& einträge)
{
    ItemWriter w;
    for (const QString& e : einträge) w.text(e);
    w.speichern(pfad);
}

} // namespace

void buchdateienSchreiben(const Buchinhalt& inhalt)
{
    auto& z = zustand();
    liste(kategoriedateiPfad(0), inhalt.ausgaben);
    liste(kategoriedateiPfad(1), inhalt.einnahmen);
    liste(stichwortdateiPfad(), inhalt.stichwörter);
    // Slots 1 to 100 take the given accounts and persons in order; the rest are emptied, so no
    // earlier values remain.
    for (int i = 1; i <= 100; ++i) {
        z.kontenalle[i] = i <= inhalt.konten.size() ? inhalt.konten[i - 1] : QString();
        z.personen[i] = i <= inhalt.personen.size() ? inhalt.personen[i - 1] : QString();
    }
    if (z.kontovorauswahl.isEmpty()) z.kontovorauswahl = QStringLiteral("0");
    opt_speichern();
}

QByteArray alteEinstellungen(int zeilen)
{
    ItemWriter optionen;
    for (int i = 1; i <= 30 + 8; ++i) optionen.text(i == 1 ? QStringLiteral("Kasse") : QString());
    optionen.zahl(45000).zahl(0).text(QString()).zahl(2).text(QStringLiteral("DM"));
    optionen.zahl(10).zahl(20).zahl(1).zahl(0).zahl(1).zahl(0).zahl(1).zahl(0).zahl(1);
    optionen.zahl(0).text(QString()).zahl(0).text(QStringLiteral("1Kasse")).zahl(1).zahl(1).zahl(0);
    optionen.zitiert(QStringLiteral("100")).text(QString()).text(QString()).zahl(2).zahl(1);
    // Splitting after the final newline leaves an empty last piece, removed here; for zeilen 0 the
    // result is empty, without a newline.
    QList<QByteArray> alle = optionen.bytes().split('\n');
    alle.removeLast();
    return alle.mid(0, zeilen).join('\n') + (zeilen ? "\n" : "");
}
