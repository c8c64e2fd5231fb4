// The 237-line settings file: writing, reading, completing and damaged files.

#include "common/password_storage.h"
#include "common/settings_file.h"
#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "support/fake_services.h"
#include "support/test_environment.h"

#include <QtTest>
#include <functional>
#include <sys/stat.h>

namespace {

// Splits on LF and drops the empty item that follows the final line end. It strips a CR from each
// line, so the list holds one item per line of the file.
QList<QByteArray> zeilen(const QByteArray& inhalt)
{
    QList<QByteArray> liste = inhalt.split('\n');
    if (!liste.isEmpty() && liste.last().isEmpty()) liste.removeLast();
    for (auto& z : liste) z.chop(z.endsWith('\r') ? 1 : 0);
    return liste;
}

// Rebuilds a file with CRLF after every line, the line end the written files use.
QByteArray datei(const QList<QByteArray>& liste)
{
    QByteArray inhalt;
    for (const auto& z : liste) inhalt += z + "\r\n";
    return inhalt;
}

// Every setting set to a value that differs from its start value.
void beispielwerte()
{
    auto& z = zustand();
    // An active account is in both konten and kontenalle; slot 2 is inactive and so only in
    // kontenalle.
    z.kontenalle[1] = z.konten[1] = QStringLiteral("Girokonto");
    z.kontenalle[2] = QStringLiteral("[Altes Konto] - inaktiv -");
    z.kontenalle[100] = z.konten[100] = QStringLiteral("Letztes");
    z.personen[1] = QStringLiteral("Jürgen");
    z.personen[100] = QStringLiteral("Zoë");
    z.letzterlauf = 45366;
    z.passwortmodus = 2;
    z.währungsindex = 12;
    z.währung = QStringLiteral("€");
    z.randlinks = -3;
    z.randoben = 7;
    z.exporttrennung = 3;
    z.letztebuchungeinfügen = 1;
    z.sounds = 1;
    z.einkaufsschrift = 14;
    z.zusatzfeldereinblenden = {0, 1, 0, 1};
    z.autosicherung = 1;
    z.sicherungsordner = QStringLiteral("/media/usb/Sicherung, alt");
    z.großeschrift = 1;
    z.kontovorauswahl = QStringLiteral("1Girokonto");
    z.buchnamedrucken = 1;
    z.tippsanzeigen = 1;
    z.farbdruck = 1;
    z.ausgabengrenze = QStringLiteral("1.234,56");
    // One flag character for each of 100 entries, only the first set.
    z.mehrfachauswahl = QStringLiteral("1") + QString(99, QLatin1Char('0'));
    z.gruppenname = QStringLiteral("Familie");
    z.markierungsfarbe = 5;
    z.anzahlzeigen = 1;
    z.zusatzfeldaktiv = {0, 1, 0, 0, 1, 1, 0};
    z.zusatzfeldname[2] = QStringLiteral("Kommentar");
    z.zusatzfeldname[3] = QStringLiteral("Empfänger");
    z.zeitraumlistenindex = 3;
    z.freibeginn = 45292;
    z.freiende = 45657;
    z.letzteskonto = 1;
}

// Which file a path names: a rewrite renames a new file into place.
ino_t dateinummer(const QString& pfad)
{
    struct stat info{};
    // Gives 0 when the path can't be stat'ed, as after the file is removed.
    return ::stat(QFile::encodeName(pfad).constData(), &info) == 0 ? info.st_ino : 0;
}

} // namespace

class SettingsFileTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBook> buch;
    FakeServices& fakes() { return buch->fakes; }
    const TestDataFolder& ordner() const { return buch->ordner; }

    QByteArray optionsdatei() const { return ordner().read(QStringLiteral("Testopt1.dat")); }

    // Resets every setting to its start value, then points at the same folder and book again, so a
    // following load reads the file just written.
    void neuerZustand()
    {
        zustandZurücksetzen();
        zustand().datenpfad = ordner().path();
        zustand().buchname = QStringLiteral("Test");
    }

private slots:
    void cleanup() { buch.reset(); }
    void init()
    {
        // The previous book is dropped before the next is made, so the two never exist side by
        // side.
        buch.reset();
        buch = std::make_unique<TestBook>();
    }

    void writesTheLinesByteExact()
    {
        beispielwerte();
        opt_speichern();
        const auto liste = zeilen(optionsdatei());
        QCOMPARE(liste.size(), 237);
        QVERIFY(optionsdatei().endsWith("\r\n"));
        QCOMPARE(liste[0], QByteArray("Girokonto"));
        // Account slot 3 is unset and is written as an empty line.
        QCOMPARE(liste[2], QByteArray()); // a free slot
        // Text is written one byte per character: ü is the single byte 0xFC.
        QCOMPARE(liste[100], QByteArray("J\xFCrgen"));
        QCOMPARE(liste[200], QByteArray(" 45366 "));
        // The euro sign set in beispielwerte is stored as the single byte 0x80.
        QCOMPARE(liste[204], QByteArray("\x80"));
        // A negative number has its sign where the leading blank would be.
        QCOMPARE(liste[205], QByteArray("-3 "));
        // Text that may hold commas is written in quotes.
        QCOMPARE(liste[215], QByteArray("\"/media/usb/Sicherung, alt\""));
        QCOMPARE(liste[221], QByteArray("\"1.234,56\""));
        QCOMPARE(liste[233], QByteArray(" 3 "));
        // The day number 45292 in freibeginn is written as the date 01.01.2024.
        QCOMPARE(liste[234], QByteArray("01.01.2024"));
        QCOMPARE(liste[236], QByteArray(" 1 "));

        zustand().freiende = 0;
        opt_speichern();
        // A day number of 0 is written as the time 00:00:00, not as a date.
        QCOMPARE(zeilen(optionsdatei())[235], QByteArray("00:00:00"));
    }

    // The settings are written back at every start: a file that already holds the bytes
    // stays the same file; any difference, in memory or on disk, is written.
    void writingBackOnlyWhatDiffers_data()
    {
        // Each row changes memory or the file after a first write and says whether the second
        // write must leave the same file in place.
        QTest::addColumn<std::function<void(const TestDataFolder&)>>("änderung");
        QTest::addColumn<bool>("dieselbeDatei");
        using Ordner = const TestDataFolder&;
        QTest::newRow("nothing changed") << std::function([](Ordner) {}) << true;
        QTest::newRow("a setting changed") << std::function([](Ordner) { zustand().währung = QStringLiteral("CHF"); })
                                           << false;
        QTest::newRow("a byte changed on disk") << std::function([](Ordner o) {
            QByteArray inhalt = o.read(QStringLiteral("Testopt1.dat"));
            // The first byte is toggled between X and Y, so it differs whatever it held.
            inhalt[0] = inhalt[0] == 'X' ? 'Y' : 'X';
            QVERIFY(o.write(QStringLiteral("Testopt1.dat"), inhalt));
        }) << false;
        QTest::newRow("file cut short on disk") << std::function([](Ordner o) {
            QVERIFY(o.write(QStringLiteral("Testopt1.dat"), o.read(QStringLiteral("Testopt1.dat")).chopped(2)));
        }) << false;
        QTest::newRow("file gone") << std::function([](Ordner o) {
            QVERIFY(QFile::remove(o.path() + QStringLiteral("/Testopt1.dat")));
        }) << false;
    }

    void writingBackOnlyWhatDiffers()
    {
        QFETCH(std::function<void(const TestDataFolder&)>, änderung);
        QFETCH(bool, dieselbeDatei);
        const QString pfad = ordner().path() + QStringLiteral("/Testopt1.dat");
        beispielwerte();
        opt_speichern();
        änderung(ordner());
        // The file number is taken after the change, so a rewrite that renames a new file into
        // place shows up as a different number.
        const ino_t vorher = dateinummer(pfad);

        opt_speichern();
        // Whatever the change, the file ends up holding exactly what optionenInhalt gives for the
        // state in memory.
        QCOMPARE(optionsdatei(), optionenInhalt());
        // Only the unchanged case checks that the file stayed; in the others a rewrite is
        // expected.
        if (dieselbeDatei) QCOMPARE(dateinummer(pfad), vorher);
        // The fake process has recorded no end.
        QVERIFY(fakes().process.ends.isEmpty());
    }

    void everyLineReadsBack()
    {
        beispielwerte();
        opt_speichern();
        // A copy of the state as written, to compare with after the reset and load.
        const GemeinsamerZustand geschrieben = zustand();
        neuerZustand();
        // optionenLaden returns an error only on damage; no value means the file loaded.
        QVERIFY(!optionenLaden());

        const auto& z = zustand();
        QCOMPARE(z.kontenalle, geschrieben.kontenalle);
        QCOMPARE(z.konten[1], QStringLiteral("Girokonto"));
        // The inactive account comes back in kontenalle only, leaving its konten slot empty.
        QCOMPARE(z.konten[2], QString()); // inactive: only in kontenalle
        QCOMPARE(z.personen, geschrieben.personen);
        QCOMPARE(z.letzterlauf, 45366);
        QCOMPARE(z.passwortmodus, 2);
        QCOMPARE(z.währungsindex, 12);
        QCOMPARE(z.währung, QStringLiteral("€"));
        QCOMPARE(z.randlinks, -3);
        QCOMPARE(z.randoben, 7);
        QCOMPARE(z.exporttrennung, 3);
        QCOMPARE(z.letztebuchungeinfügen, 1);
        QCOMPARE(z.sounds, 1);
        QCOMPARE(z.einkaufsschrift, 14);
        QCOMPARE(z.zusatzfeldereinblenden, geschrieben.zusatzfeldereinblenden);
        QCOMPARE(z.autosicherung, 1);
        QCOMPARE(z.sicherungsordner, geschrieben.sicherungsordner);
        QCOMPARE(z.großeschrift, 1);
        QCOMPARE(z.kontovorauswahl, geschrieben.kontovorauswahl);
        QCOMPARE(z.buchnamedrucken, 1);
        QCOMPARE(z.tippsanzeigen, 1);
        QCOMPARE(z.farbdruck, 1);
        QCOMPARE(z.ausgabengrenze, QStringLiteral("1.234,56"));
        QCOMPARE(z.mehrfachauswahl, geschrieben.mehrfachauswahl);
        QCOMPARE(z.gruppenname, QStringLiteral("Familie"));
        QCOMPARE(z.markierungsfarbe, 5);
        QCOMPARE(z.anzahlzeigen, 1);
        QCOMPARE(z.zusatzfeldaktiv, geschrieben.zusatzfeldaktiv);
        QCOMPARE(z.zusatzfeldname, geschrieben.zusatzfeldname);
        // The value written from zeitraumlistenindex comes back as zeitraumart.
        QCOMPARE(z.zeitraumart, 3);
        QCOMPARE(z.freibeginn, 45292.0);
        QCOMPARE(z.freiende, 45657.0);
        QCOMPARE(z.letzteskonto, 1);
        // A good file loads without showing any message box.
        QVERIFY(fakes().messageBox.shown.isEmpty());
    }

    // Files that end early are completed from memory without a word.
    void shortFilesAreCompletedFromMemory_data()
    {
        QTest::addColumn<int>("zeilenImFile");
        QTest::newRow("226 lines of an older version") << 226;
        QTest::newRow("empty file") << 0;
        QTest::newRow("ends inside the accounts") << 50;
    }
    void shortFilesAreCompletedFromMemory()
    {
        QFETCH(int, zeilenImFile);
        beispielwerte();
        opt_speichern();
        // Keeps the first zeilenImFile lines of a full file.
        const QByteArray gekürzt = datei(zeilen(optionsdatei()).mid(0, zeilenImFile));
        QVERIFY(ordner().write(QStringLiteral("Testopt1.dat"), gekürzt));

        neuerZustand();
        auto& z = zustand();
        // Values set in memory after the reset; any line missing from the file must leave them as
        // they are.
        z.zusatzfeldaktiv[1] = 7;
        z.freibeginn = 40000;
        z.letzteskonto = 9;
        z.personen[100] = QStringLiteral("Im Speicher");
        QVERIFY(!optionenLaden());

        QCOMPARE(z.zusatzfeldaktiv[1], 7);
        QCOMPARE(z.freibeginn, 40000.0);
        QCOMPARE(z.letzteskonto, 9);
        QCOMPARE(z.personen[100], zeilenImFile >= 200 ? QStringLiteral("Zoë") : QStringLiteral("Im Speicher"));
        const auto neu = zeilen(optionsdatei());
        QCOMPARE(neu.size(), 237);
        // The lines the file did have are written back unchanged, at most the first 200 compared
        // here.
        QCOMPARE(neu.mid(0, std::min(zeilenImFile, 200)), zeilen(gekürzt).mid(0, 200));
        // Line 201, the last run, as read or as held in memory.
        QCOMPARE(neu[200], zeilenImFile > 200 ? QByteArray(" 45366 ") : QByteArray(" 0 "));
        // Lines from 202 up to the file's end are written back as read.
        if (zeilenImFile > 201) QCOMPARE(neu.mid(201, zeilenImFile - 201), zeilen(gekürzt).mid(201));
        QVERIFY(fakes().messageBox.shown.isEmpty());
        QVERIFY(fakes().process.ends.isEmpty());
    }

    // An opening quote without its closing one reads many lines as one item; the
    // rewrite still writes one line per value.
    void strayQuoteKeepsTheFileAt237Lines()
    {
        beispielwerte();
        opt_speichern();
        auto liste = zeilen(optionsdatei());
        // A quote opens the first line and is never closed.
        liste[0] = "\"" + liste[0];
        QVERIFY(ordner().write(QStringLiteral("Testopt1.dat"), datei(liste)));

        neuerZustand();
        QVERIFY(!optionenLaden());
        opt_speichern();
        // However the quote ran the lines together on reading, the rewrite has one line per value.
        QCOMPARE(zeilen(optionsdatei()).size(), 237);
        QVERIFY(fakes().process.ends.isEmpty());
    }

    // A currency line of a megabyte (damage): the text is cut to a sane length,
    // every later line is read as before.
    void overlongTextLineIsCut()
    {
        beispielwerte();
        // A folder path of 4001 characters, to show a long path survives writing and reading.
        const QString folder = QLatin1Char('/') + QString(4000, QLatin1Char('o')); // a deep folder fits
        zustand().sicherungsordner = folder;
        opt_speichern();
        auto liste = zeilen(optionsdatei());
        liste[204] = QByteArray(1024 * 1024, 'E');
        QVERIFY(ordner().write(QStringLiteral("Testopt1.dat"), datei(liste)));

        neuerZustand();
        QVERIFY(!optionenLaden());
        // Only einstellungstextHöchstlänge characters of the damaged line are kept.
        QCOMPARE(zustand().währung, QString(einstellungstextHöchstlänge, QLatin1Char('E')));
        QCOMPARE(zustand().randlinks, -3); // line 206
        // Lines after the damaged one are read in their places.
        QCOMPARE(zustand().sicherungsordner, folder);
        QVERIFY(fakes().process.ends.isEmpty());
    }

    void emptyDateLineLeavesTheDate()
    {
        beispielwerte();
        opt_speichern();
        auto liste = zeilen(optionsdatei());
        liste[234] = "";
        QVERIFY(ordner().write(QStringLiteral("Testopt1.dat"), datei(liste)));
        // No reset here: the state keeps the example values, and only freibeginn is given a value
        // that isn't in the file.
        zustand().freibeginn = 41000;
        QVERIFY(!optionenLaden());
        QCOMPARE(zustand().freibeginn, 41000.0);
        QCOMPARE(zustand().freiende, 45657.0);
    }

    // Damage other than a short file is returned, the file left as it is.
    void damagedFileIsReturnedAndKept_data()
    {
        // zeile is the 1-based line replaced by inhalt; 0 stands for removing the file.
        QTest::addColumn<int>("zeile");
        QTest::addColumn<QByteArray>("inhalt");
        QTest::newRow("letter in line 202") << 202 << QByteArray("x");
        QTest::newRow("number out of range") << 204 << QByteArray(" 40000 ");
        QTest::newRow("nan") << 206 << QByteArray(" nan ");
        QTest::newRow("infinity") << 201 << QByteArray(" inf ");
        // 1e300 is finite but larger than any 64-bit integer.
        QTest::newRow("beyond 64 bits") << 201 << QByteArray(" 1e300 ");
        QTest::newRow("no date in line 235") << 235 << QByteArray("31.02.2024");
        QTest::newRow("missing file") << 0 << QByteArray();
    }
    void damagedFileIsReturnedAndKept()
    {
        QFETCH(int, zeile);
        QFETCH(QByteArray, inhalt);
        beispielwerte();
        opt_speichern();
        if (zeile == 0) {
            QVERIFY(QFile::remove(ordner().filePath(QStringLiteral("Testopt1.dat"))));
        } else {
            auto liste = zeilen(optionsdatei());
            liste[zeile - 1] = inhalt;
            QVERIFY(ordner().write(QStringLiteral("Testopt1.dat"), datei(liste)));
        }
        // The damaged bytes as they stand, to show the load writes nothing back.
        const QByteArray vorher = optionsdatei();

        const std::optional<Laufzeitfehler> schaden = optionenLaden();
        QVERIFY(schaden);
        QVERIFY(fakes().messageBox.shown.isEmpty()); // the loading window reports it
        QVERIFY(fakes().process.ends.isEmpty());
        QCOMPARE(optionsdatei(), vorher); // nothing rewritten
    }

    void readingStopsAtTheGivenLine()
    {
        beispielwerte();
        opt_speichern();
        neuerZustand();
        zustand().autosicherung = 0;
        // 5 is a value the file doesn't hold for this line, so an unread line shows as 5.
        zustand().tippsanzeigen = 5;
        QVERIFY(optionenEinlesen(optionsdateiPfad(), 214));
        QCOMPARE(zustand().einkaufsschrift, 14);          // line 211
        QCOMPARE(zustand().zusatzfeldereinblenden[3], 1); // line 214
        QCOMPARE(zustand().autosicherung, 0);             // line 215 not read
        QCOMPARE(zustand().tippsanzeigen, 5);
    }

    void oldScrambledPasswordIsAcceptedAndStoredHashed()
    {
        beispielwerte();
        // The old scrambled form, which must still be accepted when checked.
        zustand().passwort = passwortkodieren(QStringLiteral("Geheim"));
        QVERIFY(passwortStimmt(QStringLiteral("Geheim"), zustand().passwort));
        opt_speichern();

        const QByteArray zeile = zeilen(optionsdatei())[202];
        QVERIFY(zeile.startsWith("PBKDF2-SHA256:"));
        QVERIFY(!zeile.contains(',') && !zeile.contains('"') && !zeile.contains(' '));
        neuerZustand();
        QVERIFY(!optionenLaden());
        QVERIFY(passwortStimmt(QStringLiteral("Geheim"), zustand().passwort));
        // Matching is case-sensitive.
        QVERIFY(!passwortStimmt(QStringLiteral("geheim"), zustand().passwort));

        // Written again, the hash stays as it is.
        opt_speichern();
        // A stored hash is kept as it is, not worked out again.
        QCOMPARE(zeilen(optionsdatei())[202], zeile);
    }

    // Hashes made with PBKDF2-HMAC-SHA256 by any implementation keep matching.
    void storedHashesOfKnownDerivationsMatch_data()
    {
        QTest::addColumn<QString>("passwort");
        QTest::addColumn<QString>("gespeichert");
        QTest::newRow("published test vector")
            << QStringLiteral("password")
            << QStringLiteral("PBKDF2-SHA256:4096:73616c74:"
                              "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a");
        // The umlauts are hashed from their UTF-8 bytes.
        QTest::newRow("as stored, umlauts in UTF-8")
            << QStringLiteral("Geheimnis äöü")
            << QStringLiteral("PBKDF2-SHA256:100000:000102030405060708090a0b0c0d0e0f:"
                              "e422170e91fef5dfcd6511ec4ca2cacfa0199bcdd6ef3cbbc54aaece23dd3433");
    }
    void storedHashesOfKnownDerivationsMatch()
    {
        QFETCH(QString, passwort);
        QFETCH(QString, gespeichert);
        QVERIFY(passwortStimmt(passwort, gespeichert));
        // One character more must no longer match.
        QVERIFY(!passwortStimmt(passwort + QLatin1Char('x'), gespeichert));
        // passwortSpeicherform gives an already stored hash back unchanged.
        QCOMPARE(passwortSpeicherform(gespeichert), gespeichert);
    }

    void oldSettingsFileIsReadIntoTheNewLines()
    {
        QList<QByteArray> alt;
        // The old file has 30 account lines and then 8 person lines.
        for (int i = 1; i <= 30; ++i) alt << (i == 1 ? QByteArray("Bargeld") : QByteArray());
        for (int i = 1; i <= 8; ++i) alt << (i == 2 ? QByteArray("Oma") : QByteArray());
        // Then the last run and three further lines, ending with the currency; the old file stops
        // there.
        alt << " 40000 "
            << " 0 "
            << ""
            << " 1 "
            << "DM";
        QVERIFY(ordner().write(QStringLiteral("Testopt.dat"), datei(alt)));
        // The old file ends early and is completed from memory, without any error returned.
        QVERIFY(!altoptionenLaden()); // ends early: completed from memory
        QCOMPARE(zustand().konten[1], QStringLiteral("Bargeld"));
        QCOMPARE(zustand().personen[2], QStringLiteral("Oma"));
        QCOMPARE(zustand().letzterlauf, 40000);
        QCOMPARE(zustand().währung, QStringLiteral("DM"));
        // What the old file held is written into the new file, Testopt1.dat, at its full 237
        // lines.
        QCOMPARE(zeilen(optionsdatei()).size(), 237);
    }
};

// Unlike the other test files, this one runs with a full QApplication rather than a GUI-less one.
QTEST_MAIN(SettingsFileTest)
#include "test_settings_file.moc"
