// Balances of all twenty accounts on one date, side by side with the plain read
// of the file, with one scan per account as the per-account definition does it,
// and with ledger and hledger computing the same balances from the same bookings
// written as a journal; and the wealth course's day values over ten years.
//   bench_balances <path of a *_db.dat>   (works on a copy of the file)

#include "balances/balance_scan.h"
#include "balances/wealth_course.h"
#include "common/account_queries.h"
#include "common/booking_file.h"
#include "common/ole_date.h"
#include "common/shared_state.h"
#include "platform/large_pages.h"
#include "platform/qt_services.h"
#include "plain_read.h"
#include "large_book_copy.h"
#include "timing.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <vector>

namespace {

QString journalKonto(const QString& konto) { return QStringLiteral("Konten:") + QString(konto).replace(' ', '_'); }

// Every booking as a journal transaction with its other side in an equity account;
// the account balances are then what kontostand computes.
void journalSchreiben(const QString& pfad, const QString& ziel)
{
    QFile datei(ziel);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Text)) return;
    QTextStream aus(&datei);
    buchungsdatei::durchlaufenSchnell(pfad, [&](qint64, Satzansicht s) {
        const qint16 art = s.art();
        if (art == Gelöscht) return true;
        const QString datum = oledate::toQDate(s.datum()).toString(QStringLiteral("yyyy-MM-dd"));
        const QString betrag = QString::number(s.betrag().zehntausendstel() / 10000.0, 'f', 4);
        const QString von = journalKonto(QString::fromLatin1(s.konto1().toByteArray()));
        aus << datum << " Buchung\n";
        if (art == Transfer) {
            aus << "    " << journalKonto(QString::fromLatin1(s.konto2().toByteArray())) << "  " << betrag << " EUR\n";
            aus << "    " << von << "  -" << betrag << " EUR\n";
        } else if (art == Einnahme) {
            aus << "    " << von << "  " << betrag << " EUR\n    Gegenkonto\n";
        } else {
            aus << "    " << von << "  -" << betrag << " EUR\n    Gegenkonto\n";
        }
        aus << "\n";
        return true;
    });
}

void werkzeugMessen(const char* name, const QString& programm, const QStringList& argumente)
{
    const QString pfad = QStandardPaths::findExecutable(programm);
    if (pfad.isEmpty()) {
        QTextStream(stdout) << QString::asprintf("%-34s not installed\n", name);
        return;
    }
    timeMedianMs(name, 3, [&] {
        QProcess p;
        p.start(pfad, argumente);
        p.waitForFinished(-1);
    });
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    platform::useLargePagesForHeap(); // as the program does
    QApplication app(argc, argv);
    const auto buch = grossesBuchKopieren(argc, argv, "bench_balances");
    if (!buch) return 2;
    platform::installQtServices();
    const QTemporaryDir& ordner = buch->ordner;
    const QString& pfad = buch->pfad;
    QTextStream(stdout) << pfad << ": " << buchungsdatei::anzahl(pfad) << " records\n";
    const int runs = 21;

    std::vector<Standabfrage> abfragen;
    const double stichtag = oledate::fromQDate(QDate(2020, 6, 30));
    for (int i = 1; i <= 20; ++i)
        abfragen.push_back({QStringLiteral("Konto %1").arg(i, 2, 10, QLatin1Char('0')), stichtag});

    qint64 sink = 0;
    timeMedianMs("plain read of the file", runs, [&] { sink += plainRead(pfad); });
    timeMedianMs("balances, 20 accounts, one pass", runs,
                 [&] { sink += kontostände(pfad, abfragen).front().zehntausendstel(); });
    timeMedianMs("balances, one scan per account", 5, [&] {
        for (const auto& a : abfragen) sink += kontostand(pfad, a.konto, a.stichtag).zehntausendstel();
    });

    const QString journal = ordner.filePath(QStringLiteral("gross.journal"));
    journalSchreiben(pfad, journal);
    werkzeugMessen("ledger balance", QStringLiteral("ledger"),
                   {QStringLiteral("-f"), journal, QStringLiteral("-e"), QStringLiteral("2020-07-01"),
                    QStringLiteral("balance"), QStringLiteral("^Konten")});
    werkzeugMessen("hledger balance", QStringLiteral("hledger"),
                   {QStringLiteral("-f"), journal, QStringLiteral("-e"), QStringLiteral("2020-07-01"),
                    QStringLiteral("balance"), QStringLiteral("^Konten")});

    // The day course over ten years: one computation per year shown, all accounts.
    timeMedianMs("wealth course, ten years of days", 5, [&] {
        for (int jahr = 2011; jahr <= 2020; ++jahr) {
            const Tageswerte w = tageswerte(pfad, alleKontenEintrag, jahr);
            for (int m = 1; m <= 12; ++m) sink += tageswerteDesMonats(w, m, jahr).back().zehntausendstel();
        }
    });
    return sink == 42 ? 1 : 0;
}
