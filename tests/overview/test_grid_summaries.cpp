// What the overview computes from its grid rows: the Mini-Report's figures, the
// sum of the marked rows, the copied text, the header sort's codes, the header
// row and the wheel's notches.

#include "overview/copy_text.h"
#include "overview/grid_rules.h"
#include "overview/mini_report.h"

#include <QtTest>

using namespace übersicht;

namespace {

// The sample amounts use a comma for decimals and a period for thousands, as in "1.000,00", so
// each computation below gets komma then punkt.
const QChar komma = QLatin1Char(',');
const QChar punkt = QLatin1Char('.');

// leftJustified pads to the width and does not cut longer text; account and category cells are
// stored padded to 30 characters, and the copied text keeps that padding.
QString fest(const QString& text, int länge) { return text.leftJustified(länge, QLatin1Char(' ')); }

// Only the cells the computations read are filled: 0 date, 2 type, 3 account, 4 category, 10
// amount; the colour gives the amount's sign, with 32768 adding, 255 subtracting and 0 adding
// nothing.
Tabellenzeile zeile(const QString& datum, const QString& art, const QString& betrag, int farbe = 0,
                    const QString& kategorie = QStringLiteral("Lebensmittel"))
{
    Tabellenzeile z;
    z.zellen[0] = datum;
    z.zellen[2] = art;
    z.zellen[3] = fest(QStringLiteral("Giro"), 30);
    z.zellen[4] = fest(kategorie, 30);
    z.zellen[10] = betrag;
    z.betragsfarbe = farbe;
    return z;
}

// Seven booking rows and two empty ones below.
Tabellenzeilen sieben()
{
    // The first row is the opening balance, and the two transfers differ only by colour, so one
    // takes away 40,00 and the other adds 50,00.
    Tabellenzeilen z{zeile("01.08.19", "Einnahme", "1.000,00", 32768, QStringLiteral("Anfangsbestand")),
                     zeile("02.08.19", "Ausgabe", "10,00", 255),
                     zeile("03.08.19", "Ausgabe", "20,00", 255),
                     zeile("04.08.19", "Einnahme", "300,00", 32768, QStringLiteral("Gehalt")),
                     zeile("05.08.19", "Transfer", "40,00", 255),
                     zeile("06.08.19", "Transfer", "50,00", 32768),
                     zeile("07.08.19", "Ausgabe", "7,00", 255)};
    // Two default rows at indices 7 and 8 stand for the empty rows under the bookings.
    z.resize(9);
    return z;
}

} // namespace

class GridSummariesTest : public QObject {
    Q_OBJECT
private slots:
    void miniReportSumsMarkedRowsAndBalanceUpToTheLast()
    {
        Tabellenzeilen z = sieben();
        z[2].markiert = true; // row 3
        z[6].markiert = true; // row 7
        // Rows 3 and 7 are marked on a start value of 50,00: income is only the 300,00 salary and
        // expenses are 10+20+7, so both transfers stay out; the marked sum is -20-7.
        const minireport::Ergebnis e = minireport::berechnen(z, Betrag::ausCent(5000), komma, punkt);
        QCOMPARE(e.einnahmen, Betrag::ausCent(30000)); // the opening balance does not count
        QCOMPARE(e.ausgaben, Betrag::ausCent(3700));
        QCOMPARE(e.differenz(), Betrag::ausCent(26300));
        QCOMPARE(e.markiert, Betrag::ausCent(-2700));
        // 50 + 1000 - 10 - 20 + 300 - 40 + 50 - 7
        QCOMPARE(e.kontostand, Betrag::ausCent(132300));
        QCOMPARE(e.kontostandText, QStringLiteral("Kontostand am 07.08.19"));

        // With row 7 unmarked, row 3 is the last mark, so the balance stops there: 1000-10-20 =
        // 970,00 on a zero start.
        z[6].markiert = false;
        const minireport::Ergebnis bisZeile3 = minireport::berechnen(z, Betrag(), komma, punkt);
        QCOMPARE(bisZeile3.kontostand, Betrag::ausCent(97000));
        QCOMPARE(bisZeile3.kontostandText, QStringLiteral("Kontostand am 03.08.19"));
    }

    void miniReportWithoutMarksOrBookings()
    {
        // An empty marked row (or none) runs the balance over every booking, dated by the last one.
        Tabellenzeilen z = sieben();
        // The mark sits on an empty row, so the balance runs over every booking:
        // 1000-10-20+300-40+50-7 = 1273,00.
        z[8].markiert = true;
        const minireport::Ergebnis e = minireport::berechnen(z, Betrag(), komma, punkt);
        QCOMPARE(e.kontostand, Betrag::ausCent(127300));
        QCOMPARE(e.kontostandText, QStringLiteral("Kontostand am 07.08.19"));
        QCOMPARE(minireport::berechnen(sieben(), Betrag(), komma, punkt).kontostand, Betrag::ausCent(127300));

        // With no booking, the balance is just the start value and the label carries no date.
        const minireport::Ergebnis leer = minireport::berechnen(Tabellenzeilen(5), Betrag::ausCent(-100), komma, punkt);
        QCOMPARE(leer.kontostand, Betrag::ausCent(-100));
        QCOMPARE(leer.kontostandText, QStringLiteral("Kontostand"));
        // Only the period name after the "Zeitraum: " label is kept.
        QCOMPARE(minireport::zeitraumtext(QStringLiteral("Zeitraum: Gesamt (bis heute)")),
                 QStringLiteral("Gesamt (bis heute)"));
    }

    void markedSum()
    {
        Tabellenzeilen z{zeile("01.08.19", "Ausgabe", "10,00", 255), zeile("02.08.19", "Einnahme", "25,00", 32768),
                         zeile("03.08.19", "Transfer", "99,00", 0)};
        // markiertensumme gives nullopt for no mark and for a single mark, and a value only from
        // two marks on.
        QCOMPARE(markiertensumme(z, komma, punkt), std::nullopt);
        z[0].markiert = true;
        QCOMPARE(markiertensumme(z, komma, punkt), std::nullopt); // one row: "Mini-Report"
        z[1].markiert = true;
        z[2].markiert = true; // a black transfer adds nothing
        // Rows 1 to 3 sum to -10+25+0 = 15,00 because the transfer's colour 0 adds nothing.
        QCOMPARE(markiertensumme(z, komma, punkt), std::optional<Betrag>(Betrag::ausCent(1500)));
        QCOMPARE(vorzeichenfarbe(Betrag::ausCent(1500), 7), 32768);
        QCOMPARE(vorzeichenfarbe(Betrag::ausCent(-1), 7), 255);
        // Positive amounts map to 32768 and negative ones to 255; zero falls back to the given
        // colour.
        QCOMPARE(vorzeichenfarbe(Betrag(), 7), 7);
    }

    void copiedTextIsByteExact()
    {
        Tabellenzeilen z = sieben();
        // Thousands separators are dropped in the copy, so "1.234,56" comes out as "1234,56".
        z[1].zellen[10] = QStringLiteral("1.234,56");
        z[1].markiert = true;
        const QString text =
            kopie::kopiertext(z, QStringLiteral("Kommentar"), QStringLiteral("Empfänger"), komma, punkt);
        const QString kopf = QStringLiteral("Art\tDatum\tKategorie\tKonto1\tKonto2\tStichwort\tKommentar\tEmpfänger\t"
                                            "Person\tLuxusklasse\tBetrag");
        // The 89-character header carries the two caller-given labels in the comment and recipient
        // columns.
        QCOMPARE(kopf.size(), 89);
        // Each copied row ends with a tab after the amount, and six empty fields lie between the
        // account and the amount.
        QCOMPARE(text,
                 kopf + QStringLiteral("\r\nAusgabe\t02.08.19\t") + fest("Lebensmittel", 30) + "\t" + fest("Giro", 30)
                     + "\t\t\t\t\t\t\t1234,56\t");

        // A transfer: empty category field, the to-account fifth; marks below an empty marked row are not copied.
        Tabellenzeilen t = sieben();
        // For a transfer the category cell holds the target account, which goes to the fifth field
        // while the category field stays empty.
        t[4].zellen[4] = fest(QStringLiteral("Bar"), 30);
        t[4].markiert = true;
        // The empty row 8 is marked, so the row 10 pushed below it is left out.
        t[7].markiert = true;
        t[6].markiert = false;
        t.push_back(zeile("09.08.19", "Ausgabe", "1,00", 255));
        t.back().markiert = true;
        const QStringList zeilen =
            kopie::kopiertext(t, QStringLiteral("K"), QStringLiteral("E"), komma, punkt).split(QStringLiteral("\r\n"));
        // Two pieces mean the header plus one row, with no line break after the last row.
        QCOMPARE(zeilen.size(), 2);
        QCOMPARE(zeilen[1],
                 QStringLiteral("Transfer\t05.08.19\t\t") + fest("Giro", 30) + "\t" + fest("Bar", 30)
                     + "\t\t\t\t\t\t40,00\t");

        // A header shorter than 75 characters alone goes nowhere.
        QCOMPARE(kopie::kopiertext(Tabellenzeilen(3), QStringLiteral("K"), QStringLiteral("E"), komma, punkt),
                 QString());
        // The header alone is returned only from 75 characters on: "K"/"E" makes it 89-16 = 73,
        // which gives an empty string, while "Kom" makes it 75.
        QCOMPARE(kopie::kopiertext(Tabellenzeilen(3), QStringLiteral("Kom"), QStringLiteral("E"), komma, punkt).size(),
                 75);
    }

    void headerSortCodes_data()
    {
        QTest::addColumn<QString>("kopf");
        QTest::addColumn<QString>("letzte");
        QTest::addColumn<int>("letzterCode");
        QTest::addColumn<int>("code");
        // Clicking the same header again switches between its two codes (3 and 4, or 7 and 8), and
        // a different header starts at its first code.
        QTest::newRow("amount, first") << "Betrag in EUR"
                                       << "" << 0 << 3;
        QTest::newRow("amount, second") << "Betrag in EUR"
                                        << "Betrag in EUR" << 3 << 4;
        QTest::newRow("amount, third") << "Betrag in EUR"
                                       << "Betrag in EUR" << 4 << 3;
        QTest::newRow("date with trailing blanks") << "Datum   "
                                                   << "Betrag in EUR" << 4 << 3;
        QTest::newRow("category as text") << "Kategorie"
                                          << "Datum   " << 3 << 7;
        QTest::newRow("category, second") << "Kategorie"
                                          << "Kategorie" << 7 << 8;
    }
    void headerSortCodes()
    {
        QFETCH(QString, kopf);
        QFETCH(QString, letzte);
        QFETCH(int, letzterCode);
        QFETCH(int, code);
        QCOMPARE(tabellenregeln::sortiercode(kopf, letzte, letzterCode), code);
    }

    void headerRow()
    {
        // Without the flag 225 is the last value inside the header; with it, 270 is still inside.
        QVERIFY(tabellenregeln::imKopf(225, false));
        QVERIFY(!tabellenregeln::imKopf(226, false));
        QVERIFY(tabellenregeln::imKopf(270, true));
    }

    void wheelNotches_data()
    {
        QTest::addColumn<QList<int>>("deltas");
        QTest::addColumn<QList<int>>("rasten");
        QTest::addColumn<int>("rest");
        // Each 120 units make one notch and the remainder carries on: 200 gives 1 with 80 left,
        // then +40 reaches 120 for a second notch; -50+120 leaves 70 with no notch.
        QTest::newRow("one notch") << QList<int>{120} << QList<int>{1} << 0;
        QTest::newRow("three toward the user") << QList<int>{-360} << QList<int>{-3} << 0;
        QTest::newRow("three partial") << QList<int>{40, 40, 40} << QList<int>{0, 0, 1} << 0;
        QTest::newRow("200 then 40") << QList<int>{200, 40} << QList<int>{1, 1} << 0;
        QTest::newRow("-50 then 120") << QList<int>{-50, 120} << QList<int>{0, 0} << 70;
        QTest::newRow("rest keeps its sign") << QList<int>{-130} << QList<int>{-1} << -10;
    }
    void wheelNotches()
    {
        QFETCH(QList<int>, deltas);
        QFETCH(QList<int>, rasten);
        QFETCH(int, rest);
        // A single Radsumme takes every delta, so partial deltas add up across calls.
        tabellenregeln::Radsumme summe;
        QList<int> ergebnis;
        for (int delta : deltas) ergebnis << summe.hinzufügen(delta);
        QCOMPARE(ergebnis, rasten);
        QCOMPARE(summe.rest(), rest);
    }
};

// The tests create no widgets, so no GUI application is started.
QTEST_GUILESS_MAIN(GridSummariesTest)
#include "test_grid_summaries.moc"
