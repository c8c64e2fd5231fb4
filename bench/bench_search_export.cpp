// Every search criterion over the large book and the whole time, and the
// export of all its bookings, side by side with the plain read of the file and
// with writing the same number of bytes.
//   bench_search_export <path of a *_db.dat>   (works on a copy of the file)

#include "common/booking_file.h"
#include "common/item_writer.h"
#include "exchange/booking_search.h"
#include "exchange/export_file.h"
#include "platform/large_pages.h"
#include "large_book_copy.h"
#include "plain_read.h"
#include "timing.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <vector>

int main(int argc, char* argv[])
{
    platform::useLargePagesForHeap(); // as the program does: its large buffers come from a heap used again
    QCoreApplication app(argc, argv);
    // A fresh copy, as the other benchmarks read: here the pages of a long-lived file read from the
    // page cache several times slower, which real machines do not show.
    const auto buch = grossesBuchKopieren(argc, argv, "bench_search_export");
    if (!buch) return 2;
    const QString& pfad = buch->pfad;
    const int runs = 11;
    qint64 sink = 0;
    QTextStream(stdout) << pfad << ": " << buchungsdatei::anzahl(pfad) << " records\n";
    const double lesen = timeMedianMs("plain read", runs, [&] { sink += plainRead(pfad); });

    auto anfrage = [&](const QString& überschrift) {
        suche::Anfrage a;
        a.pfad = pfad;
        a.überschrift = überschrift;
        a.zusatzname1 = QStringLiteral("Kommentar");
        a.zusatzname2 = QStringLiteral("Empfänger");
        a.währung = QStringLiteral("EUR");
        return a;
    };
    struct Fall {
        const char* name;
        suche::Anfrage anfrage;
    };
    std::vector<Fall> fälle;
    fälle.push_back({"type: transfer", anfrage(QStringLiteral("Buchungsart"))});
    fälle.back().anfrage.listenindex = 2;
    fälle.push_back({"account", anfrage(QStringLiteral("Konto"))});
    fälle.back().anfrage.auswahl = QStringLiteral("Konto 07");
    fälle.push_back({"category", anfrage(QStringLiteral("Kategorie"))});
    fälle.back().anfrage.auswahl = QStringLiteral("Ausgabe 12");
    fälle.push_back({"keyword contains", anfrage(QStringLiteral("Stichwort"))});
    fälle.back().anfrage.suchtext = QStringLiteral("wort 123");
    fälle.push_back({"extra field 1 contains", anfrage(QStringLiteral("Kommentar"))});
    fälle.back().anfrage.suchtext = QStringLiteral("buchung 99");
    fälle.push_back({"person", anfrage(QStringLiteral("Person"))});
    fälle.back().anfrage.auswahl = QStringLiteral("Person 42");
    fälle.push_back({"luxury class", anfrage(QStringLiteral("Luxusklasse"))});
    fälle.back().anfrage.listenindex = 2;
    fälle.push_back({"amount: exactly 100,00", anfrage(suche::betragsüberschrift(QStringLiteral("EUR")))});
    fälle.back().anfrage.betragsvergleich = 2;
    fälle.back().anfrage.betrag = Betrag::ausCent(10000);

    QStringList zeilen;
    for (const Fall& fall : fälle) {
        size_t treffer = 0;
        const double ms = timeMedianMs(fall.name, runs, [&] { treffer = suche::suchen(fall.anfrage).zeilen.size(); });
        zeilen << QString::asprintf("  %-24s %6zu hits  %5.1f x plain read (goal <= 3)", fall.name, treffer,
                                    ms / lesen);
    }

    QTemporaryDir ordner;
    const QString ziel = ordner.filePath(QStringLiteral("export.csv"));
    // As the program exports: built part by part, each written while the next is built.
    const double export_ = timeMedianMs("export (build + write)", runs, [&] {
        exportSchreiben(ziel, pfad, ";", QStringLiteral("Kommentar"), QStringLiteral("Empfänger"), QLatin1Char(','));
    });
    const QByteArray gleichGroß(QFileInfo(ziel).size(), 'x');
    const double schreiben = timeMedianMs("write the same number of bytes", runs,
                                          [&] { dateiErsetzen(ordner.filePath(QStringLiteral("x")), gleichGroß); });
    for (const QString& zeile : zeilen) QTextStream(stdout) << zeile << '\n';
    QTextStream(stdout) << QString::asprintf("  export of %lld bytes: %.1f x writing them (goal <= 3)\n",
                                             static_cast<long long>(gleichGroß.size()), export_ / schreiben);
    return sink == 42 ? 1 : 0;
}
