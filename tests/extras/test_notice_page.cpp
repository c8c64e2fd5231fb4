// The notices without windows: schedule, page text, which notices apply, cache,
// error log, and the fetch against a local web server.

#include "common/runtime_error.h"
#include "common/windows1252.h"
#include "extras/notice_fetch.h"
#include "extras/notice_page.h"
#include "local_web_server.h"
#include "support/test_environment.h"

#include <QtTest>

using meldungen::Meldung;

namespace {

// Tests the notice logic without windows: the start schedule in m2.dat, cleaning the fetched page
// and splitting it into notices, the rules for which notices apply and which one pops up, the
// web-address filter, the m1.dat cache, the err.dat log, and the asynchronous fetch against a
// LokalerServer. Each slot builds its own TestBook or server, so no state is shared between slots.
// meldung builds a notice from a header line and a text line, and abrufen turns the fetch's
// callback into a value a slot can check.
Meldung meldung(const QString& kopf, const QString& text = QStringLiteral("Text")) { return {kopf, text}; }

// The fetch's result, waited for.
std::optional<std::optional<QString>> abrufen(const QString& adresse, int wartezeitMs = 5000)
{
    // The outer optional stays empty if the callback never runs; the inner one is what the
    // callback passed, empty for a failed fetch.
    std::optional<std::optional<QString>> ergebnis;
    meldungen::seiteAbrufen({QUrl(adresse), wartezeitMs}, [&](std::optional<QString> seite) { ergebnis = seite; });
    // qWaitFor runs the event loop, which the asynchronous fetch needs to deliver its callback;
    // the 10 s limit lies above the default 5 s fetch wait.
    QTest::qWaitFor([&] { return ergebnis.has_value(); }, 10000);
    return ergebnis;
}

} // namespace

class NoticePageTest : public QObject {
    Q_OBJECT

private slots:
    void schedule_data()
    {
        QTest::addColumn<int>("intervall");
        QTest::addColumn<int>("zähler");
        QTest::addColumn<bool>("abrufen");
        QTest::addColumn<bool>("schreiben");
        QTest::addColumn<int>("neuerZähler");
        // Rows give interval and counter, then the expected fetch, write and new counter. Interval
        // 0 never fetches and interval 1 fetches on each start without writing; with interval 3
        // the counter runs 1, 2, 3, and the start that finds 3 fetches and turns it back to 1.
        QTest::newRow("never") << 0 << 2 << false << false << 2;
        QTest::newRow("every start") << 1 << 5 << true << false << 5;
        QTest::newRow("every third start, turns to 1") << 3 << 3 << true << true << 1;
        QTest::newRow("every third start, counts on") << 3 << 1 << false << true << 2;
        QTest::newRow("every third start, second") << 3 << 2 << false << true << 3;
    }
    void schedule()
    {
        QFETCH(int, intervall);
        QFETCH(int, zähler);
        // The third field is zuletzt, which start must leave alone, checked below against 7.
        meldungen::Plan plan{intervall, zähler, 7};
        const auto schritt = meldungen::start(plan);
        QTEST(schritt.abrufen, "abrufen");
        QTEST(schritt.schreiben, "schreiben");
        QTEST(plan.zähler, "neuerZähler");
        QCOMPARE(plan.zuletzt, 7);
    }

    void scheduleFile()
    {
        TestBook buch;
        // Only the interval line is present; the missing counter and last-shown lines read as 0.
        buch.ordner.write(QStringLiteral("m2.dat"), " 3 \r\n");
        const auto plan = meldungen::planLesen(meldungen::planPfad());
        QCOMPARE(plan.intervall, 3);
        QCOMPARE(plan.zähler, 0);
        QCOMPARE(plan.zuletzt, 0);
        // Each value goes on its own line, with a blank on both sides and a CRLF at the end.
        meldungen::planSchreiben(meldungen::planPfad(), {3, 2, 12});
        QCOMPARE(buch.ordner.read(QStringLiteral("m2.dat")), QByteArray(" 3 \r\n 2 \r\n 12 \r\n"));
        QFile::remove(meldungen::planPfad());
        // Without the file planLesen throws rather than returning a default plan.
        QVERIFY_THROWS_EXCEPTION(Laufzeitfehler, meldungen::planLesen(meldungen::planPfad()));
    }

    void pageIntoNotices()
    {
        // The first notice has stage 0 and no link, and the second has stage 2 and a web link in
        // field 6; |CRLF| and § in the first text are display markers.
        const QString dokument = QStringLiteral(
            "<HTML><HEAD></HEAD>\r\n<BODY><PRE>0001#01.03.2024#31.12.2099#0800-0899##0#--ZU-- Erster|CRLF|Text§ "
            "hier--ZU--0002#02.03.2024#31.12.2099#0800-0899##2#https://example.org/--ZU--Zweiter--ZU--</PRE></BODY>"
            "</HTML>");
        const QString text = meldungen::seiteReinigen(dokument);
        QVERIFY(meldungen::istMeldungsseite(text));
        QVERIFY(!meldungen::istMeldungsseite(meldungen::seiteReinigen(QStringLiteral("<html>404</html>"))));
        // Only the PRE contents survive; each --ZU-- becomes CRLF and the one blank after a marker
        // is dropped, while the blank inside "b c" stays.
        QCOMPARE(meldungen::seiteReinigen(QStringLiteral("<!DOCTYPE html>\n<html><body>\n<pre>0001#a--ZU--b c--ZU-- "
                                                         "</pre>\n</body></html>\n")),
                 QStringLiteral("0001#a\r\nb c\r\n"));
        // Lines alternate between header and text, so four lines give two notices; feld splits the
        // header at '#', counting from 0.
        const auto liste = meldungen::zerlegen(text);
        QCOMPARE(liste.size(), size_t(2));
        QCOMPARE(liste[0].feld(0), QStringLiteral("0001"));
        QCOMPARE(liste[0].feld(1), QStringLiteral("01.03.2024"));
        // The empty field between two '#' comes back as an empty QString.
        QCOMPARE(liste[0].feld(4), QString());
        QCOMPARE(liste[1].feld(6), QStringLiteral("https://example.org/"));
        // |CRLF| becomes an empty line between paragraphs and § becomes a comma.
        QCOMPARE(meldungen::anzeigetext(liste[0]), QStringLiteral("Erster\r\n\r\nText, hier"));
        QCOMPARE(meldungen::nummer(liste[1]), 2);
        // updatestufe reads field 5: stage 2 is returned, and stage 0 in the first notice gives
        // nullopt.
        QCOMPARE(meldungen::updatestufe(liste[1]), std::optional<int>(2));
        QCOMPARE(meldungen::updatestufe(liste[0]), std::nullopt);
    }

    // A page as large as the fetch takes, built from what the cleaning and the box
    // work on; each step must be one pass (the fetch runs while the user works).
    void largestPageInOnePass()
    {
        const qsizetype größe = 1024 * 1024;
        const QString blanks = QStringLiteral("<HTML><HEAD></HEAD>\r\n<BODY><PRE>0001#a--ZU--<b>")
            + QString(größe, QLatin1Char(' ')) + QStringLiteral("b--ZU--</PRE></BODY></HTML>");
        const QString gereinigt = meldungen::seiteReinigen(blanks);
        // Inner tags such as <b> and every blank are kept: 6 for "0001#a", 2 for the CRLF, 3 for
        // "<b>", 1,048,576 blanks, then 3 for "b" and its CRLF.
        QCOMPARE(gereinigt.size(), 6 + 2 + 3 + größe + 3);
        QVERIFY(gereinigt.startsWith(QStringLiteral("0001#a\r\n<b>  ")));
        QVERIFY(gereinigt.endsWith(QStringLiteral("  b\r\n")));

        // Each § (0xa7) maps to exactly one comma, so the text stays 1,048,576 characters long.
        const QString paragraphen(größe, QChar(0xa7));
        QCOMPARE(meldungen::anzeigetext(meldung(QStringLiteral("0001"), paragraphen)), QString(größe, u','));
    }

    void applies_data()
    {
        // Headers read number#first day#last day#version range, and both range bounds are
        // inclusive; a notice applies only with non-empty text, both dates readable and a range
        // present.
        QTest::addColumn<QString>("kopf");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("gilt");
        // Today is 15.03.2024; this program is 804.
        QTest::newRow("last day today") << "0001#01.03.2024#15.03.2024#0800-0804"
                                        << "Text" << true;
        QTest::newRow("expired yesterday") << "0001#01.03.2024#14.03.2024#0800-0899"
                                           << "Text" << false;
        QTest::newRow("upper version 804") << "0001#01.03.2024#31.12.2099#0700-0804"
                                           << "Text" << true;
        QTest::newRow("lower version 805") << "0001#01.03.2024#31.12.2099#0805-0899"
                                           << "Text" << false;
        QTest::newRow("no text") << "0001#01.03.2024#31.12.2099#0800-0899"
                                 << "" << false;
        QTest::newRow("no date text") << "0001##31.12.2099#0800-0899"
                                      << "Text" << false;
        QTest::newRow("last day no date") << "0001#01.03.2024#bald#0800-0899"
                                          << "Text" << false;
        QTest::newRow("no version range") << "0001#01.03.2024#31.12.2099"
                                          << "Text" << false;
    }
    void applies()
    {
        QFETCH(QString, kopf);
        QFETCH(QString, text);
        // The date is passed in, so the rows do not depend on the clock.
        QTEST(meldungen::gilt(meldung(kopf, text), QDate(2024, 3, 15)), "gilt");
    }

    void offer()
    {
        const QString gültig = QStringLiteral("#01.03.2024#31.12.2099#0800-0899");
        // Index 1 (0003) ended in 2020 and is left out of the menu.
        std::vector<Meldung> liste{meldung("0005" + gültig), meldung("0003#01.03.2024#01.01.2020#0800-0899"),
                                   meldung("0006" + gültig)};
        // The last argument is the highest number already shown; the menu lists applying indices
        // newest first, and anzeigen names the newest applying notice when its number is above
        // that value, here index 2 because 6 > 4.
        auto angebot = meldungen::anbieten(liste, {2024, 3, 15}, 4);
        QCOMPARE(angebot.menü, (std::vector<int>{2, 0}));
        QCOMPARE(angebot.anzeigen, std::optional<int>(2));
        // With 6 already shown nothing is newer, so the menu stays the same but no box is due.
        angebot = meldungen::anbieten(liste, {2024, 3, 15}, 6);
        QCOMPARE(angebot.menü.size(), size_t(2));
        QVERIFY(!angebot.anzeigen);

        // More applying notices than menu entries: seven are listed, every one is examined.
        std::vector<Meldung> viele;
        for (int n = 1; n <= 9; ++n)
            viele.push_back(meldung(QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')) + gültig));
        // Index 8 (number 9) loses its text and no longer applies, which leaves eight applying
        // notices at indices 0 to 7.
        viele[8].text.clear();
        angebot = meldungen::anbieten(viele, {2024, 3, 15}, 0);
        // The menu keeps seven entries counted from the end, so index 0 drops out; anzeigen still
        // picks index 7, number 8.
        QCOMPARE(angebot.menü, (std::vector<int>{7, 6, 5, 4, 3, 2, 1}));
        QCOMPARE(angebot.anzeigen, std::optional<int>(7));
    }

    void onlyWebAddressesAreOffered_data()
    {
        QTest::addColumn<QString>("feld6");
        QTest::addColumn<QString>("verweis");
        // verweis returns only http and https addresses; other schemes, a bare host, a lone
        // "http:" and an empty field all give an empty string.
        QTest::newRow("https") << "https://example.org/neu"
                               << "https://example.org/neu";
        QTest::newRow("http") << "http://ex.de"
                              << "http://ex.de";
        QTest::newRow("file") << "file:///etc/passwd"
                              << "";
        QTest::newRow("script") << "javascript:alert(1)"
                                << "";
        QTest::newRow("no scheme") << "www.example.org"
                                   << "";
        QTest::newRow("five characters") << "http:"
                                         << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void onlyWebAddressesAreOffered()
    {
        QFETCH(QString, feld6);
        // Six filler fields put feld6 at field index 6.
        QTEST(meldungen::verweis(meldung(QStringLiteral("0001#a#b#c#d#e#") + feld6)), "verweis");
    }

    void cacheRewrittenOnlyWhenTheTextDiffers()
    {
        TestBook buch;
        const QString text = QStringLiteral("0001#01.03.2024#31.12.2099#0800-0899\r\nGrüße\r\n");
        // The first write returns true and stores the text in Windows-1252 with one more CRLF
        // added.
        QVERIFY(meldungen::speicherAktualisieren(meldungen::speicherPfad(), text));
        QCOMPARE(buch.ordner.read(QStringLiteral("m1.dat")), cp1252::encode(text) + "\r\n");
        QFile::setPermissions(meldungen::speicherPfad(), QFileDevice::ReadOwner); // a rewrite would fail
        // The same text again returns false; with read-only permission any write attempt would
        // also fail.
        QVERIFY(!meldungen::speicherAktualisieren(meldungen::speicherPfad(), text));
        // Write permission comes back so the changed text can be stored.
        QFile::setPermissions(meldungen::speicherPfad(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // One extra character makes the text different, so the whole file is rewritten.
        QVERIFY(meldungen::speicherAktualisieren(meldungen::speicherPfad(), text + QLatin1Char('x')));
        QCOMPARE(buch.ordner.read(QStringLiteral("m1.dat")), cp1252::encode(text) + "x\r\n");
    }

    void errorLogGrows()
    {
        TestBook buch;
        // Two identical calls show that the log is appended to and not truncated.
        for (int i = 0; i < 2; ++i)
            meldungen::protokollieren(meldungen::protokollPfad(), QStringLiteral("15.03.2024"),
                                      QStringLiteral("Sub meldungen1()"), 53, QStringLiteral("Datei nicht gefunden"));
        // Each entry is the date, the procedure, the error number with a blank on both sides, the
        // message, then two empty lines.
        const QByteArray eintrag = "15.03.2024\r\nSub meldungen1()\r\n 53 \r\nDatei nicht gefunden\r\n\r\n\r\n";
        QCOMPARE(buch.ordner.read(QStringLiteral("err.dat")), eintrag + eintrag);
    }

    void fetch_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("inhaltsart");
        QTest::addColumn<QByteArray>("körper");
        QTest::addColumn<bool>("erhalten");
        QTest::addColumn<QString>("text");
        QTest::newRow("page") << 200 << QByteArray("text/html")
                              << QByteArray("0001#Gr\xfc\xdf"
                                            "e--ZU--")
                              << true << "0001#Grüße--ZU--";
        // A charset in Content-Type takes over, here UTF-8.
        QTest::newRow("page in UTF-8") << 200 << QByteArray("text/html; charset=utf-8")
                                       << QByteArray("0001#Gr\xc3\xbc\xc3\x9f"
                                                     "e")
                                       << true << "0001#Grüße";
        // A 404 fails even though a body was sent, and a 500 with an empty body fails too.
        QTest::newRow("not found") << 404 << QByteArray("text/html") << QByteArray("0001#nicht da") << false << "";
        QTest::newRow("server error") << 500 << QByteArray("text/html") << QByteArray() << false << "";
    }
    void fetch()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, inhaltsart);
        QFETCH(QByteArray, körper);
        QFETCH(bool, erhalten);
        LokalerServer server;
        server.status = status;
        server.inhaltsart = inhaltsart;
        server.körper = körper;
        const auto ergebnis = abrufen(server.adresse());
        // The callback must have run within the wait; after that the inner optional shows whether
        // the fetch succeeded.
        QVERIFY(ergebnis);
        QCOMPARE(ergebnis->has_value(), erhalten);
        if (erhalten) QTEST(**ergebnis, "text");
        // Every row checks the request line, so the page is asked for by GET at the notice page's
        // path whatever the status.
        QVERIFY(server.anfragen.startsWith("GET /upd_infos/haushalt/meldungen1.htm "));
    }

    void fetchWithoutAnswer()
    {
        quint16 geschlossen = 0;
        {
            // The server is destroyed at once, which leaves a port that nothing listens on.
            LokalerServer weg;
            geschlossen = weg.serverPort();
        }
        auto ergebnis = abrufen(QStringLiteral("http://127.0.0.1:%1/m.htm").arg(geschlossen));
        // A refused connection still ends in the callback, with nullopt.
        QVERIFY(ergebnis && !ergebnis->has_value());

        LokalerServer stumm;
        // stumm keeps the connection open without an answer, so only the 300 ms wait time can end
        // the fetch.
        stumm.stumm = true;
        QElapsedTimer uhr;
        uhr.start();
        ergebnis = abrufen(stumm.adresse(), 300);
        QVERIFY(ergebnis && !ergebnis->has_value());
        // Staying far below 5 s shows that the wait time passed to seiteAbrufen is what stops the
        // fetch.
        QVERIFY(uhr.elapsed() < 5000);
    }
};

QTEST_GUILESS_MAIN(NoticePageTest)
#include "test_notice_page.moc"
