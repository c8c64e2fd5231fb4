// A process killed while it saves bookings and rewrites the settings file leaves
// every booking whose save returned, whole records only, and a settings file that
// is one complete version. A restore killed at any moment leaves a data folder
// that the next start makes wholly old or wholly new.

#include "common/booking_file.h"
#include "common/folder_copy.h"
#include "common/settings_file.h"
#include "common/shared_state.h"
#include "support/test_environment.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>

#include <cstdio>

namespace {

const char* const kindOrdner = "ZLV_ABSTURZ_KIND";
// Set for the restoring child: the two backup folders it loads by turns.
const char* const kindSicherungen = "ZLV_ABSTURZ_SICHERUNGEN";

QString version(qint64 nummer) { return QStringLiteral("Version %1").arg(nummer); }

// The child: saves booking n, then writes settings version n, reporting each on
// stdout once it returned, until it is killed.
int kindLaufen(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    FakeServices fakes;
    zustandZurücksetzen();
    zustand().datenpfad = qEnvironmentVariable(kindOrdner);
    zustand().buchname = QStringLiteral("Test");
    for (;;) {
        Buchungssatz satz;
        satz.art = Ausgabe;
        const qint64 nummer = buchungsdatei::anzahl(buchungsdatei::pfad()) + 1;
        satz.stichwort = QStringLiteral("Buchung %1").arg(nummer);
        satz.betrag = Betrag::ausCent(-nummer);
        if (buchungsdatei::anhängen(buchungsdatei::pfad(), satz) != nummer) return 1;
        std::printf("B %lld\n", static_cast<long long>(nummer));
        std::fflush(stdout);
        for (int i = 1; i <= 100; ++i) zustand().kontenalle[i] = zustand().personen[i] = version(nummer);
        opt_speichern();
        std::printf("O %lld\n", static_cast<long long>(nummer));
        std::fflush(stdout);
    }
}

// The restoring child: loads the backups by turns into the data folder, as the
// restore program's copy step does, until it is killed.
int kindWiederherstellen(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString daten = qEnvironmentVariable(kindOrdner);
    const QStringList sicherungen = qEnvironmentVariable(kindSicherungen).split(QLatin1Char(';'));
    for (qint64 n = 1;; ++n) {
        const QString quelle = sicherungen[n % 2];
        QList<FileCopy> plan;
        for (const QString& name : datFileNames(quelle)) plan.append({name, name});
        copyFilesThenSwitch(quelle, daten, plan);
        std::printf("R %lld\n", static_cast<long long>(n));
        std::fflush(stdout);
    }
}

struct Gemeldet {
    qint64 buchung = 0;
    qint64 optionen = 0;
};

// Starts the child, kills it once it reported `zeilen` saves and a random pause
// more, and returns the last saves it reported.
Gemeldet lassenUndAbbrechen(const QString& ordner, int zeilen, const QString& sicherungen = {})
{
    QProcess kind;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QLatin1String(kindOrdner), ordner);
    if (!sicherungen.isEmpty()) umgebung.insert(QLatin1String(kindSicherungen), sicherungen);
    kind.setProcessEnvironment(umgebung);
    kind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    kind.start(QCoreApplication::applicationFilePath(), {});
    if (!kind.waitForStarted()) qFatal("child did not start");
    QByteArray ausgabe;
    while (ausgabe.count('\n') < zeilen) {
        if (!kind.waitForReadyRead(20000)) qFatal("child reports nothing: %s", ausgabe.constData());
        ausgabe += kind.readAllStandardOutput();
    }
    QThread::usleep(QRandomGenerator::global()->bounded(3000));
    kind.kill();
    kind.waitForFinished();
    ausgabe += kind.readAllStandardOutput();

    Gemeldet gemeldet;
    for (const QByteArray& zeile : ausgabe.split('\n')) {
        if (zeile.startsWith("B ")) gemeldet.buchung = zeile.mid(2).toLongLong();
        if (zeile.startsWith("O ")) gemeldet.optionen = zeile.mid(2).toLongLong();
    }
    return gemeldet;
}

} // namespace

class CrashSafetyTest : public QObject {
    Q_OBJECT

private slots:
    void killedWhileSavingLosesNothingThatReturned()
    {
        TestBook buch;
        const QString buchungen = buchungsdatei::pfad();
        for (int runde = 0; runde < 12; ++runde) {
            const Gemeldet gemeldet = lassenUndAbbrechen(buch.ordner.path(), 4 + runde * 7);

            const qint64 länge = QFileInfo(buchungen).size();
            QCOMPARE(länge % Buchungssatz::länge, 0);
            const qint64 anzahl = länge / Buchungssatz::länge;
            QVERIFY2(anzahl >= gemeldet.buchung,
                     qPrintable(QStringLiteral("%1 < %2").arg(anzahl).arg(gemeldet.buchung)));
            qint64 beschädigt = 0;
            buchungsdatei::durchlaufen(buchungen, [&](qint64 nummer, Satzansicht satz) {
                const bool heil = satz.stichwort() == QByteArray("Buchung ") + QByteArray::number(nummer)
                    && satz.betrag() == Betrag::ausCent(-nummer);
                if (!heil) beschädigt = nummer;
                return heil;
            });
            QCOMPARE(beschädigt, 0);

            zustandZurücksetzen();
            zustand().datenpfad = buch.ordner.path();
            zustand().buchname = QStringLiteral("Test");
            QVERIFY(optionenEinlesen(optionsdateiPfad()));
            const QString gelesen = zustand().kontenalle[1];
            const qint64 v = gelesen.mid(8).toLongLong();
            QVERIFY2(v >= gemeldet.optionen && v <= anzahl, qPrintable(gelesen));
            for (int i = 1; i <= 100; ++i) {
                QCOMPARE(zustand().kontenalle[i], gelesen);
                QCOMPARE(zustand().personen[i], gelesen);
            }
        }
    }

    // Two backups of ten files loaded by turns and killed at random moments: after
    // the next start's clean-up every file is there, all of one backup, whole, and
    // nothing else is left.
    void killedWhileRestoringLeavesOneWholeVersion()
    {
        TestDataFolder daten, sicherungA, sicherungB;
        QStringList namen;
        for (int i = 1; i <= 10; ++i) namen << QStringLiteral("datei%1.dat").arg(i);
        for (const QString& name : namen) {
            QVERIFY(sicherungA.write(name, QByteArray(256 * 1024, 'A')));
            QVERIFY(sicherungB.write(name, QByteArray(192 * 1024, 'B')));
            QVERIFY(daten.write(name, QByteArray(256 * 1024, 'A')));
        }
        QStringList sortiert = namen;
        sortiert.sort();
        const QString sicherungen = sicherungA.path() + QLatin1Char(';') + sicherungB.path();
        for (int runde = 0; runde < 24; ++runde) {
            lassenUndAbbrechen(daten.path(), runde % 3, sicherungen);
            datenordnerAufräumen(daten.path());

            const auto inhalt = daten.contents();
            QCOMPARE(inhalt.keys(), sortiert);
            const QByteArray erste = inhalt.first();
            QVERIFY(erste == QByteArray(256 * 1024, 'A') || erste == QByteArray(192 * 1024, 'B'));
            for (const QByteArray& bytes : inhalt) QVERIFY2(bytes == erste, "a mix of two backups");
        }
    }
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(kindSicherungen)) return kindWiederherstellen(argc, argv);
    if (qEnvironmentVariableIsSet(kindOrdner)) return kindLaufen(argc, argv);
    QCoreApplication app(argc, argv);
    CrashSafetyTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_crash_safety.moc"
