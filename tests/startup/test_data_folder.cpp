// The start window: the year check, the data folder and the first copies.

#include "common/settings_file.h"
#include "common/shared_state.h"
#include "platform/window_registry.h"
#include "startup/data_folder.h"
#include "startup/start_window.h"
#include "support/fake_services.h"
#include "support/test_environment.h"

#include <QDir>
#include <QtTest>

// Test fixture that runs the first window's start against a temporary folder tree with a program
// folder, a user data folder and a shared templates folder; the fakes supply the clock, the
// message boxes and the special folder lookups.
class DataFolderTest : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeServices> fakeServices;
    FakeServices& fakes() { return *fakeServices; }
    // Temporary root holding lib, home/.local/share and share; init makes a fresh one for each
    // test.
    std::unique_ptr<TestDataFolder> wurzel;

    QString programm() const { return wurzel->filePath(QStringLiteral("lib/Zelvora-Haushaltsbuch")); }
    QString benutzerdaten() const { return wurzel->filePath(QStringLiteral("home/.local/share")); }
    QString vorlagen() const { return wurzel->filePath(QStringLiteral("share/Zelvora-Haushaltsbuch")); }
    // The data folder the start is expected to create: the program's subfolder under the user data
    // folder.
    QString daten() const { return benutzerdaten() + QStringLiteral("/Zelvora-Haushaltsbuch"); }

    // Starts the program's first window; true when it ended the program.
    bool starten()
    {
        return beendetProgramm([&] { platform::fenster<Form19>(); });
    }

private slots:
    void cleanup() { fakeServices.reset(); }
    void init()
    {
        fakeServices.reset();
        fakeServices = std::make_unique<FakeServices>();
        // Shared state is cleared first, so the settings written below start from defaults.
        zustandZurücksetzen();
        wurzel = std::make_unique<TestDataFolder>();
        QDir().mkpath(programm());
        QDir().mkpath(benutzerdaten());
        // Each template file gets the content "Vorlage <name>", so a copied file can be told apart
        // from one written elsewhere.
        for (const QString& name : vorlagendateien())
            QVERIFY(wurzel->write(QStringLiteral("share/Zelvora-Haushaltsbuch/") + name, "Vorlage " + name.toUtf8()));
        // The splash window that takes over reads the book list and the example's settings.
        QVERIFY(wurzel->write(QStringLiteral("share/Zelvora-Haushaltsbuch/db.dat"), "_Beispiel_\r\n_Beispiel_\r\n"));
        // With the templates folder as data path and the example as book, opt_speichern stores the
        // example's settings; the state is then cleared again, so the start under test begins with
        // nothing set.
        zustand().datenpfad = vorlagen();
        zustand().buchname = QStringLiteral("_Beispiel_");
        opt_speichern();
        zustandZurücksetzen();
        // The program, user data and common data lookups all point into the temporary tree;
        // CommonAppData is share, which holds the templates folder.
        fakes().specialFolders.program = programm();
        fakes().specialFolders.folders[platform::AppData] = benutzerdaten();
        fakes().specialFolders.folders[platform::CommonAppData] = wurzel->filePath(QStringLiteral("share"));
        // Cleared so that each test counts only the boxes shown by its own start.
        fakes().messageBox.shown.clear();
        // A date after 2000, so the year check asks nothing unless a test moves the clock back.
        fakes().clock.setToday(QDate(2026, 12, 12));
    }

    void firstStartCopiesTheNineFiles()
    {
        QVERIFY(!starten());
        // Without a marker file beside the program, the data folder is the user one, and the flag
        // below stays 0.
        QCOMPARE(zustand().datenpfad, daten());
        QCOMPARE(zustand().externerdatenträger, 0);
        // The templates path is kept with a trailing slash, unlike datenpfad.
        QCOMPARE(zustand().vorlagenordner, vorlagen() + QLatin1Char('/'));
        QStringList erwartet = vorlagendateien();
        erwartet.sort();
        // Compared as sorted name lists, so the start must create no file besides the copied
        // templates.
        QCOMPARE(QDir(daten()).entryList(QDir::Files, QDir::Name), erwartet);
        QCOMPARE(wurzel->read(QStringLiteral("home/.local/share/Zelvora-Haushaltsbuch/db.dat")),
                 QByteArray("_Beispiel_\r\n_Beispiel_\r\n"));
        // Form19 is gone once the start hands over to the splash window, and a normal first start
        // needs no box.
        QVERIFY(!platform::formgeladen<Form19>());
        QVERIFY(fakes().messageBox.shown.isEmpty());
    }

    void laterStartCopiesOnlyWhatIsMissing()
    {
        // A longer book list and the user's own m2.dat are already present; both must come through
        // unchanged, because only missing files are copied.
        QVERIFY(wurzel->write(QStringLiteral("home/.local/share/Zelvora-Haushaltsbuch/db.dat"),
                              "_Beispiel_\r\n_Beispiel_\r\nEigenes\r\n"));
        QVERIFY(wurzel->write(QStringLiteral("home/.local/share/Zelvora-Haushaltsbuch/m2.dat"), "eigener Plan"));
        QVERIFY(QFile::remove(vorlagen() + QStringLiteral("/artikel1.dat"))); // a missing source is skipped
        QVERIFY(!starten());
        QCOMPARE(wurzel->read(QStringLiteral("home/.local/share/Zelvora-Haushaltsbuch/db.dat")),
                 QByteArray("_Beispiel_\r\n_Beispiel_\r\nEigenes\r\n"));
        QCOMPARE(wurzel->read(QStringLiteral("home/.local/share/Zelvora-Haushaltsbuch/m2.dat")),
                 QByteArray("eigener Plan"));
        // A file that is absent from the data folder is still copied from the templates, here the
        // example's bookings.
        QVERIFY(QFile::exists(daten() + QStringLiteral("/_Beispiel__db.dat")));
        QVERIFY(!QFile::exists(daten() + QStringLiteral("/artikel1.dat")));
    }

    void markerFileKeepsTheDataBesideTheProgram()
    {
        // A marker whose first line is 1 selects the program folder as the data folder.
        QVERIFY(wurzel->write(QStringLiteral("lib/Zelvora-Haushaltsbuch/dpf.dat"), "1\r\n"));
        fakes().messageBox.setNextAnswer(platform::vbNo);
        QVERIFY(starten()); // no book list beside the program: the missing-file dialog ends the start
        QCOMPARE(zustand().datenpfad, programm());
        QCOMPARE(zustand().externerdatenträger, 1);
        // Nothing is copied beside the program: the folder still holds only the marker.
        QCOMPARE(QDir(programm()).entryList(QDir::Files), QStringList{QStringLiteral("dpf.dat")});
        // In this mode the user data folder is never created.
        QVERIFY(!QFileInfo::exists(daten()));
    }

    // A folder under the book list's name, in either kind of data folder: one box names it and
    // says what to do, the start ends before anything is written, and the folder stays.
    void aFolderInPlaceOfTheBookListEndsTheStart_data()
    {
        QTest::addColumn<bool>("beimProgramm");
        QTest::newRow("in the user's data folder") << false;
        QTest::newRow("beside the program") << true;
    }
    void aFolderInPlaceOfTheBookListEndsTheStart()
    {
        QFETCH(bool, beimProgramm);
        if (beimProgramm) QVERIFY(wurzel->write(QStringLiteral("lib/Zelvora-Haushaltsbuch/dpf.dat"), "1\r\n"));
        const QString ordner = beimProgramm ? programm() : daten();
        // In the first row mkpath also creates the data folder, so the start finds its folder
        // present with db.dat as a subfolder.
        QVERIFY(QDir().mkpath(ordner + QStringLiteral("/db.dat")));
        // Snapshot of the folder's entries; comparing it at the end shows that no template was
        // copied next to the blocking folder.
        const QStringList vorher = QDir(ordner).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QVERIFY(starten());
        QCOMPARE(fakes().messageBox.shown.size(), 1);
        const auto& box = fakes().messageBox.shown.first();
        QCOMPARE(box.title, QStringLiteral("Haushaltsbuch-Liste unbrauchbar"));
        // Both paths go through toNativeSeparators, so on Windows the box shows backslashes.
        QCOMPARE(box.prompt,
                 QStringLiteral("Unter dem Namen der Liste der Haushaltsbücher\r\n%1\r\nliegt ein Ordner, keine Datei. "
                                "So kann das Programm die Liste weder lesen noch eine neue anlegen.\r\n\r\nBenennen "
                                "Sie bitte den Ordner 'db.dat' im Datenordner\r\n%2\r\num oder entfernen Sie ihn. Beim "
                                "nächsten Start verfährt das Programm dann wie bei einer fehlenden Liste.\r\n\r\nDas "
                                "Programm wird beendet.")
                     .arg(QDir::toNativeSeparators(ordner + QStringLiteral("/db.dat")), QDir::toNativeSeparators(ordner)));
        QVERIFY(QFileInfo(ordner + QStringLiteral("/db.dat")).isDir());
        QCOMPARE(QDir(ordner).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), vorher);
    }

    void yearBefore2000Asks_data()
    {
        QTest::addColumn<int>("antwort");
        QTest::newRow("no ends before any file is touched") << int(platform::vbNo);
        QTest::newRow("yes goes on") << int(platform::vbYes);
    }
    void yearBefore2000Asks()
    {
        QFETCH(int, antwort);
        // A date in 1999 makes the year check ask before anything else happens.
        fakes().clock.setToday(QDate(1999, 6, 1));
        fakes().messageBox.setNextAnswer(antwort);
        const bool beendet = starten();
        QCOMPARE(fakes().messageBox.shown.size(), 1);
        const auto& box = fakes().messageBox.shown.first();
        QCOMPARE(box.title, QStringLiteral("Systemdatum"));
        QVERIFY(box.prompt.startsWith(QStringLiteral("Das Jahr Ihres Systemdatums ist nicht plausibel (=1999).")));
        QCOMPARE(box.style, platform::vbYesNo | platform::vbQuestion);
        QCOMPARE(beendet, antwort == platform::vbNo);
        // The data folder exists only after Yes, so the check runs before the folder is created.
        QCOMPARE(QFileInfo::exists(daten()), antwort == platform::vbYes);
    }

    void folderThatCannotBeCreatedIsNamedAndEnds()
    {
        // A plain file at the data folder's path makes creating the folder fail.
        QVERIFY(wurzel->write(QStringLiteral("home/.local/share/Zelvora-Haushaltsbuch"), "a file in the way"));
        QVERIFY(starten());
        QCOMPARE(fakes().messageBox.shown.size(), 1);
        // The single box names the folder that could not be made.
        QVERIFY(fakes().messageBox.shown.first().prompt.contains(daten()));
    }
};

QTEST_MAIN(DataFolderTest)
#include "test_data_folder.moc"
