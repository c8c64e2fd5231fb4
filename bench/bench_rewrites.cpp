// Renames of a category, a person, an account and a keyword, and the paste of
// 1,000 bookings, on the large book; each rename timed in turns with its yardstick.
//   bench_rewrites <path of a *_db.dat>   (works on a copy of the file)
//
// A rename changes records all over the file and replaces it whole together with
// the list's file, so that a crash leaves both old or both new: its goal is at
// most 1.5 times copying the same file with a flush. A paste appends and cuts
// back to the old length on failure or after a crash: its goal is 100 ms.

#include "common/booking_file.h"
#include "common/file_release.h"
#include "safety_net/left_behind.h"
#include "common/list_files.h"
#include "common/settings_file.h"
#include "common/shared_state.h"
#include "exchange/paste_text.h"
#include "lists/account_list.h"
#include "lists/booking_name_scans.h"
#include "lists/category_list.h"
#include "lists/keyword_list.h"
#include "lists/list_edit_flow.h"
#include "lists/person_list.h"
#include "platform/large_pages.h"
#include "platform/qt_services.h"
#include "large_book_copy.h"
#include "large_book_folder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <vector>

#include <unistd.h>

namespace {

struct Messung {
    QString name;
    std::function<void()> vorher; // untimed
    std::function<void()> schritt;
};

// The median of `runs` timed steps of each, taking turns, so that a change in the
// machine's load meets them alike.
std::vector<double> abwechselndMs(int runs, const std::vector<Messung>& messungen)
{
    std::vector<std::vector<double>> ms(messungen.size());
    for (int i = 0; i <= runs; ++i)
        for (size_t m = 0; m < messungen.size(); ++m) {
            messungen[m].vorher();
            QElapsedTimer t;
            t.start();
            messungen[m].schritt();
            if (i > 0) ms[m].push_back(t.nsecsElapsed() / 1e6); // the first warms the code and the page cache
        }
    std::vector<double> mediane;
    for (size_t m = 0; m < messungen.size(); ++m) {
        std::sort(ms[m].begin(), ms[m].end());
        mediane.push_back(ms[m][ms[m].size() / 2]);
        QTextStream(stdout) << QString::asprintf("%-44s median %8.2f ms   min %8.2f ms   (%d runs)\n",
                                                 qPrintable(messungen[m].name), mediane.back(), ms[m].front(), runs);
    }
    return mediane;
}

// The yardstick: the file read in large blocks into one buffer and written to a new file, flushed.
void kopierenMitFlush(const QString& quelle, const QString& ziel)
{
    QFile ein(quelle), aus(ziel);
    if (!ein.open(QIODevice::ReadOnly | QIODevice::Unbuffered)
        || !aus.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        qFatal("cannot copy %s", qPrintable(quelle));
    static std::vector<char> puffer(2048 * Buchungssatz::länge);
    for (qint64 n; (n = ein.read(puffer.data(), qint64(puffer.size()))) > 0;)
        if (aus.write(puffer.data(), n) != n) qFatal("cannot write %s", qPrintable(ziel));
    if (::fsync(aus.handle()) != 0) qFatal("cannot flush %s", qPrintable(ziel));
}

QStringList belegteSlots(const auto& plätze)
{
    QStringList namen;
    for (size_t i = 1; i < plätze.size(); ++i)
        if (!plätze[i].isEmpty()) namen.append(plätze[i]);
    return namen;
}

Listenänderung umbenannt(QStringList zeilen, const QString& alt, const QString& neu)
{
    zeilen[zeilen.indexOf(alt)] = neu;
    return {zeilen, neu, alt, neu};
}

// 1,000 copied bookings as the overview's copy writes them.
QString kopiertext()
{
    QString text = QStringLiteral("Art\tDatum\tKategorie\tKonto1\tKonto2\tStichwort\tKommentar\tEmpfänger\tPerson\t"
                                  "Luxusklasse\tBetrag");
    for (int i = 0; i < 1000; ++i)
        text += QStringLiteral("\r\nAusgabe\t%1.03.24\tAusgabe %2\tKonto %3\t\t\tText %4\t\tPerson %5\tStandard\t%6,%7\t")
                    .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                    .arg(i % 80 + 1, 2, 10, QLatin1Char('0'))
                    .arg(i % 20 + 1, 2, 10, QLatin1Char('0'))
                    .arg(i)
                    .arg(i % 100 + 1, 2, 10, QLatin1Char('0'))
                    .arg(i % 900 + 1)
                    .arg(i % 100, 2, 10, QLatin1Char('0'));
    return text;
}

} // namespace

int main(int argc, char* argv[])
{
    platform::useLargePagesForHeap(); // as the program does
    QCoreApplication app(argc, argv);
    platform::installQtServices(); // the settings' reader asks the clock
    const auto buch = grossesBuchKopieren(argc, argv, "bench_rewrites");
    if (!buch) return 2;
    const QString ordner = buch->ordner.filePath(QStringLiteral("daten"));
    if (!datenordnerVorbereiten(ordner, buch->pfad)) return 2;
    auto& z = zustand();
    for (int i = 1; i <= 100; ++i) {
        z.personen[size_t(i)] = QStringLiteral("Person %1").arg(i, 2, 10, QLatin1Char('0'));
        z.kontenalle[size_t(i)] = i <= 20 ? QStringLiteral("Konto %1").arg(i, 2, 10, QLatin1Char('0')) : QString();
    }
    z.konten = aktiveKonten(z.kontenalle);
    opt_speichern();
    const QStringList kategorien = kategoriedateiLesen(kategoriedateiPfad(0));
    for (int i = 1; i <= kategorieHöchstzahl; ++i)
        z.kategorienalle[size_t(i)][0] = z.kategorien[size_t(i)][0] = kategorien.value(i - 1);
    stichwortslotsSetzen(z.stichwörter, stichwortdateiAlleLesen(stichwortdateiPfad()));

    const QString pfad = buchungsdatei::pfad();
    const QString kopie = ordner + QStringLiteral("/Kopie.dat");
    const int runs = 9;
    QTextStream(stdout) << pfad << ": " << buchungsdatei::anzahl(pfad) << " records\n";
    const Messung kopieren{QStringLiteral("  copy with a flush (yardstick) beside it"), [&] { QFile::remove(kopie); },
                           [&] { kopierenMitFlush(pfad, kopie); }};

    // Each run renames there or back, so every run changes the same records.
    bool hin = false; // each preparation turns it: the first run renames there
    const auto wechsel = [&](const QString& name) {
        const QString x = name + QStringLiteral("x");
        return hin ? std::pair{name, x} : std::pair{x, name};
    };
    // The replaced file's blocks are freed in the background after a rename, as the
    // yardstick's old copy is removed before it is timed: neither times that release.
    const auto kehren = [&] {
        hintergrundFreigabenAbwarten();
        hin = !hin;
    };
    struct Umbenennung {
        const char* name;
        std::function<void()> schritt;
    };
    const QString kategorie = QStringLiteral("Ausgabe 12");
    const QString person = QStringLiteral("Person 42");
    const QString konto = QStringLiteral("Konto 07");
    // A keyword that bookings carry: the first expense's.
    QString stichwortKategorie, stichwort;
    buchungsdatei::durchlaufen(pfad, [&](qint64, Satzansicht s) {
        if (s.art() != Ausgabe || s.stichwort().isEmpty()) return true;
        stichwortKategorie = cp1252::decode(s.kategorie());
        stichwort = cp1252::decode(s.stichwort());
        return false;
    });
    listenscan::Anfangsbestand bestand;
    bestand.datum = 36526;
    const std::vector<Umbenennung> umbenennungen{
        {"rename category",
         [&] {
             const auto [alt, neu] = wechsel(kategorie);
             kategorieÄndern(0, umbenannt(kategoriezeilen(0), alt, neu));
         }},
        {"rename person",
         [&] {
             const auto [alt, neu] = wechsel(person);
             personÄndern(umbenannt(belegteSlots(z.personen), alt, neu));
         }},
        {"rename account",
         [&] {
             // As the account set-up does: the list into memory, then bookings and settings together.
             const auto [alt, neu] = wechsel(konto);
             std::replace(z.kontenalle.begin(), z.kontenalle.end(), alt, neu);
             listenscan::kontoÄndern(pfad, alt, neu, bestand, {{optionsdateiPfad(), optionenInhalt()}});
         }},
        {"rename keyword",
         [&] {
             const auto [alt, neu] = wechsel(stichwort);
             stichworteintragÄndern(stichwortdateiPfad(), stichwortKategorie + alt, stichwortKategorie + neu,
                                    [&](const listenscan::Listendateien& listen) {
                                        listenscan::stichwortUmbenennen(pfad, Ausgabe, stichwortKategorie, alt, neu,
                                                                        listen);
                                    });
         }},
    };
    // Each beside its own yardstick runs, in turns.
    std::vector<std::pair<const char*, double>> verhältnisse;
    for (const Umbenennung& u : umbenennungen) {
        const std::vector<double> ms = abwechselndMs(runs, {{QLatin1String(u.name), kehren, u.schritt}, kopieren});
        verhältnisse.push_back({u.name, ms[0] / ms[1]});
    }
    QFile::remove(kopie);

    const QString text = kopiertext();
    const qint64 länge = QFileInfo(pfad).size();
    const auto einfügen1000 = [&] {
        const Einfügeergebnis e = kopiertextLesen(text, QDate(2024, 3, 1), z, QLatin1Char(','), QLatin1Char('.'));
        if (!e.gut() || e.sätze.size() != 1000) qFatal("paste refused: %s", qPrintable(e.fehlertext));
        buchungsdatei::alleAnhängen(pfad, e.sätze);
    };
    const double einfügen = abwechselndMs(
        runs, {{QStringLiteral("paste 1,000 bookings"),
                [&] {
                    // Cut back as the program would, not from outside: the paste before a change from
                    // outside judges it, which is not what is timed here.
                    QFile(pfad).resize(länge);
                    hinterlassen::geschrieben(pfad);
                },
                einfügen1000}})[0];

    for (const auto& [name, verhältnis] : verhältnisse)
        QTextStream(stdout) << QString::asprintf("%s / copy with a flush: %.2f (goal <= 1.5)\n", name, verhältnis);
    QTextStream(stdout) << QString::asprintf("paste 1,000 bookings: %.1f ms (goal <= 100 ms)\n", einfügen);
    QFile last(QStringLiteral("/proc/loadavg"));
    if (last.open(QIODevice::ReadOnly)) QTextStream(stdout) << "load average: " << last.readAll();
    return 0;
}
