// The restore program's windows: the start window with the snapshot restores,
// the manual backup dialog Form7 and the earlier-installation dialog Form8.

#include "common/book_list_file.h"
#include "safety_net/kept_books.h"
#include "common/last_backup_folder.h"
#include "safety_net/snapshot_guard.h"
#include "platform/window_registry.h"
#include "restore/backup_restore_window.h"
#include "restore/earlier_data_window.h"
#include "restore/start_window.h"
#include "support/bookings.h"
#include "support/pipe_watch.h"
#include "support/test_environment.h"
#include "support/window_checks.h"

#include "common/book_list_file.h"
#include "safety_net/kept_books.h"

#include <QDir>
#include <QApplication>
#include <QFileSystemModel>
#include <QLabel>
#include <QRegularExpression>
#include <QMouseEvent>
#include <QtTest>

using namespace platform;
using Sicherheitskopie::Form1;
using Sicherheitskopie::Form7;
using Sicherheitskopie::Form8;

namespace {

// Tail of every successful load's prompt. The two CR LF pairs leave a blank line before the
// restart question.
const QString neustartfrage = QStringLiteral(
    "\r\n\r\nSoll nun das Zelvora-Haushaltsbuch gestartet und das Sicherheitskopie-Programm beendet werden?");
// Prompt when a chosen folder has fewer .dat files than a backup needs.
const QString zuWenige =
    QStringLiteral("Im gewählten Verzeichnis sind keine oder nicht genügend *.dat-Dateien vorhanden.");

} // namespace

// The fakes stand in for message boxes, modal dialogs, file dialogs, the shell, help and special
// folders. `wurzel` is a temporary root with lib/… as the program folder and home as application
// data. Both are rebuilt for every test and data row.
class RestoreWindowsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeServices> fakeServices;
    std::unique_ptr<TestDataFolder> wurzel;
    // Shorthand for the current row's fakes.
    FakeServices& fakes() { return *fakeServices; }

    // Program folder. zlv8 and haushalt.chm are expected to be looked up here.
    QString programm() const { return wurzel->filePath(QStringLiteral("lib/Zelvora-Haushaltsbuch")); }
    QString anwendungsdaten() const { return wurzel->filePath(QStringLiteral("home")); }
    // Absolute data folder, the form of path that Form1 and the library calls use.
    QString datenpfad() const { return anwendungsdaten() + QStringLiteral("/Zelvora-Haushaltsbuch"); }
    // Relative to the root of the test folder.
    static QString daten(const QString& name) { return QStringLiteral("home/Zelvora-Haushaltsbuch/") + name; }

    // Writes datei1.dat through dateiN.dat under a folder given relative to the root, all with the
    // same contents.
    void dateienSchreiben(const QString& ordner, int anzahl, const QByteArray& inhalt)
    {
        for (int i = 1; i <= anzahl; ++i)
            QVERIFY(wurzel->write(ordner + QStringLiteral("/datei%1.dat").arg(i), inhalt));
    }
    // Titles of every box shown, in order, so one comparison checks both the count and the kind of
    // the boxes.
    QStringList titel() const
    {
        QStringList t;
        for (const auto& box : fakeServices->messageBox.shown) t << box.title;
        return t;
    }
    // A double click as the window system delivers it: press, release, double click, release.
    static void doppelklick(QWidget* ziel, QPoint stelle)
    {
        QTest::mousePress(ziel, Qt::LeftButton, {}, stelle);
        QTest::mouseRelease(ziel, Qt::LeftButton, {}, stelle);
        QMouseEvent doppelt(QEvent::MouseButtonDblClick, stelle, ziel->mapToGlobal(stelle), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ziel, &doppelt);
        QTest::mouseRelease(ziel, Qt::LeftButton, {}, stelle);
    }
    // The folder list's row of a folder, once the list has read its parent.
    static QModelIndex ordnerEintrag(const platform::FolderList& liste, const QString& ordner)
    {
        const auto* modell = static_cast<const QFileSystemModel*>(liste.model());
        const QModelIndex eintrag = modell->index(ordner);
        return eintrag.isValid() && modell->rowCount(eintrag.parent()) > 0 ? eintrag : QModelIndex();
    }
    // Chooses `ordner` in the dialog and presses "Laden"; the dialog is left
    // with "Abbrechen" when it is still open.
    template <class Dialog>
    void ladenAus(const QString& ordner)
    {
        fakes().modal.onModal<Dialog>([this, ordner](Dialog& f) {
            if (!ordner.isEmpty()) {
                fakes().fileDialogs.setNextPath(ordner);
                f.chooseFolderButton.click();
            }
            f.VBUSoftButton1.click();
            if (formgeladen<Dialog>()) f.VBUSoftButton5.click();
        });
    }

private slots:
    // reset() destroys the previous fakes before the new ones are built, so the two sets never
    // exist at once.
    void init()
    {
        fakeServices.reset();
        fakeServices = std::make_unique<FakeServices>();
        wurzel = std::make_unique<TestDataFolder>();
        QVERIFY(QDir().mkpath(programm()));
        QVERIFY(QDir().mkpath(anwendungsdaten()));
        fakes().specialFolders.program = programm();
        fakes().specialFolders.folders[AppData] = anwendungsdaten();
    }
    // Every test must use each scripted answer, show no unscripted box, script and close every
    // modal dialog, and leave no window loaded once Form1 is unloaded. A window left behind then
    // fails the test that left it.
    void cleanup()
    {
        QCOMPARE(fakes().messageBox.unexpected, QStringList());
        QCOMPARE(fakes().messageBox.pendingAnswers(), 0);
        QCOMPARE(fakes().modal.unscripted, QStringList());
        QCOMPARE(fakes().modal.leftOpen, QStringList());
        entladen<Form1>();
        QVERIFY(geladeneFenster().empty());
    }

    // The first fenster<Form1>() loads the window. Loading settles the data folder under AppData
    // and creates it.
    void loadingCreatesTheDataFolder()
    {
        fenster<Form1>();
        QCOMPARE(fenster<Form1>().datenpfad, datenpfad());
        QVERIFY(QFileInfo(datenpfad()).isDir());
    }

    // A file occupies the data folder's path. Loading Form1 shows a "Fehler" box and ends the
    // program.
    void aDataFolderThatCannotBeCreatedEndsTheProgram()
    {
        QVERIFY(wurzel->write(QStringLiteral("home/Zelvora-Haushaltsbuch"), "eine Datei"));
        QVERIFY(beendetProgramm([] { fenster<Form1>(); }));
        QCOMPARE(titel(), QStringList{"Fehler"});
    }

    void aSnapshotIsRestoredAndTheHouseholdBookOffered_data()
    {
        // "start" is restored by VBUSoftButton1 and "ende" by VBUSoftButton2.
        QTest::addColumn<QString>("unterordner");
        // Answer to the restart question.
        QTest::addColumn<int>("antwort");
        QTest::newRow("start, Yes") << QStringLiteral("start") << int(vbYes);
        QTest::newRow("start, No") << QStringLiteral("start") << int(vbNo);
        QTest::newRow("exit, Yes") << QStringLiteral("ende") << int(vbYes);
    }
    // The snapshot holds only two files and still loads, so snapshot restores do not demand a
    // backup's seven. datei1.dat is replaced while eigen.dat stays. Yes starts zlv8 from the
    // program folder and unloads Form1. No keeps Form1 and, for the start snapshot, sets its
    // caption to the snapshot's *.dat pattern.
    void aSnapshotIsRestoredAndTheHouseholdBookOffered()
    {
        QFETCH(QString, unterordner);
        QFETCH(int, antwort);
        const bool start = unterordner == QLatin1String("start");
        Form1& f = fenster<Form1>();
        dateienSchreiben(daten(unterordner), 2, "gesichert");
        QVERIFY(wurzel->write(daten(QStringLiteral("datei1.dat")), "beschädigt"));
        QVERIFY(wurzel->write(daten(QStringLiteral("eigen.dat")), "bleibt"));
        fakes().messageBox.setNextAnswer(antwort);

        (start ? f.VBUSoftButton1 : f.VBUSoftButton2).click();

        QCOMPARE(wurzel->read(daten(QStringLiteral("datei1.dat"))), QByteArray("gesichert"));
        QCOMPARE(wurzel->read(daten(QStringLiteral("datei2.dat"))), QByteArray("gesichert"));
        QCOMPARE(wurzel->read(daten(QStringLiteral("eigen.dat"))), QByteArray("bleibt"));
        QCOMPARE(fakes().messageBox.shown.size(), 1);
        const auto box = fakes().messageBox.shown.first();
        QCOMPARE(box.title, QStringLiteral("Sicherheitskopie"));
        QCOMPARE(box.prompt, QStringLiteral("Die Sicherheitskopie wurde geladen.") + neustartfrage);
        QCOMPARE(box.style, vbYesNo | vbQuestion);
        QCOMPARE(fakes().shell.programs,
                 antwort == vbYes ? QStringList{programm() + QStringLiteral("/zlv8")} : QStringList());
        QCOMPARE(formgeladen<Form1>(), antwort == vbNo);
        if (antwort == vbNo)
            QCOMPARE(f.Caption(),
                     start ? QDir::toNativeSeparators(datenpfad() + QStringLiteral("/start/*.dat"))
                           : QStringLiteral("Sicherheitskopie laden"));
    }

    // The household book's bookkeeping files are read only where a regular file lies:
    // a named pipe in place of one is passed over by the start and the restore.
    void bookkeepingFilesThatAreNoFilesAreNotRead_data()
    {
        // Path relative to the data folder where a named pipe replaces a bookkeeping file.
        QTest::addColumn<QString>("name");
        for (const char* name : {"umschaltung.journal", "start/umschaltung.journal", "ende/umschaltung.journal",
                                 "aufbewahrt/umschaltung.journal", "Test_db.anhang.journal", "kopienschutz.txt"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    // Rohrwache lays a named pipe at that path and lists whatever opened it, and that list must
    // stay empty. The start snapshot restore still succeeds with its single box.
    void bookkeepingFilesThatAreNoFilesAreNotRead()
    {
        QFETCH(QString, name);
        Rohrwache wache;
        QVERIFY(wache.legen(wurzel->filePath(daten(name))));
        dateienSchreiben(daten(QStringLiteral("start")), 2, "gesichert");
        Form1& f = fenster<Form1>();
        fakes().messageBox.setNextAnswer(vbNo);
        f.VBUSoftButton1.click();
        QCOMPARE(wache.geöffnet(), QStringList());
        QCOMPARE(titel(), QStringList{"Sicherheitskopie"});
        QCOMPARE(wurzel->read(daten(QStringLiteral("datei1.dat"))), QByteArray("gesichert"));
    }

    void anEmptySnapshotWarnsAndEnds_data()
    {
        // Snapshot subfolder whose restore button is pressed.
        QTest::addColumn<QString>("unterordner");
        // Whether that folder exists, holding only a .txt file.
        QTest::addColumn<bool>("ordnerDa");
        QTest::newRow("start, empty folder") << QStringLiteral("start") << true;
        QTest::newRow("exit, no folder") << QStringLiteral("ende") << false;
    }
    // A folder without .dat files and a missing folder give the same exclamation box naming the
    // subfolder. Form1 then unloads and nothing is started.
    void anEmptySnapshotWarnsAndEnds()
    {
        QFETCH(QString, unterordner);
        QFETCH(bool, ordnerDa);
        Form1& f = fenster<Form1>();
        if (ordnerDa) QVERIFY(wurzel->write(daten(unterordner + QStringLiteral("/notiz.txt")), "kein Datenfile"));
        (unterordner == QLatin1String("start") ? f.VBUSoftButton1 : f.VBUSoftButton2).click();
        QCOMPARE(fakes().messageBox.prompts(),
                 QStringList{
                     QStringLiteral("Im Unterverzeichnis '%1' sind keine *.dat-Dateien vorhanden.").arg(unterordner)});
        QCOMPARE(fakes().messageBox.shown.first().style, int(vbExclamation));
        QVERIFY(!formgeladen<Form1>());
        QVERIFY(fakes().shell.programs.isEmpty());
    }

    // datei3.dat in the data folder is replaced by a directory, so copying over it fails. Form1
    // stays loaded with an information box titled "Fehler", and datei1.dat still holds "aktuell",
    // so the files copied before the failure were not kept.
    void aFailingSnapshotRestoreReportsAndChangesNothing()
    {
        Form1& f = fenster<Form1>();
        dateienSchreiben(daten(QStringLiteral("start")), 3, "gesichert");
        dateienSchreiben(daten(QString()), 3, "aktuell");
        QVERIFY(QFile::remove(wurzel->filePath(daten(QStringLiteral("datei3.dat")))));
        QVERIFY(wurzel->write(daten(QStringLiteral("datei3.dat/inhalt")), "ein Ordner im Weg"));
        f.VBUSoftButton1.click();
        QCOMPARE(titel(), QStringList{"Fehler"});
        QCOMPARE(fakes().messageBox.shown.first().style, int(vbInformation));
        QVERIFY(formgeladen<Form1>());
        QCOMPARE(wurzel->read(daten(QStringLiteral("datei1.dat"))), QByteArray("aktuell"));
    }

    void aManualBackupNeedsSevenDataFiles_data()
    {
        QTest::addColumn<int>("dateien");
        QTest::newRow("6 files") << 6;
        QTest::newRow("7 files") << 7;
    }
    // VBUSoftButton3 opens Form7 and loads from "stick". Six files give the too-few warning while
    // the dialog stays loaded but hidden. Seven load, the scripted Yes starts zlv8, and every
    // window unloads. The answer is scripted only for seven because six files raise no question.
    void aManualBackupNeedsSevenDataFiles()
    {
        QFETCH(int, dateien);
        const QString stick = wurzel->filePath(QStringLiteral("stick"));
        dateienSchreiben(QStringLiteral("stick"), dateien, "gesichert");
        dateienSchreiben(daten(QString()), 7, "aktuell");
        Form1& f = fenster<Form1>();
        ladenAus<Form7>(stick);
        if (dateien == 7) fakes().messageBox.setNextAnswer(vbYes);

        f.VBUSoftButton3.click();

        const QByteArray erwartet = dateien == 7 ? "gesichert" : "aktuell";
        for (int i = 1; i <= 7; ++i) QCOMPARE(wurzel->read(daten(QStringLiteral("datei%1.dat").arg(i))), erwartet);
        // value(0) gives an empty record when no box was shown, so the title comparison reports
        // that case instead of stopping on an empty list.
        const auto box = fakes().messageBox.shown.value(0);
        QCOMPARE(box.title, QStringLiteral("Sicherheitskopie"));
        if (dateien == 7) {
            QCOMPARE(box.prompt, QStringLiteral("Die Sicherheitskopie wurde geladen.") + neustartfrage);
            QCOMPARE(fakes().shell.programs, QStringList{programm() + QStringLiteral("/zlv8")});
            QVERIFY(geladeneFenster().empty());
        } else {
            QCOMPARE(box.prompt, zuWenige);
            QCOMPARE(box.style, int(vbExclamation));
            QVERIFY(formgeladen<Form7>()); // hidden by "Abbrechen", still loaded
            QVERIFY(fakes().shell.programs.isEmpty());
        }
    }

    // A folder the household book kept aside for book A, loaded as its boxes advise, brings back A's
    // files alone: book B, the book list and every other file stay as they are. Any other folder, a
    // kept folder of an earlier version too (no note: a whole snapshot), is a whole backup.
    void aKeptFolderBringsBackItsBookAlone_data()
    {
        // Kind of source folder: kept by buchAufbewahren, that folder moved elsewhere, or a folder
        // under aufbewahrt without a note.
        QTest::addColumn<QString>("ordner"); // "aufbewahrt", "woanders" (moved out), "ohne Notiz"
        // Files written into the source folder.
        QTest::addColumn<QStringList>("dateien");
        QTest::addColumn<QString>("geladen"); // "A": A's files alone, "alle": the whole folder, "": nothing
        // The six files of book A in this test's setup.
        const QStringList ganzesBuch{"A_db.dat", "Aopt1.dat", "Aopt.dat", "Ast.dat", "Ak_a.dat", "Ak_e.dat"};
        QTest::newRow("kept: all of A's six files")
            << QStringLiteral("aufbewahrt") << ganzesBuch << QStringLiteral("A");
        QTest::newRow("kept: the booking file alone")
            << QStringLiteral("aufbewahrt") << QStringList{"A_db.dat"} << QStringLiteral("A");
        // Moved away from aufbewahrt, the folder counts as a whole backup, and two files are too
        // few.
        QTest::newRow("kept folder moved elsewhere")
            << QStringLiteral("woanders") << QStringList{"A_db.dat", "Aopt1.dat"} << QString();
        QTest::newRow("no note, too few for a backup")
            << QStringLiteral("ohne Notiz") << QStringList{"A_db.dat", "Aopt1.dat"} << QString();
        // Seven files reach the backup minimum, so this noteless folder loads whole, B's files and
        // db.dat included.
        QTest::newRow("no note: an earlier version's whole snapshot")
            << QStringLiteral("ohne Notiz")
            << QStringList{"A_db.dat", "Aopt1.dat", "Ak_a.dat", "B_db.dat", "Bopt1.dat", "db.dat", "tips.dat"}
            << QStringLiteral("alle");
    }
    // Every file gets contents naming itself and its state; booking files get real bookings built
    // from that label. Both booking files are marked in kopienschutz. For kept rows the files are
    // written to start/, and buchAufbewahren returns the kept folder it made. `erwartet` is the
    // data folder before the load, with the loaded files overwritten.
    void aKeptFolderBringsBackItsBookAlone()
    {
        QFETCH(QString, ordner);
        QFETCH(QStringList, dateien);
        QFETCH(QString, geladen);
        const auto inhalt = [](const QString& name, const char* stand) {
            const QString wer = name + QLatin1Char(' ') + QLatin1String(stand);
            return name.endsWith(QLatin1String("_db.dat")) ? buchungsdateiVon(wer) : wer.toUtf8();
        };
        for (const char* name : {"A_db.dat", "Aopt1.dat", "Aopt.dat", "Ast.dat", "Ak_a.dat", "Ak_e.dat", "B_db.dat",
                                 "Bopt1.dat", "tips.dat"})
            QVERIFY(wurzel->write(daten(QLatin1String(name)), inhalt(QLatin1String(name), "jetzt")));
        QVERIFY(wurzel->write(daten(QStringLiteral("db.dat")), "A\r\nA\r\nB\r\n"));
        QVERIFY(QDir().mkpath(wurzel->filePath(QStringLiteral("stick"))));
        // sich.dat names "stick" before the load, so the check below can tell whether the load
        // rewrote it.
        sicherheitskopiepfadSpeichern(datenpfad(), QDir::toNativeSeparators(wurzel->filePath(QStringLiteral("stick"))));
        kopienschutz::merken(datenpfad(), QStringLiteral("A_db.dat"));
        kopienschutz::merken(datenpfad(), QStringLiteral("B_db.dat"));
        QString quelle;
        if (ordner == QLatin1String("ohne Notiz")) {
            quelle = datenpfad() + QStringLiteral("/aufbewahrt/2019-01-01_00-00-00");
            for (const QString& name : dateien)
                QVERIFY(wurzel->write(daten(QStringLiteral("aufbewahrt/2019-01-01_00-00-00/") + name),
                                      inhalt(name, "gesichert")));
        } else {
            for (const QString& name : dateien)
                QVERIFY(wurzel->write(daten(QStringLiteral("start/") + name), inhalt(name, "gesichert")));
            // Builds the kept folder from the start snapshot for A_db.dat and returns its path.
            quelle = kopienschutz::buchAufbewahren(datenpfad(), datenpfad() + QStringLiteral("/start"),
                                                   QStringLiteral("A_db.dat"), kopienschutz::Verlustgrund::weniger,
                                                   QDateTime(QDate(2026, 5, 15), QTime(10, 0)));
            if (ordner == QLatin1String("woanders")) {
                QVERIFY(QDir().rename(quelle, wurzel->filePath(QStringLiteral("kopie"))));
                quelle = wurzel->filePath(QStringLiteral("kopie"));
            }
        }
        Form1& f = fenster<Form1>();
        auto erwartet = ordnerinhalt(datenpfad());
        // Rows that load expect exactly the source's files replaced in the data folder, nothing
        // more.
        if (!geladen.isEmpty())
            for (const QString& name : dateien) erwartet[name] = inhalt(name, "gesichert");
        ladenAus<Form7>(quelle);
        // vbNo answers the restart question, so Form1 stays. Rows that load nothing show only the
        // warning.
        if (!geladen.isEmpty()) fakes().messageBox.setNextAnswer(vbNo);

        f.VBUSoftButton3.click();

        // sich.dat names where the user's own backups go: a whole backup's folder, never a kept one.
        const bool buchAllein = geladen == QLatin1String("A");
        // A load of a book alone keeps "stick". Every other row, including one refused for too few
        // files, names the chosen folder.
        QCOMPARE(sicherheitskopiepfadLesen(datenpfad()),
                 QDir::toNativeSeparators(buchAllein ? wurzel->filePath(QStringLiteral("stick")) : quelle));
        // A book loaded alone drops only A's mark. A whole backup drops both marks. Nothing loaded
        // keeps both.
        QStringList bewacht{"A_db.dat", "B_db.dat"};
        if (buchAllein) bewacht = QStringList{"B_db.dat"};
        if (geladen == QLatin1String("alle")) bewacht.clear();
        QCOMPARE(kopienschutz::gemerkt(datenpfad()), bewacht);
        auto nachher = ordnerinhalt(datenpfad());
        // kopienschutz.txt and sich.dat are checked above, so they are removed from both maps
        // before comparing.
        for (const char* verwaltung : {"kopienschutz.txt", "sich.dat"}) {
            erwartet.remove(QLatin1String(verwaltung));
            nachher.remove(QLatin1String(verwaltung));
        }
        QCOMPARE(nachher, erwartet);
        QCOMPARE(titel(), QStringList{"Sicherheitskopie"});
        const QString meldung = fakes().messageBox.shown.first().prompt;
        // The message of a kept load names the folder in native separators and the book. A whole
        // load and the too-few case use the common texts.
        if (buchAllein)
            QCOMPARE(meldung,
                     QStringLiteral("Die im Ordner '%1' aufbewahrte Sicherheitskopie des Haushaltsbuchs 'A' "
                                    "wurde geladen.")
                             .arg(QDir::toNativeSeparators(quelle))
                         + neustartfrage);
        else if (geladen == QLatin1String("alle"))
            QCOMPARE(meldung, QStringLiteral("Die Sicherheitskopie wurde geladen.") + neustartfrage);
        else QCOMPARE(meldung, zuWenige);
    }

    // A kept folder of a book deleted since, loaded as its box advised, brings the book back into the list
    // as "Neues Haushaltsbuch" takes a book back: the household book's next start lists it, its bookings there.
    void aDeletedBooksKeptFolderBringsItBackIntoTheList()
    {
        // Only B exists in the data folder, and db.dat lists B alone.
        for (const char* name : {"B_db.dat", "Bopt1.dat"}) QVERIFY(wurzel->write(daten(QLatin1String(name)), "B"));
        QVERIFY(wurzel->write(daten(QStringLiteral("db.dat")), "B\r\nB\r\n"));
        const QByteArray buchungen = buchungsdateiVon(QStringLiteral("A gesichert"));
        QVERIFY(wurzel->write(daten(QStringLiteral("start/A_db.dat")), buchungen));
        QVERIFY(wurzel->write(daten(QStringLiteral("start/Aopt1.dat")), "A gesichert"));
        // A's files are kept aside from the start snapshot, as for a book deleted since.
        const QString quelle = kopienschutz::buchAufbewahren(
            datenpfad(), datenpfad() + QStringLiteral("/start"), QStringLiteral("A_db.dat"),
            kopienschutz::Verlustgrund::weniger, QDateTime(QDate(2026, 5, 15), QTime(10, 0)));
        Form1& f = fenster<Form1>();
        ladenAus<Form7>(quelle);
        fakes().messageBox.setNextAnswer(vbNo);
        // vbNo answers the restart question. The success box is the only one shown.
        f.VBUSoftButton3.click();
        QCOMPARE(titel(), QStringList{"Sicherheitskopie"});
        QVERIFY(fakes().messageBox.shown.first().prompt.contains(QStringLiteral("wurde geladen")));
        QCOMPARE(wurzel->read(daten(QStringLiteral("A_db.dat"))), buchungen);
        // A is appended after B, and B stays the current book, so the household book's next start
        // lists A.
        const Buchliste liste = buchlisteLesen(datenpfad() + QStringLiteral("/db.dat"));
        QCOMPARE(liste.bücher, (QStringList{"B", "A"}));
        QCOMPARE(liste.aktuell, QStringLiteral("B"));
    }

    // The folder list the dialog's text speaks of: a click only highlights a
    // folder, a double click opens it and makes it the folder that is loaded.
    void aDoubleClickInTheFolderListChoosesTheBackup()
    {
        dateienSchreiben(QStringLiteral("heim/stick"), 7, "gesichert");
        dateienSchreiben(QStringLiteral("heim/alt"), 7, "veraltet");
        dateienSchreiben(daten(QString()), 7, "aktuell");
        fakes().specialFolders.folders[platform::Profile] = wurzel->filePath(QStringLiteral("heim"));
        Form1& f = fenster<Form1>();
        fakes().modal.onModal<Form7>([this](Form7& d) {
            QCOMPARE(d.Dir1.Path(), wurzel->filePath(QStringLiteral("heim")));
            // Waits until the list has read heim, so rows have screen positions.
            QTRY_VERIFY(ordnerEintrag(d.Dir1, wurzel->filePath(QStringLiteral("heim/alt"))).isValid());
            // Scrolls a folder's row into view and returns the centre of its rectangle in viewport
            // coordinates.
            const auto zeile = [&](const QString& name) {
                const QModelIndex eintrag = ordnerEintrag(d.Dir1, wurzel->filePath(name));
                d.Dir1.scrollTo(eintrag);
                return d.Dir1.visualRect(eintrag).center();
            };
            QTest::mouseClick(d.Dir1.viewport(), Qt::LeftButton, {}, zeile(QStringLiteral("heim/alt")));
            QCOMPARE(d.Dir1.Path(), wurzel->filePath(QStringLiteral("heim")));
            doppelklick(d.Dir1.viewport(), zeile(QStringLiteral("heim/stick")));
            QCOMPARE(d.Dir1.Path(), wurzel->filePath(QStringLiteral("heim/stick")));
            QCOMPARE(d.folderBox.Text(), QDir::toNativeSeparators(wurzel->filePath(QStringLiteral("heim/stick"))));
            d.VBUSoftButton1.click();
            if (formgeladen<Form7>()) d.VBUSoftButton5.click();
        });
        fakes().messageBox.setNextAnswer(vbNo);
        f.VBUSoftButton3.click();
        for (int i = 1; i <= 7; ++i) QCOMPARE(wurzel->read(daten(QStringLiteral("datei%1.dat").arg(i))), "gesichert");
    }

    // The same by keyboard alone: Enter on the focused button, an arrow key and Enter or Space in the
    // folder list, Enter on "Laden", and Escape for "Abbrechen".
    void aBackupIsChosenByKeyboardAlone_data()
    {
        QTest::addColumn<int>("öffnen");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    // Form1 is shown and made active so that key clicks reach the focus widget. Down highlights
    // the single subfolder without opening it, and Enter or Space opens it. Enter on Laden loads,
    // and Escape closes the dialog only if it is still visible. The dialog must have been shown
    // exactly once, by Enter on VBUSoftButton3.
    void aBackupIsChosenByKeyboardAlone()
    {
        QFETCH(int, öffnen);
        dateienSchreiben(QStringLiteral("heim/stick"), 7, "gesichert");
        dateienSchreiben(daten(QString()), 7, "aktuell");
        fakes().specialFolders.folders[platform::Profile] = wurzel->filePath(QStringLiteral("heim"));
        Form1& f = fenster<Form1>();
        f.show();
        QApplication::setActiveWindow(&f);
        QVERIFY(QTest::qWaitForWindowActive(&f));
        // Sends the key to whatever widget has focus, as typing would.
        const auto taste = [](int key) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(key)); };
        fakes().modal.onModal<Form7>([&](Form7& d) {
            QApplication::setActiveWindow(&d);
            QVERIFY(QTest::qWaitForWindowActive(&d));
            QTRY_VERIFY(ordnerEintrag(d.Dir1, wurzel->filePath(QStringLiteral("heim/stick"))).isValid());
            d.Dir1.SetFocus();
            taste(Qt::Key_Down);
            QCOMPARE(d.Dir1.Path(), wurzel->filePath(QStringLiteral("heim")));
            taste(öffnen);
            QCOMPARE(d.Dir1.Path(), wurzel->filePath(QStringLiteral("heim/stick")));
            d.VBUSoftButton1.SetFocus();
            taste(Qt::Key_Return);
            if (d.isVisible()) taste(Qt::Key_Escape);
            QVERIFY(!d.isVisible());
        });
        fakes().messageBox.setNextAnswer(vbNo);
        f.VBUSoftButton3.SetFocus();
        taste(Qt::Key_Return);
        QCOMPARE(fakes().modal.shown, QStringList{QStringLiteral("Sicherheitskopie::Form7")});
        for (int i = 1; i <= 7; ++i) QCOMPARE(wurzel->read(daten(QStringLiteral("datei%1.dat").arg(i))), "gesichert");
    }

    void theBackupDialogStartsAtTheLastBackupFolder_data()
    {
        // Folder saved in sich.dat, relative to the root.
        QTest::addColumn<QString>("gespeichert"); // relative to the test root
        QTest::addColumn<bool>("vorhanden");
        // The comma shows the whole line is taken as the folder.
        QTest::newRow("folder with comma") << QStringLiteral("stick/Sicherung, alt") << true;
        QTest::newRow("folder gone") << QStringLiteral("stick/fehlt") << false;
    }
    // A saved folder that still exists becomes the dialog's starting folder. One that is gone
    // falls back to the Profile folder and shows a "Fehler" box.
    void theBackupDialogStartsAtTheLastBackupFolder()
    {
        QFETCH(QString, gespeichert);
        QFETCH(bool, vorhanden);
        const QString pfad = wurzel->filePath(gespeichert);
        if (vorhanden) QVERIFY(QDir().mkpath(pfad));
        QVERIFY(QDir().mkpath(datenpfad()));
        sicherheitskopiepfadSpeichern(datenpfad(), QDir::toNativeSeparators(pfad));
        const QString heim = wurzel->filePath(QStringLiteral("heim"));
        QVERIFY(QDir().mkpath(heim));
        fakes().specialFolders.folders[platform::Profile] = heim;
        QString gezeigt;
        fakes().modal.onModal<Form7>([&](Form7& f) {
            gezeigt = f.folderBox.path();
            f.VBUSoftButton5.click();
        });
        fenster<Form1>().VBUSoftButton3.click();
        QCOMPARE(gezeigt, vorhanden ? pfad : heim); // a folder that is gone leaves the home folder
        QCOMPARE(titel(), vorhanden ? QStringList() : QStringList{"Fehler"});
    }

    void theEarlierDataDialogRefusesTheCurrentAndTheParentFolder_data()
    {
        // Folder chosen relative to the root.
        QTest::addColumn<QString>("gewählt"); // "" keeps the preselection
        // Expected beginning of the refusal prompt.
        QTest::addColumn<QString>("meldung");
        QTest::newRow("current data folder")
            << QStringLiteral("home/Zelvora-Haushaltsbuch")
            << QStringLiteral("Sie haben den Unterordner gewählt, in dem sich die "
                              "Anwendungsdaten der aktuellen Programmversion befinden.");
        // The preselected application data folder itself is refused with a hint to double-click a
        // subfolder.
        QTest::newRow("application data itself") << QString()
                                                 << QStringLiteral("Wählen Sie den gewünschten Unterordner bitte mit "
                                                                   "einem Doppelklick aus");
    }
    // Form8 opens from VBUSoftButton6. Seven files in the data folder would pass the count, so the
    // refusal for that folder comes from the folder check. The single box carries Form8's title,
    // and nothing under the root changes.
    void theEarlierDataDialogRefusesTheCurrentAndTheParentFolder()
    {
        QFETCH(QString, gewählt);
        QFETCH(QString, meldung);
        dateienSchreiben(daten(QString()), 7, "aktuell");
        const auto vorher = wurzel->contents();
        Form1& f = fenster<Form1>();
        ladenAus<Form8>(gewählt.isEmpty() ? QString() : wurzel->filePath(gewählt));
        f.VBUSoftButton6.click();

        QCOMPARE(fakes().messageBox.shown.size(), 1);
        QVERIFY2(fakes().messageBox.shown.first().prompt.startsWith(meldung),
                 qPrintable(fakes().messageBox.shown.first().prompt));
        QCOMPARE(titel(), QStringList{"Anwendungsdaten laden"});
        QCOMPARE(wurzel->contents(), vorher);
    }

    // A backup folder as users name them shows whole in either dialog's folder box.
    void theFolderBoxShowsARealisticPathWhole_data()
    {
        // A long path with spaces. It need not exist, because only its display is checked.
        QTest::addColumn<QString>("pfad");
        QTest::newRow("folder in the documents")
            << QStringLiteral("/home/anna/Dokumente/Zelvora-Haushaltsbuch/Sicherung");
        QTest::newRow("folder of a month")
            << QStringLiteral("/home/anna/Dokumente/Haushaltsbuch/Sicherheitskopien/Dezember 2026");
        QTest::newRow("folder of a month on a named stick") << QStringLiteral(
            "/media/anna-katharina/INTENSO-32GB/Zelvora-Haushaltsbuch/Sicherheitskopien/Dezember 2026");
    }
    // Both dialogs share Ordnerwahlfenster, so one check runs in each. The dialog is shown so its
    // layout applies, and processEvents lets the new path settle before texts and controls are
    // measured. Abbrechen then ends the modal call.
    void theFolderBoxShowsARealisticPathWhole()
    {
        QFETCH(QString, pfad);
        QStringList fehler;
        const auto prüfen = [&](Sicherheitskopie::Ordnerwahlfenster& d) {
            d.show();
            d.folderBox.setPath(pfad);
            QApplication::processEvents();
            fehler << clippedTexts(d) << controlsOutsideContainers(d) << coveredButtons(d);
            d.VBUSoftButton5.click();
        };
        fakes().modal.onModal<Form7>([&](Form7& d) { prüfen(d); });
        fenster<Form1>().VBUSoftButton3.click();
        fakes().modal.onModal<Form8>([&](Form8& d) { prüfen(d); });
        fenster<Form1>().VBUSoftButton6.click();
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    }

    // Every word of the windows' texts is written whole: a hyphen that broke a word at the end of a
    // narrower line would now stand in the middle of one ("Ein- und Ausgaben" keeps its own).
    void theTextsBreakNoWordWithAHyphen()
    {
        // A letter, a hyphen, a space and a lower-case letter is what a line-break hyphen leaves
        // inside a word. A following und, oder, bzw. or sowie marks a shortened compound that
        // keeps its hyphen.
        const QRegularExpression trennung(QStringLiteral("\\p{L}- (?!und |oder |bzw\\.|sowie )\\p{Ll}"));
        QStringList gebrochen;
        const auto prüfen = [&](const QWidget& fenster) {
            for (const QLabel* text : fenster.findChildren<QLabel*>())
                if (trennung.match(text->text()).hasMatch()) gebrochen << text->text();
        };
        // Each window is loaded without being shown, which is enough to read its labels.
        prüfen(fenster<Form1>());
        prüfen(fenster<Form7>());
        prüfen(fenster<Form8>());
        QCOMPARE(gebrochen, QStringList());
        // A phrase that spans a line break in the dialog must be present whole.
        QVERIFY(fenster<Form7>().Label1.Caption().contains(QStringLiteral("in den Sie die Sicherheitskopie angelegt")));
    }

    // The preselection is the application data folder, the parent of the data folder.
    void theEarlierDataDialogStartsInTheApplicationDataFolder()
    {
        QString vorgewählt;
        fakes().modal.onModal<Form8>([&](Form8& d) {
            vorgewählt = d.folderBox.path();
            d.VBUSoftButton5.click();
        });
        fenster<Form1>().VBUSoftButton6.click();
        QCOMPARE(vorgewählt, anwendungsdaten());
    }

    void anEarlierInstallationsDataAreLoaded_data()
    {
        // Files in the earlier installation's folder, a sibling of the data folder.
        QTest::addColumn<int>("dateien");
        // Answer to the restart question; 0 means none is asked.
        QTest::addColumn<int>("antwort");
        QTest::newRow("6 files") << 6 << 0;
        QTest::newRow("7 files, No") << 7 << int(vbNo);
        QTest::newRow("7 files, Yes") << 7 << int(vbYes);
    }
    // Six files give the too-few warning and change nothing. Seven replace the data folder's
    // files. Yes starts the program and unloads Form1, while No keeps it. Every box carries
    // Form8's title.
    void anEarlierInstallationsDataAreLoaded()
    {
        QFETCH(int, dateien);
        QFETCH(int, antwort);
        dateienSchreiben(QStringLiteral("home/Haushaltsbuch 7"), dateien, "vorversion");
        dateienSchreiben(daten(QString()), 7, "aktuell");
        if (antwort) fakes().messageBox.setNextAnswer(antwort);
        ladenAus<Form8>(wurzel->filePath(QStringLiteral("home/Haushaltsbuch 7")));
        fenster<Form1>().VBUSoftButton6.click();

        const QByteArray erwartet = dateien == 7 ? "vorversion" : "aktuell";
        for (int i = 1; i <= 7; ++i) QCOMPARE(wurzel->read(daten(QStringLiteral("datei%1.dat").arg(i))), erwartet);
        QCOMPARE(titel(), QStringList{"Anwendungsdaten laden"});
        QCOMPARE(fakes().messageBox.shown.first().prompt,
                 dateien == 7 ? QStringLiteral("Die Anwendungsdaten wurden geladen.") + neustartfrage : zuWenige);
        QCOMPARE(formgeladen<Form1>(), antwort != vbYes);
        QCOMPARE(fakes().shell.programs.size(), antwort == vbYes ? 1 : 0);
    }

    // Escape in the start window is "Beenden", wherever the keyboard is.
    void escapeInTheStartWindowQuits_data()
    {
        // Which widget holds focus when Escape is pressed.
        QTest::addColumn<int>("knopf"); // 0: the window itself
        QTest::newRow("on a restore button") << 1;
        QTest::newRow("on Hilfe") << 5;
        QTest::newRow("on the window") << 0;
    }
    // Form7 is opened and cancelled first, so a hidden dialog is still loaded. Escape must unload
    // every window, with no program started and no help shown, so it does not trigger the focused
    // button.
    void escapeInTheStartWindowQuits()
    {
        QFETCH(int, knopf);
        Form1& f = fenster<Form1>();
        fakes().modal.onModal<Form7>([](Form7& d) { d.VBUSoftButton5.click(); });
        f.VBUSoftButton3.click();
        f.show();
        QApplication::setActiveWindow(&f);
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QWidget* ziel = &f;
        if (knopf == 1) ziel = &f.VBUSoftButton1;
        if (knopf == 5) ziel = &f.VBUSoftButton5;
        ziel->setFocus();
        QTest::keyClick(ziel, Qt::Key_Escape);
        QVERIFY(geladeneFenster().empty());
        QVERIFY(fakes().shell.programs.isEmpty());
        QVERIFY(fakes().help.shown.isEmpty());
    }

    // Beenden (VBUSoftButton4) unloads Form1 and both cancelled, hidden dialogs together, without
    // starting the program.
    void quittingTakesTheHiddenDialogsAlong()
    {
        Form1& f = fenster<Form1>();
        fakes().modal.onModal<Form7>([](Form7& d) { d.VBUSoftButton5.click(); });
        fakes().modal.onModal<Form8>([](Form8& d) { d.VBUSoftButton5.click(); });
        f.VBUSoftButton3.click();
        f.VBUSoftButton6.click();
        QVERIFY(formgeladen<Form7>() && formgeladen<Form8>());
        f.VBUSoftButton4.click();
        QVERIFY(geladeneFenster().empty());
        QVERIFY(fakes().shell.programs.isEmpty());
    }

    // The Hilfe buttons of Form1, Form7 and Form8 each show topic 69 from haushalt.chm in the
    // program folder. That gives three entries in all.
    void everyHelpButtonOpensTopic69()
    {
        Form1& f = fenster<Form1>();
        fakes().modal.onModal<Form7>([](Form7& d) {
            d.VBUSoftButton2.click();
            d.VBUSoftButton5.click();
        });
        fakes().modal.onModal<Form8>([](Form8& d) {
            d.VBUSoftButton2.click();
            d.VBUSoftButton5.click();
        });
        f.VBUSoftButton5.click();
        f.VBUSoftButton3.click();
        f.VBUSoftButton6.click();
        QCOMPARE(fakes().help.shown.size(), 3);
        for (const auto& hilfe : fakes().help.shown) {
            QCOMPARE(hilfe.context, 69);
            QCOMPARE(hilfe.file, programm() + QStringLiteral("/haushalt.chm"));
        }
    }
};

// QTEST_MAIN builds a QApplication, because these tests create widgets.
QTEST_MAIN(RestoreWindowsTest)
#include "test_restore_windows.moc"
