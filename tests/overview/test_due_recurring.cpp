// Occurrences of recurring bookings offered by the overview's scan: which days,
// in which order, what is written, and the link to the origin.

#include "common/booking_file.h"
#include "common/ole_date.h"
#include "overview/due_recurring.h"
#include "overview/overview_fill.h"
#include "support/bookings.h"
#include "support/test_environment.h"

#include <QFile>
#include <QtTest>

namespace {

// Converts a QDate to the day number oledate gives, which is the unit every scan bound and run day
// below is passed in.
qint64 tagnummer(const QDate& d) { return oledate::dayNumber(oledate::fromQDate(d)); }

// The monthly rent series' origin the cases vary.
Testbuchung ursprung(const QDate& tag)
{
    // This is a monthly (interval 1) expense of 650,00. reserve1 carries a marker, so the record
    // comparison in dueDaysAreAskedInOrderAndYesAppends shows that an appended occurrence copies
    // fields it does not change.
    return buchung(Ausgabe, tag).kategorie("Miete").konto1("Giro").cent(65000).wiederkehr(1).reserve1("bleibt");
}

// Reduces each asked question to its date: the text after the first blank line (CRLF CRLF), up to
// the first " / ". So "…\r\n\r\n15.03.19 / Miete / 650,00" gives "15.03.19". Dates are joined by
// single spaces, and an empty list gives an empty string.
QString tage(const QStringList& fragen)
{
    QStringList t;
    for (const QString& f : fragen) t << f.section(QStringLiteral("\r\n\r\n"), 1).section(QStringLiteral(" / "), 0, 0);
    return t.join(QLatin1Char(' '));
}

// Writes the records followed by `abgerissen` bytes of 'x', a partial record at the end of the
// file. The default of 0 gives a file of whole records only.
void schreibenMitAbriss(const QList<Buchungssatz>& sätze, int abgerissen = 0)
{
    buchungsdateiSchreiben(sätze, QByteArray(abgerissen, 'x'));
}

} // namespace

// init() gives each test a fresh TestBook and cleanup() drops it. The fake clock, message box and
// booking file live in it, so queued answers and shown prompts never carry over from one test to
// the next.
class DueRecurringTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBook> buch;
    FakeServices& fakes() { return buch->fakes; }

    // One scan as the overview fill runs it, offering through the message box.
    übersicht::Ergebnis scan(const QDate& letzterlauf, const QDate& heute, const QDate& von, const QDate& bis)
    {
        übersicht::Anfrage a;
        a.pfad = buchungsdatei::pfad();
        a.beginn = tagnummer(von);
        a.ende = tagnummer(bis);
        a.filter.text = QStringLiteral("Alle Konten");
        // The run covers the days after letzterlauf up to heute. The whichDaysAreOffered rows show
        // that letzterlauf itself is excluded and heute is included. The lambda captures `a` and
        // `lauf` by reference, which only holds because berechnen calls it before scan returns.
        const Wiederkehrlauf lauf = wiederkehrlaufMitRückfrage(tagnummer(letzterlauf), tagnummer(heute));
        // Called for each origin record the overview reads, with its record number. That number is
        // what an appended occurrence's link points back to.
        a.ursprungGelesen = [&](qint64 nummer, const Buchungssatz& s) {
            fälligeBuchungenAnbieten(a.pfad, nummer, s, lauf);
        };
        return übersicht::berechnen(a);
    }

    QStringList fragen() const { return buch->fakes.messageBox.prompts(); }

private slots:
    void cleanup() { buch.reset(); }
    void init()
    {
        buch.reset();
        buch = std::make_unique<TestBook>();
        fakes().clock.setToday(QDate(2019, 4, 20));
    }

    void linkOfAnOccurrence_data()
    {
        QTest::addColumn<qint64>("ursprung");
        QTest::addColumn<int>("verweis");
        // The link is the origin number + 15, kept in a 16-bit field. So 1 → 16 and 32752 → 32767,
        // while 32753 → 32768 − 65536 = −32768. 65520 → 65535 − 65536 = −1 is the last origin
        // whose link still fits.
        QTest::newRow("1") << qint64(1) << 16;
        QTest::newRow("100") << qint64(100) << 115;
        QTest::newRow("32752") << qint64(32752) << 32767;
        QTest::newRow("32753") << qint64(32753) << -32768;
        QTest::newRow("40000") << qint64(40000) << -25521;
        QTest::newRow("65520") << qint64(65520) << -1;
    }
    void linkOfAnOccurrence()
    {
        QFETCH(qint64, ursprung);
        QFETCH(int, verweis);
        QCOMPARE(int(wiederkehrVerweis(ursprung)), verweis);
        // ursprungAusVerweis must undo the wrap, so a negative link such as −25521 maps back to
        // 40000 and not to a negative record number.
        QCOMPARE(ursprungAusVerweis(qint16(verweis)), ursprung);
    }

    void dueDaysAreAskedInOrderAndYesAppends()
    {
        schreibenMitAbriss({ursprung(QDate(2019, 1, 15))});
        // Answers are used in the order the questions come: Yes for 15.03.19, No for 15.04.19.
        // 15.02.19 lies before the last run of 10.03.19 and is never asked.
        fakes().messageBox.setNextAnswer(platform::vbYes);
        fakes().messageBox.setNextAnswer(platform::vbNo);
        const übersicht::Ergebnis e =
            scan(QDate(2019, 3, 10), QDate(2019, 4, 20), QDate(2019, 1, 1), QDate(2019, 4, 30));

        QCOMPARE(tage(fragen()), QStringLiteral("15.03.19 15.04.19"));
        const auto& box = fakes().messageBox.shown.first();
        QCOMPARE(box.title, QStringLiteral("Wiederkehrende Buchung"));
        QCOMPARE(box.style, platform::vbYesNo | platform::vbQuestion);
        QVERIFY(fakes().messageBox.unexpected.isEmpty());

        QCOMPARE(buchungsdatei::anzahl(buchungsdatei::pfad()), qint64(2));
        // The appended record is the origin with only its date and its wiederkehr changed.
        // wiederkehr now holds 16, the link to record 1, instead of the interval.
        Buchungssatz erwartet = ursprung(QDate(2019, 1, 15));
        erwartet.datum = oledate::fromQDate(QDate(2019, 3, 15));
        erwartet.wiederkehr = 16;
        QCOMPARE(buchungsdatei::lesen(buchungsdatei::pfad(), 2), erwartet);
        // The same scan lists the new record; the origin keeps its own day and interval.
        QCOMPARE(e.zeilen.size(), size_t(2));
        QCOMPARE(e.zeilen.zelle(0, 0), QStringLiteral("15.01.19"));
        QCOMPARE(e.zeilen.zelle(0, 11), QStringLiteral("1"));
        QCOMPARE(e.zeilen.zelle(1, 0), QStringLiteral("15.03.19"));
        QCOMPARE(e.zeilen.zelle(1, 11), QStringLiteral("16"));
        // Two expenses of 650,00, the origin and its one taken occurrence, give −130000 cents.
        QCOMPARE(e.endstand(), Betrag::ausCent(-130000));

        // Same last run as today: nothing more is asked.
        fakes().messageBox.shown.clear();
        scan(QDate(2019, 4, 20), QDate(2019, 4, 20), QDate(2019, 1, 1), QDate(2019, 4, 30));
        QVERIFY(fragen().isEmpty());
        QCOMPARE(buchungsdatei::anzahl(buchungsdatei::pfad()), qint64(2));
    }

    // The run's end was never recorded (its settings write failed on a full disk),
    // so the next start runs it again: what the file holds is not offered twice.
    void aRepeatedRunOffersOnlyWhatTheFileLacks()
    {
        // Today is 10.04.19, which keeps 15.04.19 out of the first run.
        fakes().clock.setToday(QDate(2019, 4, 10));
        schreibenMitAbriss({ursprung(QDate(2019, 1, 15))});
        fakes().messageBox.setNextAnswer(platform::vbYes);
        fakes().messageBox.setNextAnswer(platform::vbNo);
        // The first run asks 15.02.19 and 15.03.19, and only 15.02.19 is taken.
        scan(QDate(2019, 2, 10), QDate(2019, 4, 10), QDate(2019, 1, 1), QDate(2019, 4, 30));
        QCOMPARE(tage(fragen()), QStringLiteral("15.02.19 15.03.19"));

        fakes().messageBox.shown.clear();
        fakes().clock.setToday(QDate(2019, 4, 20));
        fakes().messageBox.setNextAnswer(platform::vbYes);
        fakes().messageBox.setNextAnswer(platform::vbYes);
        // Same last run of 10.02.19, now up to 20.04.19. 15.02.19 is already in the file and is
        // not asked. 15.03.19, declined before, is asked again, and 15.04.19 is new. Both are
        // taken.
        scan(QDate(2019, 2, 10), QDate(2019, 4, 20), QDate(2019, 1, 1), QDate(2019, 4, 30));
        QCOMPARE(tage(fragen()), QStringLiteral("15.03.19 15.04.19"));
        QStringList tageImBuch;
        buchungsdatei::durchlaufen(buchungsdatei::pfad(), [&](qint64, Satzansicht s) {
            tageImBuch << oledate::shortText(s.datum());
            return true;
        });
        // The occurrences follow the origin in the file in date order.
        QCOMPARE(tageImBuch, (QStringList{"15.01.19", "15.02.19", "15.03.19", "15.04.19"}));
    }

    void whichDaysAreOffered_data()
    {
        QTest::addColumn<QDate>("beginn");
        QTest::addColumn<int>("intervall");
        QTest::addColumn<QString>("letzterTag");
        QTest::addColumn<int>("modus");
        QTest::addColumn<QDate>("letzterlauf");
        QTest::addColumn<QDate>("heute");
        QTest::addColumn<QString>("tage");
        const QDate jan15(2019, 1, 15);
        // With the last run on 15.03.19 and today 15.04.19, only today's occurrence is due.
        QTest::newRow("today is offered, the last-run day is not")
            << jan15 << 1 << QString() << 0 << QDate(2019, 3, 15) << QDate(2019, 4, 15) << QStringLiteral("15.04.19");
        // Each occurrence is counted from the origin's day 31 and cut to the month's length.
        // February 2020 gives the 29th, and March goes back to the 31st instead of staying on the
        // 29th.
        QTest::newRow("end of month, leap year") << QDate(2020, 1, 31) << 1 << QString() << 0 << QDate(2020, 1, 31)
                                                 << QDate(2020, 4, 30) << QStringLiteral("29.02.20 31.03.20 30.04.20");
        QTest::newRow("end of month") << QDate(2019, 1, 31) << 1 << QString() << 0 << QDate(2019, 1, 31)
                                      << QDate(2019, 4, 30) << QStringLiteral("28.02.19 31.03.19 30.04.19");
        // Every second month from 15.01.19: 15.03, 15.05 and 15.07. Today, 20.07.19, admits the
        // last of these.
        QTest::newRow("interval counts from the origin")
            << jan15 << 2 << QString() << 0 << QDate(2019, 1, 15) << QDate(2019, 7, 20)
            << QStringLiteral("15.03.19 15.05.19 15.07.19");
        // letzterTag is an end date in dd.mm.yyyy. 14.04.2019 drops 15.04.19, while 15.04.2019
        // (next row) keeps it, so the end day counts inclusively.
        QTest::newRow("last day before the next occurrence")
            << jan15 << 1 << QStringLiteral("14.04.2019") << 0 << QDate(2019, 3, 10) << QDate(2019, 4, 20)
            << QStringLiteral("15.03.19");
        QTest::newRow("last day on an occurrence")
            << jan15 << 1 << QStringLiteral("15.04.2019") << 0 << QDate(2019, 3, 10) << QDate(2019, 4, 20)
            << QStringLiteral("15.03.19 15.04.19");
        // An end on the last-run day leaves no day after the run to offer.
        QTest::newRow("last day on the last run")
            << jan15 << 1 << QStringLiteral("10.03.2019") << 0 << QDate(2019, 3, 10) << QDate(2019, 4, 20) << QString();
        // A text that gives no valid date, such as 31 February here or a non-numeric day in the
        // next row, is treated as having no end at all.
        QTest::newRow("last day that is no date means none")
            << jan15 << 1 << QStringLiteral("31.02.2019") << 0 << QDate(2019, 3, 10) << QDate(2019, 4, 20)
            << QStringLiteral("15.03.19 15.04.19");
        QTest::newRow("last day text that is no number")
            << jan15 << 1 << QStringLiteral("xx.01.2019") << 0 << QDate(2019, 3, 10) << QDate(2019, 4, 20)
            << QStringLiteral("15.03.19 15.04.19");
        // Mode 1 offers nothing. Mode −1 behaves like mode 0.
        QTest::newRow("sofort offers nothing")
            << jan15 << 1 << QString() << 1 << QDate(2019, 3, 10) << QDate(2019, 4, 20) << QString();
        QTest::newRow("no mode chosen counts as am Buchungstag")
            << jan15 << 1 << QString() << -1 << QDate(2019, 3, 10) << QDate(2019, 4, 20)
            << QStringLiteral("15.03.19 15.04.19");
        // An origin that lies after today has no due day.
        QTest::newRow("origin in the future")
            << QDate(2019, 5, 1) << 1 << QString() << 0 << QDate(2019, 3, 10) << QDate(2019, 4, 20) << QString();
    }
    void whichDaysAreOffered()
    {
        QFETCH(QDate, beginn);
        QFETCH(int, intervall);
        QFETCH(QString, letzterTag);
        QFETCH(int, modus);
        QFETCH(QDate, letzterlauf);
        QFETCH(QDate, heute);
        QFETCH(QString, tage);
        fakes().clock.setToday(heute);
        schreibenMitAbriss({ursprung(beginn).wiederkehr(intervall).wiederkehrmodus(modus).letztebuchung(letzterTag)});
        // One No is queued per expected question, so every offer is declined and the file must
        // still hold only the origin afterwards.
        const qsizetype angeboten = tage.isEmpty() ? 0 : tage.split(QLatin1Char(' ')).size();
        for (qsizetype i = 0; i < angeboten; ++i) fakes().messageBox.setNextAnswer(platform::vbNo);
        // The overview's range runs from the origin's day to today, so the origin always lies
        // inside it.
        scan(letzterlauf, heute, beginn, heute);
        QCOMPARE(::tage(fragen()), tage);
        QCOMPARE(buchungsdatei::anzahl(buchungsdatei::pfad()), qint64(1));
    }

    void originsBeyondTheLastLinkGetNone()
    {
        schreibenMitAbriss({ursprung(QDate(2019, 1, 15))});
        const Buchungssatz s = ursprung(QDate(2019, 3, 15));
        Wiederkehrlauf lauf = wiederkehrlaufMitRückfrage(tagnummer(QDate(2019, 3, 10)), tagnummer(QDate(2019, 4, 20)));
        QStringList gefragt;
        // Replaces the question with a hook that records its text and accepts, so no message box
        // is involved.
        lauf.übernehmen = [&](const QString& f) {
            gefragt << f;
            return true;
        };
        // Origin 65521 would need link 65536, which the 16-bit field cannot hold, so nothing is
        // asked and nothing is written.
        QCOMPARE(fälligeBuchungenAnbieten(buchungsdatei::pfad(), 65521, s, lauf), 0);
        QVERIFY(gefragt.isEmpty());
        // 65520 is the last origin with a link. Its one due day, 15.04.19 (15.03.19 is the
        // origin's own day), is taken and written with link −1.
        QCOMPARE(fälligeBuchungenAnbieten(buchungsdatei::pfad(), 65520, s, lauf), 1);
        QCOMPARE(buchungsdatei::lesen(buchungsdatei::pfad(), 2).wiederkehr, qint16(-1));
    }

    void occurrenceOverwritesATornTail()
    {
        // 200 junk bytes follow the origin record.
        schreibenMitAbriss({ursprung(QDate(2019, 1, 15))}, 200);
        fakes().messageBox.setNextAnswer(platform::vbYes);
        fakes().messageBox.setNextAnswer(platform::vbYes);
        const übersicht::Ergebnis e =
            scan(QDate(2019, 3, 10), QDate(2019, 4, 20), QDate(2019, 1, 1), QDate(2019, 4, 30));
        // After two appends the file is exactly three whole records long. The writes start at the
        // end of the last whole record, so the junk does not stay between records.
        QCOMPARE(QFileInfo(buchungsdatei::pfad()).size(), qint64(3 * Buchungssatz::länge));
        // The overview lists the origin and both occurrences.
        QCOMPARE(e.zeilen.size(), size_t(3));
    }

    void questionNamesTypeAndSummary_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("anfang");
        QTest::addColumn<QString>("zusammenfassung");
        QTest::newRow("expense with every piece")
            << int(Ausgabe) << QStringLiteral("Soll folgende wiederkehrende Ausgabe übernommen werden? Diese kann auch")
            << QStringLiteral("15.03.19 / Miete / Wohnung / Kommentar / Empfänger / Anna / Notwendigkeit / 1.650,00");
        QTest::newRow("transfer names the to-account")
            << int(Transfer) << QStringLiteral("Soll folgender wiederkehrender Transfer übernommen werden? Dieser kann")
            << QStringLiteral("15.03.19 / Bar / Wohnung / Kommentar / Empfänger / Anna / Notwendigkeit / 1.650,00");
    }
    void questionNamesTypeAndSummary()
    {
        QFETCH(int, art);
        QFETCH(QString, anfang);
        QFETCH(QString, zusammenfassung);
        Buchungssatz s = ursprung(QDate(2019, 3, 15));
        s.art = qint16(art);
        // A transfer's summary shows the to-account where an expense shows its category: "Bar"
        // takes the place of "Miete" in the second row.
        if (art == Transfer) s.konto2 = QStringLiteral("Bar");
        s.stichwort = QStringLiteral("Wohnung");
        s.zusatzfeld1 = QStringLiteral("Kommentar");
        s.zusatzfeld2 = QStringLiteral("Empfänger");
        s.person = QStringLiteral("Anna");
        // luxusklasse "1" appears in the summary as "Notwendigkeit".
        s.luxusklasse = QStringLiteral("1");
        // 165000 cents, with ',' as the decimal and '.' as the group separator, is shown as
        // "1.650,00".
        s.betrag = Betrag::ausCent(165000);
        const QString frage = wiederkehrFrage(s, QLatin1Char(','), QLatin1Char('.'));
        QVERIFY2(frage.startsWith(anfang), qPrintable(frage));
        // The hint line ends with the blank line (CRLF CRLF) that tage() and the next check split
        // on.
        QVERIFY(frage.contains(QStringLiteral("(Untermenü 'Buchungsart' im Menü 'Suche/Filter').\r\n\r\n")));
        QCOMPARE(frage.section(QStringLiteral("\r\n\r\n"), 1), zusammenfassung);
        // Blank optional pieces are left out.
        s.stichwort = QString();
        s.person = QString();
        // luxusklasse "0" counts as blank, like the empty keyword and person, so the summary goes
        // straight from the second extra field to the amount.
        s.luxusklasse = QStringLiteral("0");
        QVERIFY(
            wiederkehrFrage(s, QLatin1Char(','), QLatin1Char('.')).endsWith(QStringLiteral(" / Empfänger / 1.650,00")));
    }
};

QTEST_MAIN(DueRecurringTest)
#include "test_due_recurring.moc"
