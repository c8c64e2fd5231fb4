// Starting on a full disk: every file stays byte for byte as it was, and the
// user is told which file could not be written. A failed conversion of an old
// book is done again at the next start.

#include "common/booking_file.h"
#include "common/shared_state.h"
#include "platform/window_registry.h"
#include "main_window/main_window.h"
#include "startup/splash_window.h"
#include "startup/start_window.h"
#include "support/bookings.h"
#include "support/book_files.h"
#include "support/full_disk.h"
#include "support/test_environment.h"

#include <QDirIterator>
#include <QtTest>

// Each test gets a new TestBook and a new volume object; init skips the test, with the volume's
// reason, when the volume is not ready, and the installation is set up under the volume's path so
// every data file lands on it.
class FullDiskStartTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBook> buch;
    // Built with 2 * 1024 * 1024; the tests call füllen right before the step that must fail to
    // write and leeren before the retry.
    std::unique_ptr<VollerDatenträger> platte;
    FakeServices& fakes() { return buch->fakes; }
    const TestDataFolder& ordner() const { return buch->ordner; }

    // Every file below the folder with its bytes.
    static QMap<QString, QByteArray> inhalt(const QString& ordner)
    {
        // Keys are paths relative to the given folder, so two snapshots of the same folder compare
        // directly with QCOMPARE.
        QMap<QString, QByteArray> dateien;
        // QDir::Hidden and Subdirectories make the snapshot take in hidden files and the start/
        // and ende/ subfolders too.
        QDirIterator it(ordner, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString pfad = it.next();
            // A file named .fueller is kept out of the map, so it never takes part in a
            // before/after comparison.
            if (pfad.endsWith(QLatin1String("/.fueller"))) continue;
            QFile datei(pfad);
            // A file that cannot be opened maps to "?", so it still shows up as a difference
            // instead of vanishing from the map.
            dateien[QDir(ordner).relativeFilePath(pfad)] = datei.open(QIODevice::ReadOnly) ? datei.readAll() : "?";
        }
        return dateien;
    }

    // Returns the prompts of every recorded box with exactly this title, in the order they were
    // shown.
    QStringList boxen(const QString& titel) const
    {
        QStringList texte;
        for (const auto& box : buch->fakes.messageBox.shown)
            if (box.title == titel) texte << box.prompt;
        return texte;
    }

    // Runs the start path by hand: Form19 must bring up Form18, and Form18's Timer5 must then
    // bring up Form1; a failed QVERIFY here returns only from this helper, but the test is still
    // marked as failed.
    void starten()
    {
        zustandZurücksetzen();
        platform::fenster<Form19>();
        QVERIFY(platform::formgeladen<Form18>());
        platform::fenster<Form18>().Timer5_Timer();
        QVERIFY(platform::formgeladen<Form1>());
    }

private slots:
    void init()
    {
        buch.reset();
        platte.reset();
        buch = std::make_unique<TestBook>();
        platte = std::make_unique<VollerDatenträger>(2 * 1024 * 1024);
        if (!platte->bereit()) QSKIP(qPrintable(platte->grund()));
        installationEinrichten(fakes(), ordner(), platte->pfad());
    }
    void cleanup()
    {
        buch.reset();
        platte.reset();
    }

    // The first start runs on a disk with room, and unloading Form1 must leave the exit copy in
    // ende/, so the second start has real files to leave alone.
    void startAndExitOnAFullDiskChangeNoFile()
    {
        starten();
        QVERIFY(platform::entladen<Form1>());
        const QString daten = platte->pfad() + QStringLiteral("/Zelvora-Haushaltsbuch");
        const auto vorher = inhalt(daten);
        QVERIFY(vorher.contains(QStringLiteral("ende/_Beispiel_opt1.dat")));
        // Boxes from the first start are cleared so boxen only sees what the start on the full
        // disk reports.
        fakes().messageBox.shown.clear();

        QVERIFY(platte->füllen());
        fakes().clock.setToday(QDate(2026, 5, 16));
        // A failure while the main window loads ends the program after the report.
        QVERIFY(beendetProgramm([&] { starten(); }));
        // Exactly one end of the program, with code 1.
        QCOMPARE(fakes().process.ends, QList<int>{1});

        // The whole data folder, the start/ and ende/ copies included, must still match the
        // snapshot byte for byte.
        QCOMPARE(inhalt(daten), vorher);
        const QStringList fehler = boxen(QStringLiteral("Fehler"));
        QVERIFY2(!fehler.isEmpty(), "the failed write is reported");
        // The report must carry the full path of the settings file that could not be written, not
        // just its name.
        QVERIFY2(fehler.first().contains(daten + QStringLiteral("/_Beispiel_opt1.dat")), qPrintable(fehler.first()));
        QVERIFY(fakes().messageBox.unexpected.isEmpty());
    }

    // The first start copies the example book into the new data folder; on a full
    // disk the box says so, and no half-copied file is left to be taken for data.
    void firstStartOnAFullDiskSaysTheDiskIsFull()
    {
        QVERIFY(platte->füllen());
        // Only Form19 is opened here, because the failure comes before Form18; the volume is
        // already full on this first start.
        QVERIFY(beendetProgramm([&] { zustandZurücksetzen(); platform::fenster<Form19>(); }));
        QCOMPARE(fakes().process.ends, QList<int>{1});
        const QStringList fehler = boxen(QStringLiteral("Zelvora-Haushaltsbuch"));
        QCOMPARE(fehler.size(), 1);
        QVERIFY2(fehler.first().startsWith(QStringLiteral("Der Datenträger ist voll: Die Datei ")),
                 qPrintable(fehler.first()));
        // The program ended, so the remaining windows are unloaded by hand before the retry.
        platform::entladenAlle();

        platte->leeren();
        fakes().messageBox.shown.clear();
        fakes().process.ends.clear();
        starten();
        const QString daten = platte->pfad() + QStringLiteral("/Zelvora-Haushaltsbuch");
        // After the disk is emptied, the retry must copy the whole example book: its booking count
        // has to equal the template's, so no half-copied file was kept from the failed try.
        QCOMPARE(buchungsdatei::anzahl(daten + QStringLiteral("/_Beispiel__db.dat")),
                 buchungsdatei::anzahl(vorlagenOberordner() + QStringLiteral("/Zelvora-Haushaltsbuch/_Beispiel__db.dat")));
        QVERIFY(platform::entladen<Form1>());
    }

    void failedConversionOfAnOldBookIsDoneAgain()
    {
        // Points the data path at the volume itself, so this test works in the volume's root
        // rather than in the installed data folder.
        zustand().datenpfad = platte->pfad();
        buchdateienSchreiben();
        // With Testopt1.dat gone and Test.dat plus an empty Testopt.dat written, the book is found
        // only in its old form, and loading Form1 has to convert it.
        QFile::remove(platte->pfad() + QStringLiteral("/Testopt1.dat"));
        // Three bookings; the count is checked again after the retry.
        const QByteArray alt = zerrisseneAlteBuchungsdatei(QStringLiteral("Test"), 3, 0);
        QFile altdatei(platte->pfad() + QStringLiteral("/Test.dat"));
        QVERIFY(altdatei.open(QIODevice::WriteOnly) && altdatei.write(alt) == alt.size());
        altdatei.close();
        QFile altoptionen(platte->pfad() + QStringLiteral("/Testopt.dat"));
        QVERIFY(altoptionen.open(QIODevice::WriteOnly));
        altoptionen.close();
        const auto vorher = inhalt(platte->pfad());

        QVERIFY(platte->füllen());
        // Form1 is loaded directly, without the splash windows, because the data path was set by
        // hand above.
        QVERIFY(beendetProgramm([] { platform::fenster<Form1>(); }));
        QCOMPARE(inhalt(platte->pfad()), vorher);
        // Exactly one error box, so a failed conversion is reported once and not once per file.
        QCOMPARE(boxen(QStringLiteral("Fehler")).size(), 1);
        platform::entladenAlle(); // the program ended: no unload handler runs

        platte->leeren();
        fakes().messageBox.shown.clear();
        platform::fenster<Form1>();
        // The retry must run without any error box.
        QVERIFY(boxen(QStringLiteral("Fehler")).isEmpty());
        // The retry converts all three old bookings and writes a settings file with content.
        QCOMPARE(buchungsdatei::anzahl(platte->pfad() + QStringLiteral("/Test_db.dat")), 3);
        QVERIFY(QFileInfo(platte->pfad() + QStringLiteral("/Testopt1.dat")).size() > 0);
        QVERIFY(platform::entladen<Form1>());
    }
};

QTEST_MAIN(FullDiskStartTest)
#include "test_full_disk_start.moc"
