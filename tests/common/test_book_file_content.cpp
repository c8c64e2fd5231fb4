// What a data file holds, told from its first bytes: the files the program writes and those of
// the old format, whole and with the torn tail a crash leaves behind.

#include "common/book_file_content.h"
#include "common/booking_record.h"
#include "common/old_booking_file.h"
#include "common/settings_file.h"
#include "common/shared_state.h"
#include "support/bookings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

const char* name(Dateiinhalt inhalt)
{
    switch (inhalt) {
    case Dateiinhalt::unbestimmt: return "undetermined";
    case Dateiinhalt::alteBuchungen: return "old bookings";
    case Dateiinhalt::Buchungen: return "bookings";
    case Dateiinhalt::Text: return "text";
    }
    return "";
}

// Lines of `zeile` followed by a number, the last one cut or lengthened so that the text has
// exactly `länge` bytes, line ends included.
QByteArray textVonLänge(const QByteArray& zeile, qsizetype länge)
{
    QByteArray text;
    for (int i = 1; text.size() + 2 * (zeile.size() + 6) < länge; ++i) text += zeile + QByteArray::number(i) + "\r\n";
    return text + QByteArray(länge - text.size() - 2, 'x') + "\r\n";
}

// The settings a first start writes, a name in them lengthened so that the file is `länge` bytes.
QByteArray einstellungenVonLänge(qsizetype länge)
{
    optionenAufAnfang();
    const qsizetype ohne = optionenInhalt().size();
    zustand().zusatzfeldname[2] += QString(länge - ohne, QLatin1Char('K'));
    return optionenInhalt();
}

// A booking file the conversion writes out of `alt`.
QByteArray umgewandelt(const QByteArray& alt)
{
    QTemporaryDir ordner;
    QFile f(ordner.filePath(QStringLiteral("K.dat")));
    if (!f.open(QIODevice::WriteOnly) || f.write(alt) != alt.size()) return {};
    f.close();
    altesBuchungsformatUmwandeln(f.fileName(), ordner.filePath(QStringLiteral("K_db.dat")));
    QFile neu(ordner.filePath(QStringLiteral("K_db.dat")));
    return neu.open(QIODevice::ReadOnly) ? neu.readAll() : QByteArray();
}

// Records of which only the type, the day and the amount were ever set: every text field holds zero bytes.
QByteArray nackteBuchungen(int anzahl)
{
    QByteArray bytes(anzahl * qsizetype(Buchungssatz::länge), '\0');
    for (int i = 0; i < anzahl; ++i) {
        Buchungssatz satz;
        satz.art = Einnahme;
        satz.datum = 46000 + i;
        satz.betrag = Betrag::ausZehntausendsteln(10000);
        satz.inBytes(bytes.data() + qsizetype(i) * Buchungssatz::länge);
    }
    return bytes;
}

// A record of which only the type was set, as a test writes it.
QByteArray nackterSatz()
{
    Buchungssatz satz;
    satz.art = Ausgabe;
    QByteArray bytes(Buchungssatz::länge, '\0');
    satz.inBytes(bytes.data());
    return bytes;
}

} // namespace

Q_DECLARE_METATYPE(Dateiinhalt)

class BookFileContentTest : public QObject {
    Q_OBJECT
    QTemporaryDir ordner;

    QString pfad() const { return ordner.filePath(QStringLiteral("Kasse_db.dat")); }
    Dateiinhalt gelesen(const QByteArray& bytes)
    {
        QFile f(pfad());
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) return {};
        f.close();
        return dateiinhalt(pfad());
    }

private slots:
    void init()
    {
        QFile::remove(pfad());
        QDir(pfad()).removeRecursively();
    }

    // New booking files, written as a save and as the conversion writes them, whole or with the
    // first bytes of one more record: a new file of one record is as long as three old records
    // and a tail, and 215 of them as long as 717 old ones.
    void newBookingFilesAreBookings_data()
    {
        QTest::addColumn<QByteArray>("ganz");
        QTest::addColumn<QByteArray>("mehr"); // the next record, whose first bytes a torn append leaves
        for (const int anzahl : {1, 2, 3, 110, 215, 430, 645}) {
            const QByteArray gespeichert = buchungsdateiBytes(anzahl + 1);
            QTest::addRow("%d saved", anzahl)
                << gespeichert.first(anzahl * Buchungssatz::länge) << gespeichert.sliced(anzahl * Buchungssatz::länge);
            const QByteArray konvertiert =
                umgewandelt(zerrisseneAlteBuchungsdatei(QStringLiteral("Kasse"), anzahl + 1, 0));
            QTest::addRow("%d converted", anzahl)
                << konvertiert.first(anzahl * Buchungssatz::länge) << konvertiert.sliced(anzahl * Buchungssatz::länge);
            const QByteArray nackt = nackteBuchungen(anzahl + 1);
            QTest::addRow("%d without any text", anzahl)
                << nackt.first(anzahl * Buchungssatz::länge) << nackt.sliced(anzahl * Buchungssatz::länge);
        }
    }
    void newBookingFilesAreBookings()
    {
        QFETCH(QByteArray, ganz);
        QFETCH(QByteArray, mehr);
        QCOMPARE(mehr.size(), Buchungssatz::länge);
        for (const int schwanz : {0, 1, 10, 215, 300, 430, 645, 716}) {
            const Dateiinhalt inhalt = gelesen(ganz + mehr.first(schwanz));
            QVERIFY2(inhalt == Dateiinhalt::Buchungen,
                     qPrintable(QStringLiteral("tail %1: %2").arg(schwanz).arg(QLatin1String(name(inhalt)))));
        }
    }

    // Old booking files of any number of whole records, each with every tail a crash can leave.
    void oldBookingFilesAreOldBookingsWithAnyTail()
    {
        for (int anzahl = 0; anzahl <= 10; ++anzahl)
            for (int schwanz = 0; schwanz < BuchungssatzAlt::länge; ++schwanz) {
                const Dateiinhalt inhalt =
                    gelesen(zerrisseneAlteBuchungsdatei(QStringLiteral("Kasse"), anzahl, schwanz));
                // Less than one whole record tells nothing.
                const Dateiinhalt erwartet = anzahl == 0 ? Dateiinhalt::unbestimmt : Dateiinhalt::alteBuchungen;
                QVERIFY2(inhalt == erwartet,
                         qPrintable(QStringLiteral("%1 records, tail %2: %3")
                                        .arg(anzahl)
                                        .arg(schwanz)
                                        .arg(QLatin1String(name(inhalt)))));
            }
    }

    // Text as long as whole old or new records, and files that tell nothing.
    void otherFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Dateiinhalt>("erwartet");
        for (const int anzahl : {1, 2, 10, 717}) {
            const qsizetype länge = qsizetype(anzahl) * BuchungssatzAlt::länge;
            QTest::addRow("keywords of %d times 215 bytes", anzahl)
                << textVonLänge("LebensmittelBäcker", länge) << Dateiinhalt::Text;
            QTest::addRow("categories of %d times 215 bytes", anzahl)
                << textVonLänge("Miete", länge) << Dateiinhalt::Text;
        }
        QTest::addRow("settings of 215 times 6 bytes") << einstellungenVonLänge(6 * 215) << Dateiinhalt::Text;
        QTest::addRow("settings of 717 times 2 bytes") << einstellungenVonLänge(2 * 717) << Dateiinhalt::Text;
        for (const int länge : {1, 214, 215, 717, 215 * 717, 20000})
            QTest::addRow("%d zero bytes", länge) << QByteArray(länge, '\0') << Dateiinhalt::unbestimmt;
        QTest::addRow("empty") << QByteArray() << Dateiinhalt::unbestimmt;
        QTest::addRow("part of one new record") << buchungsdateiBytes(1).first(200) << Dateiinhalt::unbestimmt;
        // Three old records, the last two gaps: no file ends in a gap, so it is one new record.
        QTest::addRow("a new record of nothing but its type") << nackterSatz() << Dateiinhalt::Buchungen;
    }
    void otherFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Dateiinhalt, erwartet);
        QCOMPARE(name(gelesen(bytes)), name(erwartet));
    }

    void nothingButARegularFileTells()
    {
        QCOMPARE(name(dateiinhalt(pfad())), name(Dateiinhalt::unbestimmt));
        QVERIFY(QDir().mkdir(pfad()));
        QCOMPARE(name(dateiinhalt(pfad())), name(Dateiinhalt::unbestimmt));
        QVERIFY(QDir().rmdir(pfad()));
        QCOMPARE(::mkfifo(QFile::encodeName(pfad()).constData(), 0600), 0);
        QCOMPARE(name(dateiinhalt(pfad())), name(Dateiinhalt::unbestimmt));
    }
};

QTEST_MAIN(BookFileContentTest)
#include "test_book_file_content.moc"
