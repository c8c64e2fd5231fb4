// The main window's menu entries and toolbar: what each does, the stand-ins of
// windows still to come, the restore start and quitting.

#include "common/shared_state.h"
#include "extras/lottery_window.h"
#include "platform/window_registry.h"
#include "main_window/main_window.h"
#include "support/book_files.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace platform;

class MenuDispatchTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBook> buch;
    // Shortcut to the fake services of the current book. It is only valid between init and
    // cleanup, while buch holds a TestBook.
    FakeServices& fakes() { return buch->fakes; }

    // Writes the book's files before fetching the main window, so anything the window reads while
    // it loads is already on disk.
    Form1& laden()
    {
        buchdateienSchreiben();
        return fenster<Form1>();
    }
    // Collects the context number of every help call the fakes recorded, in call order, so a test
    // compares all topics opened as one list.
    QList<int> hilfethemen()
    {
        QList<int> themen;
        for (const auto& h : fakes().help.shown) themen << h.context;
        return themen;
    }

private slots:
    // Dropping the book after each test tears down its fakes and folder before the next init runs.
    void cleanup() { buch.reset(); }
    void init()
    {
        // The old book is destroyed before the new one is built, so two books never exist at the
        // same time.
        buch.reset();
        buch = std::make_unique<TestBook>();
        // A fixed today keeps date-dependent behaviour at load the same on every run; it works
        // together with letzterlauf below.
        fakes().clock.setToday(QDate(2026, 12, 12));
        zustand().währung = QStringLiteral("EUR");
        zustand().letzterlauf = 46368; // 12.12.2026: no questions at load
        // The program folder points into the book's temporary folder, so paths built from it, such
        // as the exit files checked in the quit tests, land there.
        fakes().specialFolders.program = buch->ordner.path();
    }

    void helpEntriesOpenTheirTopics_data()
    {
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<int>("thema");
        // Toolbar button 8 and its caption are expected to open the same topic as the Hilfethemen
        // menu entry.
        QTest::newRow("Hilfethemen") << "mnuhilfethemen" << 4;
        QTest::newRow("Buchungsbeispiele") << "mnubuchungsbeispiele" << 131;
        QTest::newRow("toolbar Hilfe") << "knopf8" << 4;
        QTest::newRow("caption of toolbar Hilfe") << "text8" << 4;
    }
    void helpEntriesOpenTheirTopics()
    {
        QFETCH(QString, eintrag);
        QFETCH(int, thema);
        Form1& f = laden();
        // Each row drives its entry the way a user would: a menu Click, a toolbar Click, or a
        // mouse-down on the caption label.
        if (eintrag == "mnuhilfethemen") f.mnuhilfethemen.Click();
        else if (eintrag == "mnubuchungsbeispiele") f.mnubuchungsbeispiele.Click();
        else if (eintrag == "knopf8") f.VBUSoftButton1[8].Click();
        else f.Text12[8].MouseDown(2, 0, 10, 10); // the right button acts too
        // Exactly one help call with the row's topic must be recorded; a second call or none fails
        // the comparison.
        QCOMPARE(hilfethemen(), QList<int>{thema});
    }

    void questionButtonOpensHelpBeforeItsSound()
    {
        Form1& f = laden();
        // Sounds are switched on only after loading, so any sound recorded comes from this click.
        zustand().sounds = 1;
        f.VBUSoftButton3.Click();
        QCOMPARE(hilfethemen(), QList<int>{81});
        // One sound is expected, the file 13.WAV under sds, played without waiting, alongside the
        // single help topic 81.
        QCOMPARE(fakes().sound.played.size(), 1);
        QVERIFY(fakes().sound.played[0].path.endsWith(QStringLiteral("/sds/13.WAV")));
        QVERIFY(!fakes().sound.played[0].wait);
    }

    void captionClickActsLikeItsButtonAndFocusesIt()
    {
        Form1& f = laden();
        f.aktiviert = 1; // no first-activation notices
        // The window is shown and made active because focusWidget only reports focus inside the
        // active window; otherwise the focus check would see no widget.
        f.show();
        QApplication::setActiveWindow(&f);
        // Answering No to the quit question keeps the program running, so the test can see both
        // the quit prompt of button 10 and the window still loaded.
        fakes().messageBox.setNextAnswer(vbNo);
        f.Text12[10].MouseDown(1, 0, 0, 0);
        QCOMPARE(fakes().messageBox.prompts(),
                 QStringList{QStringLiteral("Soll das Programm wirklich beendet werden?")});
        QVERIFY(formgeladen<Form1>());
        // The caption passes focus to the toolbar button behind it, not only that button's action.
        QCOMPARE(QApplication::focusWidget(), &f.VBUSoftButton1[10]);
        f.hide();
    }

    void faqOpensThePageOnlyOnYes_data()
    {
        QTest::addColumn<int>("antwort");
        QTest::newRow("Ja") << int(vbYes);
        QTest::newRow("Nein") << int(vbNo);
    }
    void faqOpensThePageOnlyOnYes()
    {
        QFETCH(int, antwort);
        Form1& f = laden();
        fakes().messageBox.setNextAnswer(antwort);
        f.mnufaq.Click();
        // The box with this title comes up for either answer; only Yes goes on to open the page.
        QCOMPARE(fakes().messageBox.shown[0].title, QStringLiteral("FAQ - Fragen und Antworten"));
        QCOMPARE(fakes().shell.urls.size(), antwort == vbYes ? 1 : 0);
        if (antwort == vbYes) QVERIFY(fakes().shell.urls[0].endsWith(QStringLiteral("/laufzeitfehler-faq")));
    }

    void webPagesOfTheMaker()
    {
        Form1& f = laden();
        f.mnugeldsparen.Click();
        f.mnudatenschutz.Click();
        // The two pages open in click order, so index 0 is the savings page and index 1 the
        // privacy section.
        QCOMPARE(fakes().shell.urls.size(), 2);
        QVERIFY(fakes().shell.urls[0].startsWith(QStringLiteral("https://")));
        QVERIFY(fakes().shell.urls[0].endsWith(QStringLiteral("/geld-sparen-im-alltag")));
        QVERIFY(fakes().shell.urls[1].endsWith(QStringLiteral("/impressum-kontakt/#datenschutz")));
    }

    void calculatorIsTheDesktopsOrAWarning_data()
    {
        QTest::addColumn<QString>("programm");
        QTest::newRow("xcalc installed") << "xcalc";
        QTest::newRow("galculator before xcalc") << "galculator";
        QTest::newRow("none") << "";
    }
    void calculatorIsTheDesktopsOrAWarning()
    {
        QFETCH(QString, programm);
        Form1& f = laden();
        // A temporary directory becomes the only PATH entry, so the lookup sees just the programs
        // this row creates there.
        QTemporaryDir bin;
        const QByteArray pfadVorher = qgetenv("PATH");
        // Creates an empty file with owner read and execute rights, which is enough for a PATH
        // search to count it as a program.
        const auto programmAnlegen = [&](const QString& name) {
            QFile datei(bin.filePath(name));
            QVERIFY(datei.open(QIODevice::WriteOnly));
            datei.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        };
        if (!programm.isEmpty()) programmAnlegen(programm);
        // In the galculator row xcalc exists as well, yet galculator is expected to start, so
        // galculator wins when both are present.
        if (programm == "galculator") programmAnlegen(QStringLiteral("xcalc"));
        qputenv("PATH", bin.path().toLocal8Bit());
        f.mnutaschenrechner.Click();
        // PATH is restored right after the click and before any check, so a failing comparison
        // cannot leave the rest of the run with the temporary directory as its PATH.
        qputenv("PATH", pfadVorher);
        // When no calculator is found, nothing is started and a single warning box titled Achtung
        // appears. Otherwise the full path of the found program is started and no box appears.
        if (programm.isEmpty()) {
            QCOMPARE(fakes().shell.programs, QStringList());
            QCOMPARE(fakes().messageBox.shown.size(), 1);
            QCOMPARE(fakes().messageBox.shown[0].title, QStringLiteral("Achtung"));
        } else {
            QCOMPARE(fakes().shell.programs, QStringList{bin.filePath(programm)});
            QVERIFY(fakes().messageBox.shown.isEmpty());
        }
    }

    void easterEggAnnouncesTheLottery()
    {
        Form1& f = laden();
        // The lottery window is modal, so the fake runs this handler when it opens. Clicking its
        // button 3 lets the modal call return and the test go on.
        fakes().modal.onModal<form21>([](form21& lotto) { lotto.VBUSoftButton3.click(); });
        f.VBUSoftButton1[11].Click();
        QCOMPARE(fakes().modal.shown, QStringList{QStringLiteral("form21")});
        const auto& boxen = fakes().messageBox.shown;
        // Only the first box, the announcement, is checked; later boxes are not examined.
        QVERIFY(boxen.size() >= 1);
        QCOMPARE(boxen[0].title, QStringLiteral("Zelvora-Haushaltsbuch: Easter Egg"));
        QCOMPARE(boxen[0].style, int(vbOKOnly));
        QVERIFY(boxen[0].prompt.startsWith(QStringLiteral("Herzlichen Glückwunsch!\r\n\r\nSie haben")));
        QVERIFY(boxen[0].prompt.endsWith(QStringLiteral("'Off-Topic' ist, also etwas am Thema vorbei.\r\n\r\n"
                                                        "Viele Spaß also bei diesem Extra, das Ihnen der Zufall "
                                                        "schenkt!")));
    }

    void everyEntryIsConnected()
    {
        // No entry is silent: a window still to come says so in a box.
        Form1& f = laden();
        // The entries listed here are the ones this check covers; a new menu entry must be added
        // to the list to be checked.
        const MenuItem* einträge[] = {&f.mnuneu,
                                      &f.mnuöffnen,
                                      &f.mnuumbenennen,
                                      &f.mnulöschen,
                                      &f.mnudrucken,
                                      &f.mnudruckerinrichtung,
                                      &f.mnusicherheitskopie1,
                                      &f.mnusicherheitskopie2,
                                      &f.mnuimport1,
                                      &f.mnuimport2,
                                      &f.mnuexport,
                                      &f.mnubeenden,
                                      &f.mnuart,
                                      &f.mnukonto,
                                      &f.mnukategorie,
                                      &f.mnustichwort,
                                      &f.mnuzusatzfeld1,
                                      &f.mnuzusatzfeld2,
                                      &f.mnuperson,
                                      &f.mnuluxusklasse,
                                      &f.mnubetrag,
                                      &f.mnumoatsdiagramm,
                                      &f.mnu12jahresübersicht,
                                      &f.mnutagesstatistik,
                                      &f.mnupersonenstatistik,
                                      &f.mnukategoriestatistik,
                                      &f.mnustichwortstatistik,
                                      &f.mnuluxusstatistik,
                                      &f.mnutäglicher,
                                      &f.mnumonatlicher,
                                      &f.mnudurchschnittlicher,
                                      &f.mnugesamter,
                                      &f.mnutägliche,
                                      &f.mnumonatliche,
                                      &f.mnugesamte,
                                      &f.mnusparticker,
                                      &f.mnukontostände1,
                                      &f.mnujahresübersicht1,
                                      &f.mnumonatsübersicht,
                                      &f.mnuprognose,
                                      &f.mnueinnahmen,
                                      &f.mnuausgaben1,
                                      &f.mnukategorien1,
                                      &f.mnukategorien2,
                                      &f.mnukategorien,
                                      &f.mnukonten,
                                      &f.mnupersonen,
                                      &f.mnustichwörter1,
                                      &f.mnuoptionen,
                                      &f.mnupaßwort,
                                      &f.mnusparen,
                                      &f.mnutaschenrechner,
                                      &f.mnugeldsparen,
                                      &f.mnudurchschnitt,
                                      &f.mnueinkaufszettel,
                                      &f.mnusoftware,
                                      &f.mnuhilfethemen,
                                      &f.mnubuchungsbeispiele,
                                      &f.mnufaq,
                                      &f.mnudatenschutz,
                                      &f.mnuinfo};
        // An entry counts as connected when its Click handler is set. The caption names the
        // failing entry in the message.
        for (const MenuItem* e : einträge) QVERIFY2(bool(e->Click), qPrintable(e->Caption()));
    }

    void restoreStartEndsWithoutTheUnloadHandler_data()
    {
        QTest::addColumn<int>("antwort");
        QTest::newRow("OK") << int(vbOK);
        QTest::newRow("Abbrechen") << int(vbCancel);
    }
    void restoreStartEndsWithoutTheUnloadHandler()
    {
        QFETCH(int, antwort);
        Form1& f = laden();
        fakes().messageBox.setNextAnswer(antwort);
        // beendetProgramm reports whether the action ended the program. OK ends it and starts the
        // restore program; Cancel leaves everything as it was.
        const bool beendet = beendetProgramm([&] { f.mnusicherheitskopie2.Click(); });
        QCOMPARE(beendet, antwort == vbOK);
        QCOMPARE(fakes().shell.programs.size(), beendet ? 1 : 0);
        if (beendet) QVERIFY(fakes().shell.programs[0].endsWith(QStringLiteral("/Sicherheitskopie")));
        // The main window was not unloaded, so no exit snapshot was taken.
        QVERIFY(formgeladen<Form1>());
        // Both checks run for either answer, so cancelling must not write these files either.
        QVERIFY(!buch->ordner.exists(QStringLiteral("ende/Test_db.dat")));
        QVERIFY(!buch->ordner.exists(QStringLiteral("resizneu.dat")));
    }

    void toolbarQuitRunsTheUnloadHandler()
    {
        Form1& f = laden();
        fakes().messageBox.setNextAnswer(vbYes);
        // Unlike the restore start, quitting from the toolbar goes through unloading. After Yes
        // the program ends, the main window is unloaded and the options file appears under ende.
        QVERIFY(beendetProgramm([&] { f.VBUSoftButton1[10].Click(); }));
        QVERIFY(!formgeladen<Form1>());
        QVERIFY(buch->ordner.exists(QStringLiteral("ende/Testopt1.dat")));
    }
};

// QTEST_MAIN creates the application object the window tests need and runs each private slot as a
// test. The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(MenuDispatchTest)
#include "test_menu_dispatch.moc"
