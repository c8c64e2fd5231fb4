// The shared procedures used by every window.

#include "common/ole_date.h"
#include "common/runtime_error.h"
#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "support/fake_services.h"

#include <QTemporaryDir>
#include <QtTest>

// Runs the free procedures one slot at a time. QTest builds a single instance for all slots, so
// fakes and the global zustand() keep whatever earlier slots put in them. Slots that read program
// paths set specialFolders.program themselves.
class SharedProceduresTest : public QObject {
    Q_OBJECT
    FakeServices fakes;

private slots:
    // The rows fix quirks as well as plain parsing. Without a comma the last two digits are
    // appended as cents, so "1234" gives 1234 units plus 34 cents, which is 123434 cents. Empty
    // and non-numeric text give zero. The largest amount, 9999999999 cents, lies beyond the 32-bit
    // range, which is why the column is qint64.
    void betragwertReadsGermanAmounts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("cent");
        QTest::newRow("thousands") << QStringLiteral("1.234,56") << qint64(123456);
        QTest::newRow("negative") << QStringLiteral("-1.234,56") << qint64(-123456);
        QTest::newRow("small") << QStringLiteral("0,05") << qint64(5);
        QTest::newRow("empty") << QString() << qint64(0);
        QTest::newRow("one decimal: cents from the last two chars") << QStringLiteral("12,5") << qint64(12);
        QTest::newRow("no decimals: last two digits appended") << QStringLiteral("1234") << qint64(123434);
        QTest::newRow("not a number") << QStringLiteral("abc") << qint64(0);
        QTest::newRow("largest") << QStringLiteral("99.999.999,99") << qint64(9999999999);
    }
    void betragwertReadsGermanAmounts()
    {
        QFETCH(QString, text);
        QFETCH(qint64, cent);
        QCOMPARE(betragwert(text), Betrag::ausCent(cent));
    }

    // The month lookup is case-sensitive, so "märz" finds nothing and gives 0. monatsname gives an
    // empty string outside 1 to 12.
    void monthNamesAndNumbers()
    {
        QCOMPARE(monatsnummer(QStringLiteral("März")), 3);
        QCOMPARE(monatsnummer(QStringLiteral("märz")), 0);
        QCOMPARE(monatsnummer(QStringLiteral("Dezember")), 12);
        QCOMPARE(monatsname(1), QStringLiteral("Januar"));
        QCOMPARE(monatsname(13), QString());
        QCOMPARE(monatsname(0), QString());
    }

    // Each day goes back to the latest Saturday on or before it: the Saturday maps to itself, the
    // Sunday goes one day back and the Friday six days back.
    void letztersamstag_data()
    {
        QTest::addColumn<QDate>("tag");
        QTest::addColumn<QDate>("samstag");
        QTest::newRow("saturday itself") << QDate(2024, 3, 16) << QDate(2024, 3, 16);
        QTest::newRow("sunday") << QDate(2024, 3, 17) << QDate(2024, 3, 16);
        QTest::newRow("friday") << QDate(2024, 3, 22) << QDate(2024, 3, 16);
    }
    void letztersamstag()
    {
        QFETCH(QDate, tag);
        QFETCH(QDate, samstag);
        // The global qualifier is needed because this slot has the same name. Adding 0.5 puts the
        // time at noon, so the next check can prove that only whole days are subtracted.
        const double ergebnis = ::letztersamstag(oledate::fromQDate(tag) + 0.5);
        QCOMPARE(oledate::toQDate(ergebnis), samstag);
        QCOMPARE(ergebnis - std::trunc(ergebnis), 0.5); // time of day kept
    }

    // Accepted years run from 1950 to 2050 inclusive, and each end is tested a day on either side.
    // Impossible days and non-dates give 1, while a two-digit year passes as valid.
    void datumungueltig_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("ungültig");
        QTest::newRow("last valid") << QStringLiteral("31.12.2050") << 0;
        QTest::newRow("first valid") << QStringLiteral("01.01.1950") << 0;
        QTest::newRow("after 2050") << QStringLiteral("01.01.2051") << 1;
        QTest::newRow("before 1950") << QStringLiteral("31.12.1949") << 1;
        QTest::newRow("no such day") << QStringLiteral("31.02.2008") << 1;
        QTest::newRow("no date") << QStringLiteral("Montag") << 1;
        QTest::newRow("two-digit year") << QStringLiteral("15.03.24") << 0;
    }
    void datumungueltig()
    {
        QFETCH(QString, text);
        QFETCH(int, ungültig);
        QCOMPARE(::datumungueltig(text), ungültig);
    }

    // The rows fix which characters belong to a word. Umlauts do, so Tölz and KÜCHE stay single
    // words and Ü is lowered. é does not, so the letter after it is capitalised. A digit or a
    // hyphen ends a word, and a leading ß is left unchanged.
    void grossschreiben_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ergebnis");
        QTest::newRow("hyphen starts a word")
            << QStringLiteral("bad tölz-wolfratshausen") << QStringLiteral("Bad Tölz-Wolfratshausen");
        QTest::newRow("upper case lowered") << QStringLiteral("GROSSE KÜCHE") << QStringLiteral("Grosse Küche");
        QTest::newRow("accented letter is no letter") << QStringLiteral("andréas") << QStringLiteral("AndréAs");
        QTest::newRow("sharp s stays") << QStringLiteral("ßuper STRASSE") << QStringLiteral("ßuper Strasse");
        QTest::newRow("digits start words") << QStringLiteral("2kinder") << QStringLiteral("2Kinder");
        QTest::newRow("empty") << QString() << QString();
    }
    void grossschreiben()
    {
        QFETCH(QString, text);
        QFETCH(QString, ergebnis);
        QCOMPARE(::grossschreiben(text), ergebnis);
    }

    // grenze -1 means no limit, 2 leaves everything after the first separator unsplit in the last
    // part, and 0 gives no parts. Empty text gives an empty list, but an empty separator returns
    // the text whole. modus 1 ignores case, and a trailing separator leaves an empty last field.
    void zerlegenSplitsAtTheSeparator_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("trenner");
        QTest::addColumn<int>("grenze");
        QTest::addColumn<int>("modus");
        QTest::addColumn<QStringList>("teile");
        QTest::newRow("empty fields kept")
            << QStringLiteral("a;b;;c") << QStringLiteral(";") << -1 << 0 << QStringList{"a", "b", "", "c"};
        QTest::newRow("limit 2") << QStringLiteral("a;b;;c") << QStringLiteral(";") << 2 << 0
                                 << QStringList{"a", "b;;c"};
        QTest::newRow("empty text") << QString() << QStringLiteral(";") << -1 << 0 << QStringList{};
        QTest::newRow("limit 0") << QStringLiteral("a;b") << QStringLiteral(";") << 0 << 0 << QStringList{};
        QTest::newRow("empty delimiter") << QStringLiteral("a;b") << QString() << -1 << 0 << QStringList{"a;b"};
        QTest::newRow("case ignored in mode 1")
            << QStringLiteral("aXbxc") << QStringLiteral("x") << -1 << 1 << QStringList{"a", "b", "c"};
        QTest::newRow("exact in mode 0") << QStringLiteral("aXbxc") << QStringLiteral("x") << -1 << 0
                                         << QStringList{"aXb", "c"};
        QTest::newRow("long delimiter") << QStringLiteral("a--b--") << QStringLiteral("--") << -1 << 0
                                        << QStringList{"a", "b", ""};
    }
    void zerlegenSplitsAtTheSeparator()
    {
        QFETCH(QString, text);
        QFETCH(QString, trenner);
        QFETCH(int, grenze);
        QFETCH(int, modus);
        QFETCH(QStringList, teile);
        QCOMPARE(zerlegen(text, trenner, grenze, modus), teile);
    }

    // After each replacement the search restarts at the beginning, so replacing aa with a turns
    // "aaaa" into aaa, then aa, then a. Removing <b> from "x<<b>b>y<b>" first yields "x<b>y<b>",
    // whose newly joined tag is removed too. A replacement that contains the search text still
    // returns, giving "a..b".
    void ersetzen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("suche");
        QTest::addColumn<QString>("ersatz");
        QTest::addColumn<QString>("ergebnis");
        QTest::newRow("inactive marker") << QStringLiteral("[Auto] - inaktiv -") << QStringLiteral("] - inaktiv -")
                                         << QString() << QStringLiteral("[Auto");
        QTest::newRow("every occurrence")
            << QStringLiteral("1.234.567") << QStringLiteral(".") << QString() << QStringLiteral("1234567");
        QTest::newRow("rescans from the start")
            << QStringLiteral("aaaa") << QStringLiteral("aa") << QStringLiteral("a") << QStringLiteral("a");
        QTest::newRow("a removal joins its neighbours")
            << QStringLiteral("x<<b>b>y<b>") << QStringLiteral("<b>") << QString() << QStringLiteral("xy");
        QTest::newRow("absent") << QStringLiteral("Miete") << QStringLiteral(",") << QStringLiteral(".")
                                << QStringLiteral("Miete");
        QTest::newRow("replacement holding the search ends")
            << QStringLiteral("a.b") << QStringLiteral(".") << QStringLiteral("..") << QStringLiteral("a..b");
    }
    void ersetzen()
    {
        QFETCH(QString, text);
        QFETCH(QString, suche);
        QFETCH(QString, ersatz);
        QFETCH(QString, ergebnis);
        QCOMPARE(::ersetzen(text, suche, ersatz), ergebnis);
    }

    // Both return float. 16777217 has no exact single-precision form, so the maximum comes back as
    // 16777216.
    void maximumAndMinimumAreSinglePrecision()
    {
        QCOMPARE(maximum(1, 1), 1.0f);
        QCOMPARE(minimum(2, -3), -3.0f);
        QCOMPARE(maximum(16777217.0, 3), 16777216.0f);
    }

    // Applying the encoding twice must restore the text, umlauts included, while a single pass
    // must change it.
    void passwortkodierenIsItsOwnInverse()
    {
        const QString text = QStringLiteral("Geheim-Wort 123 äöü");
        QVERIFY(passwortkodieren(text) != text);
        QCOMPARE(passwortkodieren(passwortkodieren(text)), text);
    }

    // dateifehlt gives 0 only for the existing file; both a missing name and the directory itself
    // give 1. The temporary directory is removed when dir goes out of scope.
    void dateifehlt()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("da.dat")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QCOMPARE(::dateifehlt(f.fileName()), 0);
        QCOMPARE(::dateifehlt(dir.filePath(QStringLiteral("weg.dat"))), 1);
        QCOMPARE(::dateifehlt(dir.path()), 1);
    }

    // Nothing reaches the fake player while zustand().sounds is 0. Once it is 1, klang(7) plays
    // 7.WAV from the sds folder under the program folder without waiting. The slot leaves sounds
    // at 1 for any later slot.
    void soundsPlayOnlyWhenSwitchedOn()
    {
        zustand().sounds = 0;
        klang(7);
        QVERIFY(fakes.sound.played.isEmpty());
        zustand().sounds = 1;
        fakes.specialFolders.program = QStringLiteral("/opt/zlv");
        klang(7);
        QCOMPARE(fakes.sound.played.size(), 1);
        QCOMPARE(fakes.sound.played.first().path, QStringLiteral("/opt/zlv/sds/7.WAV"));
        QVERIFY(!fakes.sound.played.first().wait);
    }

    void helpOpensTheHelpFileAtItsContext()
    {
        fakes.specialFolders.program = QStringLiteral("/opt/zlv");
        // hilfe passes its number straight on as the help context for haushalt.chm in the program
        // folder.
        hilfe(45);
        QCOMPARE(fakes.help.shown.size(), 1);
        QCOMPARE(fakes.help.shown.first().file, QStringLiteral("/opt/zlv/haushalt.chm"));
        QCOMPARE(fakes.help.shown.first().context, 45);
    }

    void zusatzfeldanzahlCountsActiveFields()
    {
        // zustand() is shared with earlier slots, so it is reset before the seven flags are set.
        // Of slots 1 to 5 (1, 0, 1, 0, 1), three are set.
        zustandZurücksetzen();
        zustand().zusatzfeldaktiv = {1, 1, 0, 1, 0, 1, 1}; // slots 0 and 6 do not count
        QCOMPARE(::zusatzfeldanzahl(), 3);
    }
};

QTEST_MAIN(SharedProceduresTest)
#include "test_shared_procedures.moc"
