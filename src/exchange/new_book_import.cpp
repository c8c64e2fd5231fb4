#include "exchange/new_book_import.h"

#include "common/booking_file.h"
#include "common/item_writer.h"
#include "common/ole_date.h"
#include "common/shared_state.h"
#include "exchange/fixed_format.h"
#include "platform/services.h"
#include "startup/book_list.h"

QList<VerschobeneDatei> neuesBuchImportieren(const QString& zielbuch, const std::vector<Buchungssatz>& sätze,
                                             const std::function<bool()>& listenÜbernehmen)
{
    auto& z = zustand();
    const bool übernehmen = listenÜbernehmen();

    // A new book's bookings are the imported ones alone.
    const QList<VerschobeneDatei> beiseite = buchungsdateiBeiseite(z.datenpfad, zielbuch);
    const QString neu = z.datenpfad + QLatin1Char('/') + zielbuch;
    const NeueBuchdateien neueDateien(z.datenpfad, zielbuch);
    try {
        // The largest file first: a full disk shows before the lists are written.
        QByteArray buchungen;
        buchungsdatei::sätzeAnfügen(buchungen, sätze);
        buchungsdatei::ersetzen(neu + QStringLiteral("_db.dat"), buchungen);

        if (übernehmen) {
            buchdateienKopieren(z.datenpfad, z.buchname, zielbuch,
                                {QStringLiteral("k_a.dat"), QStringLiteral("k_e.dat"), QStringLiteral("opt1.dat"),
                                 QStringLiteral("st.dat")});
        } else {
            dateiErsetzen(neu + QStringLiteral("k_a.dat"), {});
            dateiErsetzen(neu + QStringLiteral("k_e.dat"), {});
            dateiErsetzen(neu + QStringLiteral("opt1.dat"),
                          spezialformat::neueBuchoptionen(
                              z, qint32(oledate::fromQDate(platform::services().clock->today()))));
            dateiErsetzen(neu + QStringLiteral("st.dat"), {});
        }
        Buchliste liste = buchlisteLesen(buchlistePfad());
        liste.aktuell = zielbuch;
        liste.bücher.append(zielbuch);
        buchlisteSchreiben(buchlistePfad(), liste);
    } catch (...) {
        neueDateien.entfernen();
        throw;
    }
    z.buchname = zielbuch;
    return beiseite;
}
