// The notices at the main window's first activation, fetched from a web server on
// 127.0.0.1: the Help menu's entries, the box shown at once, the files it changes
// and what a failed fetch leaves alone.

#include "common/shared_state.h"
#include "extras/notice_fetch.h"
#include "local_web_server.h"
#include "main_window/main_window.h"
#include "platform/window_registry.h"
#include "support/book_files.h"
#include "support/test_environment.h"

#include <QtTest>

using platform::fenster;

namespace {

const QByteArray gültig = "#31.12.2099#0800-0899#";

// Header and text lines joined by the page's line marker.
QByteArray seite(const QList<QByteArray>& zeilen)
{
    QByteArray s = "<html><body><pre>";
    // Each line is followed by "--ZU-- ", the marker that cleaning turns into CRLF, plus the blank
    // that cleaning drops.
    for (const QByteArray& z : zeilen) s += z + "--ZU-- ";
    return s + "</pre></body></html>";
}

// Of the five notices only 0005 and 0006 apply: 0001 and 0003 have ended by 15.03.2024, and the
// range of 0007 starts at 0805. 0006 carries stage 30 and a web link, and the text of 0005 holds
// the paragraph and § markers.
const QByteArray zweiMeldungen = seite({
    "0001#01.01.2024#01.02.2024#0800-0899##0#",
    "Neujahr",
    "0005#05.03.2024" + gültig + "#0#",
    "F\xfcnf|CRLF|Absatz\xa7",
    "0003#03.03.2024#14.03.2024#0800-0899##0#",
    "abgelaufen",
    "0007#07.03.2024#31.12.2099#0805-0899##0#",
    "neuere Version",
    "0006#06.03.2024" + gültig + "#30#https://example.org/neu",
    "Sechs",
});

} // namespace

class NoticesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBook> buch;
    std::unique_ptr<LokalerServer> server;
    // The fakes and the folder belong to buch, so they are valid only between init and cleanup.
    FakeServices& fakes() { return buch->fakes; }
    const TestDataFolder& ordner() const { return buch->ordner; }

    // Loads and activates the main window, then waits until the pass has ended
    // (its last step is the update reminder, shown when upd.dat asks for it).
    void starten(const std::function<bool()>& fertig)
    {
        Form1& f = fenster<Form1>();
        // Form_Activate only starts the pass; the fetch finishes later in the event loop, so the
        // condition is polled for up to 10 s.
        f.Form_Activate();
        QVERIFY(QTest::qWaitFor(fertig, 10000));
    }
    // Counts every box shown so far, so a later box also ends an earlier wait.
    bool boxen(int anzahl) { return fakes().messageBox.shown.size() >= anzahl; }

private slots:
    void init()
    {
        buch = std::make_unique<TestBook>();
        server = std::make_unique<LokalerServer>();
        // The fixed date decides which notices apply and is the date written to err.dat.
        fakes().clock.setToday(QDate(2024, 3, 15));
        zustand().währung = QStringLiteral("EUR");
        buchdateienSchreiben();
        QVERIFY(ordner().write(QStringLiteral("1.dat"), QByteArray()));
        // Interval 1 fetches on every start without counting, and 4 is the last number shown, so
        // only notices above 4 pop up.
        QVERIFY(ordner().write(QStringLiteral("m2.dat"), " 1 \r\n 0 \r\n 4 \r\n"));
        // The 5 s wait here differs from the 15 s that cleanup restores along with the standard
        // address.
        meldungen::quelle() = {QUrl(server->adresse()), 5000};
    }
    void cleanup()
    {
        // Windows are unloaded before the folder and the server go, since unloading Form1 ends its
        // pass.
        platform::entladenAlle();
        buch.reset();
        server.reset();
        meldungen::quelle() = {meldungen::standardadresse(), 15000};
    }

    void newestNoticeShownAllListed()
    {
        server->körper = zweiMeldungen;
        // Answering Yes on the notice box opens its link through the shell.
        fakes().messageBox.setNextAnswer(platform::vbYes);
        starten([&] { return boxen(1); });
        // A failed wait returns only from starten, so the slot has to stop here itself.
        if (QTest::currentTestFailed()) return;
        const auto& box = fakes().messageBox.shown.first();
        // 0006 is the newest applying notice and 6 > 4; its link makes the box Yes/No.
        QCOMPARE(box.title, QStringLiteral("Wichtige Meldung vom 06.03.2024"));
        QCOMPARE(box.prompt, QStringLiteral("Sechs"));
        QCOMPARE(box.style, platform::vbYesNo | platform::vbInformation);
        QCOMPARE(fakes().shell.urls, QStringList{QStringLiteral("https://example.org/neu")});

        Form1& f = fenster<Form1>();
        QVERIFY(f.mnu691.Visible());
        QCOMPARE(f.mnumeldung[0].Caption(), QStringLiteral("Meldung vom 06.03.2024"));
        QCOMPARE(f.mnumeldung[1].Caption(), QStringLiteral("Meldung vom 05.03.2024"));
        QVERIFY(f.mnumeldung[0].Visible() && f.mnumeldung[1].Visible() && !f.mnumeldung[2].Visible());
        // The last-shown number becomes 6 while interval and counter stay; upd.dat takes stage 30
        // from the shown notice.
        QCOMPARE(ordner().read(QStringLiteral("m2.dat")), QByteArray(" 1 \r\n 0 \r\n 6 \r\n"));
        QCOMPARE(ordner().read(QStringLiteral("upd.dat")), QByteArray("30\r\n"));
        // m1.dat caches the whole cleaned page, including notices that have expired.
        QVERIFY(ordner().read(QStringLiteral("m1.dat")).startsWith("0001#01.01.2024#"));

        // The menu shows a notice again, as plain text with its paragraphs and commas.
        f.mnumeldung[1].action()->trigger();
        QCOMPARE(fakes().messageBox.shown.size(), 2);
        // Without a link the menu's box has only OK; |CRLF| and § have become the empty line and
        // the comma.
        QCOMPARE(fakes().messageBox.shown[1].prompt, QStringLiteral("Fünf\r\n\r\nAbsatz,"));
        QCOMPARE(fakes().messageBox.shown[1].style, platform::vbOKOnly | platform::vbInformation);

        // The next start lists both again and shows neither; an unchanged page leaves m1.dat alone.
        const QByteArray m1 = ordner().read(QStringLiteral("m1.dat"));
        // Without upd.dat no update reminder adds a box, so the count has to stay at 2.
        QFile::remove(ordner().filePath(QStringLiteral("upd.dat")));
        platform::entladen<Form1>();
        server->anfragen.clear();
        // No box is expected, so the request and the rebuilt menu mark the end of the pass.
        starten([&] { return server->anfragen.size() > 0 && fenster<Form1>().mnumeldung[1].Visible(); });
        QCOMPARE(fakes().messageBox.shown.size(), 2);
        // The page is unchanged, so the cache is not rewritten; 6 is not above 6, so m2.dat keeps
        // its value as well.
        QCOMPARE(ordner().read(QStringLiteral("m1.dat")), m1);
        QCOMPARE(ordner().read(QStringLiteral("m2.dat")), QByteArray(" 1 \r\n 0 \r\n 6 \r\n"));
    }

    void onlyWebLinksAreOpened()
    {
        // A last-shown value of 0 lets notice 0001 pop up.
        QVERIFY(ordner().write(QStringLiteral("m2.dat"), " 1 \r\n 0 \r\n 0 \r\n"));
        server->körper = seite({"0001#05.03.2024" + gültig + "#0#file:///etc/passwd", "Lokal"});
        starten([&] { return boxen(1); });
        if (QTest::currentTestFailed()) return;
        // The file: link is not offered, so the box has OK only and the shell gets nothing; stage
        // 0 writes no upd.dat.
        QCOMPARE(fakes().messageBox.shown.first().style, platform::vbOKOnly | platform::vbInformation);
        QVERIFY(fakes().shell.urls.isEmpty());
        QVERIFY(!ordner().exists(QStringLiteral("upd.dat")));
    }

    // Nothing changes and nothing is shown; the update reminder still follows the pass.
    void failedFetchChangesNothing_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("körper");
        QTest::addColumn<bool>("stumm");
        QTest::addColumn<bool>("geschlossen");
        QTest::newRow("not found") << 404 << zweiMeldungen << false << false;
        QTest::newRow("no notice page") << 200 << QByteArray("<html>Wartung</html>") << false << false;
        QTest::newRow("closed port") << 200 << zweiMeldungen << false << true;
        QTest::newRow("never answers") << 200 << zweiMeldungen << true << false;
    }
    void failedFetchChangesNothing()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, körper);
        QFETCH(bool, stumm);
        QFETCH(bool, geschlossen);
        server->status = status;
        server->körper = körper;
        server->stumm = stumm;
        // 300 ms keeps the never-answering row short.
        meldungen::quelle().wartezeitMs = 300;
        if (geschlossen) server->close();
        // An upd.dat of 0 makes the update reminder the only expected box, and it is answered No.
        QVERIFY(ordner().write(QStringLiteral("upd.dat"), "0\r\n"));
        // The window is loaded before the snapshot, so what loading writes is not part of the
        // comparison.
        fenster<Form1>();
        const auto vorher = ordnerinhalt(ordner().path());
        fakes().messageBox.setNextAnswer(platform::vbNo);
        starten([&] { return boxen(1); });
        if (QTest::currentTestFailed()) return;
        QCOMPARE(fakes().messageBox.shown.size(), 1);
        QCOMPARE(fakes().messageBox.shown.first().title, QStringLiteral("Wichtige Update-Information"));
        QVERIFY(!fenster<Form1>().mnu691.Visible());
        QVERIFY(!fenster<Form1>().mnumeldung[0].Visible());
        auto nachher = ordnerinhalt(ordner().path());
        nachher[QStringLiteral("upd.dat")] = vorher[QStringLiteral("upd.dat")]; // the reminder's own stage
        // No file appears or disappears, so no m1.dat is created, and the plan stays untouched.
        QCOMPARE(nachher.keys(), vorher.keys());
        QCOMPARE(nachher[QStringLiteral("m2.dat")], vorher[QStringLiteral("m2.dat")]);
    }

    void scheduleCountsStarts_data()
    {
        QTest::addColumn<QByteArray>("plan");
        QTest::addColumn<bool>("abgerufen");
        QTest::addColumn<QByteArray>("neuerPlan");
        QTest::newRow("never") << QByteArray(" 0 \r\n 0 \r\n 0 \r\n") << false << QByteArray(" 0 \r\n 0 \r\n 0 \r\n");
        // Only the start that finds the counter equal to the interval fetches, and any interval
        // above 1 writes the counter back. A last-shown value of 9 keeps 0001 from popping up, so
        // the reminder is the only box.
        QTest::newRow("third start") << QByteArray(" 3 \r\n 3 \r\n 9 \r\n") << true
                                     << QByteArray(" 3 \r\n 1 \r\n 9 \r\n");
        QTest::newRow("first of three") << QByteArray(" 3 \r\n 1 \r\n 9 \r\n") << false
                                        << QByteArray(" 3 \r\n 2 \r\n 9 \r\n");
    }
    void scheduleCountsStarts()
    {
        QFETCH(QByteArray, plan);
        QFETCH(bool, abgerufen);
        QVERIFY(ordner().write(QStringLiteral("m2.dat"), plan));
        server->körper = seite({"0001#01.03.2024" + gültig + "#0#", "Alt"});
        QVERIFY(ordner().write(QStringLiteral("upd.dat"), "0\r\n"));
        fakes().messageBox.setNextAnswer(platform::vbNo);
        starten([&] { return boxen(1); });
        if (QTest::currentTestFailed()) return;
        // A request reaching the server shows that the fetch took place.
        QCOMPARE(!server->anfragen.isEmpty(), abgerufen);
        QTEST(ordner().read(QStringLiteral("m2.dat")), "neuerPlan");
        QCOMPARE(fakes().messageBox.shown.last().title, QStringLiteral("Wichtige Update-Information"));
    }

    void missingScheduleIsLogged()
    {
        QFile::remove(ordner().filePath(QStringLiteral("m2.dat")));
        // Form_Activate is not waited on: the schedule read fails before any fetch, and err.dat
        // already holds the entry when it returns.
        fenster<Form1>().Form_Activate();
        QVERIFY(ordner().read(QStringLiteral("err.dat")).startsWith("15.03.2024\r\nSub meldungen1()\r\n 53 \r\n"));
        QVERIFY(server->anfragen.isEmpty());
    }

    // A main window unloaded while the page loads takes the pass with it.
    void passEndsWithItsWindow()
    {
        server->körper = zweiMeldungen;
        fenster<Form1>().Form_Activate();
        // The window is unloaded right after activation, before the page can arrive; the 300 ms
        // wait gives a fetch time to finish.
        platform::entladen<Form1>();
        QTest::qWait(300);
        // No box and no cache file show that the pass ended with the window.
        QVERIFY(fakes().messageBox.shown.isEmpty());
        QVERIFY(!ordner().exists(QStringLiteral("m1.dat")));
    }
};

QTEST_MAIN(NoticesTest)
#include "test_notices.moc"
