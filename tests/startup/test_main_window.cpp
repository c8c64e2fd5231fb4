// The main window's life: loading, first activation, first start and exit.

#include "common/booking_file.h"
#include "common/hint_flags.h"
#include "common/old_booking_file.h"
#include "common/ole_date.h"
#include "common/settings_file.h"
#include "common/shared_state.h"
#include "platform/window_registry.h"
#include "startup/hint_window.h"
#include "main_window/main_window.h"
#include "startup/main_window_rules.h"
#include "support/book_files.h"
#include "support/bookings.h"
#include "support/test_environment.h"

#include <QDir>
#include <QtTest>

#include <sys/stat.h>

// Each test gets a new book with a fixed clock, currency EUR and book files written, so loading
// Form1 finds a complete book.
class MainWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBook> buch;
    FakeServices& fakes() { return buch->fakes; }
    const TestDataFolder& ordner() const { return buch->ordner; }

    // Loads the main window; false when loading ended the program.
    bool laden()
    {
        // beendetProgramm is true when the lambda ended the program, so laden is true only when
        // Form1 loaded and the program goes on.
        return !beendetProgramm([&] { platform::fenster<Form1>(); });
    }

private slots:
    void cleanup() { buch.reset(); }
    void init()
    {
        buch.reset();
        buch = std::make_unique<TestBook>();
        fakes().clock.setToday(QDate(2026, 12, 12));
        zustand().währung = QStringLiteral("EUR");
        buchdateienSchreiben();
    }

    void numberFormatOfTheLocale_data()
    {
        QTest::addColumn<QChar>("dezimal");
        QTest::addColumn<QChar>("tausender");
        QTest::addColumn<QString>("nullbetrag");
        QTest::addColumn<bool>("warnen");
        QTest::newRow("German") << QChar(',') << QChar('.') << QStringLiteral("0,00") << false;
        QTest::newRow("English") << QChar('.') << QChar(',') << QStringLiteral("0.00") << false;
        // A warning comes only when both separators are the same character; the apostrophe as
        // thousands separator is accepted without one.
        QTest::newRow("both points") << QChar('.') << QChar('.') << QStringLiteral("0.00") << true;
        QTest::newRow("Swiss apostrophe") << QChar('.') << QChar('\'') << QStringLiteral("0.00") << false;
    }
    void numberFormatOfTheLocale()
    {
        QFETCH(QChar, dezimal);
        QFETCH(QChar, tausender);
        QFETCH(QString, nullbetrag);
        QFETCH(bool, warnen);
        const Zahlenformat f = zahlenformat(dezimal, tausender);
        QCOMPARE(f.nullbetrag, nullbetrag);
        // dezimalpunkt is 0 for a comma and 1 for any other decimal separator.
        QCOMPARE(f.dezimalpunkt, dezimal == QLatin1Char(',') ? 0 : 1);
        QCOMPARE(f.warnen, warnen);
    }

    void loadingSetsUpTheWindow()
    {
        QVERIFY(laden());
        Form1& f = platform::fenster<Form1>();
        const auto& z = zustand();
        // The caption holds the book name from the written book files.
        QCOMPARE(f.Caption(), QStringLiteral("Zelvora-Haushaltsbuch 8   •   Haushaltsbuch: \"Test\""));
        QCOMPARE(z.startphase, 0);
        QCOMPARE(z.heute, qint32(oledate::fromQDate(QDate(2026, 12, 12))));
        QCOMPARE(z.nullbetrag, QStringLiteral("0,00"));
        // The three entry rows, 0 to 2, are set up alike: months "1." to "12." with the first one
        // chosen, "sofort", and a zero amount in the locale's format.
        for (int k = 0; k <= 2; ++k) {
            QCOMPARE(f.Combo2[k].ListCount(), 12);
            QCOMPARE(f.Combo2[k].List(11), QStringLiteral("12."));
            QCOMPARE(f.Combo2[k].ListIndex(), 0);
            QCOMPARE(f.Combo6[k].Text(), QStringLiteral("sofort"));
            QCOMPARE(f.Text3[k].Text(), QStringLiteral("0,00"));
            QCOMPARE(f.Label6[k].Caption(), QStringLiteral("Betrag in EUR"));
        }
        QCOMPARE(f.kartei.Tab(), 0);
        // Settings written at once (line 201 = today), hint flags created.
        QVERIFY(ordner()
                    .read(QStringLiteral("Testopt1.dat"))
                    .contains(QByteArray(" ") + QByteArray::number(z.heute) + " \r\n"));
        QCOMPARE(ordner().read(QStringLiteral("tips.dat")).count('\n'), 200);
        // First start of this data folder: the timer is armed and upd.dat holds "0".
        QVERIFY(f.Timer1.isArmed());
        QCOMPARE(ordner().read(QStringLiteral("upd.dat")), QByteArray("0\r\n"));
    }

    void laterStartArmsNoFirstStartTimer()
    {
        // An empty 1.dat is enough to mark the data folder as started before; only its presence is
        // checked.
        QVERIFY(ordner().write(QStringLiteral("1.dat"), QByteArray()));
        QVERIFY(laden());
        QVERIFY(!platform::fenster<Form1>().Timer1.isArmed());
        // On a later start upd.dat is not created.
        QVERIFY(!ordner().exists(QStringLiteral("upd.dat")));
    }

    void tooSmallScreenEnds_data()
    {
        QTest::addColumn<int>("breite");
        QTest::addColumn<bool>("angenommen");
        // 640 is the last width refused and 641 the first one accepted.
        QTest::newRow("640 refused") << 640 << false;
        QTest::newRow("641 accepted") << 641 << true;
    }
    void tooSmallScreenEnds()
    {
        QFETCH(int, breite);
        QFETCH(bool, angenommen);
        fakes().screen.width = breite;
        QCOMPARE(laden(), angenommen);
        QCOMPARE(fakes().messageBox.shown.size(), angenommen ? 0 : 1);
        // A refused width ends the program after one box with this title.
        if (!angenommen) QCOMPARE(fakes().messageBox.shown.first().title, QStringLiteral("Auflösung"));
    }

    void pointAsBothSeparatorsWarnsAndGoesOn()
    {
        fakes().locale.decimal = QLatin1Char('.');
        fakes().locale.thousands = QLatin1Char('.');
        QVERIFY(laden());
        QCOMPARE(fakes().messageBox.shown.size(), 1);
        QCOMPARE(fakes().messageBox.shown.first().title,
                 QStringLiteral("Das Zahlenformat Ihres System ist fehlerhaft"));
        // After the warning, the zero amount uses the point as its decimal separator.
        QCOMPARE(zustand().nullbetrag, QStringLiteral("0.00"));
    }

    void updateReminderStages_data()
    {
        QTest::addColumn<QDate>("heute");
        QTest::addColumn<int>("stufe");
        // The rows come in pairs around each change of stage, so a boundary off by one day fails a
        // row.
        QTest::newRow("before all") << QDate(2023, 12, 26) << 0;
        QTest::newRow("first day") << QDate(2023, 12, 27) << 24;
        QTest::newRow("10 Jan 2026") << QDate(2026, 1, 10) << 26;
        QTest::newRow("27 Dec 2026") << QDate(2026, 12, 27) << 26;
        QTest::newRow("28 Dec 2026") << QDate(2026, 12, 28) << 27;
        QTest::newRow("far future") << QDate(2040, 1, 1) << 28;
    }
    void updateReminderStages()
    {
        QFETCH(QDate, heute);
        QFETCH(int, stufe);
        // erinnerungsstufe depends only on the date passed, not on the clock or the files.
        QCOMPARE(erinnerungsstufe(heute), stufe);
    }

    void reminderShowsEachStageOnce()
    {
        QVERIFY(ordner().write(QStringLiteral("1.dat"), QByteArray()));
        QVERIFY(ordner().write(QStringLiteral("upd.dat"), "0\r\n"));
        fakes().clock.setToday(QDate(2026, 1, 10));
        // vbNo declines the update offer, so no web page may be opened.
        fakes().messageBox.setNextAnswer(platform::vbNo);
        QVERIFY(laden());
        Form1& f = platform::fenster<Form1>();
        f.Form_Activate();
        // A second activation of the same window must not ask again.
        f.Form_Activate(); // once per window object
        QCOMPARE(fakes().messageBox.shown.size(), 1);
        QCOMPARE(fakes().messageBox.shown.first().title, QStringLiteral("Wichtige Update-Information"));
        // The stage the clock's day has reached is written back, so the next start knows it was
        // shown.
        QCOMPARE(ordner().read(QStringLiteral("upd.dat")), QByteArray("26\r\n"));
        QVERIFY(fakes().shell.urls.isEmpty());

        platform::entladen<Form1>();
        // A fresh window reads 26 from upd.dat and stays silent on activation.
        QVERIFY(laden());
        platform::fenster<Form1>().Form_Activate();
        QCOMPARE(fakes().messageBox.shown.size(), 1); // nothing new at the next start
    }

    void damagedUpdateFileCountsAsStageZero()
    {
        QVERIFY(ordner().write(QStringLiteral("1.dat"), QByteArray()));
        // Content that is not a number counts as stage 0, so the reminder for the current stage is
        // shown.
        QVERIFY(ordner().write(QStringLiteral("upd.dat"), "kaputt\r\n"));
        fakes().messageBox.setNextAnswer(platform::vbYes);
        QVERIFY(laden());
        platform::fenster<Form1>().Form_Activate();
        // vbYes opens exactly one web page.
        QCOMPARE(fakes().shell.urls.size(), 1);
        // The day set in init gives stage 26, which is written over the damaged content.
        QCOMPARE(ordner().read(QStringLiteral("upd.dat")), QByteArray("26\r\n"));
    }

    void failureWhileLoadingEndsAfterTheReport()
    {
        // A folder named tips.dat makes writing the hint flags fail.
        QVERIFY(QDir(ordner().path()).mkdir(QStringLiteral("tips.dat"))); // the hint flags cannot be written
        QVERIFY(!laden());

        QCOMPARE(fakes().process.ends, QList<int>{1});
        QCOMPARE(fakes().messageBox.shown.size(), 1);
        QCOMPARE(fakes().messageBox.shown.first().title, QStringLiteral("Fehler"));
        // The one error box names the file that failed.
        QVERIFY(fakes().messageBox.shown.first().prompt.contains(QStringLiteral("tips.dat")));
        // Neither the start snapshot nor, without the unload handler, the exit snapshot.
        QVERIFY(!ordner().exists(QStringLiteral("start")));
        QVERIFY(!ordner().exists(QStringLiteral("ende")));
    }

    void firstStartMovesTheExampleBookIntoThePresent()
    {
        zustand().buchname = QStringLiteral("_Beispiel_");
        // Hints on, so hint 1 must appear at the end of the first start.
        zustand().tippsanzeigen = 1;
        buchdateienSchreiben();
        const QString pfad = buchungsdatei::pfad();
        buchungsdatei::anhängen(pfad,
                                buchung(Ausgabe, QDate(2024, 1, 31)).kategorie("Miete").konto1("Girokonto").cent(100));
        // A deleted booking is written too; it has to be moved in time just like the live one.
        buchungsdatei::anhängen(pfad,
                                buchung(Gelöscht, QDate(2024, 3, 15)).kategorie("Miete").konto1("Girokonto").cent(100));
        QVERIFY(laden());
        // The answer is queued after loading, for the question Timer1 asks.
        fakes().messageBox.setNextAnswer(platform::vbYes);
        // Timer1 is fired by hand instead of waiting for it.
        platform::fenster<Form1>().Timer1_Timer();

        // 12.12.2026: the first booking lands in September, later ones keep their month distance.
        QCOMPARE(oledate::toQDate(buchungsdatei::lesen(pfad, 1).datum), QDate(2026, 9, 30));
        QCOMPARE(oledate::toQDate(buchungsdatei::lesen(pfad, 2).datum), QDate(2026, 11, 15));
        // After the first start, 1.dat marks the folder as started.
        QVERIFY(ordner().exists(QStringLiteral("1.dat")));
        QCOMPARE(fakes().help.shown.size(), 1);
        // Exactly one help page, with context 4.
        QCOMPARE(fakes().help.shown.first().context, 4);
        QCOMPARE(fakes().messageBox.shown.last().title, QStringLiteral("Erster Start des Programms"));
        QVERIFY(platform::formgeladen<Form25>()); // hint 1
        platform::entladen<Form25>();
    }

    void closingMakesTheExitStepsAndUnloadsTheOthers()
    {
        QVERIFY(laden());
        zustand().tippsanzeigen = 1;
        tippzeigen(2);
        QVERIFY(platform::formgeladen<Form25>());
        // Unloading Form1 must also unload the open hint.
        QVERIFY(platform::entladen<Form1>());
        QVERIFY(!platform::formgeladen<Form25>());
    }

    void exitMenuAsksPlaysAndEnds_data()
    {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<int>("sounds");
        QTest::newRow("no") << int(platform::vbNo) << 1;
        QTest::newRow("yes, sounds on") << int(platform::vbYes) << 1;
        QTest::newRow("yes, sounds off") << int(platform::vbYes) << 0;
    }
    void exitMenuAsksPlaysAndEnds()
    {
        QFETCH(int, antwort);
        QFETCH(int, sounds);
        QVERIFY(laden());
        zustand().sounds = sounds;
        // A layout of the user's own: one column dragged, the window moved and sized.
        Form1& f = platform::fenster<Form1>();
        f.Move(300, 450, 15000, 11000); // a resize writes the layout file at once
        f.tab1.setColWidth(3, 1234);
        // The file the resize wrote is removed, so only leaving the program can write it again.
        QFile::remove(ordner().filePath(QStringLiteral("resizneu.dat")));
        QList<QByteArray> erwartet;
        // Expected layout: 12 column widths, then 0, Left, Top, Height and Width, one " n " per
        // line.
        for (int c = 0; c < 12; ++c) erwartet << " " + QByteArray::number(f.tab1.ColWidth(c)) + " ";
        for (int wert : {0, f.Left(), f.Top(), f.Height(), f.Width()}) erwartet << " " + QByteArray::number(wert) + " ";
        // Column 3 holds the width set above, so the layout is read from the window as it stands.
        QCOMPARE(erwartet[3], QByteArray(" 1234 "));
        fakes().messageBox.setNextAnswer(antwort);
        const bool beendet = beendetProgramm([&] { f.mnubeenden_Click(); });
        QCOMPARE(beendet, antwort == platform::vbYes);
        QCOMPARE(platform::formgeladen<Form1>(), !beendet);
        QCOMPARE(fakes().sound.played.size(), beendet && sounds ? 1 : 0);
        // The sound is played with wait set, so it finishes before the program ends.
        if (beendet && sounds) QVERIFY(fakes().sound.played.first().wait);
        // Quitting writes the layout as it stands; staying writes nothing.
        QCOMPARE(ordner().exists(QStringLiteral("resizneu.dat")), beendet);
        // Lines are joined with CRLF and the last line ends with one too.
        if (beendet) QCOMPARE(ordner().read(QStringLiteral("resizneu.dat")), erwartet.join("\r\n") + "\r\n");
    }

    // A start after damage must not wipe out the last good copies the restore
    // program would bring back; a booking file that is no regular file is
    // reported at once instead of blocking the start, and the program ends.
    void damagedStartKeepsTheLastGoodCopies_data()
    {
        QTest::addColumn<QString>("schaden");
        QTest::addColumn<bool>("fehlerbox");
        QTest::newRow("booking file missing") << QStringLiteral("fehlt") << false;
        QTest::newRow("settings file cut short") << QStringLiteral("kurz") << false;
        QTest::newRow("booking file is a pipe") << QStringLiteral("pipe") << true;
        QTest::newRow("booking file is a folder") << QStringLiteral("ordner") << true;
        QTest::newRow("booking file is a dangling link") << QStringLiteral("link") << true;
    }
    void damagedStartKeepsTheLastGoodCopies()
    {
        QFETCH(QString, schaden);
        QFETCH(bool, fehlerbox);
        const QString buchungen = QStringLiteral("Test_db.dat"), optionen = QStringLiteral("Testopt1.dat");
        buchungsdatei::anhängen(ordner().filePath(buchungen),
                                buchung(Ausgabe, QDate(2026, 12, 1)).kategorie("Miete").konto1("Girokonto").cent(100));
        // Good copies of the booking and settings files are put into both start/ and ende/ before
        // any damage is done.
        for (const QString& ort : {QStringLiteral("start/"), QStringLiteral("ende/")})
            for (const QString& name : {buchungen, optionen}) QVERIFY(ordner().write(ort + name, ordner().read(name)));
        const QByteArray guteBuchungen = ordner().read(buchungen), guteOptionen = ordner().read(optionen);

        const QString pfad = ordner().filePath(buchungen);
        // The booking file is removed in every row; "kurz" writes it back and instead cuts the
        // settings file at the first CRLF found from byte 300 on.
        QFile::remove(pfad);
        if (schaden == QLatin1String("kurz")) {
            QVERIFY(ordner().write(buchungen, guteBuchungen));
            QVERIFY(ordner().write(optionen, guteOptionen.left(guteOptionen.indexOf("\r\n", 300))));
        } else if (schaden == QLatin1String("pipe")) {
            // mkfifo returns 0 on success, so the pipe really stands where the booking file was.
            QCOMPARE(::mkfifo(QFile::encodeName(pfad).constData(), 0644), 0);
        } else if (schaden == QLatin1String("ordner")) {
            QVERIFY(QDir().mkdir(pfad));
        } else if (schaden == QLatin1String("link")) {
            // The link points into a folder that does not exist, so it dangles.
            QVERIFY(QFile::link(ordner().filePath(QStringLiteral("nirgends/x.dat")), pfad));
        }

        // A booking file that cannot be read ends the start after its report.
        const bool beendet = !laden();
        QCOMPARE(beendet, fehlerbox);
        if (beendet) QCOMPARE(fakes().process.ends, QList<int>{1});
        else QVERIFY(platform::entladen<Form1>());

        QStringList fehler;
        for (const auto& box : fakes().messageBox.shown)
            if (box.title == QLatin1String("Fehler")) fehler << box.prompt;
        QCOMPARE(fehler.size(), fehlerbox ? 1 : 0);
        // The report names the full path of the booking file.
        if (fehlerbox) QVERIFY2(fehler.first().contains(pfad), qPrintable(fehler.first()));
        // The start must not create the link's target folder by writing through the link.
        QVERIFY(!QFileInfo::exists(ordner().filePath(QStringLiteral("nirgends"))));
        for (const QString& ort : {QStringLiteral("start/"), QStringLiteral("ende/")}) {
            // In every row the booking copies in start/ and ende/ stay the good ones.
            QCOMPARE(ordner().read(ort + buchungen), guteBuchungen);
            // The settings file is rewritten at every start; only a rebuilt one keeps away from its copies.
            if (schaden == QLatin1String("kurz")) QCOMPARE(ordner().read(ort + optionen), guteOptionen);
        }
    }

    void oldBookingFileIsConvertedOnce()
    {
        // Two old records of 215 bytes each, filled with spaces, then the fields at fixed offsets:
        // an int16 at 0 (1, then 4), a 64-bit value at 2, the text at 100, an int64 at 173, the
        // recurrence at 181 and the mode at 183.
        QByteArray alt(2 * 215, ' ');
        for (int i = 0; i < 2; ++i) {
            char* p = alt.data() + i * 215;
            qToLittleEndian<qint16>(i == 0 ? 1 : 4, p);
            qToLittleEndian<quint64>(0x40e3430000000000ULL, p + 2);
            std::memcpy(p + 100, "Tanken", 6);
            qToLittleEndian<qint64>(125000, p + 173);
            qToLittleEndian<qint16>(20, p + 181);
            qToLittleEndian<qint16>(0, p + 183); // the recurrence mode
        }
        // The 3-byte tail is shorter than a record, so it must not turn into a third booking.
        QVERIFY(ordner().write(QStringLiteral("Test.dat"), alt + "xyz")); // a torn tail is ignored
        QVERIFY(ordner().write(QStringLiteral("Testopt.dat"), QByteArray()));
        QVERIFY(laden());

        const QByteArray neu = ordner().read(QStringLiteral("Test_db.dat"));
        // Two new records of 717 bytes each; the torn tail added none.
        QCOMPARE(neu.size(), 2 * 717);
        // The text keeps its offset 100 and is padded with spaces to 100 bytes.
        QCOMPARE(neu.mid(100, 100), QByteArray("Tanken").leftJustified(100, ' '));
        // Bytes 285 to 716 of the first new record are all zero.
        QCOMPARE(neu.mid(285, 717 - 285), QByteArray(717 - 285, '\0'));
        // The old value 4 in the second record becomes a deleted booking.
        QCOMPARE(buchungsdatei::lesen(ordner().filePath(QStringLiteral("Test_db.dat")), 2).art, qint16(Gelöscht));
        // The old value 20 at offset 181 becomes the recurrence.
        QCOMPARE(buchungsdatei::lesen(ordner().filePath(QStringLiteral("Test_db.dat")), 1).wiederkehr, qint16(20));
        // The old file is left untouched.
        QCOMPARE(ordner().read(QStringLiteral("Test.dat")), alt + "xyz");
        const auto& z = zustand();
        // The empty old settings file gives the extra fields these defaults: fields 1, 4 and 5 on,
        // and field 3 named "Empfänger".
        QCOMPARE(z.zusatzfeldaktiv, (std::array<int, 7>{0, 1, 0, 0, 1, 1, 0}));
        QCOMPARE(z.zusatzfeldname[3], QStringLiteral("Empfänger"));
    }
};

QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
