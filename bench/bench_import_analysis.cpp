// Analysis of a large bank export: 20,000 rows, semicolons, every field quoted,
// Windows-1252, against reading, decoding and splitting the same file.
//   bench_import_analysis [folder for the generated file]

#include "common/windows1252.h"
#include "exchange/import_analysis.h"
#include "platform/large_pages.h"
#include "timing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

QByteArray bankdatei(int zeilen)
{
    QByteArray b;
    b += "\"Kontonummer:\";\"1234567890\";\"Girokonto\";;;;\r\n"
         "\"Zeitraum:\";\"01.01.2020 - 31.12.2024\";;;;;\r\n\r\n"
         "\"Buchungstag\";\"Valuta\";\"Auftraggeber/Empf\xe4nger\";\"Buchungstext\";\"Verwendungszweck\";\"Betrag\";"
         "\"W\xe4hrung\"\r\n";
    const char* texte[] = {"Lastschrift", "Gutschrift", "Kartenverf\xfcgung", "Dauerauftrag",
                           "\xdc"
                           "berweisung"};
    for (int i = 0; i < zeilen; ++i) {
        const QByteArray datum = QByteArray::number(1 + i % 28).rightJustified(2, '0') + '.'
            + QByteArray::number(1 + i / 28 % 12).rightJustified(2, '0') + ".2024";
        b += '"' + datum + "\";\"" + datum + "\";\"Empf\xe4nger Nr. " + QByteArray::number(i % 500) + "\";\""
            + texte[i % 5] + "\";\"Rechnung " + QByteArray::number(i) + "; Kunde 4711 M\xfcller\";\"-"
            + QByteArray::number(i % 1000) + ',' + QByteArray::number(10 + i % 90) + "\";\"EUR\"\r\n";
    }
    return b;
}

} // namespace

int main(int argc, char* argv[])
{
    platform::useLargePagesForHeap(); // the program's heap setting, for the yardstick too
    QCoreApplication app(argc, argv);
    QTemporaryDir temp;
    const QString ordner = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temp.path();
    QDir().mkpath(ordner);
    const QString pfad = ordner + QStringLiteral("/bank_20000.csv");
    {
        QFile f(pfad);
        if (!f.open(QIODevice::WriteOnly) || f.write(bankdatei(20000)) < 0) return 2;
    }
    const int runs = 21;
    qint64 sink = 0;
    // The yardstick: the least any analysis does, reading the bytes, decoding them and splitting the lines.
    const double zerlegen = timeMedianMs("read, decode, split the lines", runs, [&] {
        sink += cp1252::decode(importdateiLesen(pfad)).split(QStringLiteral("\r\n")).size();
    });
    const double analyse = timeMedianMs("read and analyse", runs, [&] {
        const Importanalyse a = importdateiAnalysieren(importdateiLesen(pfad), Importeinstellungen());
        sink += a.buchungsanzahl;
    });
    QTextStream(stdout) << QString::asprintf("analysis %.2f ms (goal <= 100), %.2f x reading, decoding and splitting "
                                             "the lines (goal <= 5)\n",
                                             analyse, analyse / zerlegen);
    return sink == 42 ? 1 : 0;
}
