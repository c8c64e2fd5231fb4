// The extras' computations without windows: the savings commentary, the lottery
// and the savings interest calculator with its key filter.

#include "common/booking_file.h"
#include "common/shared_state.h"
#include "extras/lottery.h"
#include "extras/savings_commentary.h"
#include "extras/savings_interest.h"
#include "support/bookings.h"
#include "support/test_environment.h"

#include <QtTest>
#include <set>

using sparticker::Gesicht;

namespace {

// "yyyymm:total[:luxury]" in whole currency units.
sparticker::Monatsstatistik statistik(double gesamt, double luxus, const QStringList& monate)
{
    // Amounts are rounded to whole cents with qRound64, so 80.4 becomes 8040 cents rather than a
    // truncated float product.
    const auto betrag = [](double wert) { return Betrag::ausCent(qRound64(wert * 100)); };
    sparticker::Monatsstatistik s;
    s.gewählt = {betrag(gesamt), betrag(luxus)};
    for (const QString& m : monate) {
        const QStringList teile = m.split(QLatin1Char(':'));
        // Keys are yyyymm numbers, and a missing luxury part reads as an empty string and so as 0.
        // For example "202403:300:200" gives andere[202403] = {300,00, 200,00}, and "202401:10"
        // gives {10,00, 0,00}.
        s.andere[teile[0].toInt()] = {betrag(teile[1].toDouble()), betrag(teile.value(2).toDouble())};
    }
    return s;
}

// One letter per line: ' ' none, T sad, N neutral, S smiling, L laughing.
QString gesichterText(const std::array<Gesicht, 7>& g)
{
    QString t;
    // The enum value indexes " TNSL", so the face order must match that string; seven faces give
    // seven letters.
    for (Gesicht x : g) t += QStringLiteral(" TNSL").at(int(x));
    return t;
}

// A scripted random source; when its values run out it walks through 1 to 49.
Zufallsquelle folge(QList<double> werte)
{
    // The counter sits in a shared_ptr, so every copy of the returned callable advances the same
    // position.
    auto i = std::make_shared<int>(0);
    return [werte, i] {
        const int n = (*i)++;
        // Past the scripted values, call n returns the middle of slice n % 49 of 49 equal parts;
        // for example n = 6 gives 6.5/49.
        return n < werte.size() ? werte[n] : ((n % 49) + 0.5) / 49;
    };
}

} // namespace

class ExtrasComputationsTest : public QObject {
    Q_OBJECT

private slots:
    void commentaryLinesAndFaces_data()
    {
        QTest::addColumn<double>("gesamt");
        QTest::addColumn<double>("luxus");
        QTest::addColumn<QStringList>("monate");
        QTest::addColumn<int>("monat"); // of 2024
        QTest::addColumn<QStringList>("zeilen2bis6");
        QTest::addColumn<QString>("gesichter");

        const QString keinLuxus = QStringLiteral("Im gewählten Monat wurden keine Luxusausgaben eingegeben.");
        // drei ends with March, the month before the selected April, at 100,00.
        const QStringList drei{"202401:10", "202402:100", "202403:100"};
        // A month with no expenses gets only the request to pick another month.
        QTest::newRow("no expenses") << 0.0 << 0.0 << QStringList{"202402:100"} << 4
                                     << QStringList{"Bitte wählen Sie einen spannenderen Monat aus...", "", "", "", ""}
                                     << "N S    ";
        // Without March there is no comparison month; 20 of 50 gives the 40 % savings potential.
        QTest::newRow("no comparison month, previous month listed")
            << 50.0 << 20.0 << QStringList{"202401:10", "202403:30"} << 4
            << QStringList{"Es liegen keine Vergleichsmonate vor.", "",
                           "Das Einspar-Potenzial (Luxusausgaben) beträgt 40 % (20,00 EUR).", "", ""}
            << "N N N  ";
        // 81 against 100 gives 19 % and smiling faces. The next row's 80.4 gives 19.6 %, printed
        // rounded as 20, with laughing faces.
        QTest::newRow("19 % below")
            << 81.0 << 0.0 << drei << 4
            << QStringList{"Dieser Wert liegt um 19 % unter dem Durchschnitt (100,00 EUR) aller "
                           "erfassten Monate.",
                           "Der Rückgang der Ausgaben gegenüber dem Vormonat (100,00 EUR) "
                           "beträgt 19 %.",
                           keinLuxus, "", ""}
            << "S SSN  ";
        QTest::newRow("19.6 % shown as 20") << 80.4 << 0.0 << drei << 4
                                            << QStringList{"Dieser Wert liegt um 20 % unter dem Durchschnitt (100,00 "
                                                           "EUR) aller erfassten Monate.",
                                                           "Der Rückgang der Ausgaben gegenüber dem Vormonat (100,00 "
                                                           "EUR) beträgt 20 %.",
                                                           keinLuxus, "", ""}
                                            << "L LLN  ";
        QTest::newRow("average") << 100.0 << 0.0 << drei << 4
                                 << QStringList{"Dieser Wert liegt etwa im Durchschnitt aller (100,00 EUR) erfassten "
                                                "Monate.",
                                                "Im Vergleich zum Vormonat (100,00 EUR) haben sich die Ausgaben nicht "
                                                "oder kaum verändert.",
                                                keinLuxus, "", ""}
                                 << "N NNN  ";
        // Only 1 % above already yields sad faces.
        QTest::newRow("1 % above")
            << 101.0 << 0.0 << drei << 4
            << QStringList{"Dieser Wert liegt um 1 % über dem Durchschnitt (100,00 EUR) aller "
                           "erfassten Monate.",
                           "Der Anstieg der Ausgaben gegenüber dem Vormonat (100,00 EUR) beträgt "
                           "1 %.",
                           keinLuxus, "", ""}
            << "T TTN  ";
        const QStringList luxusmonate{"202401:10", "202402:300:200", "202403:300:200"};
        // The luxury share 150 of 300 is 50 %, and the luxury lines compare 150 with the 200,00 of
        // February and March: 200 − 150 = 50. In the next row, 200 − 100 = 100 turns the last
        // three faces from smiling to laughing.
        QTest::newRow("luxury 50 below average")
            << 300.0 << 150.0 << luxusmonate << 4
            << QStringList{"Dieser Wert liegt etwa im Durchschnitt aller (300,00 EUR) erfassten Monate.",
                           "Im Vergleich zum Vormonat (300,00 EUR) haben sich die Ausgaben nicht oder kaum verändert.",
                           "Das Einspar-Potenzial (Anteil der Luxus- an den Gesamtausgaben) beträgt 50 % (150,00 EUR).",
                           "Die Luxusausgaben liegen damit um 50,00 EUR unter dem Durchschnitt aller erfassten Monate.",
                           "Sie liegen um 50,00 EUR unter den Luxusausgaben des Vormonats."}
            << "N NNSSS";
        QTest::newRow("luxury 100 below average")
            << 300.0 << 100.0 << luxusmonate << 4
            << QStringList{"Dieser Wert liegt etwa im Durchschnitt aller (300,00 EUR) erfassten Monate.",
                           "Im Vergleich zum Vormonat (300,00 EUR) haben sich die Ausgaben nicht oder kaum verändert.",
                           "Das Einspar-Potenzial (Anteil der Luxus- an den Gesamtausgaben) beträgt 33 % (100,00 EUR).",
                           "Die Luxusausgaben liegen damit um 100,00 EUR unter dem Durchschnitt aller erfassten "
                           "Monate.",
                           "Sie liegen um 100,00 EUR unter den Luxusausgaben des Vormonats."}
            << "N NNLLL";
        // March is missing, so the previous-month line says no expenses were entered; 30 of 100
        // gives 30 %.
        QTest::newRow("previous month without expenses")
            << 100.0 << 30.0 << QStringList{"202401:10", "202402:100", "202405:50"} << 4
            << QStringList{"Dieser Wert liegt etwa im Durchschnitt aller (100,00 EUR) erfassten Monate.",
                           "Für den Vormonat wurden keine Ausgaben eingegeben.",
                           "Das Einspar-Potenzial (Anteil der Luxus- an den Gesamtausgaben) beträgt 30 % (30,00 EUR).",
                           "Die Luxusausgaben liegen damit um 30,00 EUR über dem Durchschnitt aller erfassten Monate.",
                           "Sie liegen um 30,00 EUR über den Luxusausgaben des Vormonats."}
            << "N NNTTT";
        // For January the previous month is December 2023, with 50,00, equal to the selected
        // 50,00.
        QTest::newRow("January compares with December")
            << 50.0 << 0.0 << QStringList{"202302:10", "202311:100", "202312:50"} << 1
            << QStringList{"Dieser Wert liegt um 50 % unter dem Durchschnitt (100,00 EUR) aller erfassten Monate.",
                           "Im Vergleich zum Vormonat (50,00 EUR) haben sich die Ausgaben nicht oder kaum verändert.",
                           keinLuxus, "", ""}
            << "L LNN  ";
    }
    void commentaryLinesAndFaces()
    {
        QFETCH(double, gesamt);
        QFETCH(double, luxus);
        QFETCH(QStringList, monate);
        QFETCH(int, monat);
        QFETCH(QStringList, zeilen2bis6);
        QFETCH(QString, gesichter);
        FakeServices fakes;
        const auto k = sparticker::kommentieren(statistik(gesamt, luxus, monate), monat, 2024, QStringLiteral("EUR"));
        QCOMPARE(k.zeilen[0], QStringLiteral("Ihre Ausgaben im Monat"));
        QCOMPARE(k.zeilen[1],
                 QStringLiteral("betragen insgesamt ") + betragFormat(Betrag::ausCent(qRound64(gesamt * 100)))
                     + QStringLiteral(" EUR."));
        QCOMPARE(QStringList(k.zeilen.begin() + 2, k.zeilen.end()), zeilen2bis6);
        QCOMPARE(gesichterText(k.gesichter), gesichter);
    }

    // Only expenses count; opening balances never; the luxury class is read as a number.
    void commentaryReadsTheBookingFile()
    {
        TestBook buch;
        buchungsdateiSchreiben({
            buchung(Ausgabe, QDate(2024, 4, 3))
                .kategorie("Lebensmittel")
                .konto1("Girokonto")
                .cent(1000)
                .luxusklasse("3"),
            buchung(Ausgabe, QDate(2024, 4, 4))
                .kategorie("Lebensmittel")
                .konto1("Girokonto")
                .cent(500)
                .luxusklasse("1"),
            buchung(Ausgabe, QDate(2024, 4, 5)).kategorie("Anfangsbestand").konto1("Girokonto").cent(99900),
            buchung(Einnahme, QDate(2024, 4, 6)).kategorie("Gehalt").konto1("Girokonto").cent(250000),
            buchung(Gelöscht, QDate(2024, 4, 7)).kategorie("Lebensmittel").konto1("Girokonto").cent(7000),
            buchung(Ausgabe, QDate(2024, 3, 1)).kategorie("Miete").konto1("Girokonto").cent(2000).luxusklasse("3"),
            buchung(Ausgabe, QDate(2024, 3, 9)).kategorie("Miete").konto1("Girokonto").cent(300),
            buchung(Einnahme, QDate(2024, 2, 1)).kategorie("Gehalt").konto1("Girokonto").cent(5000),
            buchung(Ausgabe, QDate(2023, 12, 1)).kategorie("Anfangsbestand").konto1("Girokonto").cent(100),
        });
        // April: 1000 with luxury class 3 plus 500 with class 1 gives 1500, of which only the
        // class-3 1000 counts as luxury. March gives 2000 + 300 = 2300, with 2000 luxury. February
        // holds only income and December only an opening balance, so 202403 is the single other
        // month.
        const auto s = sparticker::einlesen(buchungsdatei::pfad(), 4, 2024);
        QCOMPARE(s.gewählt.gesamt, Betrag::ausCent(1500));
        QCOMPARE(s.gewählt.luxus, Betrag::ausCent(1000));
        QCOMPARE(s.andere.size(), size_t(1));
        QCOMPARE(s.andere.at(202403).gesamt, Betrag::ausCent(2300));
        QCOMPARE(s.andere.at(202403).luxus, Betrag::ausCent(2000));
        // berechnung takes the month as text together with the currency sign, and reaches the same
        // 15,00 total.
        const auto k = sparticker::berechnung(buchungsdatei::pfad(), QStringLiteral("April 2024"), QStringLiteral("€"));
        QCOMPARE(k.zeilen[1], QStringLiteral("betragen insgesamt 15,00 €."));
    }

    void lotteryClasses_data()
    {
        QTest::addColumn<QList<int>>("ziehung"); // six numbers, Zusatzzahl, Superzahl
        QTest::addColumn<int>("klasse");
        // The tip is 1 2 3 4 5 6 with Superzahl 5.
        QTest::newRow("6 + Superzahl") << QList<int>{1, 2, 3, 4, 5, 6, 7, 5} << 1;
        QTest::newRow("6") << QList<int>{6, 5, 4, 3, 2, 1, 7, 4} << 2;
        QTest::newRow("5 + Zusatzzahl") << QList<int>{1, 2, 3, 4, 5, 40, 6, 1} << 3;
        QTest::newRow("5") << QList<int>{1, 2, 3, 4, 5, 40, 41, 5} << 4;
        QTest::newRow("4 + Zusatzzahl") << QList<int>{1, 2, 3, 4, 40, 41, 5, 1} << 5;
        QTest::newRow("4") << QList<int>{1, 2, 3, 4, 40, 41, 42, 1} << 6;
        QTest::newRow("3 + Zusatzzahl") << QList<int>{1, 2, 3, 40, 41, 42, 6, 1} << 7;
        QTest::newRow("3, the Superzahl does not count") << QList<int>{1, 2, 3, 40, 41, 42, 43, 5} << 8;
        // Two matches with the Zusatzzahl win nothing, which is class 0.
        QTest::newRow("2 + Zusatzzahl") << QList<int>{1, 2, 40, 41, 42, 43, 3, 5} << 0;
        QTest::newRow("none") << QList<int>{40, 41, 42, 43, 44, 45, 46, 5} << 0;
    }
    void lotteryClasses()
    {
        QFETCH(QList<int>, ziehung);
        QFETCH(int, klasse);
        const lotto::Tipp tipp{{1, 2, 3, 4, 5, 6}, 5};
        lotto::Ziehung z;
        // The first six values are the numbers, index 6 is the Zusatzzahl and index 7 the
        // Superzahl.
        std::copy(ziehung.begin(), ziehung.begin() + 6, z.zahlen.begin());
        z.zusatzzahl = ziehung[6];
        z.superzahl = ziehung[7];
        QCOMPARE(lotto::gewinnklasse(tipp, z), klasse);
    }

    void lotteryDrawsAreDistinctAndInRange()
    {
        const Zufallsquelle zufall = zufallAusUhr();
        // 2000 clock-seeded rounds. The sets collapse duplicates, so sizes 6 and 7 prove that the
        // tip numbers, and the draw numbers with the Zusatzzahl, are distinct.
        for (int runde = 0; runde < 2000; ++runde) {
            const auto [tipp, ziehung] = lotto::ziehen(zufall);
            std::set<int> t(tipp.zahlen.begin(), tipp.zahlen.end());
            std::set<int> z(ziehung.zahlen.begin(), ziehung.zahlen.end());
            z.insert(ziehung.zusatzzahl);
            QCOMPARE(t.size(), size_t(6));
            QCOMPARE(z.size(), size_t(7));
            QVERIFY(*t.begin() >= 1 && *t.rbegin() <= 49);
            QVERIFY(*z.begin() >= 1 && *z.rbegin() <= 49);
            QVERIFY(tipp.superzahl >= 1 && tipp.superzahl <= 10);
            QVERIFY(ziehung.superzahl >= 1 && ziehung.superzahl <= 10);
        }
        // A repeated number is drawn again; tip and draw take their numbers in turn.
        const double eins = 0.0, zwei = 1.5 / 49, drei = 2.5 / 49;
        // Trace: the tip takes eins and gets 1, and the draw takes eins and gets 1. The tip's next
        // eins repeats 1 and is redrawn with zwei, giving 2, and then the draw takes zwei and gets
        // 2.
        const auto [tipp, ziehung] = lotto::ziehen(folge({eins, eins, eins, zwei, zwei, drei}));
        QCOMPARE(tipp.zahlen[0], 1);
        QCOMPARE(ziehung.zahlen[0], 1);
        QCOMPARE(tipp.zahlen[1], 2);
        QCOMPARE(ziehung.zahlen[1], 2);
    }

    void lotteryCostsTheStatedPrice()
    {
        FakeServices fakes;
        // Prices are 1 tip 1,00, 2 tips 1,75 and 12 tips 9,25 EUR, so 52 weeks of 12 tips cost 52
        // × 9,25 = 481,00.
        QCOMPARE(lotto::tippangebot(1, QLatin1Char(',')), QStringLiteral("1 Tipp pro Woche = 1,00 EUR"));
        QCOMPARE(lotto::tippangebot(2, QLatin1Char(',')), QStringLiteral("2 Tipps pro Woche = 1,75 EUR"));
        QCOMPARE(lotto::tippangebot(12, QLatin1Char(',')), QStringLiteral("12 Tipps pro Woche = 9,25 EUR"));
        lotto::Lauf lauf;
        const Zufallsquelle zufall = zufallAusUhr();
        for (int w = 0; w < 52; ++w) lotto::woche(lauf, 12, zufall);
        QCOMPARE(lauf.wochenzahl, 52);
        QCOMPARE(lotto::euroText(lauf.ausgaben.alsDouble()), QStringLiteral("481,00 EUR"));
        qint64 treffer = 0;
        Betrag gewinn;
        // The total prize must equal the sum over classes 1 to 8 of prize × hits, summed in
        // ten-thousandths. Fewer hits than the 624 tips played shows that not every tip wins.
        for (int k = 1; k <= 8; ++k) {
            treffer += lauf.rangzähler[k];
            gewinn += Betrag::ausZehntausendsteln(lotto::gewinn(k).zehntausendstel() * lauf.rangzähler[k]);
        }
        QCOMPARE(lauf.gesamtgewinn, gewinn);
        QVERIFY(treffer < 52 * 12);
        QCOMPARE(lotto::euroText(lotto::euro(lotto::gewinn(8))), QStringLiteral("5,11 EUR"));
    }

    void lotteryDrawDates()
    {
        // From Friday 15 March 2024, 1 gives the next day. From Saturday 16 March, 1 gives 23
        // March, and 3 steps through 23 and 30 March to 6 April.
        QCOMPARE(lotto::ziehungstag({2024, 3, 15}, 1), QDate(2024, 3, 16)); // a Friday
        QCOMPARE(lotto::ziehungstag({2024, 3, 16}, 1), QDate(2024, 3, 23)); // a Saturday: a week later
        QCOMPARE(lotto::ziehungstag({2024, 3, 16}, 3), QDate(2024, 4, 6));
    }

    void interest_data()
    {
        QTest::addColumn<float>("betrag");
        QTest::addColumn<int>("prozent");
        QTest::addColumn<int>("jahre");
        QTest::addColumn<QString>("zeile");
        // Zinsanteil is the result minus betrag × 12 × jahre. Here 400 × 12 × 30 = 144.000 and
        // 327.543,53 − 144.000 = 183.543,53; at 1 % for a year, 4.826 − 4.800 = 26.
        QTest::newRow("opening values, single precision")
            << 400.0f << 5 << 30 << "in Höhe von 327.543,53 EUR (Zinsanteil = 183.543,53 EUR).";
        QTest::newRow("1 % for a year") << 400.0f << 1 << 1 << "in Höhe von 4.826,00 EUR (Zinsanteil = 26,00 EUR).";
        QTest::newRow("100 % for a year")
            << 400.0f << 100 << 1 << "in Höhe von 7.400,00 EUR (Zinsanteil = 2.600,00 EUR).";
        QTest::newRow("100 a month") << 100.0f << 5 << 30 << "in Höhe von 81.885,88 EUR (Zinsanteil = 45.885,88 EUR).";
        QTest::newRow("nothing paid in") << 0.0f << 5 << 30 << "in Höhe von 0,00 EUR (Zinsanteil = 0,00 EUR).";
        // Input too large for the line gets the request to reduce it instead. This row's name
        // gives 79 characters, while the next test shows that 77 are still printed.
        QTest::newRow("79 characters") << 9999.99f << 20 << 100 << "Bitte verringern sie Ihre Angaben!";
        QTest::newRow("far beyond any number") << 9999.99f << 100 << 100 << "Bitte verringern sie Ihre Angaben!";
    }
    void interest()
    {
        QFETCH(float, betrag);
        QFETCH(int, prozent);
        QFETCH(int, jahre);
        QFETCH(QString, zeile);
        QCOMPARE(
            sparzins::berechnung1(betrag, prozent, jahre, QStringLiteral("EUR"), QLatin1Char(','), QLatin1Char('.')),
            zeile);
    }

    void interestLongestLineShown()
    {
        const QString zeile =
            sparzins::berechnung1(9999.99f, 15, 100, QStringLiteral("EUR"), QLatin1Char(','), QLatin1Char('.'));
        // 9999,99 at 15 % for 100 years still yields a result line, 77 characters long.
        QCOMPARE(zeile.size(), 77);
        QVERIFY(zeile.startsWith(QStringLiteral("in Höhe von ")));
    }

    void interestKeyFilter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("dezimalpunkt");
        QTest::addColumn<QString>("neuerText");
        QTest::addColumn<int>("neuerCursor");
        QTest::addColumn<int>("neueTaste");
        // Each row holds the text and cursor before, the key and the locale flag, then the text,
        // cursor and key after; key 0 means swallowed. In "1.234,00" cursor 5 sits before the
        // comma, so 5 replaces the 4 and the cursor moves to 6, past the comma.
        QTest::newRow("fifth digit replaces the fourth") << "1.234,00" << 5 << int('5') << 0 << "1.235,00" << 6 << 0;
        // One position further right, at 6 in "12.345,00", the key is passed on unchanged for the
        // box to handle.
        QTest::newRow("further right left to the box")
            << "12.345,00" << 6 << int('5') << 0 << "12.345,00" << 6 << int('5');
        QTest::newRow("point swallowed") << "400,00" << 1 << int('.') << 1 << "400,00" << 1 << 0;
        QTest::newRow("letter swallowed") << "400,00" << 1 << int('a') << 0 << "400,00" << 1 << 0;
        // With dezimalpunkt 1 the point is swallowed, but a comma still acts as the separator.
        // Typed at 1 in "400,00", it leaves "4,00" with the cursor after it.
        QTest::newRow("comma is the separator with a point locale")
            << "400,00" << 1 << int(',') << 1 << "4,00" << 2 << 0;
        QTest::newRow("decimals overtyped") << "400,00" << 4 << int('5') << 0 << "400,50" << 5 << 0;
        // In "123,00" cursor 3 is at the comma, so the 4 is inserted there and the cursor lands at
        // 5, past the comma.
        QTest::newRow("fourth digit steps over the separator") << "123,00" << 3 << int('4') << 0 << "1234,00" << 5 << 0;
        QTest::newRow("backspace passes") << "400,00" << 2 << 8 << 0 << "400,00" << 2 << 8;
    }
    void interestKeyFilter()
    {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(int, taste);
        QFETCH(int, dezimalpunkt);
        TestBook buch;
        auto& z = zustand();
        z.dezimalpunkt = dezimalpunkt;
        const Betragstaste e = sparzins::kpress1({text, cursor, taste});
        QTEST(e.text, "neuerText");
        QTEST(e.cursor, "neuerCursor");
        QTEST(e.taste, "neueTaste");
        // kpress1 must leave the shared dezimalpunkt flag as the test set it.
        QCOMPARE(z.dezimalpunkt, dezimalpunkt);
    }
};

QTEST_GUILESS_MAIN(ExtrasComputationsTest)
#include "test_extras_computations.moc"
