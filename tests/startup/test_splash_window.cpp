// The splash window: reading the book at start, the hand-over to the main window,
// the read failures, the slogan reveal and the info box.

#include "common/item_writer.h"
#include "common/settings_file.h"
#include "common/shared_state.h"
#include "platform/window_registry.h"
#include "main_window/main_window.h"
#include "startup/splash_reading.h"
#include "startup/splash_window.h"
#include "startup/start_window.h"
#include "support/book_files.h"
#include "support/bookings.h"
#include "support/test_environment.h"

#include <QtTest>

namespace {

const QString produktname = QStringLiteral("Zelvora-Haushaltsbuch");
const QStringList sprüche = {QStringLiteral("Zelvora-blitzschnell"), QStringLiteral(" bequem und kinderleicht"),
                             QStringLiteral("unterhaltend und effektiv"), QStringLiteral("erstaunlich rentabel")};

// Pads the text on the left with spaces to 25 characters, the width of the reveal cells. For
// example, the 21-character product name gets 4 leading spaces. Callers pass only texts of at most
// 25 characters.
QString rechtsbündig(const QString& text) { return QString(25 - text.size(), QLatin1Char(' ')) + text; }

QString zellen(const Form18& f)
{
    QString text;
    // Joins the cell texts in index order, so the result compares directly with a rechtsbündig
    // string. This holds only while Form18::zellen is 25.
    for (int i = 0; i < Form18::zellen; ++i) text += f.Text9[i].Text();
    return text;
}

// Runs one full reveal (25 ticks); false when the timer was not armed for each tick.
bool spruchAufdecken(Form18& f)
{
    for (int i = 0; i < Form18::zellen; ++i) {
        // The check comes before each tick. A reveal that has stopped, after the fourth slogan or
        // the replay, then gives false instead of ticking a disarmed timer.
        if (!f.Timer1.isArmed()) return false;
        f.Timer1_Timer();
    }
    return true;
}

} // namespace

// Each test gets a fresh TestBook from init and drops it in cleanup. Every helper below reads its
// folder and fakes through buch.
class SplashWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBook> buch;
    // Valid only between init and cleanup, while buch holds a book.
    FakeServices& fakes() { return buch->fakes; }
    const TestDataFolder& ordner() const { return buch->ordner; }

    // The book "Test" as a saved book: book list, lists, settings, no first start.
    // The shared state is then emptied, as at program start.
    void buchAnlegen()
    {
        // The tests expect these values back after programmstart has emptied the state. They are
        // set before buchdateienSchreiben so they end up in the book's files.
        auto& z = zustand();
        z.währung = QStringLiteral("EUR");
        z.passwortmodus = 0;
        z.sounds = 1;
        z.zusatzfeldereinblenden = {0, 1, 0, 1};
        Buchinhalt inhalt;
        // The second account carries the inactive mark. The start puts it into kontenalle but
        // leaves its konten slot as it was.
        inhalt.konten = {QStringLiteral("Girokonto"), QStringLiteral("[Sparbuch] - inaktiv -"),
                         QStringLiteral("Bargeld")};
        buchdateienSchreiben(inhalt);
        // The start takes Test as the book name from this list. Lines end in CRLF as the reading
        // expects.
        QVERIFY(ordner().write(QStringLiteral("db.dat"), "Test\r\n_Beispiel_\r\nTest\r\n"));
        QVERIFY(ordner().write(QStringLiteral("1.dat"), QByteArray()));
        // An empty booking file: a book in the new format with no bookings. The old-format row
        // removes it and writes Test.dat instead.
        QVERIFY(ordner().write(QStringLiteral("Test_db.dat"), QByteArray())); // nothing booked yet
        // Empties the shared state, so every test starts from nothing in memory, as a real start
        // does.
        programmstart();
    }

    void programmstart()
    {
        zustandZurücksetzen();
        zustand().datenpfad = ordner().path();
        // The reveal effect is static and outlives the window. Without this reset, its counter and
        // step would carry over from the previous test.
        Form18::effektZurücksetzen();
    }

    // Loads the splash window as the start does; false when it ended the program.
    bool splashLaden()
    {
        // Loading the window runs its load handler, which reads the book. beendetProgramm reports
        // whether that handler ended the program.
        return !beendetProgramm([&] { platform::fenster<Form18>(); });
    }

    // Lines of a settings file cut after `zeilen` lines.
    QByteArray gekürzt(const QString& name, int zeilen) const
    {
        // Splitting on '\n' leaves each '\r' in its line, so the cut file keeps its CRLF endings.
        // The file must have at least `zeilen` lines. Zero gives an empty file.
        const QList<QByteArray> alle = ordner().read(name).split('\n');
        QByteArray teil;
        for (int i = 0; i < zeilen; ++i) teil += alle[i] + '\n';
        return teil;
    }

private slots:
    void cleanup() { buch.reset(); }
    void init()
    {
        // The previous book is destroyed before the next is made, so two TestBooks never exist at
        // once.
        buch.reset();
        buch = std::make_unique<TestBook>();
        // A fixed date keeps any date-dependent reading the same on every run.
        fakes().clock.setToday(QDate(2026, 12, 12));
        // The program folder is the data folder. The restore program's path in the boxes is
        // therefore ordner().path().
        fakes().specialFolders.program = ordner().path();
        buchAnlegen();
    }

    void startHandsOverToTheMainWindow()
    {
        QVERIFY(ordner().write(QStringLiteral("dpf.dat"), "1\r\n")); // data beside the program
        // Loading the start window loads the splash window and leaves the start window unloaded,
        // as the next two checks show.
        platform::fenster<Form19>();
        QVERIFY(!platform::formgeladen<Form19>());
        QVERIFY(platform::formgeladen<Form18>());
        Form18& splash = platform::fenster<Form18>();
        QVERIFY(!splash.isVisible());
        // VBUSoftButton2 is the info box's OK button. It stays hidden during the start, and the
        // hand-over tests rely on that.
        QVERIFY(!splash.VBUSoftButton2.Visible());
        // Timer5 drives the hand-over one tick after loading. Timer6 waits 3000 ms.
        QCOMPARE(splash.Timer5.Interval(), 1);
        QCOMPARE(splash.Timer6.Interval(), 3000);
        QVERIFY(splash.Timer5.isArmed() && splash.Timer6.isArmed());
        QCOMPARE(splash.Text2[0].Text(), QStringLiteral("Version 8.04"));
        QCOMPARE(splash.Text9[10].ForeColor(), 0xDFE0DE);

        // What the main window needs is in memory before it loads.
        const auto& z = zustand();
        // All of these were read by the splash load handler, before Form1 exists.
        QCOMPARE(z.buchname, QStringLiteral("Test"));
        QCOMPARE(z.kontenalle[2], QStringLiteral("[Sparbuch] - inaktiv -"));
        QCOMPARE(z.konten[1], QStringLiteral("Girokonto"));
        // The inactive account's slot keeps its empty value from the reset.
        QCOMPARE(z.konten[2], QString()); // inactive: left as it was
        QCOMPARE(z.konten[3], QStringLiteral("Bargeld"));
        QCOMPARE(z.personen[1], QStringLiteral("Anna"));
        QCOMPARE(z.währung, QStringLiteral("EUR"));
        QCOMPARE(z.sounds, 1);
        QCOMPARE(z.zusatzfeldereinblenden[3], 1);
        QVERIFY(!platform::formgeladen<Form1>());
        QVERIFY(fakes().messageBox.shown.isEmpty());

        // Calling the Timer5 handler directly performs the hand-over: it loads Form1 and unloads
        // the splash window.
        splash.Timer5_Timer();
        QVERIFY(platform::formgeladen<Form1>());
        fakes().allow(FakeServices::OpenWindows); // the main window stays up, as after a real start
        QVERIFY(!platform::formgeladen<Form18>());
        // startphase is back at 0 once the main window has finished setting up.
        QCOMPARE(z.startphase, 0);
        Form1& haupt = platform::fenster<Form1>();
        QVERIFY(haupt.isVisible());
        QVERIFY(!haupt.Picture5.Visible());
        // The button and grid positions are offsets from the right edge of kartei and the bottom
        // of tab1.
        const int unterkante = haupt.tab1.Top() + haupt.tab1.Height();
        QCOMPARE(haupt.VBUSoftButton2.Left(), haupt.kartei.Width() - 4730);
        QCOMPARE(haupt.VBUSoftButton2.Top(), unterkante + 410);
        // The grid keeps its place in whole pixels only.
        QVERIFY(qAbs(haupt.tab2.Left() - (haupt.kartei.Width() - 4745)) < 15);
        // A difference under 15 units is accepted as the rounding to whole pixels.
        QVERIFY(qAbs(haupt.tab2.Top() - (unterkante + 395)) < 15);
        QVERIFY2(fakes().messageBox.unexpected.isEmpty(), qPrintable(fakes().messageBox.unexpected.join('\n')));
    }

    void handOverWaitsWhileTheMainWindowStartsAndInTheInfoBox_data()
    {
        QTest::addColumn<bool>("infobox");
        // Either condition must keep Timer5's tick from loading Form1.
        QTest::newRow("main window being set up") << false;
        QTest::newRow("info box") << true;
    }
    void handOverWaitsWhileTheMainWindowStartsAndInTheInfoBox()
    {
        QFETCH(bool, infobox);
        QVERIFY(splashLaden());
        Form18& splash = platform::fenster<Form18>();
        // A visible OK button marks the window as the info box. startphase 1 marks a main window
        // still being set up.
        if (infobox) splash.VBUSoftButton2.setVisible(true);
        else zustand().startphase = 1;
        // Interval 1 is the hand-over interval the start uses, so the tick below is a real
        // hand-over attempt.
        splash.Timer5.setInterval(1);
        splash.Timer5_Timer();
        // Picture1_Click stops Timer1, Timer5 and Timer6. The hand-over that was waiting can then
        // never run.
        splash.Picture1_Click();
        QVERIFY(!platform::formgeladen<Form1>());
        QVERIFY(platform::formgeladen<Form18>());
        // The info-box row never set startphase, so it stays 0. The other row's 1 is left as set.
        QCOMPARE(zustand().startphase, infobox ? 0 : 1);
        // The click freezes everything, the hand-over included.
        QVERIFY(!splash.Timer5.isArmed() && !splash.Timer1.isArmed() && !splash.Timer6.isArmed());
    }

    void missingFileOffersTheRestoreProgramAndEnds_data()
    {
        QTest::addColumn<QString>("fehlt");
        // Empty means the book list written by init stays.
        QTest::addColumn<QByteArray>("buchliste"); // written when not empty
        QTest::addColumn<bool>("altesFormat");     // the book lies there in the old format only
        QTest::addColumn<QString>("genannt");
        QTest::addColumn<int>("antwort");
        QTest::newRow("book list, restore started")
            << QStringLiteral("db.dat") << QByteArray() << false << QStringLiteral("db.dat") << int(platform::vbYes);
        QTest::newRow("book list, declined")
            << QStringLiteral("db.dat") << QByteArray() << false << QStringLiteral("db.dat") << int(platform::vbNo);
        // No new and no old settings file: a book in the new format has no old one to read, its own is named.
        QTest::newRow("settings, restore started") << QStringLiteral("Testopt1.dat") << QByteArray() << false
                                                   << QStringLiteral("Testopt1.dat") << int(platform::vbYes);
        QTest::newRow("settings, declined") << QStringLiteral("Testopt1.dat") << QByteArray() << false
                                            << QStringLiteral("Testopt1.dat") << int(platform::vbNo);
        // A book still in the old format reads its old settings: they are named.
        QTest::newRow("old-format book's settings") << QStringLiteral("Testopt1.dat") << QByteArray() << true
                                                    << QStringLiteral("Testopt.dat") << int(platform::vbNo);
        // A listed name that leads out of the data folder: the list is damaged.
        QTest::newRow("book name leaving the folder")
            << QString() << QByteArray("../Test\r\n") << false << QStringLiteral("db.dat") << int(platform::vbNo);
    }
    void missingFileOffersTheRestoreProgramAndEnds()
    {
        QFETCH(QString, fehlt);
        QFETCH(QByteArray, buchliste);
        QFETCH(bool, altesFormat);
        QFETCH(QString, genannt);
        QFETCH(int, antwort);
        // Deletes the file this row calls missing.
        if (!fehlt.isEmpty()) QVERIFY(QFile::remove(ordner().filePath(fehlt)));
        if (!buchliste.isEmpty()) QVERIFY(ordner().write(QStringLiteral("db.dat"), buchliste));
        // Swaps the new booking file for an old-format one. The reading then looks for the old
        // settings name and names Testopt.dat.
        if (altesFormat) {
            QVERIFY(QFile::remove(ordner().filePath(QStringLiteral("Test_db.dat"))));
            QVERIFY(ordner().write(QStringLiteral("Test.dat"), alteBuchungsdateiVon(QStringLiteral("Test"))));
        }
        fakes().messageBox.setNextAnswer(antwort);
        QVERIFY(!splashLaden());
        // Exactly one program end follows both answers.
        QCOMPARE(fakes().process.ends.size(), 1);
        const auto& boxen = fakes().messageBox.shown;
        // The first box explains the error. The second offers the restore program.
        QCOMPARE(boxen.size(), 2);
        // Error 53 with the full path of the named file. Both boxes share this title.
        const QString titel = QStringLiteral("Laufzeitfehler 53 für Datei ") + ordner().filePath(genannt);
        QCOMPARE(boxen[0].title, titel);
        QCOMPARE(boxen[1].title, titel);
        QCOMPARE(
            boxen[0].prompt,
            QStringLiteral("Die obengenannte Datei konnte nicht gefunden werden oder ist beschädigt (durch Löschung, "
                           "Absturz o. ä.). Eine der drei nachfolgend aufgeführten Möglichkeiten kann den Fehler "
                           "eventuell beheben. Diese bitte nacheinander testen (sollte kein weiteres Fenster "
                           "erscheinen, ist dies ein Hinweis darauf, dass Sie ein Update in einen eigenen Ordner "
                           "installiert haben. Da Updates jedoch nicht allein lauffähig sind, installieren Sie es "
                           "bitte in den bereits bestehenden Haushaltsbuch-Ordner)."));
        // The restore program is named as it is installed, and started under that name.
        QVERIFY2(boxen[1].prompt.startsWith(QStringLiteral("1. Rufen Sie die 'Sicherheitskopie' in Ihrem "
                                                           "Haushaltsbuch-Ordner (")
                                            + ordner().path() + QStringLiteral("/) auf")),
                 qPrintable(boxen[1].prompt));
        QVERIFY(boxen[1].prompt.endsWith(QStringLiteral("Soll die Sicherheitskopie nun aufgerufen werden?")));
        // The program is named without an extension.
        QVERIFY(!boxen[1].prompt.contains(QStringLiteral(".exe")));
        // The restore program is started only on vbYes, under its path in the program folder
        // without an extension.
        QCOMPARE(fakes().shell.programs,
                 antwort == platform::vbYes ? QStringList{ordner().filePath(QStringLiteral("Sicherheitskopie"))}
                                            : QStringList{});
        // A missing book list reads no settings.
        if (genannt == QLatin1String("db.dat")) {
            // With the book list missing or rejected, reading stops before any settings. The
            // emptied state stays empty.
            QCOMPARE(zustand().buchname, QString());
            QCOMPARE(zustand().währung, QString());
        }
    }

    void oldSettingsFileIsReadWhenTheNewOneIsMissing()
    {
        // Without the new settings file, the old one is read instead.
        QVERIFY(QFile::remove(ordner().filePath(QStringLiteral("Testopt1.dat"))));
        ItemWriter alt;
        for (int i = 1; i <= 30; ++i)
            alt.text(i == 1 ? QStringLiteral("Kasse") : i == 2 ? QStringLiteral("[Alt] - inaktiv -") : QString());
        for (int i = 1; i <= 8; ++i) alt.text(i == 8 ? QStringLiteral("Bernd") : QString());
        alt.zahl(45000).zahl(0).text(QString()).zahl(2).text(QStringLiteral("DM"));
        alt.zahl(10).zahl(20).zahl(1).zahl(0).zahl(1).zahl(0).zahl(1).zahl(0).zahl(1);
        alt.zahl(77).text(QStringLiteral("nicht mehr gelesen")); // lines 53 and later belong to the main window
        alt.speichern(ordner().filePath(QStringLiteral("Testopt.dat")));
        // A preset value in the inactive account's slot. It must survive, because inactive entries
        // are not copied into konten.
        zustand().konten[2] = QStringLiteral("bleibt");

        QVERIFY(splashLaden());
        const auto& z = zustand();
        QVERIFY(fakes().messageBox.shown.isEmpty());
        QCOMPARE(z.konten[1], QStringLiteral("Kasse"));
        QCOMPARE(z.kontenalle[2], QStringLiteral("[Alt] - inaktiv -"));
        QCOMPARE(z.konten[2], QStringLiteral("bleibt"));
        QCOMPARE(z.personen[8], QStringLiteral("Bernd"));
        QCOMPARE(z.letzterlauf, 45000);
        QCOMPARE(z.währungsindex, 2);
        QCOMPARE(z.währung, QStringLiteral("DM"));
        QCOMPARE(z.randlinks, 10);
        QCOMPARE(z.randoben, 20);
        QCOMPARE(z.zusatzfeldereinblenden[1], 1);
        QCOMPARE(z.zusatzfeldereinblenden[3], 1);
        QCOMPARE(z.autosicherung, 0);
    }

    void earlyEndIsReportedAndTheStartGoesOn_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<int>("zeilen");
        QTest::newRow("empty book list") << QStringLiteral("db.dat") << 0;
        // Cut at 150 lines, the file ends among the persons, before the currency line.
        QTest::newRow("settings end in the persons") << QStringLiteral("Testopt1.dat") << 150;
        QTest::newRow("settings end before the last line read") << QStringLiteral("Testopt1.dat") << 213;
    }
    void earlyEndIsReportedAndTheStartGoesOn()
    {
        QFETCH(QString, datei);
        QFETCH(int, zeilen);
        // Overwrites the file with its first `zeilen` lines only.
        QVERIFY(ordner().write(datei, gekürzt(datei, zeilen)));
        // Markers that show which values the cut file no longer reached.
        zustand().währung = QStringLiteral("vorher");
        zustand().zusatzfeldereinblenden[3] = 5;

        QVERIFY(splashLaden());
        QCOMPARE(fakes().messageBox.shown.size(), 1);
        const auto& box = fakes().messageBox.shown.first();
        QCOMPARE(box.title,
                 QStringLiteral("Laufzeitfehler 62 für Datei ") + ordner().filePath(datei)
                     + QStringLiteral(" (Einlesen nach Dateiende, info)"));
        // Error 62 is only a warning: one OK box, and the start goes on.
        QCOMPARE(box.style, platform::vbExclamation | platform::vbOKOnly);
        QCOMPARE(
            box.prompt,
            QStringLiteral("Die obengenannte Datei konnte nicht gefunden werden oder ist beschädigt (durch Löschung, "
                           "Absturz o. ä.). Rufen Sie die 'Sicherheitskopie' in Ihrem Haushaltsbuch-Ordner (")
                + ordner().path()
                + QStringLiteral("/) auf, um eine Sicherheitskopie zu laden. Sollte dies nicht zum Erfolg führen, "
                                 "ist eine Neuinstallation in einen anderen Ordner notwendig. Die Daten werden dann "
                                 "nicht übernommen."));
        // Unlike a missing file, an early end does not end the program.
        QVERIFY(fakes().process.ends.isEmpty());

        const auto& z = zustand();
        // An empty book list yields no book name, and there is nothing more to check.
        QCOMPARE(z.buchname, zeilen == 0 ? QString() : QStringLiteral("Test"));
        if (zeilen == 0) return;
        QCOMPARE(z.konten[3], QStringLiteral("Bargeld")); // read before the end: kept
        // The 213-line file still holds the currency line, so EUR is read. The 150-line file ends
        // before it, so the marker stays.
        QCOMPARE(z.währung, zeilen > 205 ? QStringLiteral("EUR") : QStringLiteral("vorher"));
        QCOMPARE(z.zusatzfeldereinblenden[3], 5); // line 214 was missing
        // The start goes on: the hand-over still follows.
        Form18& splash = platform::fenster<Form18>();
        // The OK button stays hidden: the window is still the start splash, not the info box.
        QVERIFY(!splash.VBUSoftButton2.Visible());
    }

    // A settings file that cannot be read names its number, the file and the cause,
    // each on its own line; a link that points to itself is no missing file.
    void otherReadFailureNamesNumberAndFile_data()
    {
        QTest::addColumn<bool>("schleife");
        QTest::addColumn<QString>("ursache");
        QTest::newRow("letter in a number line") << false << QStringLiteral("13 wurde ausgelöst durch die Datei %1\r\n"
                                                                          "Typen unverträglich");
        QTest::newRow("link to itself") << true << QStringLiteral("75 wurde ausgelöst durch die Datei %1\r\n"
                                                                  "Die Datei %1 verweist im Kreis auf sich selbst.");
    }
    void otherReadFailureNamesNumberAndFile()
    {
        QFETCH(bool, schleife);
        QFETCH(QString, ursache);
        const QString pfad = ordner().filePath(QStringLiteral("Testopt1.dat"));
        if (schleife) {
            QVERIFY(QFile::remove(pfad));
            // A link pointing to itself. Opening it fails with a loop error, not as a missing
            // file.
            QVERIFY(QFile::link(pfad, pfad));
        } else {
            QByteArray bytes = ordner().read(QStringLiteral("Testopt1.dat"));
            QList<QByteArray> zeilen = bytes.split('\n');
            zeilen[201] = "keine Zahl\r"; // line 202: the password mode
            QVERIFY(ordner().write(QStringLiteral("Testopt1.dat"), zeilen.join('\n')));
        }

        QVERIFY(splashLaden());
        QCOMPARE(fakes().messageBox.shown.size(), 1);
        const auto& box = fakes().messageBox.shown.first();
        QCOMPARE(box.title, QStringLiteral("Fehler in info"));
        QCOMPARE(box.style, int(platform::vbOKOnly));
        // arg fills every %1 with the settings path, so the loop row names the file twice.
        QCOMPARE(box.prompt, QStringLiteral("Laufzeitfehler ") + ursache.arg(pfad));
        QVERIFY(fakes().process.ends.isEmpty());
        if (!schleife) QCOMPARE(zustand().personen[1], QStringLiteral("Anna"));
    }

    void sloganIsRevealedCellByCellInScatteredOrder()
    {
        QVERIFY(splashLaden());
        Form18& f = platform::fenster<Form18>();
        const QString entwurf = rechtsbündig(produktname);
        const QString ziel = rechtsbündig(sprüche[0]);
        // Before any tick, the cells show the padded product name.
        QCOMPARE(zellen(f), entwurf);
        QCOMPARE(f.Timer1.Interval(), 30);

        // Worked example: the first tick uncovers index 2 (position 3) from the slogan and
        // shortens the interval from 30 to 20 ms.
        f.Timer1_Timer(); // step 1 reveals position 3
        QString erwartet = entwurf;
        erwartet[2] = ziel[2];
        QCOMPARE(zellen(f), erwartet);
        QCOMPARE(f.Timer1.Interval(), 20);
        f.Timer1_Timer(); // step 2 reveals position 22
        erwartet[21] = ziel[21];
        QCOMPARE(zellen(f), erwartet);

        // Steps 3 to 24 uncover all but one cell, and the interval stays 20.
        for (int schritt = 3; schritt <= 24; ++schritt) f.Timer1_Timer();
        QCOMPARE(f.Timer1.Interval(), 20);
        erwartet = ziel;
        erwartet[18] = entwurf[18]; // position 19 comes last
        QCOMPARE(zellen(f), erwartet);
        // The 25th tick uncovers index 18. It then raises the counter to 2, stores the next padded
        // slogan and restores the 30 ms interval.
        f.Timer1_Timer(); // step 25 completes it and starts the next slogan
        QCOMPARE(zellen(f), ziel);
        QCOMPARE(Form18::effekt().zähler, 2);
        QCOMPARE(Form18::effekt().text, rechtsbündig(sprüche[1]));
        QCOMPARE(f.Timer1.Interval(), 30);
    }

    void fourthSloganStays()
    {
        QVERIFY(splashLaden());
        Form18& f = platform::fenster<Form18>();
        // Each of the four slogans is revealed in turn, and each ends fully shown.
        for (int spruch = 0; spruch < 4; ++spruch) {
            QVERIFY(spruchAufdecken(f));
            QCOMPARE(zellen(f), rechtsbündig(sprüche[spruch]));
        }
        // After the fourth slogan, Timer1 is left disarmed, so the last slogan stays.
        QVERIFY(!f.Timer1.isArmed());
        QCOMPARE(zellen(f), rechtsbündig(sprüche[3]));
    }

    void replayRevealsTheProductNameOnce()
    {
        QVERIFY(splashLaden());
        Form18& f = platform::fenster<Form18>();
        for (int spruch = 0; spruch < 4; ++spruch) QVERIFY(spruchAufdecken(f));
        // The interval is set as the start sets it, so this Timer6 tick is the start's replay.
        f.Timer6.setInterval(3000);
        // The replay disarms Timer6 and arms one more reveal, which ends on the product name.
        f.Timer6_Timer();
        QVERIFY(!f.Timer6.isArmed());
        QVERIFY(spruchAufdecken(f));
        QCOMPARE(zellen(f), rechtsbündig(produktname));
        QVERIFY(!f.Timer1.isArmed()); // the slogans are used up
    }

    void infoBoxContinuesTheSlogansAndRereadsTheBook_data()
    {
        QTest::addColumn<int>("gestartet"); // slogans started before the info box opens
        // Only the first slogan, started by the load handler, was begun before the info box. The
        // counter is then 1.
        QTest::newRow("only the first during the start") << 1;
        QTest::newRow("all four during the start") << 4;
    }
    void infoBoxContinuesTheSlogansAndRereadsTheBook()
    {
        QFETCH(int, gestartet);
        QVERIFY(splashLaden());
        Form18& splash = platform::fenster<Form18>();
        // gestartet − 1 full reveals. For example, 4 runs three reveals and leaves the counter at
        // 4.
        for (int i = 1; i < gestartet; ++i) QVERIFY(spruchAufdecken(splash));
        QCOMPARE(Form18::effekt().zähler, gestartet);
        // From here on the splash window is unloaded. The menu must load it again, which reruns
        // its load handler.
        splash.Timer5_Timer();                    // the main window takes over, the splash window goes
        fakes().allow(FakeServices::OpenWindows); // the main window stays up, as after a real start
        QVERIFY(!platform::formgeladen<Form18>());
        Form1& haupt = platform::fenster<Form1>();
        // Changed values that only a fresh read of the book puts back.
        zustand().buchname = QStringLiteral("Anders");
        zustand().währung = QStringLiteral("XYZ");

        QStringList gesehen;
        bool okSichtbar = false;
        // Runs while the info box is shown modally. It records the cells first and after each
        // reveal until Timer1 stops, then closes with OK.
        fakes().modal.onModal<Form18>([&](Form18& f) {
            okSichtbar = f.VBUSoftButton2.Visible() && f.isVisible();
            gesehen << zellen(f);
            while (f.Timer1.isArmed()) {
                QVERIFY(spruchAufdecken(f));
                gesehen << zellen(f);
            }
            f.VBUSoftButton2.click();
        });
        // Opens the splash window as a modal info box.
        haupt.mnuinfo_Click();
        QVERIFY(okSichtbar);
        QVERIFY(platform::formgeladen<Form18>());
        // OK hides the box but leaves it loaded, which is why the second showing finds it.
        QVERIFY(!platform::fenster<Form18>().isVisible());
        // The load handler read the book again.
        QCOMPARE(zustand().buchname, QStringLiteral("Test"));
        QCOMPARE(zustand().währung, QStringLiteral("EUR"));
        // The load shows the product name first. With gestartet 1, the reveals then run through
        // slogans 1 to 3. With 4, the cells stay on the product name.
        QStringList erwartet{rechtsbündig(produktname)};
        for (int i = gestartet; i < 4; ++i) erwartet << rechtsbündig(sprüche[i]);
        QCOMPARE(gesehen, erwartet);

        // Shown again: same window, no reading, no animation.
        zustand().buchname = QStringLiteral("Anders");
        gesehen.clear();
        bool animiert = true;
        fakes().modal.onModal<Form18>([&](Form18& f) {
            // On the second showing, the window is already loaded. Timer1 is not armed and the
            // last text stays.
            animiert = f.Timer1.isArmed();
            gesehen << zellen(f);
            f.VBUSoftButton2_Click();
        });
        haupt.mnuinfo_Click();
        QVERIFY(!animiert);
        QCOMPARE(gesehen, QStringList{erwartet.last()});
        // No load handler ran, so the changed name survives.
        QCOMPARE(zustand().buchname, QStringLiteral("Anders"));
        // Both showings went through the modal fake, and neither was left open.
        QCOMPARE(fakes().modal.shown, (QStringList{QStringLiteral("Form18"), QStringLiteral("Form18")}));
        QVERIFY(fakes().modal.leftOpen.isEmpty());
    }

    // The info box waits with the focus on "OK": Enter closes it and opens no page.
    void infoBoxClosesWithEnter()
    {
        QVERIFY(splashLaden());
        platform::fenster<Form18>().Timer5_Timer();
        Form1& haupt = platform::fenster<Form1>();
        fakes().allow(FakeServices::OpenWindows); // the main window stays up, as after a real start
        bool offenNachEnter = true;
        fakes().modal.onModal<Form18>([&](Form18& f) {
            // The box must hold the keyboard focus for Return to reach OK.
            QApplication::setActiveWindow(&f);
            QWidget* fokus = QApplication::focusWidget();
            QVERIFY2(fokus, "no widget has the keyboard");
            QTest::keyClick(fokus, Qt::Key_Return);
            offenNachEnter = f.isVisible();
        });
        haupt.mnuinfo_Click();
        QVERIFY(!offenNachEnter);
        // Return triggered only OK, not a link that opens a page.
        QVERIFY(fakes().shell.urls.isEmpty());
    }

    void clickOnThePictureFreezesTheInfoBox()
    {
        QVERIFY(splashLaden());
        platform::fenster<Form18>().Timer5_Timer();
        Form1& haupt = platform::fenster<Form1>();
        QString eingefroren;
        fakes().allow(FakeServices::OpenWindows); // the main window stays up, as after a real start
        fakes().modal.onModal<Form18>([&](Form18& f) {
            // Seven reveal steps of the slogan that continues in the info box. The click then
            // stops the reveal partway.
            for (int i = 0; i < 7; ++i) f.Timer1_Timer();
            f.Picture1_Click();
            QVERIFY(!f.Timer1.isArmed());
            eingefroren = zellen(f);
            f.VBUSoftButton2_Click();
        });
        haupt.mnuinfo_Click();
        // Frozen mid-reveal: neither the product name nor the whole next slogan.
        QVERIFY(eingefroren != rechtsbündig(produktname) && eingefroren != rechtsbündig(sprüche[1]));
        // The frozen text stays in the loaded window after OK.
        QCOMPARE(zellen(platform::fenster<Form18>()), eingefroren);
        // The static step counter keeps the seven ticks.
        QCOMPARE(Form18::effekt().schritt, 7);
        // The same Form1 instance: closing the info box caused no hand-over.
        QCOMPARE(&platform::fenster<Form1>(), &haupt); // no second hand-over
    }

    void linksOpenThePagesAsked_data()
    {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<QStringList>("geöffnet");
        QTest::newRow("yes: questions page")
            << int(platform::vbYes)
            << QStringList{QStringLiteral("https://www.zelvora-haushaltsbuch.de/faq-laufzeitfehler")};
        QTest::newRow("no: e-mail") << int(platform::vbNo)
                                    << QStringList{QStringLiteral("mailto:support@zelvora-haushaltsbuch.de")};
        QTest::newRow("cancel: nothing") << int(platform::vbCancel) << QStringList{};
    }
    void linksOpenThePagesAsked()
    {
        QFETCH(int, antwort);
        QFETCH(QStringList, geöffnet);
        QVERIFY(splashLaden());
        Form18& f = platform::fenster<Form18>();
        fakes().messageBox.setNextAnswer(antwort);
        // A click on Text8 asks which contact to open. The answer selects the page, the mail or
        // nothing.
        f.Text8_Click();
        QCOMPARE(fakes().messageBox.shown.size(), 1);
        const auto& box = fakes().messageBox.shown.first();
        QCOMPARE(box.title, QStringLiteral("Ihre Anfrage"));
        QCOMPARE(box.style, platform::vbInformation | platform::vbYesNoCancel);
        QVERIFY(box.prompt.endsWith(QStringLiteral("bevor Sie uns per E-Mail kontaktieren.\r\n\r\nSoll diese Webseite "
                                                   "jetzt aufgerufen werden (Ja) oder haben Sie diese bereits "
                                                   "aufgerufen und Sie möchten uns eine E-Mail schreiben (Nein)?")));
        QCOMPARE(fakes().shell.urls, geöffnet);

        fakes().shell.urls.clear();
        // Text7 opens the home page as soon as it gains the focus, with no question asked.
        f.Text7_GotFocus();
        QCOMPARE(fakes().shell.urls, QStringList{QStringLiteral("https://www.zelvora-haushaltsbuch.de")});
    }
};

// Creates the application object and runs every private slot as a test, with init and cleanup
// around each.
QTEST_MAIN(SplashWindowTest)
#include "test_splash_window.moc"
