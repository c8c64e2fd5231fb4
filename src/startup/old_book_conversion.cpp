#include "startup/old_book_conversion.h"

#include "common/book_file_content.h"
#include "safety_net/left_behind.h"
#include "common/old_booking_file.h"
#include "common/settings_file.h"
#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "safety_net/snapshot_guard.h"
#include "platform/services.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString buchdatei(const QString& endung)
{
    return zustand().datenpfad + QLatin1Char('/') + zustand().buchname + endung;
}

// Names the torn tail as the check of a booking file names it, what was converted, and where the
// whole old file lies.
QString umgewandeltAusZerrissenerDatei(const Buchungsdateibefund& befund, const QString& alt, const QString& neu)
{
    const qint64 ganze = befund.sätze;
    const QString übernommen = ganze == 0 ? QStringLiteral("wurde keine Buchung übernommen.")
        : ganze == 1                      ? QStringLiteral("wurde die ganze Buchung 1 übernommen.")
                     : QStringLiteral("wurden die ganzen Buchungen 1 bis %1 übernommen.").arg(ganze);
    return QStringLiteral("Die alte Buchungsdatei des Haushaltsbuchs \"%1\" %2.\r\n\r\nIn die Buchungsdatei\r\n%3\r\n")
               .arg(zustand().buchname, befundText(befund), QDir::toNativeSeparators(neu))
        + übernommen
        + QStringLiteral(" Die alte Buchungsdatei liegt unverändert, mit dem Rest von Buchung %1, unter\r\n%2")
              .arg(ganze + 1)
              .arg(QDir::toNativeSeparators(alt));
}

} // namespace

bool altesBuchformat(const QString& datenpfad, const QString& buchname)
{
    const QString stamm = datenpfad + QLatin1Char('/') + buchname;
    const QString alt = stamm + QStringLiteral(".dat"), neu = stamm + QStringLiteral("_db.dat");
    if (dateifehlt(alt)) return false;
    // A book whose copies hold bookings was opened in the new format: its old file, left as it was, is
    // never read again, and a booking file lost since is told as for any book.
    if (kopienschutz::kopieMitBuchungen(datenpfad, buchname + QStringLiteral("_db.dat"))) return false;
    // Nor is a book the program has left bookings in, in the new format, whatever its snapshots hold and
    // whatever its booking file holds now (emptied or removed from outside, opened without its bookings).
    if (const auto e = hinterlassen::eintrag(datenpfad, buchname + QStringLiteral("_db.dat")); e && e->gebucht)
        return false;
    if (dateifehlt(neu)) return true;
    // An empty booking file would hide the old bookings for good.
    return QFileInfo(neu).size() == 0 && dateiinhalt(alt) == Dateiinhalt::alteBuchungen;
}

bool altoptionenUmwandeln(const QString& datenpfad, const QString& buchname)
{
    const QString stamm = datenpfad + QLatin1Char('/') + buchname;
    return !dateifehlt(stamm + QStringLiteral("opt.dat"))
        && (dateifehlt(stamm + QStringLiteral("opt1.dat")) || dateifehlt(stamm + QStringLiteral("_db.dat")));
}

void altesBuchUmwandeln()
{
    auto& z = zustand();
    if (altoptionenUmwandeln(z.datenpfad, z.buchname)) {
        // What the old file lacks is what a first start has, not what the book open before had.
        optionenAufAnfang();
        z.zusatzfeldaktiv = {0, 1, 0, 0, 1, 1, 0};
        z.zusatzfeldname[2] = QStringLiteral("Kommentar");
        z.zusatzfeldname[3] = QStringLiteral("Empfänger");
        if (const auto fehler = altoptionenLaden())
            platform::MsgBox(fehler->meldung(), platform::vbOKOnly,
                             QStringLiteral("Fehler beim Einlesen der Optionen"));
        if (z.kontovorauswahl.isEmpty()) z.kontovorauswahl = QStringLiteral("0");
        opt_speichern();
    }
    // The new booking file comes last: until it exists, every opening converts
    // again from the old files, which are never changed. Bookings that are not there
    // get no empty file in their place; the opening names the missing one.
    const QString alt = buchdatei(QStringLiteral(".dat"));
    if (!QFileInfo(alt).isFile()) return;
    const QString neu = buchdatei(QStringLiteral("_db.dat"));
    const Buchungsdateibefund befund = altesBuchungsformatUmwandeln(alt, neu);
    // The torn tail is not converted; the old file keeps it, unchanged.
    if (befund.art == Buchungsdateibefund::abgeschnitten)
        platform::MsgBox(umgewandeltAusZerrissenerDatei(befund, alt, neu), platform::vbExclamation | platform::vbOKOnly,
                         QStringLiteral("Alte Buchungsdatei beschädigt"));
}
