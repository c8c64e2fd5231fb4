// Writes a large booking file for the benchmarks: 100,000 bookings over 25 years,
// 20 accounts, 80 + 80 categories, 100 persons, about 5,000 keywords, transfers
// and deleted records mixed in. Deterministic, so figures compare across runs.
//
//   make_large_book <folder> [book name] [count]

#include "common/booking_file.h"
#include "common/ole_date.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <random>

namespace {

// Records are built one at a time from a single seeded generator, serialized into consecutive
// fixed-length slots of one preallocated buffer, and the buffer is then written to the file in a
// single call. This helper joins a prefix and a number padded to two digits, so 7 becomes "Konto
// 07".
QString name(const char* prefix, int i) { return QStringLiteral("%1 %2").arg(QLatin1String(prefix)).arg(i, 2, 10, QLatin1Char('0')); }

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        QTextStream(stderr) << "usage: make_large_book <folder> [book name] [count]\n";
        return 2;
    }
    const QString ordner = args.at(1);
    const QString buch = args.size() > 2 ? args.at(2) : QStringLiteral("Gross");
    // A count that is not a number converts to 0, which yields an empty file.
    const int anzahl = args.size() > 3 ? args.at(3).toInt() : 100000;
    QDir().mkpath(ordner);

    std::mt19937 zufall(20261212);
    // Returns a value from 0 to n-1 by taking the generator output modulo n, so n must be
    // positive.
    auto bis = [&](int n) { return static_cast<int>(zufall() % static_cast<unsigned>(n)); };

    const double erster = oledate::fromQDate(QDate(2001, 1, 1));
    const double tage = 25 * 365.25;
    QByteArray inhalt(qsizetype(anzahl) * Buchungssatz::länge, Qt::Uninitialized);
    for (int i = 0; i < anzahl; ++i) {
        Buchungssatz s;
        const int wahl = bis(100);
        // Rolls 0–69 give expenses (70%), 70–87 income (18%), 88–96 transfers (9%) and 97–99
        // deleted records (3%).
        s.art = wahl < 70 ? Ausgabe : wahl < 88 ? Einnahme : wahl < 97 ? Transfer : Gelöscht;
        // The day grows linearly with i, so records come out in date order; with 100,000 records,
        // i = 50,000 lands about 4,565 days after the first day.
        s.datum = std::floor(erster + tage * i / anzahl);
        const int kategorie = bis(80) + 1;
        // Only transfers go without a category; deleted records get expense categories.
        s.kategorie = s.art == Transfer ? QString() : name(s.art == Einnahme ? "Einnahme" : "Ausgabe", kategorie);
        s.konto1 = name("Konto", bis(20) + 1);
        s.konto2 = s.art == Transfer ? name("Konto", bis(20) + 1) : QString();
        s.stichwort = QStringLiteral("Stichwort %1").arg(bis(5000));
        s.person = bis(3) == 0 ? name("Person", bis(100) + 1) : QString();
        s.luxusklasse = QString::number(bis(4));
        // Amounts are in cents: 100 to 400,099 for income and 100 to 20,099 for every other kind.
        s.betrag = Betrag::ausCent(100 + bis(s.art == Einnahme ? 400000 : 20000));
        s.letztebuchung = QString();
        s.zusatzfeld1 = bis(10) == 0 ? QStringLiteral("Kommentar zur Buchung %1").arg(i) : QString();
        s.zusatzfeld2 = QString();
        // Every slot is filled here, which the uninitialized buffer relies on before it is
        // written.
        s.inBytes(inhalt.data() + qsizetype(i) * Buchungssatz::länge);
    }

    QFile datei(QDir(ordner).filePath(buch + QStringLiteral("_db.dat")));
    // A write that stores fewer bytes than the buffer holds counts as a failure.
    if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size()) {
        QTextStream(stderr) << "cannot write " << datei.fileName() << ": " << datei.errorString() << "\n";
        return 1;
    }
    QTextStream(stdout) << datei.fileName() << ": " << anzahl << " bookings\n";
    return 0;
}
