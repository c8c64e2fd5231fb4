// The recording fakes as flows use them: scripted answers, unexpected boxes,
// the program's end, and the fixture restoring what it replaced.

#include "support/fake_services.h"
#include "support/test_environment.h"

#include "platform/form.h"
#include "platform/services.h"
#include "platform/soft_button.h"
#include "platform/window_registry.h"

#include <QAction>
#include <QTest>

using namespace platform;

namespace {

// A tiny flow as windows write them: confirm, ask for a name, report.
QString renameBook(const QString& current)
{
    // A "No" or a closed box leaves the name unchanged, so the flow ends after one box.
    if (MsgBox("Soll das Buch umbenannt werden?", vbYesNo | vbQuestion, "Buch") != vbYes) return current;
    const QString name = InputBox("Neuer Name:", "Buch", current);
    // An empty answer from the input box counts as cancelled; with the "Alt" default of
    // scriptedFlow, the "yes, input cancelled" row returns "Alt" after two boxes.
    if (name.isEmpty()) return current;
    // The closing report is the third box and is shown only when a new name was given.
    MsgBox("Das Buch heißt jetzt " + name + ".", vbInformation, "Buch");
    return name;
}

} // namespace

class TestFakeServices : public QObject {
    Q_OBJECT

private slots:
    void scriptedFlow_data();
    void scriptedFlow();
    void unscriptedChoiceIsReported();
    void answerMustBeAButtonOfTheBox();
    void strictRulesAndTheirAllowances_data();
    void strictRulesAndTheirAllowances();
    void processEndIsCatchable();
    void anEndInsideQtIsReported_data();
    void anEndInsideQtIsReported();
    void recordersAndClock();
    void fixtureRestoresServicesAndLocale();
    void dataFolderRoundTrip();
};

void TestFakeServices::scriptedFlow_data()
{
    // answer is the scripted reply to the first yes/no box, input the scripted text (a null string
    // scripts none), result the expected return and boxes how many boxes the flow shows.
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("boxes");
    QTest::newRow("yes and a name") << int(vbYes) << "Urlaub"
                                    << "Urlaub" << 3;
    // "" becomes an empty but non-null QString, so this row does script an input, and the empty
    // answer counts as cancelled.
    QTest::newRow("yes, input cancelled") << int(vbYes) << ""
                                          << "Alt" << 2;
    // The null QString scripts no input at all, and "No" ends the flow before any input box would
    // ask for one.
    QTest::newRow("no") << int(vbNo) << QString() << "Alt" << 1;
}

void TestFakeServices::scriptedFlow()
{
    QFETCH(int, answer);
    QFETCH(QString, input);
    QFETCH(QString, result);
    QFETCH(int, boxes);
    FakeServices fakes;
    fakes.messageBox.setNextAnswer(answer);
    // Scripting only non-null inputs keeps pendingAnswers() at zero in the "no" row, where no
    // input box is shown to use it.
    if (!input.isNull()) fakes.messageBox.setNextInput(input);
    QCOMPARE(renameBook("Alt"), result);
    QCOMPARE(fakes.messageBox.shown.size(), boxes);
    QVERIFY2(fakes.messageBox.unexpected.isEmpty(), qPrintable(fakes.messageBox.unexpected.join('\n')));
    // Every scripted answer must have been used; a leftover would mean the flow took a different
    // path than the row expects.
    QCOMPARE(fakes.messageBox.pendingAnswers(), 0);
    const auto& first = fakes.messageBox.shown.front();
    QCOMPARE(first.style, vbYesNo | vbQuestion);
    QCOMPARE(first.title, QString("Buch"));
    if (boxes >= 2) {
        // shown records input boxes as well as message boxes; the second entry must be the input
        // box, with the current name as its default text.
        QVERIFY(fakes.messageBox.shown[1].input);
        QCOMPARE(fakes.messageBox.shown[1].defaultText, QString("Alt"));
    }
    if (boxes == 3) QCOMPARE(fakes.messageBox.shown[2].prompt, QString("Das Buch heißt jetzt Urlaub."));
}

void TestFakeServices::unscriptedChoiceIsReported()
{
    FakeServices fakes;
    QCOMPARE(MsgBox("Nur zur Info"), int(vbOK)); // OK-only boxes need no script
    // An unscripted Yes/No box gets vbCancel and is recorded as unexpected, so a flow cannot
    // silently pass through a real choice.
    QCOMPARE(MsgBox("Wirklich löschen?", vbYesNo), int(vbCancel));
    // The unscripted input box returns an empty string and is the second unexpected entry.
    QCOMPARE(InputBox("Name?"), QString());
    QCOMPARE(fakes.messageBox.unexpected.size(), 2);
    QVERIFY(fakes.messageBox.unexpected[0].contains("Wirklich löschen?"));
    // prompts() lists every box in the order shown, including the OK-only box that was not
    // unexpected.
    QCOMPARE(fakes.messageBox.prompts(), (QStringList{"Nur zur Info", "Wirklich löschen?", "Name?"}));
    QCOMPARE(fakes.violations().size(), 2); // the fixture would fail the test for them
    // Cleared so that the fixture, on leaving the scope, finds no violation left and the test
    // passes.
    fakes.messageBox.unexpected.clear();
}

void TestFakeServices::answerMustBeAButtonOfTheBox()
{
    FakeServices fakes;
    fakes.messageBox.setNextAnswer(vbYes);
    // The scripted answer is still returned even though the box has no Yes button, but the
    // mismatch is recorded.
    QCOMPARE(MsgBox("Fortfahren?", vbOKCancel), int(vbYes));
    QCOMPARE(fakes.messageBox.unexpected.size(), 1);
    // Cleared for the same reason as above: the recorded mismatch would otherwise fail the test at
    // the fixture's end.
    fakes.messageBox.unexpected.clear();
}

namespace {
// An empty form type, used only so that a window can be shown; its name appears in the violation
// texts.
class Notizen : public Form {};
} // namespace

void TestFakeServices::strictRulesAndTheirAllowances_data()
{
    // Each row names a case, the allowance flag that should silence it, and the one violation text
    // it produces.
    QTest::addColumn<QString>("fall");
    QTest::addColumn<int>("erlaubnis");
    QTest::addColumn<QString>("verstoss");
    QTest::newRow("unused answer") << "answer" << int(FakeServices::UnusedAnswers) << "1 scripted box answer(s) unused";
    QTest::newRow("unused input") << "input" << int(FakeServices::UnusedAnswers) << "1 scripted box answer(s) unused";
    QTest::newRow("unused path") << "path" << int(FakeServices::UnusedAnswers) << "1 scripted dialog path(s) unused";
    QTest::newRow("unscripted choice") << "choice" << int(FakeServices::UnscriptedBoxes) << "unscripted box: Wirklich?";
    QTest::newRow("unscripted dialog") << "dialog" << int(FakeServices::UnscriptedBoxes)
                                       << "unscripted save dialog: Export";
    QTest::newRow("unscripted modal") << "modal" << int(FakeServices::UnscriptedBoxes)
                                      << "unscripted modal window: (anonymous namespace)::Notizen";
    QTest::newRow("window left open") << "window" << int(FakeServices::OpenWindows)
                                      << "window left open: (anonymous namespace)::Notizen";
}

void TestFakeServices::strictRulesAndTheirAllowances()
{
    QFETCH(QString, fall);
    QFETCH(int, erlaubnis);
    QFETCH(QString, verstoss);
    FakeServices fakes;
    // An OK-only box is shown first in every row to prove it adds nothing to violations().
    QCOMPARE(MsgBox("Nur zur Info"), int(vbOK)); // an OK-only box breaks no rule
    if (fall == "answer") fakes.messageBox.setNextAnswer(vbYes);
    if (fall == "input") fakes.messageBox.setNextInput("Urlaub");
    if (fall == "path") fakes.fileDialogs.setNextPath("/tmp/a.csv");
    if (fall == "choice") MsgBox("Wirklich?", vbYesNo);
    if (fall == "dialog") services().fileDialogs->saveFile("Export", "/tmp", "*.csv");
    if (fall == "modal") fenster<Notizen>().Show(vbModal);
    if (fall == "window") fenster<Notizen>().Show();
    // Exactly one violation is expected per case, with nothing else reported.
    QCOMPARE(fakes.violations(), QStringList{verstoss});
    // The matching allowance makes the same state report no violation, so the fixture would let it
    // pass.
    fakes.allow(erlaubnis);
    QCOMPARE(fakes.violations(), QStringList());
}

void TestFakeServices::processEndIsCatchable()
{
    FakeServices fakes;
    try {
        // end does not return: it throws ProcessEnded carrying the exit code, which a test can
        // catch in place of a real exit.
        services().process->end(3);
        QFAIL("end returned");
    } catch (const ProcessEnded& ended) {
        QCOMPARE(ended.code, 3);
    }
    // The fake records each end's code even though the exception was caught.
    QCOMPARE(fakes.process.ends, QList<int>{3});
}

void TestFakeServices::anEndInsideQtIsReported_data()
{
    QTest::addColumn<QString>("weg");
    // weg selects how the end is reached: through QAction::trigger, through SoftButton::click,
    // through klickenMitEnde, or from the action's slot via beendetProgramm.
    QTest::addColumn<QString>("genannt"); // the Qt frame the end names; "" for none
    QTest::newRow("menu entry chosen through Qt") << "aktion" << "QAction::activate(";
    QTest::newRow("button clicked through Qt") << "knopf" << "QAbstractButton::click()";
    QTest::newRow("button clicked through its handler") << "handler" << "";
    QTest::newRow("Qt beneath the catcher") << "darunter" << "";
}

// Each step catches the end itself, so that here no exception passes Qt; the report names
// the frame of Qt that the end of the program would have passed.
void TestFakeServices::anEndInsideQtIsReported()
{
    QFETCH(QString, weg);
    QFETCH(QString, genannt);
    FakeServices fakes;
    const auto endenUndFangen = [] {
        try {
            // Caught at once, so the exception never unwinds through a Qt frame, yet the fake
            // still notes which Qt frame it was raised under.
            services().process->end(0);
        } catch (const ProcessEnded&) {
        }
    };
    QAction aktion;
    QObject::connect(&aktion, &QAction::triggered, [&] {
        // In the "darunter" row the end is caught by beendetProgramm inside the slot, and that row
        // expects no report.
        if (weg == "darunter") QVERIFY(beendetProgramm([] { services().process->end(0); }));
        else endenUndFangen();
    });
    SoftButton knopf;
    knopf.Click = endenUndFangen;
    if (weg == "aktion" || weg == "darunter") aktion.trigger();
    if (weg == "knopf") knopf.click();
    // The "handler" row reaches the click handler through klickenMitEnde, and that row expects no
    // report either.
    if (weg == "handler") klickenMitEnde(knopf);

    QCOMPARE(fakes.process.ends, QList<int>{0});
    const QString gemeldet = fakes.violations().join('|');
    // Rows with an empty genannt expect no violation at all; the others expect a report that
    // begins with the named Qt frame.
    if (genannt.isEmpty()) QCOMPARE(gemeldet, QString());
    else QVERIFY2(gemeldet.startsWith("the program ended inside " + genannt), qPrintable(gemeldet));
    // Cleared so the fixture does not fail the test for the end that was reported on purpose.
    fakes.process.endsInsideQt.clear();
}

void TestFakeServices::recordersAndClock()
{
    FakeServices fakes;
    auto& s = services();
    s.shell->openUrl("https://example.org/hinweise");
    s.shell->startProgram("/opt/zlv/Sicherheitskopie");
    s.sound->play("/opt/zlv/sds/3.WAV", true);
    s.help->showHelp("haushalt.chm", 120);
    fakes.fileDialogs.setNextPath("/tmp/export.csv");
    QCOMPARE(s.fileDialogs->saveFile("Export", "/tmp", "CSV|*.csv"), QString("/tmp/export.csv"));
    // Only one path was scripted, so the open dialog gets an empty string, as if cancelled, and is
    // recorded as unexpected.
    QCOMPARE(s.fileDialogs->openFile("Import", "/tmp", "*.txt"), QString()); // unscripted: cancelled
    QCOMPARE(fakes.shell.urls, QStringList{"https://example.org/hinweise"});
    QCOMPARE(fakes.shell.programs, QStringList{"/opt/zlv/Sicherheitskopie"});
    QCOMPARE(fakes.sound.played.size(), 1);
    QVERIFY(fakes.sound.played[0].wait);
    QCOMPARE(fakes.help.shown[0].context, 120);
    QCOMPARE(fakes.fileDialogs.calls.size(), 2);
    QCOMPARE(fakes.fileDialogs.calls[1].kind, QString("open"));
    // The unexpected text names the dialog kind and its title.
    QCOMPARE(fakes.fileDialogs.unexpected, QStringList{"unscripted open dialog: Import"});
    // Cleared so that the fixture does not fail the test for it.
    fakes.fileDialogs.unexpected.clear();

    // One second before midnight, so advancing the clock by 1500 moves today() into the next year.
    fakes.clock.setNow(QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59)));
    const quint32 tick = s.clock->tickCount();
    fakes.clock.advance(1500);
    QCOMPARE(s.clock->today(), QDate(2024, 1, 1));
    // Both the date and the tick count move by the same advance; the unsigned difference stays
    // right even if the tick value wraps.
    QCOMPARE(s.clock->tickCount() - tick, 1500u);

    // Under the fixture the locale gives German separators and date formats.
    QCOMPARE(s.locale->decimalSeparator(), QChar(','));
    QCOMPARE(s.locale->thousandsSeparator(), QChar('.'));
    QCOMPARE(QDate(2024, 3, 5).toString(s.locale->shortDateFormat()), QString("05.03.2024"));
    // The long format is applied through the default QLocale, which the fixture has set to German,
    // so day and month names come out in German.
    QCOMPARE(QLocale().toString(QDate(2024, 3, 5), s.locale->longDateFormat()), QString("Dienstag, 5. März 2024"));
}

void TestFakeServices::fixtureRestoresServicesAndLocale()
{
    // A copy of the service pointers taken before the fixture exists, so the test can compare
    // against them afterwards.
    const Services before = services();
    const QLocale localeBefore;
    {
        FakeServices fakes;
        // While the fixture lives, the global services point at its own fakes.
        QVERIFY(services().messageBox == &fakes.messageBox);
        QVERIFY(services().modal == &fakes.modal);
        QCOMPARE(QLocale().language(), QLocale::German);
    }
    // Leaving the scope restores the earlier pointers and locale.
    QVERIFY(services().messageBox == before.messageBox);
    QVERIFY(services().modal == before.modal);
    QCOMPARE(QLocale(), localeBefore);
}

void TestFakeServices::dataFolderRoundTrip()
{
    TestDataFolder folder;
    QVERIFY(folder.isValid());
    // The explicit length of 12 keeps every byte, including the 0x80 byte and the CR LF, so the
    // round trip shows no text conversion takes place.
    const QByteArray bytes("Miete,\x80 12\r\n", 12);
    QVERIFY(folder.write("buch/_Beispiel_db.dat", bytes));
    QVERIFY(folder.exists("buch/_Beispiel_db.dat"));
    QCOMPARE(folder.read("buch/_Beispiel_db.dat"), bytes);
    // Reading a missing file gives an empty array, not a failure.
    QVERIFY(folder.read("fehlt.dat").isEmpty());
}

QTEST_MAIN(TestFakeServices)
#include "test_fake_services.moc"
