// A start whose start book cannot be opened, and no other listed book either, shows the book
// list; there the user renames the book and opens it. Killed before any of its steps on the
// disk, the start leaves a book list that names a listed book to start with, the books whole,
// and every later start goes on: it opens a book, or shows that list again. The same kills
// around keeping a lost copy aside, the exit, and the restore program's load of a kept folder.

#include "common/book_list_file.h"
#include "common/booking_file.h"
#include "safety_net/kept_books.h"
#include "safety_net/left_behind.h"
#include "common/shared_state.h"
#include "safety_net/snapshot_guard.h"
#include "main_window/main_window.h"
#include "platform/window_registry.h"
#include "restore/restore_copy.h"
#include "startup/book_list.h"
#include "startup/book_list_window.h"
#include "startup/splash_window.h"
#include "startup/start_window.h"
#include "support/book_files.h"
#include "support/bookings.h"
#include "support/disk_step_kill.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QDirIterator>
#include <QProcess>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

const char* const kindWurzel = "ZLV_START_KIND";     // the installation the child starts in
const char* const kindSchritt = "ZLV_START_SCHRITT"; // the step before which it ends
const char* const kindAufbewahren = "ZLV_START_AUFBEWAHREN"; // a plain start, no box: it keeps copies aside
const char* const kindBeenden = "ZLV_START_BEENDEN"; // a run that deletes a book, its steps counted at the exit
const char* const kindLaden = "ZLV_START_LADEN"; // the restore program loads the one kept folder, no start

const QString neuerName = QStringLiteral("Winter");

// One start as the program makes it; false when it ended the program.
bool starten()
{
    zustandZurücksetzen();
    return !beendetProgramm([] {
        platform::fenster<Form19>();
        platform::fenster<Form18>().Timer5_Timer();
    });
}

// The child: the start answered as the box advises (the list shown, the book renamed and opened),
// ending itself just before the step it was given.
int startenBisZumSchritt()
{
    FakeServices fakes;
    fakes.allow(FakeServices::UnusedAnswers | FakeServices::OpenWindows);
    installationEinrichten(fakes, qEnvironmentVariable(kindWurzel));
    if (qEnvironmentVariableIsSet(kindBeenden)) {
        // While it runs, a sync tool removes Haus's booking file; the user deletes Weg in the list.
        if (!starten()) return 1;
        const QString daten = qEnvironmentVariable(kindWurzel) + QStringLiteral("/home/Zelvora-Haushaltsbuch");
        QFile::remove(daten + QStringLiteral("/Haus_db.dat"));
        fakes.messageBox.setNextInput(QStringLiteral("JA"));
        fakes.modal.onModal<Form6>([](Form6& f) {
            for (int zeile = 0; zeile < f.tab1.Rows(); ++zeile)
                if (f.tab1.TextMatrix(zeile, 0) == QLatin1String("Weg")) f.tab1.setRow(zeile);
            f.vbu4.click();
            f.vbu2.click();
        });
        platform::fenster<Form1>().mnulöschen.action()->trigger();
        schritteBisZumAbbruch = qEnvironmentVariableIntValue(kindSchritt);
        platform::entladen<Form1>();
        schritteBisZumAbbruch = 0;
        std::printf("U 1\n");
        std::fflush(stdout);
        return 0;
    }
    if (qEnvironmentVariableIsSet(kindLaden)) {
        const QString daten = qEnvironmentVariable(kindWurzel) + QStringLiteral("/home/Zelvora-Haushaltsbuch");
        const QStringList aufbewahrt = kopienschutz::aufbewahrteOrdner(daten);
        if (aufbewahrt.size() != 1) return 1;
        schritteBisZumAbbruch = qEnvironmentVariableIntValue(kindSchritt);
        const bool geladen = Sicherheitskopie::sicherheitskopieLaden(aufbewahrt.first(), daten).geladen();
        schritteBisZumAbbruch = 0;
        std::printf(geladen ? "U 1\n" : "E 1\n");
        std::fflush(stdout);
        return 0;
    }
    if (qEnvironmentVariableIsSet(kindAufbewahren)) {
        // Each box it got to show that names a kept folder, one line each.
        fakes.messageBox.whileOpen = [&fakes] {
            if (!fakes.messageBox.shown.last().prompt.contains(QStringLiteral("\" aufbewahrt"))) return;
            std::printf("O\n");
            std::fflush(stdout);
        };
        schritteBisZumAbbruch = qEnvironmentVariableIntValue(kindSchritt);
        const bool gestartet = starten();
        schritteBisZumAbbruch = 0;
        std::printf(gestartet ? "U 1\n" : "E 1\n");
        std::fflush(stdout);
        return 0;
    }
    fakes.messageBox.setNextAnswer(platform::vbOK);
    fakes.messageBox.setNextInput(neuerName);
    fakes.modal.onModal<Form6>([](Form6& f) {
        f.vbu5.click();
        f.vbu1.click();
    });
    schritteBisZumAbbruch = qEnvironmentVariableIntValue(kindSchritt);
    const bool gestartet = starten();
    schritteBisZumAbbruch = 0;
    std::printf(gestartet ? "U 1\n" : "E 1\n");
    std::fflush(stdout);
    return 0;
}

// Every file below `von` put below `nach`, which is emptied first.
void ordnerKopieren(const QString& von, const QString& nach)
{
    QDir(nach).removeRecursively();
    QDirIterator it(von, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString datei = it.next();
        const QString ziel = nach + datei.mid(von.size());
        QDir().mkpath(QFileInfo(ziel).absolutePath());
        QVERIFY(QFile::copy(datei, ziel));
    }
}

// The child started in the installation `wurzel`, ending before `schritt`, in the mode `art` (one of
// the names above, or none); what it printed.
QByteArray kindStarten(const QString& wurzel, int schritt, const char* art = nullptr)
{
    QProcess kind;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QLatin1String(kindWurzel), wurzel);
    umgebung.insert(QLatin1String(kindSchritt), QString::number(schritt));
    if (art) umgebung.insert(QLatin1String(art), QStringLiteral("1"));
    kind.setProcessEnvironment(umgebung);
    kind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    kind.start(QCoreApplication::applicationFilePath(), {});
    if (!kind.waitForFinished(60000)) return {};
    return kind.readAllStandardOutput();
}

// The child in the mode `art` killed before step 1, 2, … until it runs to its end, the data folder
// `daten` put back before each step as it is now; `prüfen` checks each step (its place, the child's
// output) and is the test's own to fail.
void beiJedemSchritt(TestBook& buch, const QString& daten, const char* art,
                     const std::function<void(const QString& wo, const QByteArray& ausgabe)>& prüfen)
{
    const QString vorher = buch.ordner.filePath(QStringLiteral("vorher"));
    ordnerKopieren(daten, vorher);
    bool fertig = false;
    for (int schritt = 1; !fertig && !QTest::currentTestFailed(); ++schritt) {
        QVERIFY2(schritt < 400, "the child never returned");
        ordnerKopieren(vorher, daten);
        const QByteArray ausgabe = kindStarten(buch.ordner.path(), schritt, art);
        fertig = ausgabe.contains("U 1");
        prüfen(QStringLiteral("step %1").arg(schritt), ausgabe);
    }
}

// An installation whose data folder holds the books `bücher` beside the example book, each with the
// example's lists and settings and the booking file `buchungen`; the example book opens first. Two
// runs leave their copies in both snapshots. Returns the data folder.
QString bücherAnlegen(TestBook& buch, const QStringList& bücher, const QByteArray& buchungen)
{
    installationEinrichten(buch.fakes, buch.ordner);
    starten();
    platform::entladen<Form1>();
    const QString daten = buch.ordner.filePath(QStringLiteral("home/Zelvora-Haushaltsbuch"));
    const QString beispiel = QStringLiteral("_Beispiel_");
    for (const QString& b : bücher) {
        buch.ordner.write(QStringLiteral("home/Zelvora-Haushaltsbuch/") + b + QStringLiteral("_db.dat"), buchungen);
        for (const char* endung : {"k_a.dat", "k_e.dat", "opt1.dat", "st.dat"})
            QFile::copy(daten + QLatin1Char('/') + beispiel + endung, daten + QLatin1Char('/') + b + endung);
    }
    buchlisteSchreiben(daten + QStringLiteral("/db.dat"), {beispiel, QStringList{beispiel} + bücher});
    starten();
    platform::entladen<Form1>();
    return daten;
}

} // namespace

class StartKilledTest : public QObject {
    Q_OBJECT

private slots:
    void killedWhileTheBookListIsShownLeavesAStartThatGoesOn()
    {
        TestBook buch;
        installationEinrichten(buch.fakes, buch.ordner);
        QVERIFY(starten());
        QVERIFY(platform::entladen<Form1>());
        const QString daten = buch.ordner.filePath(QStringLiteral("home/Zelvora-Haushaltsbuch"));
        const auto datei = [&](const QString& name) { return daten + QLatin1Char('/') + name; };
        // K is old; its settings' name is a lost Kopt1's old booking file, so it cannot be opened.
        QVERIFY(
            buch.ordner.write(QStringLiteral("home/Zelvora-Haushaltsbuch/Kopt1.dat"), alteBuchungsdateiVon("Kopt1")));
        QVERIFY(buch.ordner.write(QStringLiteral("home/Zelvora-Haushaltsbuch/Kopt1opt.dat"), alteEinstellungen()));
        const QByteArray buchungen = alteBuchungsdateiVon(QStringLiteral("K"));
        QVERIFY(buch.ordner.write(QStringLiteral("home/Zelvora-Haushaltsbuch/K.dat"), buchungen));
        QVERIFY(buch.ordner.write(QStringLiteral("home/Zelvora-Haushaltsbuch/Kopt.dat"), alteEinstellungen()));
        for (const char* endung : {"k_a.dat", "k_e.dat", "st.dat"})
            QVERIFY(QFile::copy(datei(QStringLiteral("_Beispiel_") + endung), datei(QStringLiteral("K") + endung)));
        buchlisteSchreiben(datei(QStringLiteral("db.dat")), {QStringLiteral("K"), {QStringLiteral("K")}});
        beiJedemSchritt(buch, daten, nullptr, [&](const QString& wo, const QByteArray& ausgabe) {
            QVERIFY2(!ausgabe.contains("E 1"), qPrintable(wo + QStringLiteral(": the start ended")));

            // The next start cleans up what the kill left, then goes on: it opens the renamed book,
            // or finds K refused again and shows its box, which is answered "Abbrechen".
            buch.fakes.messageBox.shown.clear();
            buch.fakes.messageBox.whileOpen = [&] {
                if ((buch.fakes.messageBox.shown.last().style & 7) == platform::vbOKCancel)
                    buch.fakes.messageBox.setNextAnswer(platform::vbCancel);
            };
            const bool gestartet = starten();
            buch.fakes.messageBox.whileOpen = {};
            QStringList titel;
            for (const auto& box : buch.fakes.messageBox.shown) titel << box.title;
            const Buchliste liste = buchlisteLesen(datei(QStringLiteral("db.dat")));
            QVERIFY2(liste.bücher.contains(liste.aktuell),
                     qPrintable(wo + QStringLiteral(": starts with '") + liste.aktuell + "'"));
            if (gestartet) {
                QVERIFY2(titel.isEmpty(), qPrintable(wo + QLatin1Char(' ') + titel.join(QLatin1Char('|'))));
                QCOMPARE(zustand().buchname, neuerName);
                QCOMPARE(buchungsdatei::anzahl(datei(neuerName + QStringLiteral("_db.dat"))), 2);
                QVERIFY(platform::entladen<Form1>());
            } else {
                QVERIFY2(titel == QStringList{QStringLiteral("Haushaltsbuch öffnen")},
                         qPrintable(wo + QLatin1Char(' ') + titel.join(QLatin1Char('|'))));
                QCOMPARE(liste.aktuell, QStringLiteral("K"));
                QCOMPARE(buch.ordner.read(QStringLiteral("home/Zelvora-Haushaltsbuch/K.dat")), buchungen);
                platform::entladenAlle();
            }
            QCOMPARE(buch.ordner.read(QStringLiteral("home/Zelvora-Haushaltsbuch/Kopt1.dat")),
                     alteBuchungsdateiVon("Kopt1"));
            QCOMPARE(buch.fakes.messageBox.unexpected, QStringList());
        });
    }

    // A listed book not open whose booking file was zeroed from outside: the start keeps its sound copy
    // aside and guards it. Killed before any step of that, every later run keeps a whole copy of the
    // bookings in the data folder, through a delete of the book too.
    void killedWhileKeepingACopyAsideLeavesItKept()
    {
        TestBook buch;
        const QByteArray ganz = buchungsdateiBytes(112);
        const QString daten = bücherAnlegen(buch, {QStringLiteral("Haus")}, ganz);
        const auto datei = [&](const QString& name) { return daten + QLatin1Char('/') + name; };
        QCOMPARE(buch.ordner.read(QStringLiteral("home/Zelvora-Haushaltsbuch/ende/Haus_db.dat")), ganz);
        QVERIFY(buch.ordner.write(QStringLiteral("home/Zelvora-Haushaltsbuch/Haus_db.dat"),
                                  ganz.first(300) + QByteArray(ganz.size() - 300, '\0')));
        const auto ganzeKopie = [&] {
            const QMap<QString, QByteArray> alles = ordnerinhalt(daten);
            return std::any_of(alles.cbegin(), alles.cend(), [&](const QByteArray& inhalt) { return inhalt == ganz; });
        };

        beiJedemSchritt(buch, daten, kindAufbewahren, [&](const QString& wo, const QByteArray&) {
            // Two runs, the book deleted in the list between them.
            buch.fakes.messageBox.shown.clear();
            QVERIFY(starten());
            QVERIFY2(ganzeKopie(), qPrintable(wo));
            // Kept with its note and its mark, whatever step the kill cut: Haus's next opening tells it.
            const QList<kopienschutz::AufbewahrtesBuch> gehalten =
                kopienschutz::aufbewahrteBücher(daten, QStringLiteral("Haus"));
            QVERIFY2(gehalten.size() == 1 && gehalten.first().zuMelden, qPrintable(wo));
            buch.fakes.messageBox.setNextInput(QStringLiteral("JA"));
            buch.fakes.modal.onModal<Form6>([&](Form6& f) {
                for (int zeile = 0; zeile < f.tab1.Rows(); ++zeile)
                    if (f.tab1.TextMatrix(zeile, 0) == QLatin1String("Haus")) f.tab1.setRow(zeile);
                f.vbu4.click();
                f.vbu2.click();
            });
            platform::fenster<Form1>().mnulöschen.action()->trigger();
            QVERIFY(!QFileInfo::exists(datei(QStringLiteral("Haus_db.dat"))));
            QVERIFY(platform::entladen<Form1>());
            QVERIFY(starten());
            QVERIFY(platform::entladen<Form1>());
            QVERIFY2(ganzeKopie(), qPrintable(wo + QStringLiteral(", the book deleted")));
            // Kept aside once: the damaged copies that followed are never kept.
            QCOMPARE(QDir(datei(QStringLiteral("aufbewahrt"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
            QCOMPARE(buch.fakes.messageBox.unexpected, QStringList());
        });
    }

    // Haus, the book the start opens, cut from outside, and a booking saved into it lost before any copy
    // held it: its start keeps the whole copy aside and tells both. Killed at any step of it, the folder is
    // named by the killed start's box or by the next start's.
    void killedWhileTellingALossTellsItAtTheNextStart()
    {
        TestBook buch;
        const QByteArray ganz = buchungsdateiBytes(112);
        const QString daten = bücherAnlegen(buch, {QStringLiteral("Haus")}, ganz);
        buchlisteSchreiben(daten + QStringLiteral("/db.dat"),
                           {QStringLiteral("Haus"), QStringList{QStringLiteral("_Beispiel_"), QStringLiteral("Haus")}});
        QVERIFY(buch.ordner.write(QStringLiteral("home/Zelvora-Haushaltsbuch/Haus_db.dat"), ganz.first(ganz.size() / 2)));
        // The note the program makes of a saved booking no copy holds, lost from outside.
        hinterlassen::ohneKopieVerloren(daten, QStringLiteral("Haus_db.dat"), {1});
        buch.fakes.allow(FakeServices::UnscriptedBoxes);

        beiJedemSchritt(buch, daten, kindAufbewahren, [&](const QString& wo, const QByteArray& ausgabe) {
            buch.fakes.messageBox.shown.clear();
            QVERIFY(starten());
            const bool danach = std::any_of(buch.fakes.messageBox.shown.cbegin(), buch.fakes.messageBox.shown.cend(),
                                            [](const auto& box) { return box.prompt.contains(QStringLiteral("\" aufbewahrt")); });
            QVERIFY2(ausgabe.split('\n').contains("O") || danach, qPrintable(wo + QStringLiteral(": the kept folder is named by no box")));
            QVERIFY(platform::entladen<Form1>());
        });
    }

    // Haus cut from outside, its whole copy kept aside by the next start; the restore program loads
    // that kept folder as the box advises. Killed before any step of the load, the next start leaves
    // Haus's booking file as it was or as kept, every other file of the data folder and the kept folder
    // as they were, and keeps nothing more aside.
    void killedWhileLoadingAKeptFolderLeavesTheBookWholeAndTheOthersAsTheyWere()
    {
        TestBook buch;
        const QByteArray ganz = buchungsdateiBytes(112);
        const QString daten = bücherAnlegen(buch, {QStringLiteral("Haus"), QStringLiteral("Weg")}, ganz);
        const QByteArray geschnitten = ganz.first(50 * Buchungssatz::länge);
        QVERIFY(buch.ordner.write(QStringLiteral("home/Zelvora-Haushaltsbuch/Haus_db.dat"), geschnitten));
        QVERIFY(starten());
        QVERIFY(platform::entladen<Form1>());
        const QStringList aufbewahrt = kopienschutz::aufbewahrteOrdner(daten);
        QCOMPARE(aufbewahrt.size(), 1);
        QCOMPARE(ordnerinhalt(aufbewahrt.first()).value(QStringLiteral("Haus_db.dat")), ganz);
        // The data files themselves; the snapshots and the program's notes follow each start.
        const auto datendateien = [&] {
            QMap<QString, QByteArray> dateien = ordnerinhalt(daten);
            dateien.removeIf([](const auto& datei) {
                return datei.key().contains(QLatin1Char('/')) || !datei.key().endsWith(QLatin1String(".dat"));
            });
            return dateien;
        };
        const QMap<QString, QByteArray> vorher = datendateien();
        const QMap<QString, QByteArray> keptVorher = ordnerinhalt(aufbewahrt.first());

        beiJedemSchritt(buch, daten, kindLaden, [&](const QString& wo, const QByteArray& ausgabe) {
            QVERIFY2(!ausgabe.contains("E 1"), qPrintable(wo + QStringLiteral(": the load failed")));
            buch.fakes.messageBox.shown.clear();
            QVERIFY(starten());
            QVERIFY(platform::entladen<Form1>());
            QMap<QString, QByteArray> nachher = datendateien();
            const QByteArray haus = nachher.take(QStringLiteral("Haus_db.dat"));
            QVERIFY2(haus == geschnitten || haus == ganz, qPrintable(wo + QStringLiteral(": Haus torn")));
            if (ausgabe.contains("U 1")) QVERIFY2(haus == ganz, qPrintable(wo + QStringLiteral(": Haus not loaded")));
            QMap<QString, QByteArray> andere = vorher;
            andere.remove(QStringLiteral("Haus_db.dat"));
            QVERIFY2(nachher == andere, qPrintable(wo + QStringLiteral(": another file changed")));
            QCOMPARE(kopienschutz::aufbewahrteOrdner(daten), aufbewahrt);
            QVERIFY2(ordnerinhalt(aufbewahrt.first()) == keptVorher, qPrintable(wo + QStringLiteral(": kept folder")));
            QCOMPARE(buch.fakes.messageBox.unexpected, QStringList());
        });
    }

    // A run in which a sync tool removed a listed book's booking file and the user deleted another
    // book, killed before any step of its exit: no exit, whole or cut short, nor any later start drops
    // a copy of the removed file. The deleted book's copies go once an exit runs to its end.
    void killedAtTheExitKeepsTheCopiesOfAFileGoneFromOutside()
    {
        TestBook buch;
        const QByteArray ganz = buchungsdateiBytes(7);
        const QString daten = bücherAnlegen(buch, {QStringLiteral("Haus"), QStringLiteral("Weg")}, ganz);
        const auto datei = [&](const QString& name) { return daten + QLatin1Char('/') + name; };
        beiJedemSchritt(buch, daten, kindBeenden, [&](const QString& wo, const QByteArray& ausgabe) {
            for (int lauf = 1; lauf <= 2; ++lauf) {
                QVERIFY(starten());
                QVERIFY(platform::entladen<Form1>());
            }
            for (const char* kopie : {"start/Haus_db.dat", "ende/Haus_db.dat"})
                QVERIFY2(buch.ordner.read(QStringLiteral("home/Zelvora-Haushaltsbuch/") + kopie) == ganz,
                         qPrintable(wo + QLatin1Char(' ') + kopie));
            if (ausgabe.contains("U 1"))
                for (const char* kopie : {"start/Weg_db.dat", "ende/Weg_db.dat"})
                    QVERIFY2(!QFileInfo::exists(datei(QLatin1String(kopie))), kopie);
            QCOMPARE(buch.fakes.messageBox.unexpected, QStringList());
        });
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kindWurzel)) return startenBisZumSchritt();
    StartKilledTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_start_killed.moc"
