// The fixed-format import reader (its own export read back, the field rules,
// the stop at the first faulty record) and the reader of copied bookings.

#include "common/booking_file.h"
#include "common/ole_date.h"
#include "common/shared_state.h"
#include "exchange/export_file.h"
#include "exchange/fixed_format.h"
#include "exchange/paste_text.h"
#include "support/bookings.h"
#include "support/test_environment.h"

#include <QtTest>

using spezialformat::Trenner;

// Registers Trenner with Qt's metatype system, so that QTest::addColumn<Trenner> and QFETCH can
// carry it through the data rows of ownExportReadsBack.
Q_DECLARE_METATYPE(Trenner)

namespace {

// Three records covering what the round trip must keep. The first is an expense with every text
// field set: a ';' inside the keyword, a leading tab and formula-like text in the first extra
// field, and quotes in the second. The second is an income. The third is a transfer of 999999999
// cents, that is 9,999,999.99.
QList<Buchungssatz> beispielsätze()
{
    return {
        buchung(Ausgabe, QDate(2026, 3, 5))
            .kategorie(QStringLiteral("Miete"))
            .konto1(QStringLiteral("Girokonto"))
            .cent(1250)
            .stichwort(QStringLiteral("Bäcker; Ecke"))
            .person(QStringLiteral("Anna"))
            .luxusklasse(QStringLiteral("2"))
            .zusatzfeld1(QStringLiteral("\t=1+2"))
            .zusatzfeld2(QStringLiteral("sagt \"hallo\"")),
        buchung(Einnahme, QDate(2026, 3, 1))
            .kategorie(QStringLiteral("Gehalt"))
            .konto1(QStringLiteral("Girokonto"))
            .cent(250000),
        buchung(Transfer, QDate(2026, 12, 31))
            .konto1(QStringLiteral("Girokonto"))
            .konto2(QStringLiteral("Sparbuch"))
            .cent(999999999),
    };
}

// The fields the import sets, as text, for comparing records.
QString bild(const Buchungssatz& s)
{
    // Joins the compared fields with '|', so that a mismatch shows the whole record in one
    // QCOMPARE message. Dates go through longText and amounts through their rounded cents, so
    // every field compares as text.
    return QStringList{QString::number(s.art),
                       oledate::longText(s.datum),
                       s.kategorie.text(),
                       s.konto1.text(),
                       s.konto2.text(),
                       s.stichwort.text(),
                       s.zusatzfeld1.text(),
                       s.zusatzfeld2.text(),
                       s.person.text(),
                       s.luxusklasse.text(),
                       QString::number(s.betrag.gerundeteCent())}
        .join(QLatin1Char('|'));
}

// Header line with the eleven field names in the order the fixed format uses, ';'-separated and
// ended by CRLF; faultyRecords and goodEdgesOfTheRules put it before their records.
const QByteArray kopf =
    "Art;Datum;Kategorie;Konto1;Konto2;Stichwort;Kommentar;Empf\xe4nger;Person;Luxusklasse;Betrag\r\n";

} // namespace

// init gives each test a fresh TestBook and cleanup drops it, so no test reads another test's
// book.
class FixedFormatAndPasteTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBook> buch;

private slots:
    void init() { buch = std::make_unique<TestBook>(); }
    void cleanup() { buch.reset(); }

    // Pairs the export separator setting with the Trenner the reader is told to expect: setting 3
    // with Semikolon and setting 1 with Tab.
    void ownExportReadsBack_data()
    {
        QTest::addColumn<int>("exporttrennung");
        QTest::addColumn<Trenner>("trenner");
        QTest::newRow("semicolon") << 3 << Trenner::Semikolon;
        QTest::newRow("tab") << 1 << Trenner::Tab;
    }
    void ownExportReadsBack()
    {
        QFETCH(int, exporttrennung);
        QFETCH(Trenner, trenner);
        const QList<Buchungssatz> sätze = beispielsätze();
        // The sample records go to the booking file first, because exportText reads them from
        // buchungsdatei::pfad(); "Kommentar" and "Empfänger" become the heads of the two
        // extra-field columns.
        buchungsdateiSchreiben(sätze);
        const QByteArray text = exportText(buchungsdatei::pfad(), exporttrenner(exporttrennung),
                                           QStringLiteral("Kommentar"), QStringLiteral("Empfänger"), QLatin1Char(','));
        // Every call of lesen in this file passes 2026 as its last argument.
        const spezialformat::Ergebnis e = spezialformat::lesen(text, trenner, 2026);
        // A fehlerfeld of 0 means no field was faulty, so all three records were taken.
        QCOMPARE(e.fehlerfeld, 0);
        QCOMPARE(int(e.sätze.size()), 3);
        for (int i = 0; i < 3; ++i) {
            Buchungssatz erwartet = sätze[i];
            // The import drops the luxury class of an income or a transfer, so the expectation
            // clears it for every record except the expense.
            if (erwartet.art != Ausgabe) erwartet.luxusklasse = QString();
            QCOMPARE(bild(e.sätze[size_t(i)]), bild(erwartet));
        }
        // The recurrence field is not among the fields bild compares, so it is checked on its own:
        // an imported record gets 0.
        QCOMPARE(e.sätze[0].wiederkehr, qint16(0));
    }

    void commaFormSkipsTheHeaderItems()
    {
        // Traces the comma form. The header line is skipped, and "  Brot" loses its leading
        // blanks. The quoted "12,50" keeps its comma as a decimal sign and gives 1250 cents. The
        // income's "-2500" is stored without its sign as 250000 cents. "06.03.26" reads as 6 March
        // 2026, and the closing empty line ends the file without a fault.
        const QByteArray text = "Art,Datum,Kategorie,Konto1,Konto2,Stichwort,Kommentar,Empf\xe4nger,Person,Luxusklasse,"
                                "Betrag\r\n1,05.03.2026,Miete,Girokonto,,  Brot,,,Anna,3,\"12,50\"\r\n"
                                "2,06.03.26,Gehalt,Girokonto,,,,,,,\"-2500\"\r\n\r\n";
        const spezialformat::Ergebnis e = spezialformat::lesen(text, Trenner::Komma, 2026);
        QCOMPARE(e.fehlerfeld, 0);
        QCOMPARE(int(e.sätze.size()), 2);
        QCOMPARE(e.sätze[0].betrag, Betrag::ausCent(1250));
        QCOMPARE(e.sätze[0].stichwort.text(), QStringLiteral("Brot"));
        QCOMPARE(e.sätze[0].luxusklasse.text(), QStringLiteral("3"));
        QCOMPARE(e.sätze[1].betrag, Betrag::ausCent(250000));
        QCOMPARE(oledate::toQDate(e.sätze[1].datum), QDate(2026, 3, 6));
        // A comma inside an unquoted text shifts the items: the amount's item becomes the next record's type.
        const spezialformat::Ergebnis verschoben = spezialformat::lesen(
            "1,05.03.2026,Miete,Girokonto,,Brot, Butter,,,Anna,3,\"12,50\"\r\n", Trenner::Komma, 2026);
        // Traced: the unquoted "Brot, Butter" makes twelve items. The person gets an empty item
        // and the amount field gets "3". The quoted "12,50" then starts a second record as its
        // type, so that record fails in field 1 and only one record is kept.
        QCOMPARE(int(verschoben.sätze.size()), 1);
        QCOMPARE(verschoben.sätze[0].person.text(), QString());
        QCOMPARE(verschoben.fehlerfeld, 1);
    }

    void faultyRecords_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<int>("gute");
        QTest::addColumn<int>("feld");
        // gut is one valid expense line; putting copies of it before a faulty line makes the
        // expected good count equal to the number of copies.
        const QByteArray gut = "1;05.03.2026;Miete;Girokonto;;;;;;;\"12,50\"\r\n";
        // In the semicolon form one header line is skipped. Alone it yields no record and is
        // reported as a fault in field 1, not as an empty file: faultyRecords checks that leer
        // stays false.
        QTest::newRow("header only") << kopf << 0 << 1;
        QTest::newRow("type 4 after a good one") << gut + "4;05.03.2026;Miete;Girokonto;;;;;;;1\r\n" << 1 << 1;
        QTest::newRow("no date") << QByteArray("1;morgen;Miete;Girokonto;;;;;;;1\r\n") << 0 << 2;
        QTest::newRow("expense without category") << QByteArray("1;05.03.2026;;Girokonto;;;;;;;1\r\n") << 0 << 3;
        // An account made only of a blank counts as missing and is reported in field 4.
        QTest::newRow("no account") << QByteArray("2;05.03.2026;Gehalt; ;;;;;;;1\r\n") << 0 << 4;
        // A transfer needs its target account in field 5; a missing category does not stop it, as
        // goodEdgesOfTheRules shows.
        QTest::newRow("transfer without target") << QByteArray("3;05.03.2026;;Girokonto;;;;;;;1\r\n") << 0 << 5;
        // Luxury class 4 is refused on an expense (field 10), while goodEdgesOfTheRules shows that
        // "7" on an income is not looked at.
        QTest::newRow("luxury 4 on an expense") << QByteArray("1;05.03.2026;Miete;Girokonto;;;;;;4;1\r\n") << 0 << 10;
        // A point used as a thousands separator before a decimal comma fails the amount (field 11)
        // after the two good copies; goodEdgesOfTheRules shows that a point alone reads as the
        // decimal sign.
        QTest::newRow("point as thousands separator") << gut + gut + "1;05.03.2026;Miete;Girokonto;;;;;;;1.234,56\r\n"
                                                      << 2 << 11;
        // 100000000,00 is one cent above the largest amount accepted, 99999999,99 (see the
        // transfer in goodEdgesOfTheRules).
        QTest::newRow("one cent too much")
            << QByteArray("1;05.03.2026;Miete;Girokonto;;;;;;;100000000,00\r\n") << 0 << 11;
        // A twelfth field is reported as a fault in field 11, the last one the format has.
        QTest::newRow("more than eleven fields") << QByteArray("1;05.03.2026;Miete;Girokonto;;;;;;;1;2\r\n") << 0 << 11;
        // An empty line between records stops the read: only the first record is taken, and the
        // empty line fails in field 1. Empty lines at the end, by contrast, are accepted
        // (goodEdgesOfTheRules).
        QTest::newRow("empty line between records") << gut + "\r\n" + gut << 1 << 1;
        // A line that ends after its fifth field is reported in field 5.
        QTest::newRow("line of five fields") << QByteArray("1;05.03.2026;Miete;Girokonto;\r\n") << 0 << 5;
        // Only the first header line is skipped; the second is read as a record and fails at its
        // type.
        QTest::newRow("two header lines") << kopf + kopf + gut << 0 << 1;
    }
    void faultyRecords()
    {
        QFETCH(QByteArray, datei);
        QFETCH(int, gute);
        QFETCH(int, feld);
        const spezialformat::Ergebnis e = spezialformat::lesen(datei, Trenner::Semikolon, 2026);
        QCOMPARE(int(e.sätze.size()), gute);
        QCOMPARE(e.fehlerfeld, feld);
        // No row describes an empty file, so leer must stay false even when no record was taken.
        QVERIFY(!e.leer);
    }

    void goodEdgesOfTheRules()
    {
        // Traces the edges. "-99999999.99" on the transfer loses its sign, and its point reads as
        // the decimal sign, giving 9999999999 cents. The "7" on the income is ignored and stored
        // empty. "Luxus" on the expense becomes "0". "1,005", that is 100.5 cents, rounds to 101.
        // The two trailing empty lines are no fault.
        const QByteArray datei = kopf
            + "3;05.03.2026;;Girokonto;Sparbuch;Notiz, mit Komma;;;;;-99999999.99\r\n"
              "2;05.03.2026;Gehalt;Girokonto;;;;;;7;0\r\n"
              "1;05.03.2026;Miete;Girokonto;;;;;;Luxus;1,005\r\n\r\n\r\n";
        const spezialformat::Ergebnis e = spezialformat::lesen(datei, Trenner::Semikolon, 2026);
        QCOMPARE(e.fehlerfeld, 0);
        QCOMPARE(int(e.sätze.size()), 3);
        QCOMPARE(e.sätze[0].betrag, Betrag::ausCent(9999999999));
        QCOMPARE(e.sätze[0].stichwort.text(), QStringLiteral("Notiz, mit Komma")); // commas stay
        QCOMPARE(e.sätze[1].luxusklasse.text(), QString()); // not looked at for an income
        QCOMPARE(e.sätze[2].luxusklasse.text(), QStringLiteral("0"));
        QCOMPARE(e.sätze[2].betrag, Betrag::ausCent(101));
        // Both empty input and input made only of empty lines count as leer, whichever separator
        // is given.
        QVERIFY(spezialformat::lesen(QByteArray(), Trenner::Tab, 2026).leer);
        QVERIFY(spezialformat::lesen("\r\n\r\n", Trenner::Komma, 2026).leer);
    }

    // The date field in the forms other programs write (the file may have passed through a spreadsheet).
    void datesAsOtherProgramsWriteThem_data()
    {
        // Every row must read as 3 November 2026, with or without a time, with a two-digit year,
        // or with a month name.
        QTest::addColumn<QByteArray>("datum");
        QTest::addColumn<QDate>("gelesen");
        QTest::newRow("ISO") << QByteArray("2026-11-03") << QDate(2026, 11, 3);
        QTest::newRow("ISO with time") << QByteArray("2026-11-03 00:00:00") << QDate(2026, 11, 3);
        QTest::newRow("short year") << QByteArray("3.11.26") << QDate(2026, 11, 3);
        QTest::newRow("month name") << QByteArray("3. Nov 2026") << QDate(2026, 11, 3);
    }
    void datesAsOtherProgramsWriteThem()
    {
        QFETCH(QByteArray, datum);
        QFETCH(QDate, gelesen);
        const spezialformat::Ergebnis e =
            spezialformat::lesen("1;" + datum + ";Miete;Girokonto;;;;;;;\"12,50\"\r\n", Trenner::Semikolon, 2026);
        QCOMPARE(e.fehlerfeld, 0);
        QCOMPARE(int(e.sätze.size()), 1);
        QCOMPARE(oledate::toQDate(e.sätze[0].datum), gelesen);
    }

    void failureTexts()
    {
        // The first argument is the number of records taken; the faulty record is that number plus
        // one. The first row gives "keine" for 0 and names the 1st record.
        QCOMPARE(spezialformat::fehlertext(0, 3),
                 QStringLiteral("Es konnten keine Datensätze übernommen werden, da im 1. Datensatz ein Fehler im 3. "
                                "Datenfeld auftrat. Lesen Sie sich bitte genau die Vorgaben in der Hilfedatei durch "
                                "oder importieren Sie die Datei über das Import-Untermenü 'Diverse Formate'."));
        // With one record taken the wording changes to "nur ein", and the faulty record is the
        // 2nd.
        QVERIFY(spezialformat::fehlertext(1, 1).startsWith(
            QStringLiteral("Es konnte nur ein Datensatz übernommen werden, da im 2. Datensatz ein Fehler im 1. "
                           "Datenfeld auftrat.")));
        // Worked case: 12 records taken and a fault in field 11 name the 13th record.
        QVERIFY(spezialformat::fehlertext(12, 11).startsWith(
            QStringLiteral("Es konnten nur 12 Datensätze übernommen werden, da im 13. Datensatz ein Fehler im 11. ")));
    }

    void newBookSettingsHave233Lines()
    {
        // The number passed in shows up at index 200, with a blank on each side.
        const QByteArray optionen = spezialformat::neueBuchoptionen(zustand(), 46000);
        const QList<QByteArray> zeilen = optionen.split('\n');
        // Each line ends in CRLF, so splitting on '\n' leaves an empty last item (hence the -1)
        // and a '\r' at the end of every line.
        QCOMPARE(zeilen.size() - 1, 233);
        QCOMPARE(zeilen[200], QByteArray(" 46000 \r"));
        QCOMPARE(zeilen[204], QByteArray("EUR\r"));
        QCOMPARE(zeilen[232], QByteArray("Empf\xe4nger\r"));
    }

    void pasteIntoTheMonthOnDisplay_data()
    {
        QTest::addColumn<QString>("datum");
        QTest::addColumn<QDate>("monat");
        QTest::addColumn<QDate>("gespeichert");
        // The copied day is moved into the month on display and, where that month is shorter, set
        // to its last day. For example, 31.03.09 into April 2009 gives 30 April, and 31.01.12 into
        // February 2012 gives 29 February.
        QTest::newRow("31st into April") << "31.03.09" << QDate(2009, 4, 1) << QDate(2009, 4, 30);
        QTest::newRow("15th") << "15.01.09" << QDate(2009, 4, 1) << QDate(2009, 4, 15);
        QTest::newRow("leap February") << "31.01.12" << QDate(2012, 2, 1) << QDate(2012, 2, 29);
        QTest::newRow("ISO date") << "2009-03-31" << QDate(2009, 4, 1) << QDate(2009, 4, 30);
    }
    void pasteIntoTheMonthOnDisplay()
    {
        QFETCH(QString, datum);
        QFETCH(QDate, monat);
        QFETCH(QDate, gespeichert);
        // Registers the category, account and keyword names the pasted lines use; unknown names
        // are refused, as pasteRefusals shows.
        auto& z = zustand();
        z.kategorien[1][0] = QStringLiteral("Miete");
        z.kategorien[2][1] = QStringLiteral("Gehalt");
        z.konten[1] = QStringLiteral("Girokonto");
        z.konten[2] = QStringLiteral("Sparbuch");
        // "TransferUmbuchung" is the keyword entry that lets the transfer's keyword "Umbuchung"
        // through.
        z.stichwörter[1] = QStringLiteral("TransferUmbuchung");
        // The header line is skipped. Each booking ends with a tab after its amount, and "500,00"
        // with a decimal comma gives 50000 cents.
        const QString text =
            QStringLiteral("Art\tDatum\tKategorie\tKonto1\tKonto2\tStichwort\tNotiz\tEmpfänger\tPerson\t"
                           "Luxusklasse\tBetrag\r\nAusgabe\t")
            + datum + QStringLiteral("\tMiete\tGirokonto\t\t\tx\t\t\t\t500,00\t\r\nTransfer\t") + datum
            + QStringLiteral("\t\tGirokonto\tSparbuch\tUmbuchung\t\t\t\t\t12,00\t");
        // The amounts in these tests use a comma for decimals and a point for grouping, as
        // "99.999.999,99" reading as 9999999999 cents shows.
        const Einfügeergebnis e = kopiertextLesen(text, monat, z, QLatin1Char(','), QLatin1Char('.'));
        QVERIFY2(e.gut(), qPrintable(e.fehlertext));
        QCOMPARE(int(e.sätze.size()), 2);
        QCOMPARE(oledate::toQDate(e.sätze[0].datum), gespeichert);
        // An expense pasted with an empty luxury class is stored with "0".
        QCOMPARE(e.sätze[0].luxusklasse.text(), QStringLiteral("0"));
        QCOMPARE(e.sätze[0].betrag, Betrag::ausCent(50000));
        QCOMPARE(e.sätze[0].zusatzfeld1.text(), QStringLiteral("x"));
        QCOMPARE(e.sätze[1].art, qint16(Transfer));
        QCOMPARE(e.sätze[1].kategorie.text(), QString());
        QCOMPARE(e.sätze[1].konto2.text(), QStringLiteral("Sparbuch"));
        // Like the fixed-format import, a pasted booking gets recurrence 0.
        QCOMPARE(e.sätze[1].wiederkehr, qint16(0));
    }

    void pasteRefusals_data()
    {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("name");    // the refused name with the words around it
        QTest::addColumn<QString>("schluss"); // how the text ends: where to add the name
        // Each row is a refused line, the expected box title, a piece the text must contain and
        // the text's expected end. An empty piece or end matches any text, because
        // QString::contains and endsWith are true for an empty string. " Bert " has blanks around
        // it but is named as 'Bert'.
        QTest::newRow("unknown person")
            << "Ausgabe\t01.03.24\tMiete\tGirokonto\t\t\t\t\t Bert \t\t1,00\t"
            << "Person nicht vorhanden"
            << "den Personennamen 'Bert' enthält, der in der Datenbank nicht vorhanden ist."
            << "Erfassen Sie zunächst diesen Personennamen unter 'Einstellungen'/'Personen'.";
        // "Altkonto" is not among the accounts pasteRefusals registers.
        QTest::newRow("inactive account") << "Ausgabe\t01.03.24\tMiete\tAltkonto\t\t\t\t\t\t\t1,00\t"
                                          << "Konto nicht vorhanden"
                                          << "die Kontobezeichnung 'Altkonto' enthält, die in der Datenbank"
                                          << "Erfassen Sie zunächst dieses Konto unter 'Einstellungen'/'Konten'.";
        // An unknown target account of a transfer is refused with the same title as an unknown
        // first account.
        QTest::newRow("unknown target") << "Transfer\t01.03.24\t\tGirokonto\tDepot\t\t\t\t\t\t1,00\t"
                                        << "Konto nicht vorhanden"
                                        << "'Depot'"
                                        << "";
        QTest::newRow("unknown category")
            << "Einnahme\t01.03.24\tLotto\tGirokonto\t\t\t\t\t\t\t1,00\t"
            << "Kategorie nicht vorhanden"
            << "die Kategorie 'Lotto' enthält, die in der Datenbank"
            << "Erfassen Sie zunächst diese Kategorie unter 'Einstellungen'/'Kategorien'.";
        // The only keyword entry is "LebensmittelBrot", so "Brot" under "Miete" is refused as not
        // present.
        QTest::newRow("keyword of another category") << "Ausgabe\t01.03.24\tMiete\tGirokonto\t\tBrot\t\t\t\t\t1,00\t"
                                                     << "Stichwort nicht vorhanden"
                                                     << "das Stichwort 'Brot' enthält, das in der Datenbank"
                                                     << "Erfassen Sie zunächst dieses Stichwort unter "
                                                        "'Einstellungen'/'Stichwörter'.";
        // The type, luxury class, date and field-count rows are all refused with "Falsches Format"
        // and have no further text checked.
        QTest::newRow("unknown type") << "Umbuchung\t01.03.24\tMiete\tGirokonto\t\t\t\t\t\t\t1,00\t"
                                      << "Falsches Format"
                                      << ""
                                      << "";
        QTest::newRow("unknown luxury class") << "Ausgabe\t01.03.24\tMiete\tGirokonto\t\t\t\t\t\tEdel\t1,00\t"
                                              << "Falsches Format"
                                              << ""
                                              << "";
        QTest::newRow("no date") << "Ausgabe\tgestern!\tMiete\tGirokonto\t\t\t\t\t\t\t1,00\t"
                                 << "Falsches Format"
                                 << ""
                                 << "";
        QTest::newRow("too few fields") << "Ausgabe\t01.03.24\tMiete"
                                        << "Falsches Format"
                                        << ""
                                        << "";
        const QString steuerzeichen = QStringLiteral("Steuerzeichen enthält, die in einer Buchung nicht gespeichert "
                                                     "werden können.");
        // NUL and ESC are both refused as control characters with the same closing sentence.
        QTest::newRow("NUL in a keyword") << QStringLiteral("Ausgabe\t01.03.24\tMiete\tGirokonto\t\ta") + QChar(0)
                + QStringLiteral("b\t\t\t\t\t1,00\t")
                                          << "Ungültige Zeichen"
                                          << "" << steuerzeichen;
        QTest::newRow("ESC in an extra field")
            << QStringLiteral("Ausgabe\t01.03.24\tMiete\tGirokonto\t\t\t\x1b[2J\t\t\t\t1,00\t") << "Ungültige Zeichen"
            << "" << steuerzeichen;
        const QString stellen = QStringLiteral("Ein Betrag muss eine Zahl mit höchstens 8 Stellen vor dem Komma sein.");
        // Nine integer digits are refused whether they are written plainly or grouped with points;
        // pastedAmountsUpToEightIntegerDigits shows that eight grouped digits pass.
        QTest::newRow("nine integer digits") << "Ausgabe\t01.03.24\tMiete\tGirokonto\t\t\t\t\t\t\t123456789,00\t"
                                             << "Ungültiger Betrag"
                                             << "den Betrag '123456789,00' enthält" << stellen;
        QTest::newRow("nine digits grouped") << "Ausgabe\t01.03.24\tMiete\tGirokonto\t\t\t\t\t\t\t100.000.000,00\t"
                                             << "Ungültiger Betrag"
                                             << "'100.000.000,00'" << stellen;
        QTest::newRow("no number") << "Ausgabe\t01.03.24\tMiete\tGirokonto\t\t\t\t\t\t\tzwölf\t"
                                   << "Ungültiger Betrag"
                                   << "'zwölf'" << stellen;
        // Every stored amount is positive, the type gives the sign: a minus would flip the booking's effect.
        const QString vorzeichen = QStringLiteral("Ein Betrag wird ohne Vorzeichen eingefügt; ob er ab- oder zugeht, "
                                                  "bestimmt die Art der Buchung.");
        QTest::newRow("negative amount") << "Ausgabe\t01.03.24\tMiete\tGirokonto\t\t\t\t\t\t\t-12,50\t"
                                         << "Negativer Betrag"
                                         << "in Zeile 3 den negativen Betrag '-12,50'" << vorzeichen;
        // A minus after leading blanks is still caught.
        QTest::newRow("negative amount after blanks") << "Einnahme\t01.03.24\tMiete\tGirokonto\t\t\t\t\t\t\t -1.000,00\t"
                                                      << "Negativer Betrag"
                                                      << "'-1.000,00'" << vorzeichen;
    }
    void pasteRefusals()
    {
        QFETCH(QString, zeile);
        QFETCH(QString, titel);
        QFETCH(QString, name);
        QFETCH(QString, schluss);
        auto& z = zustand();
        z.kategorien[1][0] = QStringLiteral("Miete");
        z.konten[1] = QStringLiteral("Girokonto");
        z.stichwörter[1] = QStringLiteral("LebensmittelBrot");
        // A good first booking: nothing is taken when a later one is refused.
        const QString text =
            QStringLiteral("Art\tDatum\r\nAusgabe\t02.03.24\tMiete\tGirokonto\t\t\t\t\t\t\t1,00\t\r\n") + zeile;
        const Einfügeergebnis e = kopiertextLesen(text, QDate(2024, 4, 1), z, QLatin1Char(','), QLatin1Char('.'));
        QVERIFY(e.sätze.empty());
        QCOMPARE(e.fehlertitel, titel);
        QVERIFY2(e.fehlertext.contains(name), qPrintable(e.fehlertext));
        QVERIFY2(e.fehlertext.endsWith(schluss), qPrintable(e.fehlertext));
        // A text holding only the swapped header "Datum\tArt" is not accepted either.
        QVERIFY(!kopiertextLesen(QStringLiteral("Datum\tArt"), QDate(2024, 4, 1), z, QLatin1Char(','), QLatin1Char('.'))
                     .gut());
    }

    void pastedAmountsUpToEightIntegerDigits()
    {
        auto& z = zustand();
        z.kategorien[1][0] = QStringLiteral("Miete");
        z.konten[1] = QStringLiteral("Girokonto");
        // 99.999.999,99 is the largest amount with eight integer digits, written with grouping
        // points.
        const QString text = QStringLiteral("Art\tDatum\r\nAusgabe\t02.03.24\tMiete\tGirokonto\t\t\t\t\t\t\t"
                                            "99.999.999,99\t");
        const Einfügeergebnis e = kopiertextLesen(text, QDate(2024, 4, 1), z, QLatin1Char(','), QLatin1Char('.'));
        QVERIFY2(e.gut(), qPrintable(e.fehlertext));
        QCOMPARE(e.sätze[0].betrag, Betrag::ausCent(9'999'999'999));
    }
};

QTEST_GUILESS_MAIN(FixedFormatAndPasteTest)
#include "test_fixed_format_and_paste.moc"
