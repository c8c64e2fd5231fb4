// The generated template folder: the nine files a new data folder gets, checked for
// what would break a first start (a torn booking file, a settings file that does not
// read back, bookings naming lists they are not in, broken recurrence links).
// The folder is taken from ZLV_TEMPLATE_DIR, else from the build tree beside the test.

#include "common/account_queries.h"
#include "common/booking_file.h"
#include "common/item_reader.h"
#include "common/ole_date.h"
#include "common/settings_file.h"
#include "common/shared_state.h"
#include "platform/services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtTest>
#include <algorithm>
#include <cmath>

namespace {

const QString buch = QStringLiteral("_Beispiel_");
const QDate ersterTag(2026, 9, 1);
const QDate letzterTag(2026, 11, 30);

class FesteUhr : public platform::ClockService {
public:
    QDate today() override { return QDate(2026, 12, 1); }
    QDateTime now() override { return QDateTime(today(), QTime(12, 0)); }
    quint32 tickCount() override { return 0; }
};

QByteArray inhalt(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Every item of a list file, in order.
QStringList items(const QString& pfad)
{
    ItemReader r = ItemReader::ausDatei(pfad);
    QStringList liste;
    while (!r.amEnde()) liste.append(r.text());
    return liste;
}

// Origin record number of an occurrence's link.
qint64 ursprungVon(qint16 verweis) { return verweis >= 0 ? verweis - 15 : qint64(verweis) + 65521; }

} // namespace

class ExampleBookTest : public QObject {
    Q_OBJECT
    QDir ordner;
    FesteUhr uhr;
    QByteArray rohdaten;
    QList<Buchungssatz> sätze; // record n at index n - 1

    QString pfad(const QString& name) const { return ordner.filePath(name); }
    QString buchungen() const { return pfad(buch + QStringLiteral("_db.dat")); }

    // Resets the shared state first, so every test that reads settings starts clean and never sees
    // lists left by an earlier test; a false return from optionenEinlesen counts as a file that
    // ends early, and any exception becomes a test failure instead of aborting the run.
    void einstellungenLesen()
    {
        zustandZurücksetzen();
        try {
            QVERIFY2(optionenEinlesen(pfad(buch + QStringLiteral("opt1.dat"))), "settings file ends early");
        } catch (const std::exception& e) {
            QFAIL(e.what());
        }
    }

private slots:
    void initTestCase()
    {
        const QString env = qEnvironmentVariable("ZLV_TEMPLATE_DIR");
        ordner.setPath(!env.isEmpty() ? env
                                      : QCoreApplication::applicationDirPath()
                               + QStringLiteral("/../share/Zelvora-Haushaltsbuch"));
        QVERIFY2(ordner.exists(), qPrintable(QStringLiteral("template folder missing: ") + ordner.absolutePath()));
        // Installs the fixed clock for the whole run so any date-dependent code sees the same
        // today, one day after the last booking; cleanupTestCase removes it again.
        platform::services().clock = &uhr;

        // An unreadable file yields empty bytes, which the loop turns into zero records and
        // bookingFileRecords then rejects.
        rohdaten = inhalt(buchungen());
        // Only whole records are parsed, so trailing bytes shorter than Buchungssatz::länge are
        // dropped here; bookingFileRecords checks the size separately to catch a torn file.
        for (qsizetype i = 0; i + Buchungssatz::länge <= rohdaten.size(); i += Buchungssatz::länge) {
            Buchungssatz s;
            s.ausBytes(rohdaten.constData() + i);
            sätze.append(s);
        }
    }

    void cleanupTestCase() { platform::services().clock = nullptr; }

    void filesPresent_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("leer");
        for (const char* n : {"_Beispiel__db.dat", "_Beispiel_k_a.dat", "_Beispiel_k_e.dat", "_Beispiel_opt1.dat",
                              "_Beispiel_st.dat", "db.dat", "artikel.dat", "m2.dat"})
            QTest::newRow(n) << QString::fromLatin1(n) << false;
        // The shopping list itself starts empty.
        QTest::newRow("artikel1.dat") << QStringLiteral("artikel1.dat") << true;
    }
    void filesPresent()
    {
        QFETCH(QString, name);
        QFETCH(bool, leer);
        const QFileInfo info(pfad(name));
        QVERIFY2(info.isFile(), qPrintable(info.absoluteFilePath()));
        // The file must be empty exactly when the row says so, so an unexpectedly filled shopping
        // list fails just as an empty data file does.
        QCOMPARE(info.size() == 0, leer);
    }

    // Text files: every line ended by CR LF, no bare LF or CR, no UTF-8 umlauts.
    void textFilesWindowsLines_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* n : {"_Beispiel_k_a.dat", "_Beispiel_k_e.dat", "_Beispiel_opt1.dat", "_Beispiel_st.dat",
                              "db.dat", "artikel.dat", "m2.dat"})
            QTest::newRow(n) << QString::fromLatin1(n);
    }
    void textFilesWindowsLines()
    {
        QFETCH(QString, name);
        const QByteArray bytes = inhalt(pfad(name));
        QVERIFY(bytes.endsWith("\r\n"));
        // Each count must equal the CR LF count; one extra LF or CR means a line ended only by
        // that byte.
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
        QCOMPARE(bytes.count('\r'), bytes.count("\r\n"));
        QVERIFY2(!bytes.contains("\xc3"), "UTF-8 sequence in a Windows-1252 file");
    }

    void bookingFileRecords()
    {
        QVERIFY(!rohdaten.isEmpty());
        QCOMPARE(rohdaten.size() % Buchungssatz::länge, 0);
        // The library's own record count must agree with the number parsed here from the raw
        // bytes.
        QCOMPARE(buchungsdatei::anzahl(buchungen()), sätze.size());
        for (int n = 0; n < sätze.size(); ++n) {
            const Buchungssatz& s = sätze[n];
            const QByteArray roh = rohdaten.mid(qsizetype(n) * Buchungssatz::länge, Buchungssatz::länge);
            const QByteArray ort = "record " + QByteArray::number(n + 1);
            QVERIFY2(s.art >= Ausgabe && s.art <= Transfer, ort);
            const QDate tag = oledate::toQDate(s.datum);
            QVERIFY2(tag >= ersterTag && tag <= letzterTag, ort);
            // A booking date must be a whole day number with no time-of-day fraction.
            QCOMPARE(s.datum, std::floor(s.datum));
            // Every text field the save writes is assigned; the reserve fields never are.
            QVERIFY2(!roh.mid(10, 233).contains('\0'), ort);
            QVERIFY2(!roh.mid(255, 230).contains('\0'), ort);
            QVERIFY2(roh.mid(485).count('\0') == 232, ort);
            // Amounts are stored in ten-thousandths and must be whole cents: 12.34 is 123400,
            // which passes, while 123456 fails the modulo test.
            QVERIFY2(s.betrag.zehntausendstel() >= 0 && s.betrag.zehntausendstel() % 100 == 0, ort);
            if (s.art == Transfer) {
                QVERIFY2(s.kategorie.text().isEmpty() && !s.konto2.text().isEmpty(), ort);
                QVERIFY2(s.konto1.text() != s.konto2.text(), ort);
            } else {
                QVERIFY2(!s.kategorie.text().isEmpty() && s.konto2.text().isEmpty(), ort);
            }
        }
        const bool mitTransfer =
            std::any_of(sätze.begin(), sätze.end(), [](const Buchungssatz& s) { return s.art == Transfer; });
        // The example must hold at least one transfer, so transfer handling is exercised on first
        // start.
        QVERIFY(mitTransfer);
    }

    // Bookings name only accounts, persons, categories and keywords the book's lists hold.
    void bookingsMatchLists()
    {
        einstellungenLesen();
        // QVERIFY inside the helper only returns from the helper, so the caller has to check for
        // failure itself before reading the state.
        if (QTest::currentTestFailed()) return;
        const auto& z = zustand();
        // The first entry of the account and person lists is left out, so a booking naming it
        // fails the contains checks below.
        const QStringList konten(z.konten.begin() + 1, z.konten.end());
        const QStringList personen(z.personen.begin() + 1, z.personen.end());
        const QStringList ausgaben = items(pfad(buch + QStringLiteral("k_a.dat")));
        const QStringList einnahmen = items(pfad(buch + QStringLiteral("k_e.dat")));
        const QStringList stichwörter = items(pfad(buch + QStringLiteral("st.dat")));
        QVERIFY(!ausgaben.isEmpty() && !einnahmen.isEmpty() && !stichwörter.isEmpty());
        // Each category list may hold at most 80 entries.
        QVERIFY(ausgaben.size() <= 80 && einnahmen.size() <= 80);

        for (int n = 0; n < sätze.size(); ++n) {
            const Buchungssatz& s = sätze[n];
            const QByteArray ort = "record " + QByteArray::number(n + 1);
            QVERIFY2(konten.contains(s.konto1.text()), ort);
            if (s.art == Transfer) QVERIFY2(konten.contains(s.konto2.text()), ort);
            if (!s.person.text().isEmpty()) QVERIFY2(personen.contains(s.person.text()), ort);
            const QString kategorie = s.kategorie.text();
            // Opening-balance bookings carry neither keyword nor class and are not looked up in
            // the category lists.
            if (kategorie == QLatin1String("Anfangsbestand")) {
                QVERIFY2(s.stichwort.text().isEmpty() && s.luxusklasse.text().isEmpty(), ort);
                continue;
            }
            // The category must be in the expense list for an expense and in the income list for
            // income; transfers have no category.
            if (s.art != Transfer) QVERIFY2((s.art == Ausgabe ? ausgaben : einnahmen).contains(kategorie), ort);
            const QString eigner = s.art == Transfer ? QStringLiteral("Transfer") : kategorie;
            // Keywords are stored prefixed by their owner: a keyword "Markt" under category
            // "Lebensmittel" must appear as "LebensmittelMarkt", and under a transfer as
            // "TransferMarkt".
            if (!s.stichwort.text().isEmpty()) QVERIFY2(stichwörter.contains(eigner + s.stichwort.text()), ort);
            const QString klasse = s.luxusklasse.text();
            // Expenses may have an empty class or 1 to 3; every other booking type must carry
            // class "0".
            if (s.art == Ausgabe)
                QVERIFY2(klasse.isEmpty() || klasse == QLatin1String("1") || klasse == QLatin1String("2")
                             || klasse == QLatin1String("3"),
                         ort);
            else QVERIFY2(klasse == QLatin1String("0"), ort);
        }
    }

    // Each account opens on the first day and never shows an impossible balance.
    void accountBalances_data()
    {
        QTest::addColumn<QString>("konto");
        QTest::addColumn<bool>("täglich"); // never below zero on any day, not only at the end
        QTest::newRow("Girokonto") << QStringLiteral("Girokonto") << true;
        QTest::newRow("Bargeld") << QStringLiteral("Bargeld") << true;
        QTest::newRow("Sparbuch") << QStringLiteral("Sparbuch") << true;
        // A card runs into debt between two statements.
        QTest::newRow("Kreditkarte") << QStringLiteral("Kreditkarte") << false;
    }
    void accountBalances()
    {
        QFETCH(QString, konto);
        QFETCH(bool, täglich);
        einstellungenLesen();
        if (QTest::currentTestFailed()) return;
        const auto& konten = zustand().konten;
        QVERIFY(std::find(konten.begin(), konten.end(), konto) != konten.end());
        // The account's first booking must fall on the first example day.
        QCOMPARE(anfangsdatum(buchungen(), konto), oledate::fromQDate(ersterTag));
        // With täglich false the loop starts on the last day, so only the final balance is
        // checked; otherwise all 91 days from 1 September to 30 November are.
        for (QDate tag = täglich ? ersterTag : letzterTag; tag <= letzterTag; tag = tag.addDays(1)) {
            const Betrag stand = kontostand(buchungen(), konto, oledate::fromQDate(tag));
            QVERIFY2(stand >= Betrag(),
                     qPrintable(tag.toString(Qt::ISODate) + QStringLiteral(": ")
                                + QString::number(stand.alsDouble(), 'f', 2)));
        }
    }

    // Occurrences of a "sofort" booking point back to an origin that recurs in that mode,
    // fall on its month steps and end on its last day.
    void recurringLinks()
    {
        int vorkommen = 0;
        QMap<qint64, QDate> letztesVorkommen;
        for (int n = 0; n < sätze.size(); ++n) {
            const Buchungssatz& s = sätze[n];
            // Values 0 to 12 belong to ordinary or origin bookings, not occurrences, so they are
            // skipped.
            if (s.wiederkehr >= 0 && s.wiederkehr <= 12) continue;
            ++vorkommen;
            const QByteArray ort = "record " + QByteArray::number(n + 1);
            // A non-negative link subtracts 15, so link 20 points to record 5; a negative link
            // adds 65521, so -32000 points to record 33521.
            const qint64 r = ursprungVon(s.wiederkehr);
            // The origin must be an earlier record, which also keeps the index into sätze in
            // range.
            QVERIFY2(r >= 1 && r < n + 1, ort);
            const Buchungssatz& u = sätze[r - 1];
            QVERIFY2(u.wiederkehr >= 1 && u.wiederkehr <= 12, ort);
            // Only origins with recurrence mode 1 are accepted, and the occurrence must copy that
            // mode and the origin's last-booking date.
            QCOMPARE(u.wiederkehrmodus, qint16(1));
            QCOMPARE(s.wiederkehrmodus, u.wiederkehrmodus);
            QCOMPARE(s.letztebuchung, u.letztebuchung);
            QVERIFY(s.art == u.art && s.kategorie == u.kategorie && s.konto1 == u.konto1 && s.betrag == u.betrag);

            const QDate anfang = oledate::toQDate(u.datum);
            const QDate tag = oledate::toQDate(s.datum);
            bool imTakt = false;
            // Tries up to 36 steps of the origin's month interval: an origin on 2026-09-01 with
            // interval 1 matches an occurrence on 2026-10-01 at k = 1.
            for (int k = 1; k <= 36 && !imTakt; ++k) imTakt = oledate::addMonths(anfang, k * u.wiederkehr) == tag;
            QVERIFY2(imTakt, ort);
            // Keeps, per origin record, the latest occurrence date seen so far.
            letztesVorkommen[r] = std::max(letztesVorkommen.value(r), tag);
        }
        QVERIFY(vorkommen > 0);
        // Each origin's stored last-booking text must equal its latest occurrence in dd.MM.yyyy
        // form, e.g. 01.11.2026.
        for (auto it = letztesVorkommen.cbegin(); it != letztesVorkommen.cend(); ++it)
            QCOMPARE(sätze[it.key() - 1].letztebuchung.text(), it.value().toString(QStringLiteral("dd.MM.yyyy")));
    }

    void settingsFile()
    {
        const QByteArray bytes = inhalt(pfad(buch + QStringLiteral("opt1.dat")));
        // The settings file must hold exactly 237 CR LF line ends.
        QCOMPARE(bytes.count("\r\n"), 237);
        einstellungenLesen();
        if (QTest::currentTestFailed()) return;
        const auto& z = zustand();
        QCOMPARE(z.passwortmodus, 0);
        QVERIFY(z.passwort.isEmpty());
        QCOMPARE(z.währungsindex, 3);
        QCOMPARE(z.währung, QStringLiteral("EUR"));
        QCOMPARE(z.zusatzfeldname[2], QStringLiteral("Kommentar"));
        QCOMPARE(z.zusatzfeldname[3], QStringLiteral("Empfänger"));
        QCOMPARE(z.mehrfachauswahl, QString(100, QLatin1Char('0')));
        QCOMPARE(z.ausgabengrenze, QStringLiteral("0"));
        // The export separator, shopping font size and both margins must lie in the ranges checked
        // here.
        QVERIFY(z.exporttrennung >= 1 && z.exporttrennung <= 3);
        QVERIFY(z.einkaufsschrift >= 3 && z.einkaufsschrift <= 30);
        QVERIFY(z.randlinks >= 0 && z.randlinks <= 39 && z.randoben >= 0 && z.randoben <= 39);
        // The standard account after the mode character is one of the book's accounts.
        QVERIFY(z.kontovorauswahl.startsWith(QLatin1Char('0')));
        const QString standard = z.kontovorauswahl.mid(1);
        QVERIFY(standard.isEmpty() || std::find(z.konten.begin(), z.konten.end(), standard) != z.konten.end());
        // The saved free period shows the example's bookings on any start day.
        QCOMPARE(z.zeitraumart, 5);
        QCOMPARE(z.freibeginn, oledate::fromQDate(ersterTag));
        QCOMPARE(z.freiende, oledate::fromQDate(letzterTag));
        // The last-run value is the integer day number of the final example day.
        QCOMPARE(z.letzterlauf, qint32(oledate::dayNumber(oledate::fromQDate(letzterTag))));
    }

    void sharedFiles()
    {
        const QStringList bücher = items(pfad(QStringLiteral("db.dat")));
        QVERIFY(bücher.size() >= 2);
        // The book must be the first entry and appear again among the entries after it.
        QCOMPARE(bücher.first(), buch);
        QVERIFY(bücher.mid(1).contains(buch));

        QVERIFY(!items(pfad(QStringLiteral("artikel.dat"))).isEmpty());

        // No network access unless the user asks: fetch interval 0.
        ItemReader plan = ItemReader::ausDatei(pfad(QStringLiteral("m2.dat")));
        // Three numbers must follow, each 0, with nothing after them.
        for (int zeile = 1; zeile <= 3; ++zeile) QCOMPARE(plan.zahl(), qint64(0));
        QVERIFY(plan.amEnde());
    }
};

// Creates a QCoreApplication without a GUI, which initTestCase needs for applicationDirPath.
QTEST_GUILESS_MAIN(ExampleBookTest)
#include "test_example_book.moc"
