// The program started on a book whose booking file is missing or damaged: the user
// is told and offered the restore program before anything is written, and the
// snapshots keep the last good copies in every later run until the user saves.

#include "common/booking_file.h"
#include "common/shared_state.h"
#include "main_window/main_window.h"
#include "platform/window_registry.h"
#include "startup/book_list.h"
#include "startup/splash_window.h"
#include "startup/start_window.h"
#include "support/test_environment.h"

#include <QDir>
#include <QtTest>

namespace {
// A book of the user's own: the example book's files are refilled from the template.
const QString hausdatei = QStringLiteral("Haus_db.dat");
}

class DamagedBookTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBook> buch;
    FakeServices& fakes() { return buch->fakes; }
    const TestDataFolder& ordner() const { return buch->ordner; }
    QString daten() const { return ordner().filePath(QStringLiteral("home/Zelvora-Haushaltsbuch")); }
    QString datei(const QString& name) const { return daten() + QLatin1Char('/') + name; }
    QByteArray lesen(const QString& name) const
    {
        QFile f(datei(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void schreiben(const QString& name, const QByteArray& bytes) const
    {
        QFile f(datei(name));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    // One run of the program as a new process would make it: start, open the book.
    // False when the program ended during the start.
    bool starten()
    {
        zustandZurücksetzen();
        return !beendetProgramm([] {
            platform::fenster<Form19>();
            platform::fenster<Form18>().Timer5_Timer();
        });
    }
    void beenden() { QVERIFY(platform::entladen<Form1>()); }

    QStringList boxTitel() const
    {
        QStringList titel;
        for (const auto& box : buch->fakes.messageBox.shown) titel << box.title;
        return titel;
    }

private slots:
    void cleanup() { buch.reset(); }
    void init()
    {
        buch.reset();
        buch = std::make_unique<TestBook>();
        installationEinrichten(fakes(), ordner());
        // A first run sets up the data folder; the user's book is a copy of the example.
        QVERIFY(starten());
        beenden();
        for (const QString& endung : {"_db.dat", "k_a.dat", "k_e.dat", "opt1.dat", "st.dat"})
            QVERIFY(QFile::copy(datei(QStringLiteral("_Beispiel_") + endung), datei(QStringLiteral("Haus") + endung)));
        buchlisteSchreiben(datei(QStringLiteral("db.dat")), {QStringLiteral("Haus"), {"_Beispiel_", "Haus"}});
        // A second run leaves both snapshots of it.
        QVERIFY(starten());
        beenden();
        QVERIFY(fakes().messageBox.shown.isEmpty());
        QVERIFY(lesen(QStringLiteral("ende/") + hausdatei).size() > 0);
    }

    void damagedBookingFile_data()
    {
        QTest::addColumn<QString>("schaden");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("befund");
        QTest::newRow("missing") << "fehlt" << "Buchungsdatei fehlt" << "fehlt.";
        QTest::newRow("cut short") << "kurz" << "Buchungsdatei beschädigt"
                                   << "ist beschädigt: Sie endet mitten in Buchung 3.";
        QTest::newRow("random bytes") << "zufall" << "Buchungsdatei beschädigt"
                                      << "ist beschädigt: Buchung 2 enthält Werte, die das Programm nie schreibt.";
        QTest::newRow("emptied") << "leer" << "Buchungsdatei beschädigt"
                                 << "ist leer, ihre Sicherheitskopie enthält aber Buchungen.";
    }

    // "Nein" opens the book anyway; three more runs leave both snapshots as they
    // were, and the first booking the user saves lets them follow again.
    void damagedBookingFile()
    {
        QFETCH(QString, schaden);
        QFETCH(QString, titel);
        QFETCH(QString, befund);
        const QByteArray gut = lesen(hausdatei);
        if (schaden == QLatin1String("fehlt")) QVERIFY(QFile::remove(datei(hausdatei)));
        if (schaden == QLatin1String("kurz")) schreiben(hausdatei, gut.left(2 * 717 + 100));
        if (schaden == QLatin1String("leer")) schreiben(hausdatei, QByteArray());
        if (schaden == QLatin1String("zufall")) {
            QByteArray bytes = gut;
            for (int i = 717; i < 2 * 717; ++i) bytes[i] = char((i * 7919) % 251);
            schreiben(hausdatei, bytes);
        }

        for (int lauf = 1; lauf <= 3; ++lauf) {
            fakes().messageBox.setNextAnswer(platform::vbNo);
            QVERIFY(starten());
            QCOMPARE(fakes().messageBox.shown.size(), 1);
            const auto box = fakes().messageBox.shown.first();
            // After the first run the missing file is there, empty.
            QCOMPARE(box.title, lauf == 1 ? titel : QStringLiteral("Buchungsdatei beschädigt"));
            if (lauf == 1) QVERIFY2(box.prompt.contains(befund), qPrintable(box.prompt));
            QVERIFY(box.prompt.contains(QStringLiteral("Soll es jetzt aufgerufen werden?")));
            fakes().messageBox.shown.clear();
            beenden();
            QCOMPARE(lesen(QStringLiteral("start/") + hausdatei), gut);
            QCOMPARE(lesen(QStringLiteral("ende/") + hausdatei), gut);
        }

        fakes().messageBox.setNextAnswer(platform::vbNo);
        QVERIFY(starten());
        fakes().messageBox.shown.clear();
        Buchungssatz satz;
        satz.art = Ausgabe;
        satz.datum = 46157;
        buchungsdatei::anhängen(datei(hausdatei), satz);
        beenden();
        QCOMPARE(lesen(QStringLiteral("ende/") + hausdatei), lesen(hausdatei));
    }

    // "Ja" starts the restore program and ends this one with the data folder untouched.
    void yesStartsTheRestoreProgramBeforeAnythingIsWritten()
    {
        QVERIFY(QFile::remove(datei(hausdatei)));
        const auto vorher = ordnerinhalt(daten());
        fakes().messageBox.setNextAnswer(platform::vbYes);
        QVERIFY(!starten());
        QCOMPARE(boxTitel(), QStringList{QStringLiteral("Buchungsdatei fehlt")});
        QCOMPARE(fakes().shell.programs,
                 QStringList{ordner().filePath(QStringLiteral("lib/Zelvora-Haushaltsbuch/Sicherheitskopie"))});
        QCOMPARE(ordnerinhalt(daten()), vorher);
        platform::entladenAlle();
    }
};

QTEST_MAIN(DamagedBookTest)
#include "test_damaged_book.moc"
