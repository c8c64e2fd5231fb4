// Booking-file scans on a large generated book, against a plain read of the file.
//   bench_storage <path of a *_db.dat>   (works on a fresh copy of the file)

#include "common/account_queries.h"
#include "common/booking_file.h"
#include "platform/large_pages.h"
#include "large_book_copy.h"
#include "timing.h"

#include <QCoreApplication>
#include <QFile>
#include <vector>

int main(int argc, char* argv[])
{
    platform::useLargePagesForHeap();
    QCoreApplication app(argc, argv);
    const auto buch = grossesBuchKopieren(argc, argv, "bench_storage");
    if (!buch) return 2;
    const QString& pfad = buch->pfad;
    const int runs = 21;
    QTextStream(stdout) << pfad << ": " << buchungsdatei::anzahl(pfad) << " records\n";

    qint64 sink = 0;
    timeMedianMs("plain read, whole file at once", runs, [&] {
        QFile f(pfad);
        if (!f.open(QIODevice::ReadOnly)) return;
        sink += f.readAll().size();
    });
    // The stricter floor: the same sequential read into one reused 1.4 MB buffer.
    std::vector<char> puffer(2048 * Buchungssatz::länge);
    const double floor = timeMedianMs("plain read, reused buffer (floor)", runs, [&] {
        QFile f(pfad);
        if (!f.open(QIODevice::ReadOnly)) return;
        while (const qint64 n = f.read(puffer.data(), qint64(puffer.size()))) {
            if (n < 0) break;
            sink += n;
        }
    });
    timeMedianMs("full decode scan", runs, [&] {
        buchungsdatei::durchlaufenSchnell(pfad, [&](qint64, Satzansicht s) {
            Buchungssatz satz;
            satz.ausBytes(s.daten());
            sink += satz.art;
            return true;
        });
    });
    const double saldo = timeMedianMs("kontostand (one account)", runs, [&] {
        sink += kontostand(pfad, QStringLiteral("Konto 07"), 1e6).zehntausendstel();
    });
    QTextStream(stdout) << QString::asprintf("kontostand / plain read: %.2f (goal <= 1.5)\n", saldo / floor);
    return sink == 42 ? 1 : 0;
}
