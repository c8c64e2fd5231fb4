// The password window: start-up prompt, setting and changing, key filter.

#include "common/password_storage.h"
#include "common/settings_file.h"
#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "platform/window_registry.h"
#include "startup/password_window.h"
#include "support/fake_services.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QtTest>

// Registering the enum as a metatype lets the data table carry expected `Startpasswort` results
// through `QTest::addColumn` and `QFETCH`.
Q_DECLARE_METATYPE(Startpasswort)

class PasswordTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBook> buch;
    // Both accessors reach into the current `TestBook`, so they are only usable between `init` and
    // `cleanup`.
    FakeServices& fakes() { return buch->fakes; }
    const TestDataFolder& ordner() const { return buch->ordner; }

    // Reads the options file raw, so a test can compare its bytes before and after a step.
    QByteArray optionsdatei() const { return ordner().read(QStringLiteral("Testopt1.dat")); }

private slots:
    void cleanup() { buch.reset(); }
    void init()
    {
        // The old book is destroyed before the new one is built, so two never exist at once.
        buch.reset();
        buch = std::make_unique<TestBook>();
    }

    void startPromptChecksAndWritesNothing_data()
    {
        // Each row gives the stored password form, the typed text, whether the prompt is
        // cancelled, and the expected result.
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<bool>("abbrechen");
        QTest::addColumn<Startpasswort>("ergebnis");
        const QString hash = passwortHashen(QStringLiteral("Sommer"));
        // The same password is stored once as a hash and once in the older scrambled form; both
        // forms must be accepted.
        const QString alt = passwortkodieren(QStringLiteral("Sommer"));
        QTest::newRow("right") << hash << QStringLiteral("Sommer") << false << Startpasswort::Richtig;
        QTest::newRow("old scrambled form") << alt << QStringLiteral("Sommer") << false << Startpasswort::Richtig;
        // The check is case-sensitive: "sommer" fails against the hash of "Sommer".
        QTest::newRow("case matters") << hash << QStringLiteral("sommer") << false << Startpasswort::Falsch;
        QTest::newRow("wrong") << alt << QStringLiteral("Winter") << false << Startpasswort::Falsch;
        QTest::newRow("cancelled") << hash << QString() << true << Startpasswort::Abgebrochen;
        // A damaged hash matches nothing, and an absurd round count is not worked through.
        QString endlos = hash;
        // This row expects `Falsch` for the right password, so a round count raised to 2147483647
        // must be rejected rather than used.
        endlos.replace(QStringLiteral(":100000:"), QStringLiteral(":2147483647:"));
        QTest::newRow("rounds beyond the bound")
            << endlos << QStringLiteral("Sommer") << false << Startpasswort::Falsch;
        QString ohneRunden = hash;
        // A round field that is not a number must also yield `Falsch`.
        ohneRunden.replace(QStringLiteral(":100000:"), QStringLiteral(":x:"));
        QTest::newRow("damaged hash") << ohneRunden << QStringLiteral("Sommer") << false << Startpasswort::Falsch;
        // In mode 2 with nothing stored, an empty entry is accepted.
        QTest::newRow("mode 2 without password: empty passes")
            << QString() << QString() << false << Startpasswort::Richtig;
    }
    void startPromptChecksAndWritesNothing()
    {
        QFETCH(QString, gespeichert);
        QFETCH(QString, eingabe);
        QFETCH(bool, abbrechen);
        QFETCH(Startpasswort, ergebnis);
        auto& z = zustand();
        z.passwortmodus = 2;
        z.passwort = gespeichert;
        z.heute = 46000;
        opt_speichern();
        const QByteArray vorher = optionsdatei();
        z.startphase = 1;

        // The handler runs when the window is shown modally. At start-up the tick box is fixed on,
        // and the repetition box and change button are disabled.
        fakes().modal.onModal<Form15>([&](Form15& f) {
            QVERIFY(!f.Check1.isEnabled());
            QCOMPARE(f.Check1.Value(), 1);
            QVERIFY(!f.Text3.isEnabled());
            QVERIFY(!f.VBUSoftButton2.isEnabled());
            QCOMPARE(f.Text1.Text(), QString());
            f.Text1.setText(eingabe);
            if (abbrechen) f.VBUSoftButton3_Click();
            else f.passok();
        });
        // Exactly one modal is shown. Only a wrong password shows a box, and exactly one.
        QCOMPARE(startpasswortAbfragen(), ergebnis);
        QCOMPARE(fakes().modal.shown.size(), 1);
        QCOMPARE(optionsdatei(), vorher);
        QCOMPARE(fakes().messageBox.shown.size(), ergebnis == Startpasswort::Falsch ? 1 : 0);
        if (ergebnis == Startpasswort::Falsch)
            QCOMPARE(fakes().messageBox.shown.first().prompt,
                     QStringLiteral("Das Passwort ist falsch. Das Programm wird beendet."));
    }

    void keyFilterLetsOnlyLettersIn_data()
    {
        QTest::addColumn<int>("taste");
        QTest::addColumn<bool>("angenommen");
        // Letters, including ß and Ä, and backspace (8) pass. Digits, blanks, é and escape are
        // refused.
        QTest::newRow("a") << int('a') << true;
        QTest::newRow("Z") << int('Z') << true;
        QTest::newRow("ß") << 0xDF << true;
        QTest::newRow("Ä") << 0xC4 << true;
        QTest::newRow("backspace") << 8 << true;
        QTest::newRow("digit") << int('1') << false;
        QTest::newRow("blank") << int(' ') << false;
        QTest::newRow("é") << 0xE9 << false;
        QTest::newRow("escape") << 27 << false;
    }
    void keyFilterLetsOnlyLettersIn()
    {
        QFETCH(int, taste);
        QFETCH(bool, angenommen);
        auto& f = platform::fenster<Form15>();
        // `KeyPress` takes the key by reference and zeroes it when refusing it. Both password
        // boxes are tried with the same key.
        for (platform::TextBox* feld : {&f.Text1, &f.Text3}) {
            int k = taste;
            feld->KeyPress(k);
            QCOMPARE(k, angenommen ? taste : 0);
        }
        // A refused key shows one box per password box, hence two in all.
        QCOMPARE(fakes().messageBox.shown.size(), angenommen ? 0 : 2);
        if (!angenommen) {
            QCOMPARE(fakes().messageBox.shown.first().title, QStringLiteral("Passwort-Eingabe"));
            QCOMPARE(fakes().messageBox.shown.first().prompt,
                     QStringLiteral("Achtung: Zeichen und Ziffern können nicht eingegeben werden."));
        }
    }

    // Escape typed into a password box is refused like any key that is no letter, and the
    // window stays open; with the focus elsewhere it presses "Abbrechen" as in every window.
    void escapeInAPasswordBoxIsRefused_data()
    {
        QTest::addColumn<bool>("start"); // the start-up prompt, else the menu without a stored password
        QTest::addColumn<QString>("feld");
        QTest::addColumn<bool>("abgewiesen");
        QTest::newRow("start-up prompt") << true << "Text1" << true;
        QTest::newRow("menu, password") << false << "Text1" << true;
        QTest::newRow("menu, repetition") << false << "Text3" << true;
        QTest::newRow("menu, check box: Abbrechen") << false << "Check1" << false;
    }
    void escapeInAPasswordBoxIsRefused()
    {
        QFETCH(bool, start);
        QFETCH(QString, feld);
        QFETCH(bool, abgewiesen);
        auto& f = platform::fenster<Form15>();
        if (start) {
            zustand().startphase = 1;
            f.fürStartVorbereiten();
        } else {
            f.fürMenüVorbereiten();
        }
        f.Show();
        // The window is shown and made active so that real key events reach the focused widget.
        QApplication::setActiveWindow(&f);
        QWidget* ziel = feld == QLatin1String("Text1")   ? static_cast<QWidget*>(&f.Text1)
            : feld == QLatin1String("Text3") ? static_cast<QWidget*>(&f.Text3)
                                             : static_cast<QWidget*>(&f.Check1);
        ziel->setFocus();
        // "Herbst" is typed first, so the test can check that escape leaves the text in place.
        QTest::keyClicks(ziel, QStringLiteral("Herbst"));
        QTest::keyClick(ziel, Qt::Key_Escape);
        // On the tick box, escape closes the window without any box.
        if (!abgewiesen) {
            QVERIFY(!platform::formgeladen<Form15>());
            QVERIFY(fakes().messageBox.shown.isEmpty());
            return;
        }
        QCOMPARE(fakes().messageBox.prompts(),
                 QStringList{QStringLiteral("Achtung: Zeichen und Ziffern können nicht eingegeben werden.")});
        QCOMPARE(fakes().messageBox.shown.first().title, QStringLiteral("Passwort-Eingabe"));
        QVERIFY(f.isVisible());
        QVERIFY(!f.startAbgebrochen());
        QCOMPARE(static_cast<platform::TextBox*>(ziel)->Text(), QStringLiteral("Herbst"));
        // The start phase is reset and the window unloaded, because a refused escape leaves the
        // window open.
        zustand().startphase = 0;
        platform::entladen(&f);
    }

    void settingAPasswordFromTheMenu_data()
    {
        QTest::addColumn<QString>("erste");
        QTest::addColumn<QString>("wiederholung");
        QTest::addColumn<int>("check1");
        QTest::addColumn<QString>("meldung"); // "" when accepted
        QTest::newRow("accepted, asked at start")
            << QStringLiteral("Herbst") << QStringLiteral("Herbst") << 1 << QString();
        QTest::newRow("accepted, not asked") << QStringLiteral("Herbst") << QStringLiteral("Herbst") << 0 << QString();
        QTest::newRow("case differs")
            << QStringLiteral("Herbst") << QStringLiteral("herbst") << 1
            << QStringLiteral("Das Passwort wurde unterschiedlich eingegeben. Bitte versuchen Sie es erneut.");
        // "Laub" has four letters, one short of the minimum of five.
        QTest::newRow("too short")
            << QStringLiteral("Laub") << QStringLiteral("Laub") << 1
            << QStringLiteral("Das Passwort muss mindestens fünf Zeichen lang sein. Bitte versuchen Sie es erneut.");
        // Two empty entries are equal, so they fail on length rather than on mismatch.
        QTest::newRow("both empty")
            << QString() << QString() << 1
            << QStringLiteral("Das Passwort muss mindestens fünf Zeichen lang sein. Bitte versuchen Sie es erneut.");
    }
    void settingAPasswordFromTheMenu()
    {
        QFETCH(QString, erste);
        QFETCH(QString, wiederholung);
        QFETCH(int, check1);
        QFETCH(QString, meldung);
        auto& f = platform::fenster<Form15>();
        f.fürMenüVorbereiten();
        QVERIFY(f.Text3.isEnabled());
        QVERIFY(!f.VBUSoftButton2.isEnabled());
        f.Show();
        f.Check1.setValue(check1);
        f.Text1.setText(erste);
        f.Text3.setText(wiederholung);
        f.passok();

        auto& z = zustand();
        // The mode follows the tick box whether or not the password is accepted.
        QCOMPARE(z.passwortmodus, check1 ? 2 : 1); // the mode is stored either way
        QVERIFY(ordner().exists(QStringLiteral("Testopt1.dat")));
        if (meldung.isEmpty()) {
            QVERIFY(passwortStimmt(erste, z.passwort));
            // The stored value verifies against the password but does not contain it as plain
            // text.
            QVERIFY(!z.passwort.contains(erste));
            QVERIFY(!f.isVisible());
            QVERIFY(fakes().messageBox.shown.isEmpty());
        } else {
            // On refusal nothing is stored, the window stays open, and both boxes are cleared for
            // another try.
            QVERIFY(z.passwort.isEmpty());
            QVERIFY(f.isVisible());
            QCOMPARE(fakes().messageBox.prompts(), QStringList{meldung});
            QCOMPARE(f.Text1.Text(), QString());
            QCOMPARE(f.Text3.Text(), QString());
            // The window is still open here and has to be unloaded explicitly.
            platform::entladen(&f);
        }
    }

    void menuWithAStoredPasswordNeverShowsIt()
    {
        auto& z = zustand();
        // The password is stored in the older scrambled form.
        z.passwort = passwortkodieren(QStringLiteral("Sommer"));
        z.passwortmodus = 2;
        auto& f = platform::fenster<Form15>();
        f.fürMenüVorbereiten();
        // The first box is disabled and does not show the stored value; only the change button is
        // enabled.
        QVERIFY(!f.Text1.isEnabled());
        QVERIFY(f.Text1.Text() != z.passwort);
        QVERIFY(f.VBUSoftButton2.isEnabled());

        f.Check1.setValue(0);
        // OK with the first box disabled changes only the mode. The stored password still verifies
        // "Sommer".
        f.passok();
        QCOMPARE(z.passwortmodus, 1);
        QVERIFY(passwortStimmt(QStringLiteral("Sommer"), z.passwort));

        // "Passwort ändern" needs no old password.
        f.fürMenüVorbereiten();
        // The change button enables both boxes, and the new entry replaces the stored password.
        f.VBUSoftButton2_Click();
        QVERIFY(f.Text1.isEnabled() && f.Text3.isEnabled());
        f.Text1.setText(QStringLiteral("Winterzeit"));
        f.Text3.setText(QStringLiteral("Winterzeit"));
        f.passok();
        QVERIFY(passwortStimmt(QStringLiteral("Winterzeit"), z.passwort));
    }

    void helpAndCancelOutsideStart()
    {
        auto& f = platform::fenster<Form15>();
        f.VBUSoftButton4_Click();
        QCOMPARE(fakes().help.shown.size(), 1);
        // Help opens with context 40.
        QCOMPARE(fakes().help.shown.first().context, 40);
        // Cancel outside the start phase unloads the window.
        f.VBUSoftButton3_Click();
        QVERIFY(!platform::formgeladen<Form15>());
    }
};

// `QTEST_MAIN` creates the application object and runs every private slot in order, each framed by
// `init` and `cleanup`.
QTEST_MAIN(PasswordTest)
#include "test_password.moc"
