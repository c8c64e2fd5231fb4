// What a data file holds, told from its first bytes: the files the program writes and those of
// the old format, whole and with the torn tail a crash leaves behind.

#include "common/book_file_content.h"
#include "common/booking_record.h"
#include "common/old_booking_file.h"
#include "common/settings_file.h"
#include "common/shared_state.h"
#include "common/windows1252.h"
#include "entry/booking_builder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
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

// Bookings as the entry tabs save them, one after another: each kind, with and without its
// texts, a keyword longer than its field, a recurring origin in each mode, the largest amount, a deleted one.
QByteArray gespeicherteBuchungen(int anzahl)
{
    QByteArray bytes;
    Buchungssatz vorige = leererSatz();
    for (int i = 0; i < anzahl; ++i) {
        Buchungseingabe e;
        e.tab = i % 3;
        e.datum = 46000 + i;
        e.konto1 = QStringLiteral("Girokonto");
        if (e.tab == 2) e.konto2 = QStringLiteral("Sparbuch");
        else e.kategorie = QStringLiteral("Lebensmittel");
        if (i % 4 == 1) e.stichwort = QStringLiteral("Bäcker");
        if (i % 4 == 2) e.stichwort = QStringLiteral("Großeinkauf für die Woche: Brötchen, Käse, Äpfel ").repeated(3);
        if (i % 4 == 3) e.person = QStringLiteral("Jörg");
        e.luxusIndex = i % 4 - 1;
        e.betrag = Betrag::ausCent(i % 5 == 4 ? 9'999'999'999 : 1250 * i);
        e.wiederkehrend = i % 6 == 5;
        e.intervallIndex = i % 12;
        e.modusIndex = i % 3 - 1;
        e.letzteBuchung = QStringLiteral("01.01.2026");
        Buchungssatz satz = buchungssatzBilden(e, vorige);
        if (i % 7 == 6) satz.art = Gelöscht;
        QByteArray neu(Buchungssatz::länge, '\0');
        satz.inBytes(neu.data());
        bytes += neu;
        vorige = satz;
    }
    return bytes;
}

// Old records as the old program wrote them: each kind, keywords of its field's full width,
// recurring origins in each mode, a deleted one; blank texts, numbers in their fields.
QByteArray alteBuchungen(int anzahl)
{
    QByteArray bytes;
    for (int i = 0; i < anzahl; ++i) {
        QByteArray satz(BuchungssatzAlt::länge, ' ');
        const auto text = [&](int anfang, const QString& wert) {
            const QByteArray b = cp1252::encode(wert).left(30);
            satz.replace(anfang, b.size(), b);
        };
        qToLittleEndian<qint16>(i % 7 == 6 ? Gelöscht : i % 3 + 1, satz.data());
        qToLittleEndian<double>(36000 + 3 * i, satz.data() + 2);
        text(10, i % 3 == 2 ? QString() : QStringLiteral("Lebensmittel"));
        text(40, QStringLiteral("Girokonto"));
        text(70, i % 3 == 2 ? QStringLiteral("Sparbuch") : QString());
        text(100, i % 2 ? QStringLiteral("Wocheneinkauf für die Familie Müller") : QStringLiteral("Bäcker"));
        text(130, QStringLiteral("Jörg"));
        text(160, QString::number(i % 4));
        qToLittleEndian<qint64>(i % 5 == 4 ? 999'999'999'999 : 125000 * i, satz.data() + 173);
        qToLittleEndian<qint16>(i % 6 == 5 ? 12 : 0, satz.data() + 181);
        qToLittleEndian<qint16>(i % 3 - 1, satz.data() + 183);
        text(185, i % 6 == 5 ? QStringLiteral("31.12.1999") : QString());
        bytes += satz;
    }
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

    // New booking files, written as the entry tabs save and as the conversion writes them, cut
    // anywhere (damage from outside, a torn append) or followed by zero bytes (a crash that grew the
    // file). A new file of one record is as long as three old records and a tail; one cut inside its
    // first record holds an old record's type and date at their places, and blanks where its amount lies.
    void newBookingFilesNeverReadAsOld_data()
    {
        QTest::addColumn<QByteArray>("ganz");
        for (const int anzahl : {1, 2, 3, 110}) {
            QTest::addRow("%d saved", anzahl) << gespeicherteBuchungen(anzahl);
            QTest::addRow("%d converted", anzahl) << umgewandelt(alteBuchungen(anzahl));
        }
    }
    void newBookingFilesNeverReadAsOld()
    {
        QFETCH(QByteArray, ganz);
        QVERIFY(!ganz.isEmpty());
        QCOMPARE(gelesen(ganz), Dateiinhalt::Buchungen);
        QFile f(pfad());
        for (qint64 länge = ganz.size() + 645; länge > 0; --länge) {
            QVERIFY(f.resize(länge));
            const Dateiinhalt inhalt = dateiinhalt(pfad());
            // Less than one whole record tells nothing.
            const Dateiinhalt erwartet = länge < Buchungssatz::länge ? Dateiinhalt::unbestimmt : Dateiinhalt::Buchungen;
            QVERIFY2(inhalt == erwartet, qPrintable(QStringLiteral("%1 bytes: %2").arg(länge).arg(QLatin1String(name(inhalt)))));
        }
        // Zeroed from outside from inside an old record's text field or amount on, where the first record's
        // keyword and person lie, then perhaps cut: its first bytes read as an old record whose text, or whose
        // blank padding run on into the amount, ends in zero bytes.
        for (const qsizetype ab : {115, 148, 165, 178, 200})
            for (const qsizetype länge : {ganz.size(), qsizetype(551)}) {
                QByteArray bytes = ganz.first(std::min(länge, ganz.size()));
                bytes.replace(ab, bytes.size() - ab, QByteArray(bytes.size() - ab, '\0'));
                const Dateiinhalt inhalt = gelesen(bytes);
                QVERIFY2(inhalt != Dateiinhalt::alteBuchungen,
                         qPrintable(QStringLiteral("zeroed from %1, %2 bytes").arg(ab).arg(bytes.size())));
            }
    }

    // As many new records as old ones of the same length, with the first bytes of one more.
    void longNewBookingFilesAreBookings_data()
    {
        QTest::addColumn<QByteArray>("ganz");
        QTest::addColumn<QByteArray>("mehr"); // the next record, whose first bytes a torn append leaves
        for (const int anzahl : {215, 430, 645}) {
            const QByteArray gespeichert = gespeicherteBuchungen(anzahl + 1);
            QTest::addRow("%d saved", anzahl)
                << gespeichert.first(anzahl * Buchungssatz::länge) << gespeichert.sliced(anzahl * Buchungssatz::länge);
            const QByteArray konvertiert =
                umgewandelt(alteBuchungen(anzahl + 1));
            QTest::addRow("%d converted", anzahl)
                << konvertiert.first(anzahl * Buchungssatz::länge) << konvertiert.sliced(anzahl * Buchungssatz::länge);
        }
    }
    void longNewBookingFilesAreBookings()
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

    // Old booking files of 1 to 10 records as the old program wrote them, cut anywhere, followed by
    // zero bytes, or with a record never written (zero bytes) before a torn one.
    void oldBookingFilesNeverReadAsNew()
    {
        QFile f(pfad());
        for (int anzahl = 1; anzahl <= 10; ++anzahl) {
            const QByteArray ganz = alteBuchungen(anzahl);
            const auto prüfen = [&](const QString& wie) {
                const Dateiinhalt inhalt = dateiinhalt(pfad());
                const Dateiinhalt erwartet =
                    f.size() < BuchungssatzAlt::länge ? Dateiinhalt::unbestimmt : Dateiinhalt::alteBuchungen;
                QVERIFY2(inhalt == erwartet, qPrintable(QStringLiteral("%1 records, %2: %3")
                                                            .arg(anzahl)
                                                            .arg(wie, QLatin1String(name(inhalt)))));
            };
            QCOMPARE(gelesen(ganz), Dateiinhalt::alteBuchungen);
            for (qint64 länge = ganz.size() + 645; länge > 0; --länge) {
                QVERIFY(f.resize(länge));
                prüfen(QStringLiteral("%1 bytes").arg(länge));
                if (QTest::currentTestFailed()) return;
            }
            const QByteArray nächster = alteBuchungen(1);
            for (const int schwanz : {1, 10, 100, 214}) {
                gelesen(ganz + QByteArray(BuchungssatzAlt::länge, '\0') + nächster.first(schwanz));
                prüfen(QStringLiteral("a gap and a torn record of %1 bytes").arg(schwanz));
                if (QTest::currentTestFailed()) return;
            }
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
        QTest::addRow("part of one new record") << gespeicherteBuchungen(1).first(200) << Dateiinhalt::unbestimmt;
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
