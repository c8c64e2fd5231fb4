// The list editors' file work without windows: the usage and rename scans of
// the booking file, the opening-balance booking, and the list and keyword
// files written whole.

#include "booking_helpers.h"
#include "common/booking_file.h"
#include "safety_net/left_behind.h"
#include "common/list_files.h"
#include "common/shared_state.h"
#include "lists/booking_name_scans.h"
#include "lists/keyword_list.h"
#include "lists/list_file.h"
#include "support/bookings.h"
#include "support/test_environment.h"

#include <QtTest>

using namespace listenscan;

namespace {

// A fixed booking date, so records written and read back compare equal field by field.
const QDate tag(2024, 5, 1);

} // namespace

// Each test writes its own booking file into a fresh test book and checks the scans and rewrites
// through the records read back.
class ListFilesAndScansTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBook> buch;

private slots:
    void init() { buch = std::make_unique<TestBook>(); }
    void cleanup() { buch.reset(); }

    void categoryRenameTouchesOnlyLiveBookingsOfItsType()
    {
        // Renaming the expense category "Kfz" must reach only records 0 and 4. Record 1 is income,
        // record 2 is deleted, and record 3's "Kfz-Steuer" merely begins with the old name.
        const QList<Buchungssatz> vorher{
            buchung(Ausgabe, tag).kategorie("Kfz").konto1("Giro").cent(1000),
            buchung(Einnahme, tag).kategorie("Kfz").konto1("Giro").cent(2000),
            buchung(Gelöscht, tag).kategorie("Kfz").konto1("Giro").cent(3000),
            buchung(Ausgabe, tag).kategorie("Kfz-Steuer").konto1("Giro").cent(4000),
            buchung(Ausgabe, tag).kategorie("Kfz").konto1("Giro").cent(5000),
        };
        buchungsdateiSchreiben(vorher);
        const QString pfad = buchungsdatei::pfad();
        QVERIFY(kategorieVerwendet(pfad, Einnahme, "Kfz"));
        // Category matching is exact: the prefix "Kf" does not count as use of "Kfz".
        QVERIFY(!kategorieVerwendet(pfad, Ausgabe, "Kf"));

        // The result is the number of records rewritten: 2 here.
        QCOMPARE(kategorieUmbenennen(pfad, Ausgabe, "Kfz", "Auto"), 2);

        const QList<Buchungssatz> nachher = alleSätze();
        QCOMPARE(nachher.size(), vorher.size());
        for (int i : {0, 4}) {
            Buchungssatz erwartet = vorher[i];
            erwartet.kategorie = QStringLiteral("Auto");
            QCOMPARE(nachher[i], erwartet); // nothing else of the record changed
        }
        for (int i : {1, 2, 3}) QCOMPARE(nachher[i], vorher[i]);
    }

    void personScansReachTheLastRecordAndSkipDeletedOnes()
    {
        // The deleted record carries person "Bernd" and the live transfer carries "Anna". The 300
        // stray bytes after them must not hide the last whole record from the scans.
        buchungsdateiSchreiben(
            {buchung(Gelöscht, tag).kategorie("Lebensmittel").konto1("Giro").cent(100).person("Bernd"),
             buchung(Transfer, tag).konto1("Giro").konto2("Bar").cent(100).person("Anna")},
            QByteArray(300, 'x')); // a torn tail is no record
        const QString pfad = buchungsdatei::pfad();
        QVERIFY(personVerwendet(pfad, "Anna"));
        QVERIFY(!personVerwendet(pfad, "Bernd"));
        // Renaming "Bernd" finds only the deleted record, so it changes 0 records, and that record
        // still reads "Bernd" afterwards.
        QCOMPARE(personUmbenennen(pfad, "Anna", "Anne"), 1);
        QCOMPARE(personUmbenennen(pfad, "Bernd", "Berta"), 0);
        const QList<Buchungssatz> sätze = alleSätze();
        QCOMPARE(sätze[1].person.text(), QStringLiteral("Anne"));
        QCOMPARE(sätze[0].person.text(), QStringLiteral("Bernd"));
    }

    // A keyword file line is the category name followed by the keyword, with "Transfer" for
    // transfers. "AutoversicherungReifen" is used by record 1 and "AutoReifen" by record 0.
    // Neither the bare category nor a cut keyword such as "AutoRei" matches.
    void keywordScansFollowTypeAndCategory()
    {
        buchungsdateiSchreiben(
            {buchung(Ausgabe, tag).kategorie("Auto").konto1("Giro").cent(100).stichwort("Reifen"),
             buchung(Ausgabe, tag).kategorie("Autoversicherung").konto1("Giro").cent(100).stichwort("Reifen"),
             buchung(Transfer, tag).konto1("Giro").konto2("Bar").cent(100).stichwort("Umbuchung"),
             buchung(Gelöscht, tag).kategorie("Miete").konto1("Giro").cent(100).stichwort("Juni")});
        const QString pfad = buchungsdatei::pfad();
        // A line of the keyword file is used by every booking that files to it.
        QVERIFY(stichworteintragVerwendet(pfad, "AutoReifen"));
        QVERIFY(stichworteintragVerwendet(pfad, "AutoversicherungReifen"));
        QVERIFY(!stichworteintragVerwendet(pfad, "Autoversicherung"));
        QVERIFY(!stichworteintragVerwendet(pfad, "AutoRei"));
        QVERIFY(stichworteintragVerwendet(pfad, "TransferUmbuchung"));
        QVERIFY(!stichworteintragVerwendet(pfad, "MieteJuni")); // deleted slots do not count
        // Only record 0 has category "Auto", so one record changes. Record 1's category begins
        // with "Auto" but keeps "Reifen".
        QCOMPARE(stichwortUmbenennen(pfad, Ausgabe, "Auto", "Reifen", "Winterreifen"), 1);
        QCOMPARE(alleSätze()[1].stichwort.text(), QStringLiteral("Reifen"));
        QVERIFY(irgendeinStichwortVerwendet(pfad));
        // Here the only keyword sits on a deleted record, and the live record has none. So no
        // keyword counts as used.
        buchungsdateiSchreiben(
            {buchung(Gelöscht, tag).kategorie("Lebensmittel").konto1("Giro").cent(100).stichwort("Alt"),
             buchung(Ausgabe, tag).kategorie("Lebensmittel").konto1("Giro").cent(1)});
        QVERIFY(!irgendeinStichwortVerwendet(pfad));
    }

    // Each row gives bookings and the Nutzung expected for account "Giro". The opening balance is
    // an income record with category "Anfangsbestand" on that account.
    void accountUse_data()
    {
        QTest::addColumn<QList<Buchungssatz>>("sätze");
        QTest::addColumn<int>("nutzung");
        const Buchungssatz bestand = buchung(Einnahme, tag).kategorie("Anfangsbestand").konto1("Giro").cent(100);
        QTest::newRow("no booking")
            << QList<Buchungssatz>{buchung(Ausgabe, tag).kategorie("Lebensmittel").konto1("Bar").cent(1)}
            << int(Nutzung::Frei);
        QTest::newRow("only its opening balance")
            << QList<Buchungssatz>{bestand, buchung(Ausgabe, tag).kategorie("Lebensmittel").konto1("Bar").cent(1)}
            << int(Nutzung::NurAnfangsbestand);
        QTest::newRow("a booking after the opening balance")
            << QList<Buchungssatz>{bestand, buchung(Ausgabe, tag).kategorie("Lebensmittel").konto1("Giro").cent(1)}
            << int(Nutzung::Verwendet);
        // Appearing as the second account of a transfer is use as well.
        QTest::newRow("target of a transfer")
            << QList<Buchungssatz>{buchung(Transfer, tag).konto1("Bar").konto2("Giro").cent(1)}
            << int(Nutzung::Verwendet);
        QTest::newRow("deleted bookings do not count")
            << QList<Buchungssatz>{buchung(Gelöscht, tag).kategorie("Lebensmittel").konto1("Giro").cent(1)}
            << int(Nutzung::Frei);
    }
    void accountUse()
    {
        QFETCH(QList<Buchungssatz>, sätze);
        QFETCH(int, nutzung);
        buchungsdateiSchreiben(sätze);
        QCOMPARE(int(kontonutzung(buchungsdatei::pfad(), "Giro")), nutzung);
    }

    void openingBalanceIsBuiltFromDefinedValues()
    {
        // Day number 43831 with the flag true and 15000 cents must give the same record as an
        // expense on 2020-01-01 with category "Anfangsbestand" and 150,00 on "Giro".
        const Anfangsbestand bestand{43831, true, Betrag::ausCent(15000)};
        const Buchungssatz satz = anfangsbestandSatz("Giro", bestand);
        Buchungssatz erwartet =
            buchung(Ausgabe, QDate(2020, 1, 1)).kategorie("Anfangsbestand").konto1("Giro").cent(15000);
        QCOMPARE(satz, erwartet);
    }

    void accountChangeRenamesEveryLiveBookingAndItsOpeningBalances()
    {
        const QList<Buchungssatz> vorher{
            buchung(Einnahme, tag).kategorie("Anfangsbestand").konto1("Giro").cent(100),
            buchung(Ausgabe, tag).kategorie("Miete").konto1("Giro").cent(200),
            buchung(Transfer, tag).konto1("Bar").konto2("Giro").cent(300),
            buchung(Gelöscht, tag).kategorie("Lebensmittel").konto1("Giro").cent(400),
            buchung(Ausgabe, tag).kategorie("Miete").konto1("Bar").cent(500),
        };
        buchungsdateiSchreiben(vorher);
        const Anfangsbestand bestand{45000, true, Betrag::ausCent(999)};
        // Changing the account rewrites its name in konto1 and konto2 of live records. It also
        // puts the given date, the type that goes with the flag, and the amount into the existing
        // opening balance (record 0).
        QCOMPARE(kontoÄndern(buchungsdatei::pfad(), "Giro", "Girokonto", bestand), 1);
        const QList<Buchungssatz> nachher = alleSätze();
        QCOMPARE(nachher[0].konto1.text(), QStringLiteral("Girokonto"));
        QCOMPARE(nachher[0].art, qint16(Ausgabe));
        QCOMPARE(nachher[0].datum, 45000.0);
        QCOMPARE(nachher[0].betrag, Betrag::ausCent(999));
        QCOMPARE(nachher[1].konto1.text(), QStringLiteral("Girokonto"));
        QCOMPARE(nachher[1].betrag, vorher[1].betrag);
        QCOMPARE(nachher[2].konto2.text(), QStringLiteral("Girokonto"));
        // The deleted record keeps "Giro" and the record on "Bar" is untouched.
        QCOMPARE(nachher[3], vorher[3]);
        QCOMPARE(nachher[4], vorher[4]);
    }

    // The rename notes what it left in the book's file, so that the next look finds the file as the
    // program's own: reckoned from the changed records where the file held what the program left, from
    // every record where nothing was noted of it, from the file itself where a torn tail was dropped.
    void aRenameNotesWhatItLeft_data()
    {
        // Each of the four renames meets each of the three states of the note left beside the
        // booking file.
        QTest::addColumn<QString>("umbenennung");
        QTest::addColumn<QString>("vorher");
        const QStringList umbenennungen{"Kategorie", "Person", "Stichwort", "Konto mit Anfangsbestand"};
        for (const QString& u : umbenennungen) {
            QTest::addRow("%s, the file as left", qPrintable(u)) << u << "notiert";
            QTest::addRow("%s, nothing noted", qPrintable(u)) << u << "unbekannt";
            QTest::addRow("%s, a torn tail", qPrintable(u)) << u << "zerrissen";
        }
    }
    void aRenameNotesWhatItLeft()
    {
        QFETCH(QString, umbenennung);
        QFETCH(QString, vorher);
        QList<Buchungssatz> sätze;
        // 5000 records so that every rename finds work. Every third record (i % 3 == 0) is a
        // transfer with no category and "Giro" as second account. The others are expenses with
        // "Miete", or "Kfz" when i is a multiple of 7. For example, i = 7 gives an expense "Kfz"
        // on "Giro" by "Anna", and i = 5 an expense "Miete" with keyword "Reifen".
        for (int i = 0; i < 5000; ++i)
            sätze.append(buchung(i % 3 ? Ausgabe : Transfer, tag.addDays(i % 300))
                             .kategorie(i % 3 ? (i % 7 ? "Miete" : "Kfz") : "")
                             .stichwort(i % 5 ? "" : "Reifen")
                             .person(i % 2 ? "Anna" : "Ben")
                             .konto1(i % 4 ? "Giro" : "Bar")
                             .konto2(i % 3 ? "" : "Giro")
                             .cent(100 + i));
        // For "zerrissen", 300 stray bytes follow the last record.
        buchungsdateiSchreiben(sätze, vorher == "zerrissen" ? QByteArray(300, 'x') : QByteArray());
        const QString pfad = buchungsdatei::pfad();
        const QString datenpfad = QFileInfo(pfad).absolutePath();
        // For "unbekannt", the note file is removed, so the rename finds nothing noted.
        if (vorher == "unbekannt") QVERIFY(QFile::remove(QDir(datenpfad).filePath("hinterlassen.txt")));

        qint64 geändert = 0;
        if (umbenennung == "Kategorie") geändert = kategorieUmbenennen(pfad, Ausgabe, "Kfz", "Auto");
        if (umbenennung == "Person") geändert = personUmbenennen(pfad, "Anna", "Anne");
        if (umbenennung == "Stichwort") geändert = stichwortUmbenennen(pfad, Ausgabe, "Miete", "Reifen", "Winterreifen");
        if (umbenennung == "Konto mit Anfangsbestand") {
            // The account had no opening balance: one is appended.
            kontoÄndern(pfad, "Giro", "Girokonto", Anfangsbestand{45000, true, Betrag::ausCent(999)});
            // The records added by the account change, found as the growth of the file's record
            // count.
            geändert = buchungsdatei::anzahl(pfad) - sätze.size();
        }
        QVERIFY(geändert > 0);

        // After any rename the check must report the file as left, with a note whose recorded
        // state equals what standVon reads from the file now.
        const hinterlassen::Befund befund = hinterlassen::prüfen(datenpfad, QFileInfo(pfad).fileName());
        QCOMPARE(befund.lage, hinterlassen::Lage::wieHinterlassen);
        QVERIFY(befund.eintrag);
        QCOMPARE(befund.eintrag->hinterlassen, hinterlassen::standVon(pfad));
    }

    void removingOpeningBalancesMarksThemDeleted()
    {
        buchungsdateiSchreiben({buchung(Einnahme, tag).kategorie("Anfangsbestand").konto1("Giro").cent(100),
                                buchung(Einnahme, tag).kategorie("Anfangsbestand").konto1("Bar").cent(100)});
        // Only Giro's opening balance is marked deleted and counted. Bar's stays an income record,
        // and letzterAnfangsbestand then finds none for Giro.
        QCOMPARE(anfangsbeständeLöschen(buchungsdatei::pfad(), "Giro"), 1);
        QCOMPARE(alleSätze()[0].art, qint16(Gelöscht));
        QCOMPARE(alleSätze()[1].art, qint16(Einnahme));
        QVERIFY(!letzterAnfangsbestand(buchungsdatei::pfad(), "Giro"));
        QCOMPARE(letzterAnfangsbestand(buchungsdatei::pfad(), "Bar")->konto1.text(), QStringLiteral("Bar"));
    }

    void listFileHasOneLinePerEntryEndedByCrLf()
    {
        const QString pfad = buch->ordner.filePath("Testk_a.dat");
        listendateiSchreiben(pfad, {"Auto", "Ärzte", "a,b", "[Kfz] - inaktiv -"});
        // One CRLF-ended line per entry, in the byte form of the expected literal. "a,b" is quoted
        // so that its comma does not split it on reading. The inactive marker is written as it
        // stands.
        QCOMPARE(buch->ordner.read("Testk_a.dat"), QByteArray("Auto\r\n\xC4rzte\r\n\"a,b\"\r\n[Kfz] - inaktiv -\r\n"));
        QCOMPARE(stichwortdateiLesen(pfad), (QStringList{"Auto", "Ärzte", "a,b", "[Kfz] - inaktiv -"}));
        listendateiSchreiben(pfad, {});
        QCOMPARE(buch->ordner.read("Testk_a.dat"), QByteArray());
        // Entries with quotes come back whole where the item format can hold them, as near as it can otherwise.
        listendateiSchreiben(pfad, {"12\" Pizza", "Caf\u00e9 \"Eck\", Nord", "\"Zitat\""});
        // A quote without a comma is written as it is. An entry with a comma is quoted, and its
        // inner double quotes become single quotes. A wholly quoted "\"Zitat\"" comes out as
        // 'Zitat'.
        QCOMPARE(buch->ordner.read("Testk_a.dat"), QByteArray("12\" Pizza\r\n\"Caf\xe9 'Eck', Nord\"\r\n'Zitat'\r\n"));
        QCOMPARE(stichwortdateiLesen(pfad), (QStringList{"12\" Pizza", "Café 'Eck', Nord", "'Zitat'"}));
    }

    void keywordFileChangesKeepEveryLine()
    {
        // Empty items (a line ending in a comma) neither end the list nor survive a rewrite;
        // entries beyond the 5000 kept in memory stay in the file.
        QByteArray inhalt = "AutoReifen,\r\n\r\nTransferUmbuchung\r\n";
        // Two named lines plus 5000 more make 5002 real entries, more than the 5000 that
        // stichwortdateiLesen keeps.
        for (int i = 0; i < 5000; ++i) inhalt += "MieteX" + QByteArray::number(i) + "\r\n";
        QVERIFY(buch->ordner.write("Testst.dat", inhalt));
        const QString pfad = buch->ordner.filePath("Testst.dat");
        const QStringList gelesen = stichwortdateiLesen(pfad);
        QCOMPARE(gelesen.size(), 5000);
        // The trailing comma's empty item and the blank line are skipped without ending the list.
        QCOMPARE(gelesen.mid(0, 2), (QStringList{"AutoReifen", "TransferUmbuchung"}));

        const QStringList umbenannt = stichworteinträgeUmbenennen(pfad, "AutoReifen", "AutoFelgen");
        // The rename returns every line of the file: 2 named entries plus all 5000 "MieteX" lines,
        // with the empty ones gone.
        QCOMPARE(umbenannt.size(), 5002);
        QCOMPARE(umbenannt.first(), QStringLiteral("AutoFelgen"));
        QCOMPARE(umbenannt.last(), QStringLiteral("MieteX4999"));
        const QStringList entfernt = stichworteinträgeEntfernen(pfad, "TransferUmbuchung");
        QCOMPARE(entfernt.size(), 5001);
        // After the removal the file holds exactly the 5001 entries returned, starting with the
        // renamed line and no blank line.
        QCOMPARE(stichwortdateiAlleLesen(pfad), entfernt);
        QVERIFY(buch->ordner.read("Testst.dat").startsWith("AutoFelgen\r\nMieteX0\r\n"));
    }
};

QTEST_MAIN(ListFilesAndScansTest)
#include "test_list_files_and_scans.moc"
