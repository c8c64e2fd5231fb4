// Byte layout of the booking record and the booking file's record numbering.

#include "common/book_file_content.h"
#include "common/booking_file.h"
#include "common/booking_file_check.h"
#include "common/booking_record.h"
#include "support/bookings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A file that cannot be opened gives an empty array, so a missing file compares like an empty one.
QByteArray bytesDerDatei(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A value for `feld` whose every byte differs from the zero bytes of an empty record.
void füllen(qint16& feld) { feld = 0x0101; }
void füllen(double& feld) { feld = 1.0 + 1.0 / 3; } // 55 55 55 55 55 55 F5 3F
// Each of the eight bytes of this value is non-zero in either byte order, so the whole amount
// field shows as filled.
void füllen(Betrag& feld) { feld = Betrag::ausZehntausendsteln(0x0102030405060708); }
template <int N>
void füllen(Textfeld<N>& feld)
{
    feld = QString(N + 5, QLatin1Char('x')); // longer than the field: cut to its width
}

} // namespace

// init removes the file before every test, so each test starts without a booking file.
class BookingRecordTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // All tests use one path inside a temporary directory, which is removed when the test object
    // is destroyed.
    QString pfad() const { return dir.filePath(QStringLiteral("Test_db.dat")); }

private slots:
    void init() { QFile::remove(pfad()); }

    void expenseRecordHasTheStoredLayout()
    {
        const double datum = 45366; // 15.03.2024
        buchungsdatei::anhängen(pfad(),
                                buchung(Ausgabe, datum)
                                    .kategorie(QStringLiteral("Lebensmittel"))
                                    .konto1(QStringLiteral("Girokonto"))
                                    .cent(1250));

        const QByteArray bytes = bytesDerDatei(pfad());
        // One record is 717 bytes and the file holds nothing else.
        QCOMPARE(bytes.size(), 717);
        // The type is a little-endian qint16, here 1.
        QCOMPARE(bytes.mid(0, 2), QByteArray::fromHex("0100"));
        // The date is stored as a little-endian double.
        QCOMPARE(bytes.mid(2, 8), QByteArray::fromHex("00000000c026e640"));
        // Text fields are cp1252, padded with blanks to their width. The unset second account
        // comes out as 30 blanks.
        QCOMPARE(bytes.mid(10, 30), QByteArray("Lebensmittel").leftJustified(30, ' '));
        QCOMPARE(bytes.mid(40, 30), QByteArray("Girokonto").leftJustified(30, ' '));
        QCOMPARE(bytes.mid(70, 30), QByteArray(30, ' '));
        // 1250 cents is 125000 ten-thousandths, 0x1E848, stored as a little-endian qint64.
        QCOMPARE(bytes.mid(243, 8), QByteArray::fromHex("48e8010000000000"));
        // Everything from offset 485 on, the reserve fields, stays zero because nothing assigned
        // them.
        QCOMPARE(bytes.mid(485), QByteArray(717 - 485, '\0'));
    }

    // One row per field as the file format places it; the encoder writes each field exactly
    // there and the decoder and the scan view read it back from there.
    void everyFieldLiesWhereTheFileFormatPutsIt_data()
    {
        // feld is the Satzfeld as int. anfang and breite are the byte offset and width that the
        // field must occupy.
        QTest::addColumn<int>("feld");
        QTest::addColumn<int>("anfang");
        QTest::addColumn<int>("breite");
        const struct {
            const char* name;
            Satzfeld feld;
            int anfang, breite;
        } zeilen[] = {
            {"art", Satzfeld::art, 0, 2},
            {"datum", Satzfeld::datum, 2, 8},
            {"kategorie", Satzfeld::kategorie, 10, 30},
            {"konto1", Satzfeld::konto1, 40, 30},
            {"konto2", Satzfeld::konto2, 70, 30},
            {"stichwort", Satzfeld::stichwort, 100, 100},
            {"person", Satzfeld::person, 200, 30},
            {"luxusklasse", Satzfeld::luxusklasse, 230, 13},
            {"betrag", Satzfeld::betrag, 243, 8},
            {"wiederkehr", Satzfeld::wiederkehr, 251, 2},
            {"wiederkehrmodus", Satzfeld::wiederkehrmodus, 253, 2},
            {"letztebuchung", Satzfeld::letztebuchung, 255, 30},
            {"zusatzfeld1", Satzfeld::zusatzfeld1, 285, 100},
            {"zusatzfeld2", Satzfeld::zusatzfeld2, 385, 100},
            {"reserve1", Satzfeld::reserve1, 485, 100},
            {"reserve2", Satzfeld::reserve2, 585, 100},
            {"reserve3", Satzfeld::reserve3, 685, 30},
            {"reserve4", Satzfeld::reserve4, 715, 2},
        };
        for (const auto& z : zeilen) QTest::newRow(z.name) << int(z.feld) << z.anfang << z.breite;
    }
    void everyFieldLiesWhereTheFileFormatPutsIt()
    {
        QFETCH(int, feld);
        QFETCH(int, anfang);
        QFETCH(int, breite);
        // Only the field of this row is filled. Every other field keeps its unassigned zero bytes.
        Buchungssatz satz;
        Buchungssatz::felder(satz, [&](auto& f, Satzfeld welches) {
            if (int(welches) == feld) füllen(f);
        });
        QByteArray bytes(Buchungssatz::länge, '\0');
        satz.inBytes(bytes.data());
        // Every non-zero byte must lie inside the field and every byte inside must be non-zero.
        // This is why füllen picks values with no zero byte.
        for (int i = 0; i < bytes.size(); ++i)
            QVERIFY2((bytes[i] != '\0') == (i >= anfang && i < anfang + breite), qPrintable(QString::number(i)));

        // Decoding the bytes must give back the same record.
        Buchungssatz gelesen;
        gelesen.ausBytes(bytes.constData());
        QCOMPARE(gelesen, satz);
        // The scan view reads straight from the bytes. Its text accessors return the raw field
        // bytes, which here fill the whole width.
        const Satzansicht ansicht(bytes.constData());
        const QByteArrayView feldbytes = QByteArrayView(bytes).sliced(anfang, breite);
        switch (Satzfeld(feld)) {
        case Satzfeld::art: QCOMPARE(ansicht.art(), satz.art); break;
        case Satzfeld::datum: QCOMPARE(ansicht.datum(), satz.datum); break;
        case Satzfeld::betrag: QCOMPARE(ansicht.betrag(), satz.betrag); break;
        case Satzfeld::wiederkehr: QCOMPARE(ansicht.wiederkehr(), satz.wiederkehr); break;
        case Satzfeld::kategorie: QCOMPARE(ansicht.kategorie(), feldbytes); break;
        case Satzfeld::konto1: QCOMPARE(ansicht.konto1(), feldbytes); break;
        case Satzfeld::konto2: QCOMPARE(ansicht.konto2(), feldbytes); break;
        case Satzfeld::stichwort: QCOMPARE(ansicht.stichwort(), feldbytes); break;
        case Satzfeld::person: QCOMPARE(ansicht.person(), feldbytes); break;
        case Satzfeld::luxusklasse: QCOMPARE(ansicht.luxusklasse(), feldbytes); break;
        default: break; // the scan view does not read the other fields
        }
    }

    // Blanking keeps every byte outside the named fields, the reserve above all.
    void blankingChangesOnlyTheNamedTextFields()
    {
        Buchungssatz satz;
        // Every field is filled first, so any byte that blanking wrongly touched would differ from
        // vorher.
        Buchungssatz::felder(satz, [](auto& f, Satzfeld) { füllen(f); });
        QByteArray vorher(Buchungssatz::länge, '\0');
        satz.inBytes(vorher.data());

        textfelderLeeren(satz, {Satzfeld::konto2, Satzfeld::person, Satzfeld::zusatzfeld2});
        QByteArray nachher(Buchungssatz::länge, '\0');
        satz.inBytes(nachher.data());
        const auto geleert = [](int i) {
            for (Satzfeld f : {Satzfeld::konto2, Satzfeld::person, Satzfeld::zusatzfeld2}) {
                // lageVon gives the offset and width of a field in the record layout.
                const Feldlage l = lageVon(Buchungssatz::lage, f);
                if (i >= l.anfang && i < l.anfang + l.breite) return true;
            }
            return false;
        };
        for (int i = 0; i < Buchungssatz::länge; ++i)
            QVERIFY2(nachher[i] == (geleert(i) ? ' ' : vorher[i]), qPrintable(QString::number(i)));
    }

    void textFieldsAreCutAndPaddedToTheirWidth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("gelesen");
        const QString dreißig = QString(30, QLatin1Char('x'));
        QTest::newRow("short") << QStringLiteral("Miete") << QByteArray("Miete").leftJustified(30, ' ')
                               << QStringLiteral("Miete");
        QTest::newRow("exactly 30") << dreißig << QByteArray(30, 'x') << dreißig;
        // Text longer than the field is cut to 30 bytes, and reading it back gives only those 30.
        QTest::newRow("31 is cut") << dreißig + QLatin1Char('y') << QByteArray(30, 'x') << dreißig;
        QTest::newRow("umlauts in cp1252") << QStringLiteral("Bäckerei")
                                           << QByteArray("B\xE4"
                                                         "ckerei")
                                                  .leftJustified(30, ' ')
                                           << QStringLiteral("Bäckerei");
        // A character that cp1252 cannot encode is written as '?'.
        QTest::newRow("unknown char") << QStringLiteral("Tee 茶") << QByteArray("Tee ?").leftJustified(30, ' ')
                                      << QStringLiteral("Tee ?");
        // Leading blanks are kept. Trailing blanks are padding and are dropped on reading.
        QTest::newRow("trailing blanks dropped on read")
            << QStringLiteral("  Bus  ") << QByteArray("  Bus").leftJustified(30, ' ') << QStringLiteral("  Bus");
    }
    void textFieldsAreCutAndPaddedToTheirWidth()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, gelesen);
        Textfeld<30> feld;
        feld = text;
        QCOMPARE(feld.bytes().toByteArray(), bytes);
        QCOMPARE(feld.text(), gelesen);
    }

    // The trailing blanks a scan cuts word by word, against the plain byte-by-byte rule: every
    // width up to three words and a half, every text length, a last byte next to the blank
    // or at either end of the byte range, blanks inside, the field among non-blank bytes.
    void trailingBlanksAreCutAsByteByByte()
    {
        // This is the reference rule: it drops one blank at a time from the end.
        const auto byteweise = [](QByteArrayView v) {
            while (!v.isEmpty() && v.back() == ' ') v.chop(1);
            return v;
        };
        // 'a' and the bytes next to the blank, 0x1F and 0x21, plus 0x00 and 0xFF at the ends of
        // the byte range, are each tried as the last byte of the text.
        for (const char letztes : {'a', '\x00', '\xFF', '\x1F', '\x21', '\xA0'})
            for (int breite = 0; breite <= 56; ++breite)
                for (int länge = 0; länge <= breite; ++länge) {
                    // There are 16 'x' bytes on each side of the field, so a scan that read past
                    // either end would find non-blank bytes and give a different length.
                    QByteArray umgebung(breite + 32, 'x');
                    char* feld = umgebung.data() + 16;
                    std::memset(feld, ' ', size_t(breite));
                    // Every third position inside the text is a blank, so only trailing blanks may
                    // be cut.
                    for (int i = 0; i < länge; ++i) feld[i] = i % 3 == 1 ? ' ' : char('A' + i % 26);
                    if (länge > 0) feld[länge - 1] = letztes;
                    const QByteArrayView v(feld, breite);
                    QCOMPARE(ohneNachgestellteBlanks(v).size(), byteweise(v).size());
                    // The result must be a view into the field itself, starting at the same
                    // address.
                    QCOMPARE(ohneNachgestellteBlanks(v).data(), v.data());
                }
    }

    void unassignedTextFieldKeepsItsZeroBytes()
    {
        Textfeld<13> feld;
        // An unassigned field keeps zero bytes, and text() returns all 13 as NUL characters
        // because only trailing blanks are dropped.
        QCOMPARE(feld.bytes().toByteArray(), QByteArray(13, '\0'));
        QCOMPARE(feld.text(), QString(13, QChar(0)));
    }

    void recordReadBackEqualsWhatWasWritten()
    {
        Buchungssatz satz = buchung(Ausgabe, 39448).konto1(QStringLiteral("Sparbuch")).cent(123456789);
        satz.art = Transfer;
        satz.konto2 = QStringLiteral("Girokonto");
        satz.stichwort = QString(100, QLatin1Char('s'));
        satz.person = QStringLiteral("Jürgen");
        satz.luxusklasse = QStringLiteral("3");
        // The recurrence is a signed qint16, and a negative value must survive the round trip.
        satz.wiederkehr = -12345;
        satz.wiederkehrmodus = 1;
        satz.letztebuchung = QStringLiteral("31.12.2030");
        satz.zusatzfeld1 = QStringLiteral("Kommentar, mit Komma");
        satz.zusatzfeld2 = QStringLiteral("Empfänger \"GmbH\"");

        // An empty record goes first, so the record under test gets number 2. anhängen returns the
        // 1-based number it wrote.
        buchungsdatei::anhängen(pfad(), Buchungssatz());
        QCOMPARE(buchungsdatei::anhängen(pfad(), satz), 2);
        QCOMPARE(buchungsdatei::lesen(pfad(), 2), satz);
        QCOMPARE(buchungsdatei::lesen(pfad(), 1), Buchungssatz());
    }

    void overwriteInPlaceKeepsOtherRecords()
    {
        for (int i = 1; i <= 3; ++i)
            buchungsdatei::anhängen(
                pfad(), buchung(Ausgabe, 40000 + i).kategorie(QStringLiteral("C")).konto1(QStringLiteral("K")).cent(i));
        Buchungssatz geändert = buchungsdatei::lesen(pfad(), 2);
        geändert.art = Gelöscht;
        // schreiben replaces record 2 in place, so the count stays 3 and record 3 is untouched.
        buchungsdatei::schreiben(pfad(), 2, geändert);
        QCOMPARE(buchungsdatei::anzahl(pfad()), 3);
        QCOMPARE(buchungsdatei::lesen(pfad(), 2).art, qint16(Gelöscht));
        QCOMPARE(buchungsdatei::lesen(pfad(), 3).datum, 40003.0);
    }

    void tornTailIsIgnoredAndOverwrittenByTheNextAppend()
    {
        buchungsdatei::anhängen(
            pfad(), buchung(Ausgabe, 40001).kategorie(QStringLiteral("C")).konto1(QStringLiteral("K")).cent(1));
        {
            QFile f(pfad());
            QVERIFY(f.open(QIODevice::Append));
            // 300 junk bytes stand for a torn append after the one whole record.
            f.write(QByteArray(300, 'Z'));
        }
        // The count covers whole records only, and the scan visits just the one record before the
        // tail.
        QCOMPARE(buchungsdatei::anzahl(pfad()), 1);
        int besucht = 0;
        buchungsdatei::durchlaufen(pfad(), [&](qint64, Satzansicht) {
            ++besucht;
            return true;
        });
        QCOMPARE(besucht, 1);

        QCOMPARE(
            buchungsdatei::anhängen(
                pfad(), buchung(Ausgabe, 40002).kategorie(QStringLiteral("C")).konto1(QStringLiteral("K")).cent(2)),
            2);
        // The next append starts at byte 717 and overwrites the torn tail, so the file holds
        // exactly two records.
        QCOMPARE(QFileInfo(pfad()).size(), 2 * 717);
        QCOMPARE(buchungsdatei::lesen(pfad(), 2).datum, 40002.0);
    }

    void scanVisitsRecordsInOrderAcrossBlocks()
    {
        // Three full blocks plus five records, so the scan must cross block boundaries and read a
        // partial last block.
        const int n = 3 * int(buchungsdatei::Blockleser::sätzeJeBlock) + 5;
        QByteArray inhalt(n * 717, '\0');
        for (int i = 0; i < n; ++i) {
            Buchungssatz s =
                buchung(Ausgabe, 30000 + i).kategorie(QStringLiteral("C")).konto1(QStringLiteral("K")).cent(i);
            s.inBytes(inhalt.data() + i * 717);
        }
        {
            QFile f(pfad());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(inhalt);
        }
        qint64 erwartet = 1;
        bool inOrdnung = true;
        // durchlaufen returns the number of the last record it visited.
        const qint64 letzter = buchungsdatei::durchlaufen(pfad(), [&](qint64 nr, Satzansicht s) {
            inOrdnung = inOrdnung && nr == erwartet && s.datum() == 30000 + nr - 1;
            ++erwartet;
            return true;
        });
        QVERIFY(inOrdnung);
        QCOMPARE(letzter, n);
        // A visitor that stops in the first block ends the scan there.
        QCOMPARE(buchungsdatei::durchlaufen(pfad(), [](qint64 nr, Satzansicht) { return nr < 7; }), 7);
    }

    void scanReadsRecordsAppendedWhileItRuns_data()
    {
        QTest::addColumn<int>("abriss");
        QTest::newRow("whole records") << 0;
        // With a 300-byte torn tail, the append must land at byte 717 so the scan reads record 2
        // at its proper place.
        QTest::newRow("over a torn tail") << 300;
    }
    void scanReadsRecordsAppendedWhileItRuns()
    {
        QFETCH(int, abriss);
        buchungsdatei::anhängen(
            pfad(), buchung(Ausgabe, 40001).kategorie(QStringLiteral("C")).konto1(QStringLiteral("K")).cent(1));
        {
            QFile f(pfad());
            QVERIFY(f.open(QIODevice::Append));
            f.write(QByteArray(abriss, 'Z'));
        }
        QList<double> daten;
        // The visitor appends record 2 while record 1 is being visited, and the scan must still
        // reach it.
        buchungsdatei::durchlaufen(pfad(), [&](qint64 nr, Satzansicht s) {
            daten << s.datum();
            if (nr == 1)
                buchungsdatei::anhängen(
                    pfad(), buchung(Ausgabe, 40002).kategorie(QStringLiteral("C")).konto1(QStringLiteral("K")).cent(2));
            return true;
        });
        QCOMPARE(daten, (QList<double>{40001, 40002}));
    }

    // A large file is checked in parts side by side: the first foreign record is found
    // in whichever part it lies, also when a later part holds another.
    void checkFindsTheFirstForeignRecordInAnyPart_data()
    {
        QTest::addColumn<QList<int>>("fremde"); // numbers from 1
        QTest::addColumn<int>("abriss");
        QTest::addColumn<qint64>("erwartet");
        QTest::newRow("sound") << QList<int>{} << 0 << qint64(0);
        QTest::newRow("first record") << QList<int>{1} << 0 << qint64(1);
        QTest::newRow("middle") << QList<int>{15001} << 0 << qint64(15001);
        QTest::newRow("last record") << QList<int>{30000} << 0 << qint64(30000);
        // Foreign records at 29000 and 8000: the check must report the lower number, even when the
        // part holding 29000 finishes first.
        QTest::newRow("two, the later part first") << QList<int>{29000, 8000} << 0 << qint64(8000);
        QTest::newRow("torn tail") << QList<int>{} << 300 << qint64(0);
    }
    void checkFindsTheFirstForeignRecordInAnyPart()
    {
        QFETCH(QList<int>, fremde);
        QFETCH(int, abriss);
        QFETCH(qint64, erwartet);
        // 30000 records of 717 bytes is 21510000 bytes.
        const int n = 30000; // 21 MB: four parts
        QByteArray inhalt(qsizetype(n) * 717 + abriss, '\0');
        for (int i = 0; i < n; ++i)
            Buchungssatz(buchung(Ausgabe, 40000 + i).konto1(QStringLiteral("K")).cent(i)).inBytes(inhalt.data() + qsizetype(i) * 717);
        for (int nummer : fremde)
            Buchungssatz(buchung(9, 40000)).inBytes(inhalt.data() + qsizetype(nummer - 1) * 717);
        {
            QFile f(pfad());
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(inhalt), inhalt.size());
        }
        const Buchungsdateibefund befund = buchungsdateiPrüfen(pfad());
        QCOMPARE(befund.fremd, erwartet);
        // A foreign record outranks a torn tail, and a torn tail outranks a sound file.
        QCOMPARE(befund.art, erwartet > 0 ? Buchungsdateibefund::fremderSatz
                             : abriss > 0 ? Buchungsdateibefund::abgeschnitten
                                          : Buchungsdateibefund::heil);
        // The record count stops at the foreign record. Otherwise it covers all n records, and the
        // torn tail is not counted.
        QCOMPARE(befund.sätze, erwartet > 0 ? erwartet : qint64(n));
    }

    // A record zeroed from outside from inside a text field on is damage, not a booking: the program pads
    // text with blanks, and a field never assigned holds zero bytes only. Text taken in may hold a zero byte.
    void aRecordZeroedFromInsideATextIsNoBooking_data()
    {
        QTest::addColumn<QByteArray>("satz");
        QTest::addColumn<int>("genulltAb"); // -1: not zeroed
        QTest::addColumn<bool>("sicher");
        const auto bytes = [](const Buchungssatz& satz) {
            QByteArray b(Buchungssatz::länge, '\0');
            satz.inBytes(b.data());
            return b;
        };
        const QByteArray gespeichert = bytes(buchung(Ausgabe, 40000)
                                                 .konto1(QStringLiteral("Girokonto"))
                                                 .cent(1250)
                                                 .zusatzfeld1(QStringLiteral("Notiz")));
        // The reserve fields hold only zero bytes here, and that alone does not make the record
        // unsafe.
        QTest::newRow("as saved, reserve fields never assigned") << gespeichert << -1 << true;
        // Offset 45 lies inside the first account (40 to 70), so the record ends in zero bytes
        // where text or blanks were written.
        QTest::newRow("zeroed inside the account") << gespeichert << 45 << false;
        // Offset 446 lies inside the second note (385 to 485), which was padded with blanks.
        QTest::newRow("zeroed inside the second note's blanks") << gespeichert << 446 << false;
        // A zero byte inside text that was assigned leaves the record safe.
        QTest::newRow("a zero byte taken in with the text")
            << bytes(buchung(Ausgabe, 40000).konto1(QStringLiteral("Giro") + QChar(0) + QStringLiteral("konto"))) << -1
            << true;
    }
    void aRecordZeroedFromInsideATextIsNoBooking()
    {
        QFETCH(QByteArray, satz);
        QFETCH(int, genulltAb);
        QFETCH(bool, sicher);
        if (genulltAb >= 0) satz.replace(genulltAb, satz.size() - genulltAb, QByteArray(satz.size() - genulltAb, '\0'));
        QCOMPARE(buchungssatzSicher(satz.constData()), sicher);
    }

    void readersDoNotCreateAMissingFile()
    {
        QCOMPARE(buchungsdatei::anzahl(pfad()), 0);
        QCOMPARE(buchungsdatei::durchlaufen(pfad(), [](qint64, Satzansicht) { return true; }), 0);
        // Counting and scanning a missing file give 0 and leave no file behind.
        QVERIFY(!QFile::exists(pfad()));
    }

    void oldRecordIsReadFromItsOwnLayout()
    {
        // An old record is 215 bytes with its own offsets: keyword at 100, amount at 173,
        // recurrence at 181.
        QByteArray bytes(215, ' ');
        qToLittleEndian<qint16>(2, bytes.data());
        qToLittleEndian<quint64>(0x40e3430000000000ULL, bytes.data() + 2); // 01.01.2008
        bytes.replace(100, 8, "Gehalt  ");
        // The old amount is also counted in ten-thousandths: 25000000 is 250000 cents.
        qToLittleEndian<qint64>(25000000, bytes.data() + 173);
        qToLittleEndian<qint16>(1, bytes.data() + 181);
        BuchungssatzAlt alt;
        alt.ausBytes(bytes.constData());
        QCOMPARE(alt.art, qint16(2));
        QCOMPARE(alt.datum, 39448.0);
        // The keyword's trailing blanks are dropped when it is read.
        QCOMPARE(alt.stichwort.text(), QStringLiteral("Gehalt"));
        QCOMPARE(alt.betrag, Betrag::ausCent(250000));
        QCOMPARE(alt.wiederkehr, qint16(1));
    }
};

// The tests need no GUI application object.
QTEST_GUILESS_MAIN(BookingRecordTest)
#include "test_booking_record.moc"
