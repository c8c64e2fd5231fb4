/*
 * Creates a new book from imported bookings and registers it in the book list. A name whose files
 * already lie in the data folder is refused. NeueBuchdateien runs the two refusal checks first.
 * Only then is the user asked whether to take over the open book's lists. The writes then go in
 * order: the booking file, the four list files, and last the book list. If any of these writes
 * throws, entfernen removes the new files and the error is raised again. Only on success does the
 * shared state switch to the new book.
 */
#include "exchange/new_book_import.h"

#include "common/booking_file.h"
#include "common/item_writer.h"
#include "common/ole_date.h"
#include "common/runtime_error.h"
#include "common/shared_state.h"
#include "exchange/fixed_format.h"
#include "platform/services.h"
#include "startup/book_list.h"

namespace {
// Both refusals in neuesBuchImportieren raise this one code.
constexpr int dateiVorhanden = 58; // "file already exists"
}

QString liegendesBuchText(const QString& name)
{
    // QString::arg fills every %1, so the one name appears in all three places of the message.
    return QStringLiteral("Im Datenordner liegt bereits ein Haushaltsbuch '%1', das die Liste der Haushaltsbücher "
                          "nicht mehr nennt. Ein Import legt kein neues Haushaltsbuch unter seinem Namen an.\r\n\r\n"
                          "Holen Sie es mit 'Datei / Neues Haushaltsbuch' unter dem Namen '%1' zurück. Starten Sie "
                          "dann den Import erneut und geben Sie bei der Frage nach dem Namen ein X ein: So wird in "
                          "das geöffnete, zurückgeholte Haushaltsbuch importiert.\r\n\r\nOder geben Sie jetzt einen "
                          "anderen Namen ein.")
        .arg(name);
}

void neuesBuchImportieren(const QString& zielbuch, const std::vector<Buchungssatz>& sätze,
                          const std::function<bool()>& listenÜbernehmen)
{
    auto& z = zustand();
    // The file suffixes are appended with no separator, e.g. target "Haus" gives
    // "<datenpfad>/Haus_db.dat" and "<datenpfad>/Hausk_a.dat".
    const QString neu = z.datenpfad + QLatin1Char('/') + zielbuch;
    // Built from the data folder, the target name and the books the list names. Its fremdesBuch
    // and zurückgeholt results decide the two refusals, and entfernen undoes the writes on
    // failure.
    const NeueBuchdateien neueDateien(z.datenpfad, zielbuch, buchlisteLesen(buchlistePfad()).bücher);
    if (!neueDateien.fremdesBuch().isEmpty())
        throw Laufzeitfehler(dateiVorhanden, fremdesBuchText(z.datenpfad, zielbuch, neueDateien));
    if (neueDateien.zurückgeholt()) throw Laufzeitfehler(dateiVorhanden, liegendesBuchText(zielbuch));
    // Asked only after both checks and outside the try block, so a refusal asks nothing and a
    // throw here leaves nothing to remove.
    const bool übernehmen = listenÜbernehmen();
    try {
        // The largest file first: a full disk shows before the lists are written.
        QByteArray buchungen;
        buchungsdatei::sätzeAnfügen(buchungen, sätze);
        buchungsdatei::ersetzen(neu + QStringLiteral("_db.dat"), buchungen);

        // Either the open book's four list files are copied, or fresh ones are written: three
        // empty files and options built from the shared state and today's date as an OLE date
        // value.
        if (übernehmen) {
            buchdateienKopieren(z.datenpfad, z.buchname, zielbuch,
                                {QStringLiteral("k_a.dat"), QStringLiteral("k_e.dat"), QStringLiteral("opt1.dat"),
                                 QStringLiteral("st.dat")});
        } else {
            dateiErsetzen(neu + QStringLiteral("k_a.dat"), {});
            dateiErsetzen(neu + QStringLiteral("k_e.dat"), {});
            dateiErsetzen(
                neu + QStringLiteral("opt1.dat"),
                spezialformat::neueBuchoptionen(z, qint32(oledate::fromQDate(platform::services().clock->today()))));
            dateiErsetzen(neu + QStringLiteral("st.dat"), {});
        }
        // The list is read again and written last, so a failure in any earlier write leaves the
        // list without the new name.
        Buchliste liste = buchlisteLesen(buchlistePfad());
        liste.aktuell = zielbuch;
        liste.bücher.append(zielbuch);
        buchlisteSchreiben(buchlistePfad(), liste);
    } catch (...) {
        neueDateien.entfernen();
        throw;
    }
    // Switched only after every file and the list are written, so a failure keeps the old book
    // open.
    z.buchname = zielbuch;
}
