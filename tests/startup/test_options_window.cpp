// The options window: filling from the settings, "Speichern" with its refusals
// (currency, backup folder), the external-drive switch with the data move, the
// hint reset and the highlight of the optional fields.

#include "common/booking_file.h"
#include "common/hint_flags.h"
#include "common/list_files.h"
#include "common/ole_date.h"
#include "common/password_storage.h"
#include "common/settings_file.h"
#include "common/shared_state.h"
#include "platform/window_registry.h"
#include "startup/data_move.h"
#include "main_window/main_window.h"
#include "startup/options_rules.h"
#include "startup/options_window.h"
#include "support/book_files.h"
#include "support/bookings.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using platform::fenster;
using platform::formgeladen;
using platform::OptionButton;

namespace {

// Files and folders below `ordner` with their bytes.
QMap<QString, QByteArray> bestand(const QString& ordner)
{
    // Builds a snapshot of everything below `ordner`, keyed by path relative to it. Directories
    // map to the marker "<dir>", so an empty folder still shows up, and a file that cannot be
    // opened maps to an empty array. Comparing two snapshots therefore catches a created `old`
    // folder as well as any moved or changed file.
    QMap<QString, QByteArray> inhalt;
    // NoDotAndDotDot keeps "." and ".." out of the map, Hidden adds dot files, and Subdirectories
    // makes the walk recursive.
    QDirIterator it(ordner, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        QFile datei(pfad);
        // The key is relative to `ordner`, so snapshots taken before and after an action compare
        // entry by entry.
        inhalt.insert(QDir(ordner).relativeFilePath(pfad),
                      it.fileInfo().isDir() ? QByteArray("<dir>")
                                            : (datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray()));
    }
    return inhalt;
}

// Presses Tab (Shift+Tab) once for every control of `weg`, each where the focus should go next.
void tabWeg(const QList<QWidget*>& weg, bool rückwärts = false)
{
    // Only builds the failure message: it prefers the accessible name, falls back to the class
    // name, and gives an empty string for a null widget.
    const auto name = [](const QWidget* w) {
        return !w ? QString() : !w->accessibleName().isEmpty() ? w->accessibleName() : w->metaObject()->className();
    };
    // Each step sends the key to whatever holds the focus now, so one wrong stop makes every later
    // comparison fail as well; the first failure names the culprit.
    for (QWidget* erwartet : weg) {
        QTest::keyClick(QApplication::focusWidget(), rückwärts ? Qt::Key_Backtab : Qt::Key_Tab,
                        rückwärts ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget* ist = QApplication::focusWidget();
        // Focus on a child of the expected widget also counts, for controls whose focus lands on
        // an inner widget.
        QVERIFY2(ist == erwartet || erwartet->isAncestorOf(ist),
                 qPrintable(QStringLiteral("expected %1, the focus is on %2").arg(name(erwartet), name(ist))));
    }
}

} // namespace

// Every test slot gets a fresh book and a fresh program folder from init(). The helpers open the
// options window through the main window's menu and read back the settings file, the shared state
// and the fake message boxes.
class OptionsWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBook> buch;
    // A separate folder that init() registers as the faked program folder. It is where the
    // external-drive switch moves the data, and where the sound samples are looked up.
    std::unique_ptr<TestDataFolder> programm;
    FakeServices& fakes() { return buch->fakes; }
    const TestDataFolder& daten() const { return buch->ordner; }

    // Line n (1-based) of the book's settings file, without the number's blanks.
    QString einstellung(int zeile) const
    {
        const QStringList zeilen =
            QString::fromLatin1(daten().read(QStringLiteral("Testopt1.dat"))).split(QStringLiteral("\r\n"));
        return zeilen.value(zeile - 1).trimmed();
    }
    QStringList boxTitel() const
    {
        // Collects the titles of every message box shown, in order. Tests compare the whole list,
        // so an extra or missing box fails just like a wrong title.
        QStringList titel;
        for (const auto& box : buch->fakes.messageBox.shown) titel << box.title;
        return titel;
    }
    // Opens the window from the menu; the script drives it.
    void optionen(std::function<void(Form5&)> skript)
    {
        // The script is registered before the menu click because the window opens modally and the
        // script runs inside that call. Afterwards the window must be unloaded, so every script
        // has to close it by saving, cancelling or closing.
        fakes().modal.onModal<Form5>(std::move(skript));
        fenster<Form1>().mnuoptionen_Click();
        QVERIFY(!formgeladen<Form5>());
    }
    void speichernUndPrüfenGeschlossen(Form5& f)
    {
        // VBUSoftButton1 is the save button. A successful save unloads the window, and
        // zustand().neuladen must still be 0 afterwards.
        f.VBUSoftButton1.click();
        QVERIFY(!formgeladen<Form5>());
        QCOMPARE(zustand().neuladen, 0);
    }

private slots:
    // Runs before each test. It replaces the book and the program folder, pins today's date to
    // 2026-12-12, and seeds the state: entry 3 with "EUR", font size 10, export separator 3,
    // threshold "0,00". It then writes the book files and opens the main window.
    void init()
    {
        // The old book is destroyed before the new one is built, so two books never exist at the
        // same time.
        buch.reset();
        buch = std::make_unique<TestBook>();
        programm = std::make_unique<TestDataFolder>();
        fakes().specialFolders.program = programm->path();
        fakes().clock.setToday(QDate(2026, 12, 12));
        auto& z = zustand();
        z.währungsindex = 3;
        z.währung = QStringLiteral("EUR");
        z.einkaufsschrift = 10;
        z.exporttrennung = 3;
        z.ausgabengrenze = QStringLiteral("0,00");
        // The seeded values reach the files before the main window opens, so the options window
        // fills from these values.
        buchdateienSchreiben();
        fenster<Form1>();
        // Boxes shown while the main window opened are dropped, so boxTitel() sees only what the
        // test itself causes.
        fakes().messageBox.shown.clear();
    }
    void cleanup()
    {
        // Restores owner read, write and execute on the program folder, which one test makes
        // read-only; without this, deleting the temporary folder could fail.
        QFile::setPermissions(programm->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        buch.reset();
    }

    // Columns: stored currency text, stored index, list entry expected after filling, and text
    // expected in Text1. "USD" with index 3 is moved to entry 11, while "HUF" and "BRL" keep index
    // 3. The own text "XY" keeps index 12, and lowercase "usd" stays at 0, so the match is
    // case-sensitive.
    void fillingDerivesTheCurrencyFromItsText_data()
    {
        QTest::addColumn<QString>("währung");
        QTest::addColumn<int>("gespeichert");
        QTest::addColumn<int>("eintrag");
        QTest::addColumn<QString>("text");
        QTest::newRow("USD decides") << "USD" << 3 << 11 << "USD";
        QTest::newRow("HUF keeps the index") << "HUF" << 3 << 3 << "HUF";
        QTest::newRow("BRL keeps the index") << "BRL" << 3 << 3 << "BRL";
        QTest::newRow("own abbreviation") << "XY" << 12 << 12 << "XY";
        QTest::newRow("case counts") << "usd" << 0 << 0 << "usd";
    }
    void fillingDerivesTheCurrencyFromItsText()
    {
        QFETCH(QString, währung);
        QFETCH(int, gespeichert);
        QFETCH(int, eintrag);
        QFETCH(QString, text);
        zustand().währung = währung;
        zustand().währungsindex = gespeichert;
        optionen([&](Form5& f) {
            // The currency list always holds 13 entries, whatever the stored index.
            QCOMPARE(f.Combo1.ListCount(), 13);
            QCOMPARE(f.Combo1.ListIndex(), eintrag);
            QCOMPARE(f.Text1.Text(), text);
            // Filling alone writes the derived index back into the shared state, before any save.
            QCOMPARE(zustand().währungsindex, eintrag);
            QCOMPARE(f.Check7.Caption(), ausgabengrenzeBeschriftung(währung));
            // VBUSoftButton5 closes the window without saving. The tests use it as the cancel
            // button throughout.
            f.VBUSoftButton5.click();
        });
        QVERIFY(fakes().messageBox.shown.isEmpty());
    }

    // "0", "0,00" and "0.00" all count as no threshold: the box is unticked and the field shows
    // "0,00". A set value such as "1.500,00" ticks the box and appears unchanged.
    void fillingShowsTheThreshold_data()
    {
        QTest::addColumn<QString>("grenze");
        QTest::addColumn<int>("an");
        QTest::addColumn<QString>("feld");
        QTest::newRow("0") << "0" << 0 << "0,00";
        QTest::newRow("0,00") << "0,00" << 0 << "0,00";
        QTest::newRow("0.00") << "0.00" << 0 << "0,00";
        QTest::newRow("set") << "1.500,00" << 1 << "1.500,00";
    }
    void fillingShowsTheThreshold()
    {
        QFETCH(QString, grenze);
        QFETCH(int, an);
        QFETCH(QString, feld);
        zustand().ausgabengrenze = grenze;
        optionen([&](Form5& f) {
            QCOMPARE(f.Check7.Value(), an);
            QCOMPARE(f.Text6.Text(), feld);
            // The amount field can be edited only while the threshold box is ticked.
            QCOMPARE(f.Text6.isEnabled(), an == 1);
            f.VBUSoftButton5.click();
        });
    }

    void untickedThresholdStoresZero()
    {
        zustand().ausgabengrenze = QStringLiteral("250,00");
        optionen([&](Form5& f) {
            f.Check7.setValue(0);
            QCOMPARE(f.Text6.Text(), QStringLiteral("0,00"));
            speichernUndPrüfenGeschlossen(f);
        });
        QCOMPARE(zustand().ausgabengrenze, QStringLiteral("0,00"));
        QCOMPARE(einstellung(222), QStringLiteral("\"0,00\""));
    }

    // Column `box` indexes the arrays below: 2 is the font size, 3 the left margin, 4 the top
    // margin. The scroll bars run inverted. Font size shows 30 − value (0 gives "30", 27 gives
    // "3"), and the margins show 40 − value (1 gives "39", 40 gives "0"). Typed values are
    // clamped: 31 becomes "30", and 45 or 40 become "39".
    void boxesStayInTheirRange_data()
    {
        QTest::addColumn<int>("box"); // 2 font size, 3 left, 4 top
        QTest::addColumn<int>("wert");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("überScrollbar");
        QTest::newRow("font size largest") << 2 << 0 << "30" << true;
        QTest::newRow("font size smallest") << 2 << 27 << "3" << true;
        QTest::newRow("left margin largest") << 3 << 1 << "39" << true;
        QTest::newRow("top margin none") << 4 << 40 << "0" << true;
        QTest::newRow("font size text too large") << 2 << 31 << "30" << false;
        QTest::newRow("left margin text too large") << 3 << 45 << "39" << false;
        QTest::newRow("top margin text too large") << 4 << 40 << "39" << false;
    }
    void boxesStayInTheirRange()
    {
        QFETCH(int, box);
        QFETCH(int, wert);
        QFETCH(QString, text);
        QFETCH(bool, überScrollbar);
        optionen([&](Form5& f) {
            // Slots 0 and 1 stay null so that the `box` numbers 2–4 index the arrays directly.
            platform::TextBox* felder[] = {nullptr, nullptr, &f.Text2, &f.Text3, &f.Text4};
            platform::ScrollBar* leisten[] = {nullptr, nullptr, &f.VScroll2, &f.VScroll3, &f.VScroll4};
            if (überScrollbar) leisten[box]->setValue(wert);
            else felder[box]->setText(QString::number(wert));
            QCOMPARE(felder[box]->Text(), text);
            f.VBUSoftButton5.click();
        });
    }

    // Sets every control away from its seeded value, saves, and checks both the reloaded state and
    // the fixed settings-file lines.
    void savingStoresEverySettingAndReloads()
    {
        optionen([&](Form5& f) {
            QCOMPARE(f.Option3.Value(), true);
            QCOMPARE(f.Text2.Text(), QStringLiteral("10"));
            f.Option1.setValue(true);
            // Because the bars are inverted, 40 − 12 = 28 on VScroll3 means a left margin of 12.
            // Likewise 33 on VScroll4 means a top margin of 7, and 16 on VScroll2 means a font
            // size of 14.
            f.VScroll3.setValue(40 - 12);
            f.VScroll4.setValue(40 - 7);
            f.VScroll2.setValue(30 - 14);
            f.Check1.setValue(1);
            f.Check4.setValue(1);
            f.Check6.setValue(1);
            f.Check8.setValue(1);
            f.Option6.setValue(true);
            f.Option4[5].setValue(true);
            f.Option10.setValue(true);
            // Ticks the optional-field switches alternately: 0, 1, 0, 1, 0.
            for (int i = 0; i <= 4; ++i) f.Check10[i].setValue(i % 2);
            f.Text7.setText(QStringLiteral("Notiz"));
            f.Text8.setText(QStringLiteral("Laden"));
            f.Check7.setValue(1);
            f.Text6.setText(QStringLiteral("1234,5"));
            // The amount is formatted as it is entered: "1234,5" becomes "1.234,50" before the
            // save.
            QCOMPARE(f.Text6.Text(), QStringLiteral("1.234,50"));
            speichernUndPrüfenGeschlossen(f);
        });
        const auto& z = zustand();
        // Option1 → separator 1, Option6 → großeschrift 1, Option4[5] → colour 5 and Option10 →
        // letzteskonto 1, as the checks below require.
        QCOMPARE(z.exporttrennung, 1);
        QCOMPARE(z.randlinks, 12);
        QCOMPARE(z.randoben, 7);
        QCOMPARE(z.einkaufsschrift, 14);
        QCOMPARE(z.großeschrift, 1);
        QCOMPARE(z.markierungsfarbe, 5);
        QCOMPARE(z.letzteskonto, 1);
        QCOMPARE(z.ausgabengrenze, QStringLiteral("1.234,50"));
        // Written to the file (the reload has read them back).
        QCOMPARE(einstellung(206), QStringLiteral("12"));
        QCOMPARE(einstellung(207), QStringLiteral("7"));
        QCOMPARE(einstellung(208), QStringLiteral("1"));
        QCOMPARE(einstellung(209), QStringLiteral("1"));
        QCOMPARE(einstellung(211), QStringLiteral("14"));
        QCOMPARE(einstellung(217), QStringLiteral("1"));
        QCOMPARE(einstellung(225), QStringLiteral("5"));
        QCOMPARE(einstellung(226), QStringLiteral("1"));
        QCOMPARE(einstellung(227), QStringLiteral("0"));
        QCOMPARE(einstellung(228), QStringLiteral("1"));
        QCOMPARE(einstellung(232), QStringLiteral("Notiz"));
        QCOMPARE(einstellung(233), QStringLiteral("Laden"));
        QCOMPARE(einstellung(237), QStringLiteral("1"));
        // After the reload, the main window's tab1 still has font size 10.0, although
        // einkaufsschrift is now 14.
        QCOMPARE(fenster<Form1>().tab1.FontSize(), 10.0);
    }
    // Another currency entry: accepted only while the booking file is empty.
    void currencyChangeNeedsAnEmptyBookingFile_data()
    {
        // -1 removes the booking file, 0 writes an empty one, and n > 0 appends n records of the
        // given kind. A file that holds only a deleted record is refused just like real bookings.
        QTest::addColumn<int>("buchungen"); // -1: no booking file
        QTest::addColumn<qint16>("art");
        QTest::addColumn<bool>("angenommen");
        QTest::newRow("no booking file") << -1 << qint16(Ausgabe) << true;
        QTest::newRow("empty booking file") << 0 << qint16(Ausgabe) << true;
        QTest::newRow("bookings") << 2 << qint16(Ausgabe) << false;
        QTest::newRow("only deleted records") << 1 << qint16(Gelöscht) << false;
    }
    void currencyChangeNeedsAnEmptyBookingFile()
    {
        QFETCH(int, buchungen);
        QFETCH(qint16, art);
        QFETCH(bool, angenommen);
        const QString datei = buchungsdatei::pfad();
        // Every row starts without a booking file. The rows for 0 and for records then create it
        // again.
        QFile::remove(datei);
        if (buchungen == 0) QVERIFY(daten().write(QStringLiteral("Test_db.dat"), QByteArray()));
        for (int i = 0; i < buchungen; ++i)
            buchungsdatei::anhängen(datei,
                                    buchung(art, QDate(2026, 12, 1)).kategorie("Miete").konto1("Girokonto").cent(100));
        optionen([&](Form5& f) {
            // Choosing entry 11 fills Text1 with "USD" straight away.
            f.Combo1.setListIndex(11);
            QCOMPARE(f.Text1.Text(), QStringLiteral("USD"));
            f.Check2.setValue(1);
            speichernUndPrüfenGeschlossen(f);
        });
        const auto& z = zustand();
        QCOMPARE(z.währungsindex, angenommen ? 11 : 3);
        QCOMPARE(z.währung, angenommen ? QStringLiteral("USD") : QStringLiteral("EUR"));
        QCOMPARE(einstellung(204), angenommen ? QStringLiteral("11") : QStringLiteral("3"));
        QCOMPARE(einstellung(205), angenommen ? QStringLiteral("USD") : QStringLiteral("EUR"));
        // The main window's amount label follows the stored currency in both outcomes: "USD" when
        // accepted, "EUR" when refused.
        QCOMPARE(fenster<Form1>().Label6[1].Caption(), QStringLiteral("Betrag in ") + z.währung);
        // A refusal shows exactly one box, titled "Währung". Acceptance shows none.
        QCOMPARE(boxTitel(), angenommen ? QStringList() : QStringList{QStringLiteral("Währung")});
        // The rest is stored all the same; a missing booking file now exists, empty.
        QCOMPARE(einstellung(210), QStringLiteral("1"));
        // In the row without a booking file, saving leaves an empty one behind.
        QVERIFY(QFileInfo::exists(datei));
    }

    void refusalInTheExampleBookIsItsOwnBox()
    {
        // Same arguments, different book name: in the book named "_Beispiel_" a changed entry (11
        // against 3) gives Beispielbuch instead of Gesperrt. An unchanged entry (3, 3) is taken
        // over, and 0 as the third argument takes the change over even in that book.
        QCOMPARE(währungswechselPrüfen(11, 3, 717, QStringLiteral("_Beispiel_")), Währungswechsel::Beispielbuch);
        QCOMPARE(währungswechselPrüfen(11, 3, 717, QStringLiteral("Test")), Währungswechsel::Gesperrt);
        QCOMPARE(währungswechselPrüfen(3, 3, 717, QStringLiteral("Test")), Währungswechsel::Übernehmen);
        QCOMPARE(währungswechselPrüfen(11, 3, 0, QStringLiteral("_Beispiel_")), Währungswechsel::Übernehmen);
    }

    void ownAbbreviationWithTheSameEntryIsStoredDespiteBookings()
    {
        buchungsdatei::anhängen(buchungsdatei::pfad(),
                                buchung(Ausgabe, QDate(2026, 12, 1)).kategorie("Miete").konto1("Girokonto").cent(100));
        optionen([&](Form5& f) {
            f.Text1.setText(QStringLiteral("€"));
            speichernUndPrüfenGeschlossen(f);
        });
        QCOMPARE(zustand().währung, QStringLiteral("€"));
        QCOMPARE(einstellung(204), QStringLiteral("3"));
        QCOMPARE(fenster<Form1>().Label6[0].Caption(), QStringLiteral("Betrag in €"));
    }

    // Texts typed by the user come back from the settings file whole.
    void typedTextsReadBackWhole()
    {
        // Commas and a leading blank test the quoting: the state is cleared and reread from the
        // file, and each text must come back unsplit.
        optionen([&](Form5& f) {
            f.Text1.setText(QStringLiteral("E,R"));
            f.Text7.setText(QStringLiteral(" Notiz, lang"));
            f.Text8.setText(QStringLiteral("An,von"));
            speichernUndPrüfenGeschlossen(f);
        });
        auto& z = zustand();
        z.währung.clear();
        z.zusatzfeldname[2].clear();
        z.zusatzfeldname[3].clear();
        QVERIFY(optionenEinlesen(optionsdateiPfad()));
        QCOMPARE(z.währung, QStringLiteral("E,R"));
        QCOMPARE(z.zusatzfeldname[2], QStringLiteral(" Notiz, lang"));
        QCOMPARE(z.zusatzfeldname[3], QStringLiteral("An,von"));
        QCOMPARE(z.letzteskonto, 0); // the lines after them are where they belong
    }

    // The largest settings file the program writes: every text at the most its box or list
    // takes (the names of the account and person lists at their editors' limit, every account
    // inactive with its mark; the backup folder and both field names as long as a text box
    // holds, with a comma that quotes them). A start judges it whole and reads it back as written.
    void theLargestSettingsFileIsWholeAndReadsBack()
    {
        // Fills every list to its limit: 100 accounts, each with '[', a 30-character name and the
        // inactive mark; 100 persons; 100 selection flags.
        auto& z = zustand();
        const QString name(30, QLatin1Char('W'));
        for (int i = 1; i <= 100; ++i) {
            z.kontenalle[i] = QLatin1Char('[') + name + inaktivMarke;
            z.konten[i].clear();
            z.personen[i] = name;
        }
        z.letzterlauf = 2958465;
        z.passwortmodus = 2;
        z.passwort = passwortHashen(QStringLiteral("Sommerzeit"));
        z.kontovorauswahl = QLatin1Char('1') + name;
        z.mehrfachauswahl = QString(100, QLatin1Char('1'));
        z.gruppenname = name;
        z.freibeginn = 2958465; // 31.12.9999
        z.freiende = 2958465;
        z.autosicherung = 1;
        // A comma after "/A" forces quoting, and 100000 letters exceed what a text box holds. The
        // window cuts the text to the box's size, checked below as more than 30000 characters.
        const QString überlang = QStringLiteral("/A, ") + QString(100000, QLatin1Char('o'));
        z.sicherungsordner = überlang;
        QString feld1, feld2, ordner;
        optionen([&](Form5& f) {
            f.Text1.setText(QStringLiteral("E,R"));
            f.Text7.setText(überlang);
            f.Text8.setText(überlang);
            f.Check7.setValue(1);
            f.Text6.setText(QStringLiteral("99999999,99"));
            // The box contents are captured inside the script because the window is gone once it
            // returns.
            feld1 = f.Text7.Text();
            feld2 = f.Text8.Text();
            ordner = f.Text5.Text();
            speichernUndPrüfenGeschlossen(f);
        });
        // What the boxes hold is what the file holds.
        QVERIFY(feld1.size() > 30000);
        QCOMPARE(z.zusatzfeldname[2], feld1);
        QCOMPARE(z.zusatzfeldname[3], feld2);
        QCOMPARE(z.sicherungsordner, ordner);
        QVERIFY(ordner.size() > 30000);

        // The written bytes are kept before optionenAufAnfang() resets the state. The checks that
        // follow show that judging the file also loads its values back.
        const QByteArray geschrieben = daten().read(QStringLiteral("Testopt1.dat"));
        optionenAufAnfang();
        const Optionsbefund befund = optionsdateiBeurteilen(optionsdateiPfad());
        QVERIFY2(befund.urteil == Optionsurteil::Ganz, befund.fehler ? qPrintable(befund.fehler->meldung()) : "");
        z.zeitraumlistenindex = z.zeitraumart; // line 234 is written from the period shown
        QCOMPARE(z.zusatzfeldname[2], feld1);
        QCOMPARE(z.sicherungsordner, ordner);
        // Writing the reloaded state must reproduce the file byte for byte, and that file must not
        // exceed the size limit.
        QVERIFY(optionenInhalt() == geschrieben);
        QVERIFY(geschrieben.size() <= optionsdateiHöchstgröße);
    }

    // "." and the two inside paths lie in the data folder. "link" is a symbolic link, placed
    // outside, that points to the data folder. "prefix" is a sibling named after the data folder
    // plus "-sicherung", so a plain string-prefix test would wrongly refuse it.
    void backupFolderMustLieOutsideTheDataFolder_data()
    {
        QTest::addColumn<QString>("ordner"); // relative to the data folder, or "outside"/"link"
        QTest::addColumn<bool>("abgelehnt");
        QTest::newRow("the data folder") << "." << true;
        QTest::newRow("inside it") << "sicherung" << true;
        QTest::newRow("inside, spelled with ..") << "sicherung/../sicherung/tief" << true;
        QTest::newRow("a link to the data folder") << "link" << true;
        QTest::newRow("outside") << "outside" << false;
        QTest::newRow("a sibling with the same prefix") << "prefix" << false;
    }
    void backupFolderMustLieOutsideTheDataFolder()
    {
        QFETCH(QString, ordner);
        QFETCH(bool, abgelehnt);
        // Creates sicherung/tief so the rows inside the data folder point at folders that exist.
        QVERIFY(QDir().mkpath(daten().filePath(QStringLiteral("sicherung/tief"))));
        TestDataFolder aussen;
        QString pfad;
        if (ordner == QLatin1String("outside")) {
            pfad = aussen.path();
        } else if (ordner == QLatin1String("link")) {
            pfad = aussen.filePath(QStringLiteral("verweis"));
            QVERIFY(QFile::link(daten().path(), pfad));
        } else if (ordner == QLatin1String("prefix")) {
            pfad = daten().path() + QStringLiteral("-sicherung");
            QVERIFY(QDir().mkpath(pfad));
        } else {
            pfad = daten().filePath(ordner);
        }
        // Kept so a refusal can be shown to leave the settings file untouched.
        const QByteArray vorher = daten().read(QStringLiteral("Testopt1.dat"));
        optionen([&](Form5& f) {
            // Ticking the backup box shows the folder list, and setting its path is mirrored into
            // Text5.
            f.Check3.setValue(1);
            QVERIFY(f.Dir1.isVisible());
            f.Dir1.setPath(pfad);
            QCOMPARE(f.Text5.Text(), f.Dir1.Path());
            f.VBUSoftButton1.click();
            // A refused save keeps the window open, so the row then cancels it.
            QCOMPARE(formgeladen<Form5>(), abgelehnt);
            if (abgelehnt) f.VBUSoftButton5.click();
        });
        // The sibling lies beside the data folder, outside any temporary folder that is removed on
        // its own, so it is deleted here.
        if (ordner == QLatin1String("prefix")) QDir(pfad).removeRecursively();
        const auto& z = zustand();
        // A refusal shows one box and stores autosicherung 0. An acceptance stores the folder in
        // its cleanPath form.
        QCOMPARE(boxTitel(), abgelehnt ? QStringList{QStringLiteral("Automatische Sicherheitskopie")} : QStringList());
        QCOMPARE(z.autosicherung, abgelehnt ? 0 : 1);
        if (abgelehnt) QCOMPARE(daten().read(QStringLiteral("Testopt1.dat")), vorher);
        else QCOMPARE(z.sicherungsordner, QDir::cleanPath(pfad));
    }

    // A stored folder appears in Text5 and in the folder list. Unticking empties Text5 and hides
    // the list, and the save then stores 0 with an empty folder and shows no box.
    void storedBackupFolderSurvivesTheFilling()
    {
        TestDataFolder aussen;
        auto& z = zustand();
        z.autosicherung = 1;
        z.sicherungsordner = aussen.path();
        optionen([&](Form5& f) {
            QCOMPARE(f.Check3.Value(), 1);
            QCOMPARE(f.Text5.Text(), aussen.path());
            QCOMPARE(f.Dir1.Path(), aussen.path());
            f.Check3.setValue(0);
            QCOMPARE(f.Text5.Text(), QString());
            QVERIFY(!f.Dir1.isVisible());
            speichernUndPrüfenGeschlossen(f);
        });
        QCOMPARE(z.autosicherung, 0);
        QCOMPARE(z.sicherungsordner, QString());
        QVERIFY(fakes().messageBox.shown.isEmpty());
    }

    // Every .dat file of the data folder ends up in the program folder, and the originals remain
    // in the previous folder's `old` subfolder. A dpf.dat containing "1\r\n" appears in the
    // program folder, and datenpfad points there.
    void switchingOnMovesTheDataIntoTheProgramFolder()
    {
        const QString bisher = daten().path();
        const QStringList dateien = QDir(bisher).entryList({QStringLiteral("*.dat")}, QDir::Files);
        QVERIFY(dateien.contains(QStringLiteral("Testopt1.dat")));
        optionen([&](Form5& f) {
            QCOMPARE(f.Check9.Value(), 0);
            f.Check9.setValue(1);
            QCOMPARE(f.Check9.Value(), 1);
            speichernUndPrüfenGeschlossen(f);
        });
        const auto& z = zustand();
        QCOMPARE(z.datenpfad, programm->path());
        QCOMPARE(z.externerdatenträger, 1);
        QCOMPARE(programm->read(QStringLiteral("dpf.dat")), QByteArray("1\r\n"));
        for (const QString& name : dateien) {
            QVERIFY2(programm->exists(name), qPrintable(name));
            QVERIFY2(!QFileInfo::exists(bisher + QLatin1Char('/') + name), qPrintable(name));
            QVERIFY2(QFileInfo::exists(bisher + QStringLiteral("/old/") + name), qPrintable(name));
        }
        QVERIFY(fakes().messageBox.shown.isEmpty());
    }

    // In the first row a plain file named `old` blocks creating the folder; in the second the
    // program folder is read-only.
    void failedMoveLeavesBothFoldersAndTheSwitch_data()
    {
        QTest::addColumn<bool>("schreibgeschützt"); // else: `old` cannot be created
        QTest::newRow("old cannot be created") << false;
        QTest::newRow("read-only program folder") << true;
    }
    void failedMoveLeavesBothFoldersAndTheSwitch()
    {
        QFETCH(bool, schreibgeschützt);
        if (schreibgeschützt) {
            QFile::setPermissions(programm->path(), QFile::ReadOwner | QFile::ExeOwner);
            // Owner permissions do not stop root, so the row is skipped whenever the folder is
            // still writable.
            if (ordnerBeschreibbar(programm->path())) QSKIP("permissions do not bind this user (root)");
        } else {
            QVERIFY(daten().write(QStringLiteral("old"), "eine Datei namens old"));
        }
        // Snapshots of both folders prove that the failed move leaves them exactly as they were.
        const auto datenVorher = bestand(daten().path());
        const auto programmVorher = bestand(programm->path());
        optionen([&](Form5& f) {
            // Ticked while the folder still took the probe; it fails only at the move.
            f.Check9.blockSignals(true);
            f.Check9.setValue(1);
            f.Check9.blockSignals(false);
            // The save fails, the window stays open, and one "Fehler" box names the data as "nicht
            // verschoben".
            f.VBUSoftButton1.click();
            QVERIFY(formgeladen<Form5>());
            f.VBUSoftButton5.click();
        });
        QCOMPARE(boxTitel(), QStringList{QStringLiteral("Fehler")});
        QVERIFY(fakes().messageBox.shown.first().prompt.contains(QStringLiteral("nicht verschoben")));
        QCOMPARE(bestand(daten().path()), datenVorher);
        QCOMPARE(bestand(programm->path()), programmVorher);
        QCOMPARE(zustand().datenpfad, daten().path());
        QCOMPARE(zustand().externerdatenträger, 0);
    }

    // First switches on (data moves to the program folder), then off: the data goes to the folder
    // returned by benutzerdatenordner(), with AppData faked to a fresh folder.
    void switchingOffMovesTheDataIntoTheUserFolder()
    {
        TestDataFolder anwendungsdaten;
        fakes().specialFolders.folders[platform::AppData] = anwendungsdaten.path();
        optionen([&](Form5& f) {
            f.Check9.setValue(1);
            speichernUndPrüfenGeschlossen(f);
        });
        QCOMPARE(zustand().datenpfad, programm->path());
        optionen([&](Form5& f) {
            QCOMPARE(f.Check9.Value(), 1);
            f.Check9.setValue(0);
            speichernUndPrüfenGeschlossen(f);
        });
        const QString benutzer = benutzerdatenordner();
        QCOMPARE(zustand().datenpfad, benutzer);
        QCOMPARE(zustand().externerdatenträger, 0);
        // dpf.dat is removed from the program folder and not carried into the user folder. The
        // program folder keeps old/Testopt1.dat.
        QVERIFY(!programm->exists(QStringLiteral("dpf.dat")));
        QVERIFY(QFileInfo::exists(benutzer + QStringLiteral("/Testopt1.dat")));
        QVERIFY(!QFileInfo::exists(benutzer + QStringLiteral("/dpf.dat")));
        QVERIFY(!programm->exists(QStringLiteral("Testopt1.dat")));
        QVERIFY(programm->exists(QStringLiteral("old/Testopt1.dat")));
    }

    // The guards of the external-drive switch act at the check box, before anything moves.
    void externalDriveGuards_data()
    {
        // `fall` picks the setup, `externAn` the stored switch, `klick` the value set (or -1 for
        // none), `danach` the value expected afterwards, and `titel` the single box title, empty
        // for no box. In the "wurzel" row, unticking is refused and the switch stays 1.
        QTest::addColumn<QString>("fall");
        QTest::addColumn<int>("externAn");
        QTest::addColumn<int>("klick"); // -1: no click, only the filling
        QTest::addColumn<int>("danach");
        QTest::addColumn<QString>("titel");
        const QString extern_ = QStringLiteral("Programm und Daten auf externem Datenträger");
        QTest::newRow("below the program files") << "programme" << 0 << 1 << 0 << extern_;
        QTest::newRow("program folder not writable") << "gesperrt" << 0 << 1 << 0 << extern_;
        QTest::newRow("root of a drive") << "wurzel" << 1 << 0 << 1 << "Kein eigener Programmordner";
        QTest::newRow("filling with the option on warns of nothing") << "programme" << 1 << -1 << 1 << "";
        QTest::newRow("allowed") << "frei" << 0 << 1 << 1 << "";
    }
    void externalDriveGuards()
    {
        QFETCH(QString, fall);
        QFETCH(int, externAn);
        QFETCH(int, klick);
        QFETCH(int, danach);
        QFETCH(QString, titel);
        // The faked program-files folder becomes the parent of the program folder, so the program
        // folder lies below it.
        if (fall == QLatin1String("programme"))
            fakes().specialFolders.folders[platform::ProgramFiles] = QFileInfo(programm->path()).absolutePath();
        if (fall == QLatin1String("gesperrt")) {
            // The program path runs through a regular file, so it can neither be created nor
            // written.
            QVERIFY(programm->write(QStringLiteral("datei"), "x"));
            fakes().specialFolders.program = programm->filePath(QStringLiteral("datei/unter"));
        }
        if (fall == QLatin1String("wurzel")) fakes().specialFolders.program = QStringLiteral("/");
        zustand().externerdatenträger = externAn;
        optionen([&](Form5& f) {
            QCOMPARE(f.Check9.Value(), externAn);
            if (klick >= 0) f.Check9.setValue(klick);
            QCOMPARE(f.Check9.Value(), danach);
            f.VBUSoftButton5.click();
        });
        QCOMPARE(boxTitel(), titel.isEmpty() ? QStringList() : QStringList{titel});
        if (fall == QLatin1String("gesperrt"))
            QVERIFY(fakes().messageBox.shown.first().prompt.contains(QStringLiteral("nicht geschrieben werden")));
        // In every row nothing moves: no dpf.dat appears and datenpfad stays the data folder.
        QVERIFY(!programm->exists(QStringLiteral("dpf.dat")));
        QCOMPARE(zustand().datenpfad, daten().path());
    }

    void hintResetIsWrittenAtOnce_data()
    {
        QTest::addColumn<int>("antwort");
        QTest::newRow("yes") << int(platform::vbYes);
        QTest::newRow("no") << int(platform::vbNo);
    }
    // All 200 hint flags are set and saved. Command1 asks, and "yes" clears them to 0 and writes
    // them at once, while "no" leaves 1. The flags are then overwritten with 7 before
    // tippsLaden(), so only the file contents can produce the values checked.
    void hintResetIsWrittenAtOnce()
    {
        QFETCH(int, antwort);
        auto& z = zustand();
        for (int n = 1; n <= 200; ++n) z.tippnichtmehr[n] = 1;
        tipps_speichern();
        fakes().messageBox.setNextAnswer(antwort);
        optionen([&](Form5& f) {
            f.Command1.click();
            f.VBUSoftButton5.click(); // "Abbrechen" does not undo it
        });
        QCOMPARE(boxTitel(), QStringList{QStringLiteral("Tipps erneut anzeigen?")});
        const int erwartet = antwort == platform::vbYes ? 0 : 1;
        for (int n = 1; n <= 200; ++n) z.tippnichtmehr[n] = 7;
        tippsLaden();
        for (int n = 1; n <= 200; ++n) QCOMPARE(z.tippnichtmehr[n], erwartet);
    }

    // Unticking Check5 shows one box and saves tippsanzeigen 0.
    void switchingHintsOffWarns()
    {
        zustand().tippsanzeigen = 1;
        optionen([&](Form5& f) {
            QCOMPARE(f.Check5.Value(), 1);
            f.Check5.setValue(0);
            QCOMPARE(f.Check5.Value(), 0);
            speichernUndPrüfenGeschlossen(f);
        });
        QCOMPARE(boxTitel(), QStringList{QStringLiteral("Zelvora-Tipps")});
        QCOMPARE(zustand().tippsanzeigen, 0);
    }

    // Ticking plays one sample, sds/7.WAV under the program folder. Unticking plays nothing, so
    // the count stays 1.
    void soundSampleWhenTicked()
    {
        zustand().sounds = 0;
        optionen([&](Form5& f) {
            f.Check2.setValue(1);
            f.Check2.setValue(0);
            f.VBUSoftButton5.click();
        });
        QCOMPARE(fakes().sound.played.size(), 1);
        QCOMPARE(fakes().sound.played.first().path, programm->path() + QStringLiteral("/sds/7.WAV"));
    }

    // Each optional-field switch lights up green in turn; the sixth tick ends it.
    void highlightRunsThroughTheFields()
    {
        // The window is opened through optionenZeigen(true) instead of the menu. Timer1 starts at
        // 350. Each Timer1_Timer() call moves the highlight (0x8000) to the next Check10 switch,
        // with Text7 lit at step 1 and Text8 at step 2. The sixth call sets the interval to 0 and
        // restores every colour.
        fakes().modal.onModal<Form5>([](Form5& f) {
            QCOMPARE(f.Timer1.Interval(), 350);
            const int normal = f.Check10[0].ForeColor();
            for (int schritt = 0; schritt < 5; ++schritt) {
                f.Timer1_Timer();
                for (int i = 0; i <= 4; ++i) QCOMPARE(f.Check10[i].ForeColor(), i == schritt ? 0x8000 : normal);
                QCOMPARE(f.Text7.ForeColor(), schritt == 1 ? 0x8000 : normal);
                QCOMPARE(f.Text8.ForeColor(), schritt == 2 ? 0x8000 : normal);
            }
            f.Timer1_Timer();
            QCOMPARE(f.Timer1.Interval(), 0);
            for (int i = 0; i <= 4; ++i) QCOMPARE(f.Check10[i].ForeColor(), normal);
            f.VBUSoftButton5.click();
        });
        optionenZeigen(true);
        QVERIFY(!formgeladen<Form5>());
    }

    // Tab walks the window as it reads: down the left column, down the right one, along the
    // buttons; of an option group only its chosen button is a stop, a scroll bar is one.
    void tabFollowsTheScreensOrder()
    {
        // letzteskonto 1 makes Option10 the chosen button, so it is its group's stop. The route
        // ends back at Combo1, which shows that Tab wraps around.
        zustand().letzteskonto = 1;
        optionen([](Form5& f) {
            // The window is made active so key events and focus changes reach it.
            QApplication::setActiveWindow(&f);
            f.Combo1.SetFocus();
            const QList<QWidget*> weg{&f.Text1,      &f.Option3,    &f.Text3,      &f.VScroll3,   &f.Text4,
                                      &f.VScroll4,   &f.Check4,     &f.Check6,     &f.Text2,      &f.VScroll2,
                                      &f.Option5,    &f.Option4[0], &f.Check8,     &f.Check10[0], &f.Check10[1],
                                      &f.Text7,      &f.Check10[2], &f.Text8,      &f.Check10[3], &f.Check10[4],
                                      &f.Check1,     &f.Option10,   &f.Check5,     &f.Command1,   &f.Check2,
                                      &f.Check7,     &f.Check9,     &f.Check3,     &f.VBUSoftButton1,
                                      &f.VBUSoftButton5, &f.VBUSoftButton2, &f.Combo1};
            tabWeg(weg);
            f.VBUSoftButton5.click();
        });
    }

    // With the automatic backup ticked by Space, Tab runs on through the drive and folder lists
    // to the buttons, and Shift+Tab back through them; the locked path box, which hands the
    // focus to the check box, is passed over.
    void tabRunsThroughTheBackupFolder_data()
    {
        QTest::addColumn<bool>("rückwärts");
        QTest::newRow("Tab") << false;
        QTest::newRow("Shift+Tab") << true;
    }
    // Space on Check3 ticks it and shows the folder list and Text5. Forward, Tab goes Drive1,
    // Dir1, then the buttons. Backward from the save button it goes Dir1, Drive1, Check3, Check9,
    // and Text5 is never a stop.
    void tabRunsThroughTheBackupFolder()
    {
        QFETCH(bool, rückwärts);
        optionen([&](Form5& f) {
            QApplication::setActiveWindow(&f);
            f.Check3.SetFocus();
            QTest::keyClick(&f.Check3, Qt::Key_Space);
            QCOMPARE(f.Check3.Value(), 1);
            QVERIFY(f.Dir1.isVisible());
            QVERIFY(f.Text5.isVisible());
            if (rückwärts) f.VBUSoftButton1.SetFocus();
            const QList<QWidget*> weg = rückwärts
                ? QList<QWidget*>{&f.Dir1, &f.Drive1, &f.Check3, &f.Check9}
                : QList<QWidget*>{&f.Drive1, &f.Dir1, &f.VBUSoftButton1, &f.VBUSoftButton5, &f.VBUSoftButton2};
            tabWeg(weg, rückwärts);
            f.VBUSoftButton5.click();
        });
    }

    // A letter typed in the folder list goes to the next folder that begins with it, whatever
    // blanks indent its line; Enter then opens it.
    // Wherever the temporary folder lies: folders above the open one that begin with
    // the same letters are not found before its subfolders.
    void folderListFindsAFolderByItsFirstLetter_data()
    {
        QTest::addColumn<QString>("darüber"); // folders between the temporary folder and the open one
        QTest::newRow("open folder in the temporary folder") << QString();
        QTest::newRow("below a folder that shares the first letter of Sicherung") << QStringLiteral("s-wie-Sicherung");
        QTest::newRow("below bin") << QStringLiteral("bin");
        QTest::newRow("below Sicherung and belege") << QStringLiteral("Sicherung/belege");
    }
    // Four subfolders under the open folder: S selects "Sicherung", B selects "Belege", a second B
    // moves on to "bilder" regardless of case, and Return opens it, which Text5 follows. The rows
    // put folders with the same first letters above the open one, and these must not be hit first.
    void folderListFindsAFolderByItsFirstLetter()
    {
        QFETCH(QString, darüber);
        // QTemporaryDir removes itself and everything below when the test ends.
        QTemporaryDir temp(QDir::tempPath() + QStringLiteral("/zlv-XXXXXX"));
        const QDir wurzel(darüber.isEmpty() ? temp.path()
                                            : QDir(temp.path()).filePath(darüber + QStringLiteral("/offen")));
        QVERIFY(wurzel.mkpath(QStringLiteral(".")));
        for (const char* name : {"Archiv", "Belege", "bilder", "Sicherung"}) QVERIFY(wurzel.mkdir(name));
        const QString ziel = QDir::cleanPath(wurzel.filePath(QStringLiteral("bilder")));
        optionen([&](Form5& f) {
            QApplication::setActiveWindow(&f);
            f.Check3.SetFocus();
            QTest::keyClick(&f.Check3, Qt::Key_Space);
            f.Dir1.setPath(wurzel.path());
            f.Dir1.SetFocus();
            // trimmed() removes the blanks that indent each line of the folder list.
            const auto gewählt = [&f] { return f.Dir1.List(f.Dir1.ListIndex()).trimmed(); };
            QTest::keyClick(&f.Dir1, Qt::Key_S);
            QCOMPARE(gewählt(), QStringLiteral("Sicherung"));
            QTest::keyClick(&f.Dir1, Qt::Key_B);
            QCOMPARE(gewählt(), QStringLiteral("Belege"));
            QTest::keyClick(&f.Dir1, Qt::Key_B);
            QCOMPARE(gewählt(), QStringLiteral("bilder"));
            QTest::keyClick(&f.Dir1, Qt::Key_Return);
            QCOMPARE(f.Dir1.Path(), ziel);
            QCOMPARE(f.Text5.Text(), ziel);
            f.VBUSoftButton5.click();
        });
    }

    // An arrow key in an option group chooses within that group only, round from its last
    // button to its first, and never reaches another group.
    void arrowsStayInTheirOptionGroup_data()
    {
        QTest::addColumn<int>("taste");
        QTest::addColumn<QList<int>>("trennung"); // exporttrennung after each press
        QTest::newRow("Right") << int(Qt::Key_Right) << QList<int>{1, 2, 3, 1};
        QTest::newRow("Down") << int(Qt::Key_Down) << QList<int>{1, 2, 3, 1};
        QTest::newRow("Left") << int(Qt::Key_Left) << QList<int>{2, 1, 3, 2};
        QTest::newRow("Up") << int(Qt::Key_Up) << QList<int>{2, 1, 3, 2};
    }
    // The focus starts on Option3, seeded as separator 3. Right or Down goes 1, 2, 3, 1, wrapping
    // from the last button to the first. Left or Up goes 2, 1, 3, 2. After each press the focus
    // must be on the chosen button, with Option10 still chosen and Option9 not.
    void arrowsStayInTheirOptionGroup()
    {
        QFETCH(int, taste);
        QFETCH(QList<int>, trennung);
        zustand().letzteskonto = 1;
        optionen([&](Form5& f) {
            QApplication::setActiveWindow(&f);
            f.Option3.SetFocus();
            for (int erwartet : trennung) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key(taste));
                // Maps the chosen button of the separator group to 1–3 for comparison with the
                // row.
                OptionButton* gewählt = f.Option1.Value() ? &f.Option1 : f.Option2.Value() ? &f.Option2 : &f.Option3;
                QCOMPARE(gewählt == &f.Option1 ? 1 : gewählt == &f.Option2 ? 2 : 3, erwartet);
                QCOMPARE(QApplication::focusWidget(), gewählt);
                QVERIFY(f.Option10.Value());
                QVERIFY(!f.Option9.Value());
            }
            f.VBUSoftButton5.click();
        });
    }

    // A colour chosen with the mouse sends the focus on to the font size; one chosen by key
    // keeps it, so the next arrow chooses the next colour and leaves the font size alone.
    void colourChosenByKeyKeepsTheFocus_data()
    {
        QTest::addColumn<int>("taste"); // 0: a mouse click on the third colour
        QTest::addColumn<int>("farbe"); // chosen after two presses (or the click)
        QTest::newRow("Right") << int(Qt::Key_Right) << 3;
        QTest::newRow("Down") << int(Qt::Key_Down) << 3;
        QTest::newRow("Left") << int(Qt::Key_Left) << 7;
        QTest::newRow("Up") << int(Qt::Key_Up) << 7;
        QTest::newRow("mouse") << 0 << 2;
    }
    // The colour starts at 1. Two Right presses end on 3, and two Left presses end on 7, wrapping
    // past the start of the group. A click on Option4[2] chooses 2 and moves the focus to Option5.
    // In every row the font-size group keeps Option5 chosen.
    void colourChosenByKeyKeepsTheFocus()
    {
        QFETCH(int, taste);
        QFETCH(int, farbe);
        zustand().markierungsfarbe = 1;
        zustand().großeschrift = 0;
        optionen([&](Form5& f) {
            QApplication::setActiveWindow(&f);
            f.Option4[1].SetFocus();
            if (taste == 0) {
                // Clicks at (4, 4) so the press lands inside the button.
                QTest::mouseClick(&f.Option4[2], Qt::LeftButton, {}, QPoint(4, 4));
            } else {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key(taste));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key(taste));
            }
            QVERIFY(f.Option4[farbe].Value());
            QCOMPARE(QApplication::focusWidget(), taste == 0 ? static_cast<QWidget*>(&f.Option5)
                                                             : static_cast<QWidget*>(&f.Option4[farbe]));
            QVERIFY(f.Option5.Value());
            QVERIFY(!f.Option6.Value());
            f.VBUSoftButton5.click();
        });
    }

    // Opened from the menu, the highlight timer is not armed. Closing through the window's close
    // box unloads the window, and only one Form5 was shown modally.
    void menuOpensWithoutHighlight()
    {
        optionen([](Form5& f) {
            QVERIFY(!f.Timer1.isArmed());
            QVERIFY(f.isVisible());
            f.close(); // the close box stores nothing
        });
        QCOMPARE(fakes().modal.shown, QStringList{QStringLiteral("Form5")});
    }
};

// QTEST_MAIN creates the application and runs every private slot, with init() and cleanup() around
// each one. The .moc include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(OptionsWindowTest)
#include "test_options_window.moc"
