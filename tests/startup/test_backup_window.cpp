// The manual backup window and the main window's two backup commands.

#include "common/shared_state.h"
#include "platform/window_registry.h"
#include "startup/backup_path_file.h"
#include "startup/backup_window.h"
#include "startup/hint_window.h"
#include "main_window/main_window.h"
#include "support/book_files.h"
#include "support/test_environment.h"
#include "support/window_checks.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using platform::fenster;
using platform::formgeladen;

namespace {

const QString ablehnungstext = QStringLiteral(
    "Der von Ihnen angegebene Pfad entspricht dem Pfad der Anwendungsdaten. Da sich hier die Programmdaten "
    "befinden, kann in diesen Ordner keine Sicherheitskopie der Daten erstellt werden.\r\n\r\n"
    "Wählen Sie bitte ein anderes Verzeichnis.");

} // namespace

class BackupWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBook> buch;
    std::unique_ptr<TestDataFolder> aussen; // outside the data folder
    FakeServices& fakes() { return buch->fakes; }
    const TestDataFolder& daten() const { return buch->ordner; }
    QString stick() const { return aussen->filePath(QStringLiteral("stick")); }

    // Chooses `ordner` in the window, presses "Speichern" and reports whether the
    // window was still open afterwards; `weiter` runs before the window is left.
    void sichernMit(const QString& ordner, bool* offen = nullptr, std::function<void(Form7&)> weiter = {})
    {
        fakes().modal.onModal<Form7>([this, ordner, offen, weiter](Form7& f) {
            fakes().fileDialogs.setNextPath(ordner);
            f.chooseFolderButton.click();
            f.VBUSoftButton1.click();
            if (offen) *offen = formgeladen<Form7>() && f.isVisible();
            if (formgeladen<Form7>()) {
                if (weiter) weiter(f);
                f.VBUSoftButton5.click();
            }
        });
        fenster<Form1>().mnusicherheitskopie1_Click();
    }
    QStringList titel()
    {
        QStringList t;
        for (const auto& box : fakes().messageBox.shown) t << box.title;
        return t;
    }
    QStringList dateienIn(const QString& ordner) const
    {
        QStringList namen = QDir(ordner).entryList(QDir::Files);
        namen.sort();
        return namen;
    }
    QStringList datendateien() const
    {
        QStringList namen = QDir(daten().path()).entryList({QStringLiteral("*.dat")}, QDir::Files);
        namen.sort();
        return namen;
    }

private slots:
    void cleanup() { buch.reset(); }
    void init()
    {
        buch.reset();
        buch = std::make_unique<TestBook>();
        aussen = std::make_unique<TestDataFolder>();
        QVERIFY(QDir().mkpath(stick()));
        fakes().specialFolders.program = aussen->filePath(QStringLiteral("programm"));
        zustand().währung = QStringLiteral("EUR");
        buchdateienSchreiben();
        daten().write(QStringLiteral("Test_db.dat"), QByteArray());
        daten().write(QStringLiteral("notiz.txt"), "wird nicht gesichert");
        fenster<Form1>();
        fakes().messageBox.shown.clear();
        fakes().modal.shown.clear();
    }

    void menuCommandMarksTheBackupHintEvenWhenCancelled_data()
    {
        QTest::addColumn<bool>("schliessfeld"); // closed by the frame instead of "Abbrechen"
        QTest::newRow("Abbrechen") << false;
        QTest::newRow("close box") << true;
    }
    void menuCommandMarksTheBackupHintEvenWhenCancelled()
    {
        QFETCH(bool, schliessfeld);
        zustand().tippnichtmehr[11] = 0;
        QString beschriftung, knopf;
        fakes().modal.onModal<Form7>([&](Form7& f) {
            beschriftung = f.Label1.Caption();
            knopf = f.VBUSoftButton1.Caption();
            if (schliessfeld) f.close();
            else f.VBUSoftButton5.click();
        });

        fenster<Form1>().mnusicherheitskopie1_Click();

        QCOMPARE(fakes().modal.shown, QStringList{QStringLiteral("Form7")});
        QCOMPARE(beschriftung,
                 QStringLiteral("Wählen Sie bitte den Ordner, in den die Dateien gesichert werden sollen. "
                                "Am sinnvollsten ist eine Sicherung auf einen USB-Stick oder auf eine "
                                "externe Festplatte."));
        QCOMPARE(knopf, QStringLiteral("Speichern"));
        QCOMPARE(zustand().tippnichtmehr[11], 1);
        const QList<QByteArray> flaggen = daten().read(QStringLiteral("tips.dat")).split('\n');
        QCOMPARE(flaggen.value(10), QByteArray(" 1 \r"));
        QVERIFY(!formgeladen<Form7>());
        QVERIFY(dateienIn(stick()).isEmpty());
        QVERIFY(!daten().exists(QStringLiteral("sich.dat")));
    }

    void backupCopiesTheDataFilesAndReloadsTheBook_data()
    {
        QTest::addColumn<int>("autosicherung");
        QTest::addColumn<bool>("tipp16");
        QTest::newRow("automatic backup off: hint 16") << 0 << true;
        QTest::newRow("automatic backup on: no hint") << 1 << false;
    }
    void backupCopiesTheDataFilesAndReloadsTheBook()
    {
        QFETCH(int, autosicherung);
        QFETCH(bool, tipp16);
        aussen->write(QStringLiteral("stick/Test_db.dat"), "alte Sicherung");
        aussen->write(QStringLiteral("stick/fremd.txt"), "bleibt");
        zustand().autosicherung = autosicherung;
        zustand().tippsanzeigen = 1;
        // Reading the book again must not ask for the password, and must take
        // what the files hold now.
        zustand().passwortmodus = 2;
        Buchinhalt neu;
        neu.konten << QStringLiteral("Sparbuch");
        buchdateienSchreiben(neu);
        fakes().messageBox.setNextAnswer(platform::vbOK); // "gespeichert" offers OK and Cancel, the answer is not used

        sichernMit(stick());

        QCOMPARE(titel(), QStringList{QStringLiteral("Sicherheitskopie")});
        QCOMPARE(fakes().messageBox.shown.first().prompt, QStringLiteral("Die Sicherheitskopie wurde gespeichert."));
        QCOMPARE(fakes().messageBox.shown.first().style, int(platform::vbInformation | platform::vbOKCancel));
        QVERIFY(!formgeladen<Form7>());
        QVERIFY(!fakes().modal.shown.contains(QStringLiteral("Form15")));
        QCOMPARE(zustand().neuladen, 0);
        QVERIFY(std::find(zustand().konten.begin(), zustand().konten.end(), QStringLiteral("Sparbuch"))
                != zustand().konten.end());

        QStringList erwartet = datendateien();
        QVERIFY(erwartet.contains(QStringLiteral("sich.dat")));
        QStringList imStick = erwartet << QStringLiteral("fremd.txt");
        imStick.sort();
        QCOMPARE(dateienIn(stick()), imStick);
        QCOMPARE(aussen->read(QStringLiteral("stick/Test_db.dat")), daten().read(QStringLiteral("Test_db.dat")));
        // The copy names its own folder.
        QCOMPARE(aussen->read(QStringLiteral("stick/sich.dat")), daten().read(QStringLiteral("sich.dat")));
        QCOMPARE(sicherheitskopiepfadLesen(), QDir::toNativeSeparators(stick()));
        QCOMPARE(formgeladen<Form25>(), tipp16);
        platform::entladen<Form25>();
    }

    void windowStartsAtTheLastBackupFolder_data()
    {
        QTest::addColumn<QString>("gespeichert"); // "<stick>" an existing folder
        QTest::addColumn<QString>("erwartet");    // "<home>" the user's home folder
        QTest::newRow("existing folder") << QStringLiteral("<stick>") << QStringLiteral("<stick>");
        QTest::newRow("folder gone") << QStringLiteral("<stick>/fehlt") << QStringLiteral("<home>");
        QTest::newRow("none stored") << QString() << QStringLiteral("<home>");
    }
    void windowStartsAtTheLastBackupFolder()
    {
        QFETCH(QString, gespeichert);
        QFETCH(QString, erwartet);
        QTemporaryDir home;
        fakes().specialFolders.folders[platform::Profile] = home.path();
        for (QString* pfad : {&gespeichert, &erwartet})
            pfad->replace(QStringLiteral("<stick>"), stick()).replace(QStringLiteral("<home>"), home.path());
        if (!gespeichert.isEmpty()) sicherheitskopiepfadSpeichern(gespeichert);
        QString vorgewählt, angeboten;
        fakes().modal.onModal<Form7>([&](Form7& f) {
            vorgewählt = f.folderBox.path();
            fakes().fileDialogs.setNextPath(QString()); // the chooser is cancelled
            f.chooseFolderButton.click();
            angeboten = fakes().fileDialogs.calls.value(0).folder;
            QCOMPARE(f.folderBox.path(), vorgewählt);
            f.VBUSoftButton5.click();
        });
        fenster<Form1>().mnusicherheitskopie1_Click();
        QCOMPARE(vorgewählt, erwartet);
        QCOMPARE(angeboten, vorgewählt);
        QCOMPARE(fakes().fileDialogs.calls.value(0).kind, QStringLiteral("folder"));
    }

    void backupRefusesTheDataFolderAndFoldersInside_data()
    {
        QTest::addColumn<QString>("ordner"); // "<daten>" the data folder, "<aussen>" the outside folder
        QTest::newRow("data folder") << QStringLiteral("<daten>");
        QTest::newRow("start snapshot folder") << QStringLiteral("<daten>/start");
        QTest::newRow("data folder through ..") << QStringLiteral("<daten>/start/..");
        QTest::newRow("link to the data folder") << QStringLiteral("<aussen>/link");
        QTest::newRow("below a link to it") << QStringLiteral("<aussen>/link/start");
    }
    void backupRefusesTheDataFolderAndFoldersInside()
    {
        QFETCH(QString, ordner);
        QVERIFY(QFile::link(daten().path(), aussen->filePath(QStringLiteral("link"))));
        ordner.replace(QStringLiteral("<daten>"), daten().path());
        ordner.replace(QStringLiteral("<aussen>"), aussen->path());
        const QStringList startVorher = dateienIn(daten().filePath(QStringLiteral("start")));
        bool offen = false;

        sichernMit(ordner, &offen);

        QVERIFY(offen);
        QCOMPARE(titel(), QStringList{QStringLiteral("Sicherheitskopie")});
        QCOMPARE(fakes().messageBox.shown.first().prompt, ablehnungstext);
        QCOMPARE(fakes().messageBox.shown.first().style, int(platform::vbExclamation));
        QVERIFY(!daten().exists(QStringLiteral("sich.dat")));
        QCOMPARE(dateienIn(daten().filePath(QStringLiteral("start"))), startVorher);
    }

    void programFolderAsksFirst_data()
    {
        QTest::addColumn<int>("antwort");
        QTest::newRow("No keeps the window open") << int(platform::vbNo);
        QTest::newRow("Yes backs up there") << int(platform::vbYes);
    }
    void programFolderAsksFirst()
    {
        QFETCH(int, antwort);
        const QString programm = aussen->filePath(QStringLiteral("programm"));
        QVERIFY(QDir().mkpath(programm));
        fakes().messageBox.setNextAnswer(antwort);
        if (antwort == platform::vbYes) fakes().messageBox.setNextAnswer(platform::vbOK); // "gespeichert"
        bool offen = false;

        sichernMit(programm, &offen);

        QCOMPARE(titel().value(0), QStringLiteral("Sicherung im Programmpfad"));
        QCOMPARE(fakes().messageBox.shown.first().style, int(platform::vbInformation | platform::vbYesNo));
        QVERIFY(fakes().messageBox.shown.first().prompt.endsWith(
            QStringLiteral("Möchten Sie die Sicherheitskopie trotz dieser Warnung im Programmpfad speichern?")));
        const bool ja = antwort == platform::vbYes;
        QCOMPARE(offen, !ja);
        QCOMPARE(dateienIn(programm).isEmpty(), !ja);
        QCOMPARE(daten().exists(QStringLiteral("sich.dat")), ja);
    }

    void failedCopyKeepsTheWindowOpen()
    {
        const QString weg = aussen->filePath(QStringLiteral("abgezogen"));
        QVERIFY(QDir().mkpath(weg));
        bool offen = false;
        fakes().modal.onModal<Form7>([&](Form7& f) {
            fakes().fileDialogs.setNextPath(weg);
            f.chooseFolderButton.click();
            QVERIFY(QDir(weg).removeRecursively()); // the stick is pulled before "Speichern"
            f.VBUSoftButton1.click();
            offen = formgeladen<Form7>() && f.isVisible();
            f.VBUSoftButton5.click();
        });
        fenster<Form1>().mnusicherheitskopie1_Click();

        QVERIFY(offen);
        QCOMPARE(titel(), QStringList{QStringLiteral("Fehler")});
        QCOMPARE(fakes().messageBox.shown.first().style, int(platform::vbInformation));
        QVERIFY(fakes().messageBox.shown.first().prompt.contains(QDir::toNativeSeparators(weg)));
        QCOMPARE(zustand().neuladen, 0);
    }

    // A chosen backup folder as users name them shows whole in the folder box, as in the restore
    // program's dialogs, and the window stays whole around it.
    void theFolderBoxShowsARealisticPathWhole_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::newRow("folder in the documents")
            << QStringLiteral("/home/anna/Dokumente/Zelvora-Haushaltsbuch/Sicherung");
        QTest::newRow("85 characters: folder of a month on a named stick") << QStringLiteral(
            "/media/anna-katharina/INTENSO-32GB/Zelvora-Haushaltsbuch/Sicherheitskopien/April 2026");
        QTest::newRow("88 characters with wide letters") << QStringLiteral(
            "/home/anna-katharina/Dokumente/Zelvora-Haushaltsbuch/Sicherheitskopien/Wöchentlich/KW 51");
    }
    void theFolderBoxShowsARealisticPathWhole()
    {
        QFETCH(QString, pfad);
        QStringList fehler;
        QString gezeigt;
        fakes().modal.onModal<Form7>([&](Form7& f) {
            f.show();
            fakes().fileDialogs.setNextPath(pfad);
            f.chooseFolderButton.click();
            QApplication::processEvents();
            gezeigt = f.folderBox.Text();
            fehler << clippedTexts(f) << controlsOutsideContainers(f) << coveredButtons(f) << emptyEdges(f, 30);
            f.VBUSoftButton5.click();
        });
        fenster<Form1>().mnusicherheitskopie1_Click();
        QCOMPARE(gezeigt, QDir::toNativeSeparators(pfad));
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    }

    void helpButtonOpensTopic70()
    {
        fakes().modal.onModal<Form7>([](Form7& f) {
            f.VBUSoftButton2.click();
            f.VBUSoftButton5.click();
        });
        fenster<Form1>().mnusicherheitskopie1_Click();
        QCOMPARE(fakes().help.shown.size(), 1);
        QCOMPARE(fakes().help.shown.first().context, 70);
    }

    void loadingABackup_data()
    {
        QTest::addColumn<int>("antwort");
        QTest::newRow("Cancel") << int(platform::vbCancel);
        QTest::newRow("OK") << int(platform::vbOK);
    }
    void loadingABackup()
    {
        QFETCH(int, antwort);
        fakes().messageBox.setNextAnswer(antwort);
        const bool beendet = beendetProgramm([&] { fenster<Form1>().mnusicherheitskopie2_Click(); });

        QCOMPARE(titel(), QStringList{QStringLiteral("Sicherheitskopie laden")});
        QCOMPARE(fakes().messageBox.shown.first().prompt,
                 QStringLiteral("Um die Daten zu laden, wird das Zelvora-Haushaltsbuch nun beendet.\r\n\r\n"
                                "Sie können das Programm erneut starten, sobald die Daten geladen sind."));
        QCOMPARE(fakes().messageBox.shown.first().style, int(platform::vbExclamation | platform::vbOKCancel));
        const bool ok = antwort == platform::vbOK;
        QCOMPARE(beendet, ok);
        QCOMPARE(fakes().shell.programs.size(), ok ? 1 : 0);
        if (ok) QVERIFY(fakes().shell.programs.first().startsWith(aussen->filePath(QStringLiteral("programm"))));
        // Ending at once skips the exit snapshot.
        QVERIFY(!daten().exists(QStringLiteral("ende")));
        QVERIFY(formgeladen<Form1>());
    }
};

QTEST_MAIN(BackupWindowTest)
#include "test_backup_window.moc"
