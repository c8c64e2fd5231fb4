// The list editors as a user drives them: the boxes they ask, what they write
// into the list files, the settings and the bookings, and what the main
// window shows afterwards.

#include "booking_helpers.h"
#include "common/booking_file.h"
#include "common/ole_date.h"
#include "common/settings_file.h"
#include "common/shared_state.h"
#include "lists/account_setup_window.h"
#include "lists/account_window.h"
#include "lists/category_window.h"
#include "lists/keyword_list.h"
#include "lists/keyword_window.h"
#include "lists/list_editors.h"
#include "lists/list_grid.h"
#include "lists/person_window.h"
#include "platform/window_registry.h"
#include "main_window/main_window.h"
#include "support/book_files.h"
#include "support/bookings.h"
#include "support/full_disk.h"
#include "support/test_environment.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtTest>

using namespace platform;

namespace {

// A fixed booking date, before the fake clock's day set in öffnen.
const QDate tag(2024, 6, 3);

// Line n (from 1) of the settings file.
QString einstellung(int zeile)
{
    // Lines are read as Latin-1 and split on CRLF. A line past the end comes back empty, and
    // "<missing>" stands for a file that cannot be opened.
    QFile datei(optionsdateiPfad());
    if (!datei.open(QIODevice::ReadOnly)) return QStringLiteral("<missing>");
    return QString::fromLatin1(datei.readAll()).split(QStringLiteral("\r\n")).value(zeile - 1);
}

void zeileMitText(FlexGrid& gitter, const QString& text)
{
    // When the text is not among the grid's rows, QVERIFY2 fails the test with that text as its
    // message.
    const int index = int(listengitterZeilen(gitter).indexOf(text));
    QVERIFY2(index >= 0, qPrintable(text));
    zeileWählen(gitter, index);
}

// Keys as the user types them, each to the control that has the keyboard: "Tab", "Enter" or text.
void tippen(const QStringList& tasten)
{
    // Each key goes to whatever widget has the keyboard at that moment, and events are processed
    // before the next key, so a Tab has moved the focus before the following text arrives.
    for (const QString& taste : tasten) {
        QWidget* ziel = QApplication::focusWidget();
        QVERIFY2(ziel, "no widget has the keyboard");
        if (taste == "Tab") QTest::keyClick(ziel, Qt::Key_Tab);
        else if (taste == "Enter") QTest::keyClick(ziel, Qt::Key_Return);
        else QTest::keyClicks(ziel, taste);
        QApplication::processEvents();
    }
}

// Whether `mit` shows a focus frame that `ohne` lacks: a change along each of the four
// edges of the face, the middle (the caption) unchanged.
bool fokusrahmen(const QImage& ohne, const QImage& mit)
{
    // Counts changed pixels in a strip along each edge, starting one pixel in. For a 100×30 face,
    // rand = max(4, 30 / 5) = 6. The middle third must stay unchanged, so a changed caption alone
    // is not taken for a frame.
    if (ohne.size() != mit.size()) return false;
    const int b = ohne.width(), h = ohne.height();
    const auto geändert = [&](const QRect& streifen) {
        int anzahl = 0;
        for (int y = streifen.top(); y <= streifen.bottom(); ++y)
            for (int x = streifen.left(); x <= streifen.right(); ++x) anzahl += ohne.pixel(x, y) != mit.pixel(x, y);
        return anzahl;
    };
    const int rand = std::max(4, std::min(b, h) / 5);
    const QRect mitte(b / 3, h / 3, b / 3, h / 3);
    return geändert(QRect(rand, 1, b - 2 * rand, rand)) > 0 && geändert(QRect(rand, h - rand - 1, b - 2 * rand, rand)) > 0
        && geändert(QRect(1, rand, rand, h - 2 * rand)) > 0 && geändert(QRect(b - rand - 1, rand, rand, h - 2 * rand)) > 0
        && geändert(mitte) == 0;
}

// The combo box's entries in list order.
QStringList combo(const ComboBox& box)
{
    QStringList einträge;
    for (int i = 0; i < box.ListCount(); ++i) einträge.append(box.List(i));
    return einträge;
}

} // namespace

// Drives the editors through the loaded main window. Each modal editor is handled by a callback
// queued on the fake before the menu entry or button that opens it.
class ListWindowsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBook> buch;
    // Points into the window registry from öffnen on, and is cleared in cleanup before the book
    // goes.
    Form1* f = nullptr;

    FakeServices& fakes() { return buch->fakes; }

    // A loaded main window on a book with these lists and bookings.
    // `datenpfad`: another data folder than the test book's.
    void öffnen(const Buchinhalt& inhalt, const QList<Buchungssatz>& sätze = {},
                const QString& kontovorauswahl = QStringLiteral("0"), const QString& datenpfad = {})
    {
        buch = std::make_unique<TestBook>();
        fakes().clock.setToday(QDate(2024, 6, 15));
        zustand().währung = QStringLiteral("EUR");
        zustand().nullbetrag = QStringLiteral("0,00");
        zustand().kontovorauswahl = kontovorauswahl;
        if (!datenpfad.isEmpty()) zustand().datenpfad = datenpfad;
        QFile erststart(zustand().datenpfad + QStringLiteral("/1.dat")); // not the first start
        QVERIFY(erststart.open(QIODevice::WriteOnly));
        buchdateienSchreiben(inhalt);
        buchungsdateiSchreiben(sätze);
        // The main window is loaded only now, after all files are in place.
        f = &fenster<Form1>();
    }

    QStringList boxtitel() const
    {
        QStringList titel;
        for (const auto& b : buch->fakes.messageBox.shown) titel.append(b.title);
        return titel;
    }

private slots:
    void cleanup()
    {
        f = nullptr;
        buch.reset();
    }

    // The expense tab is selected when the editor opens. A double-click renames "Kfz" to the
    // queued "Auto", and the rows are sorted again at once.
    void categoryRenameReachesTheBookingsOfItsTypeOnly()
    {
        Buchinhalt inhalt;
        inhalt.ausgaben = QStringList{"Miete", "Kfz", "Lebensmittel"};
        inhalt.einnahmen = QStringList{"Kfz"};
        öffnen(inhalt,
               {buchung(Ausgabe, tag).kategorie("Kfz").konto1("Girokonto").cent(1000),
                buchung(Einnahme, tag).kategorie("Kfz").konto1("Girokonto").cent(2000),
                buchung(Gelöscht, tag).kategorie("Kfz").konto1("Girokonto").cent(3000)});
        fakes().messageBox.setNextInput(QStringLiteral("Auto"));
        // The callback is queued before the menu is triggered and runs on the editor that the
        // trigger opens.
        fakes().modal.onModal<Form2>([](Form2& w) {
            QCOMPARE(w.kartei.Tab(), 0);
            zeileMitText(w.tab1[0], QStringLiteral("Kfz"));
            w.tab1_DblClick(0);
            QCOMPARE(listengitterZeilen(w.tab1[0]), (QStringList{"Auto", "Lebensmittel", "Miete"}));
            w.VBUSoftButton3_Click();
        });

        f->mnukategorien.action()->trigger();

        const QList<Buchungssatz> sätze = alleSätze();
        // Only the expense booking takes the new name. The income booking and the deleted one keep
        // "Kfz", and so does the income list file.
        QCOMPARE(sätze[0].kategorie.text(), QStringLiteral("Auto"));
        QCOMPARE(sätze[1].kategorie.text(), QStringLiteral("Kfz"));
        QCOMPARE(sätze[2].kategorie.text(), QStringLiteral("Kfz"));
        QCOMPARE(buch->ordner.read("Testk_a.dat"), QByteArray("Auto\r\nLebensmittel\r\nMiete\r\n"));
        QCOMPARE(buch->ordner.read("Testk_e.dat"), QByteArray("Kfz\r\n"));
        QCOMPARE(combo(f->kategoriecombo[0]), (QStringList{"Auto", "Lebensmittel", "Miete"}));
        // The main window's booking grid shows the new name in column 4 of row 1 and the old one
        // in row 2.
        QCOMPARE(f->tab1.TextMatrix(1, 4).trimmed(), QStringLiteral("Auto"));
        QCOMPARE(f->tab1.TextMatrix(2, 4).trimmed(), QStringLiteral("Kfz"));
    }

    // A category's keywords take its new name with it: the entry panel and the keyword
    // editor list them under the new name. Entries of a longer category that begins
    // with the old name stay; so do those while a category of the other kind keeps the
    // old name; a category without keywords leaves the keyword file as it was.
    void categoryRenameTakesItsKeywords_data()
    {
        // spalte is the editor's tab: 0 for expenses, 1 for income.
        QTest::addColumn<int>("spalte");
        QTest::addColumn<QStringList>("einnahmen");
        QTest::addColumn<QString>("alt");
        QTest::addColumn<QString>("neu");
        QTest::addColumn<QByteArray>("datei"); // the keyword file afterwards
        QTest::addColumn<QStringList>("stichwörter"); // listed under the new name
        // Every case starts from these entries; the quoted one shows whether the file was rewritten.
        const QByteArray ohneÄnderung = "LebensmittelB\xE4"
                                        "cker\r\nLebensmittelMetzger\r\n\"MieteKalt\"\r\nAutoReifen\r\n"
                                        "AutoversicherungKasko\r\nGehaltBonus\r\n";
        QTest::newRow("expense category with keywords")
            << 0 << QStringList{"Gehalt"} << "Lebensmittel"
            << "Essen"
            << QByteArray("EssenB\xE4"
                          "cker\r\nEssenMetzger\r\nMieteKalt\r\nAutoReifen\r\nAutoversicherungKasko\r\nGehaltBonus\r\n")
            << QStringList{"Bäcker", "Metzger"};
        QTest::newRow("a longer category keeps its own")
            << 0 << QStringList{"Gehalt"} << "Auto"
            << "Kfz"
            << QByteArray("LebensmittelB\xE4"
                          "cker\r\nLebensmittelMetzger\r\nMieteKalt\r\nKfzReifen\r\nAutoversicherungKasko\r\nGehaltBonus\r\n")
            << QStringList{"Reifen"};
        QTest::newRow("income category with keywords")
            << 1 << QStringList{"Gehalt"} << "Gehalt"
            << "Lohn"
            << QByteArray("LebensmittelB\xE4"
                          "cker\r\nLebensmittelMetzger\r\nMieteKalt\r\nAutoReifen\r\nAutoversicherungKasko\r\nLohnBonus\r\n")
            << QStringList{"Bonus"};
        // Here the income list holds "Lebensmittel" too. The old lines stay for it, and copies
        // under "Essen" are appended at the end of the file.
        QTest::newRow("the other kind keeps the old name")
            << 0 << QStringList{"Gehalt", "Lebensmittel"} << "Lebensmittel"
            << "Essen"
            << QByteArray("LebensmittelB\xE4"
                          "cker\r\nLebensmittelMetzger\r\nMieteKalt\r\nAutoReifen\r\nAutoversicherungKasko\r\n"
                          "GehaltBonus\r\nEssenB\xE4"
                          "cker\r\nEssenMetzger\r\n")
            << QStringList{"Bäcker", "Metzger"};
        QTest::newRow("category without keywords") << 0 << QStringList{"Gehalt"} << "Strom"
                                                    << "Energie" << ohneÄnderung << QStringList();
    }
    void categoryRenameTakesItsKeywords()
    {
        QFETCH(int, spalte);
        QFETCH(QStringList, einnahmen);
        QFETCH(QString, alt);
        QFETCH(QString, neu);
        QFETCH(QByteArray, datei);
        QFETCH(QStringList, stichwörter);
        Buchinhalt inhalt;
        inhalt.ausgaben = QStringList{"Auto", "Autoversicherung", "Lebensmittel", "Miete", "Strom"};
        inhalt.einnahmen = einnahmen;
        inhalt.stichwörter = QStringList{"LebensmittelBäcker", "LebensmittelMetzger", "\"MieteKalt\"", "AutoReifen",
                                         "AutoversicherungKasko", "GehaltBonus"};
        // The one booking uses the renamed category and the first keyword expected under it, or
        // none.
        const qint16 art = spalte == 0 ? Ausgabe : Einnahme;
        öffnen(inhalt, {buchung(art, tag).kategorie(alt).konto1("Girokonto").cent(1000).stichwort(stichwörter.value(0))});
        fakes().messageBox.setNextInput(neu);
        fakes().modal.onModal<Form2>([&](Form2& w) {
            w.kartei.setTab(spalte);
            zeileMitText(w.tab1[spalte], alt);
            // Button 5 renames the selected row to the queued name.
            w.VBUSoftButton5.click();
            w.VBUSoftButton3_Click();
        });
        f->mnukategorien.action()->trigger();
        QCOMPARE(alleSätze()[0].kategorie.text(), neu);
        QCOMPARE(buch->ordner.read("Testst.dat"), datei);

        // The entry panel offers them for the new name.
        f->kartei.setTab(spalte + 1);
        f->kategoriecombo[spalte].setListIndex(f->kategoriecombo[spalte].findText(neu));
        QCOMPARE(f->Text5[spalte].Text(), neu);
        QCOMPARE(combo(f->stichwortcombo[spalte]), stichwörter);
        // So does the keyword editor.
        fakes().modal.onModal<Form22>([&](Form22& w) {
            w.kartei.setTab(spalte);
            w.Combo1[spalte].setListIndex(w.Combo1[spalte].findText(neu));
            QCOMPARE(listengitterZeilen(w.tab1[spalte]), stichwörter);
            w.VBUSoftButton3_Click();
        });
        // The entry panel's keyword button opens the keyword editor, where the callback above
        // checks the rows under the new name.
        f->vbu40[spalte].Click();
    }

    // A new name on a full disk: no booking and no list changes, and the box
    // says that the disk is full and which file.
    void renameOnAFullDiskChangesNothing_data()
    {
        QTest::addColumn<QString>("liste");
        QTest::newRow("category") << "Kategorie";
        QTest::newRow("person") << "Person";
        QTest::newRow("account") << "Konto";
    }
    void renameOnAFullDiskChangesNothing()
    {
        QFETCH(QString, liste);
        // A 2 MiB volume. Where one cannot be set up, the test is skipped with the reason it
        // gives.
        VollerDatenträger platte(2 * 1024 * 1024);
        if (!platte.bereit()) QSKIP(qPrintable(platte.grund()));
        Buchinhalt inhalt;
        inhalt.ausgaben = QStringList{"Kfz", "Miete"};
        inhalt.konten = QStringList{"Giro", "Bargeld"};
        inhalt.personen = QStringList{"Anna"};
        // An opening balance and 300 bookings on "Giro" by "Anna" under "Kfz", so that each rename
        // has records to rewrite.
        QList<Buchungssatz> sätze{
            buchung(Einnahme, QDate(2020, 1, 1)).kategorie("Anfangsbestand").konto1("Giro").cent(10000)};
        for (int i = 0; i < 300; ++i)
            sätze.append(buchung(Ausgabe, tag).kategorie("Kfz").konto1("Giro").cent(100 + i).person("Anna"));
        // The data folder lies on the small volume, and "1Giro" makes "Giro" the standard account.
        öffnen(inhalt, sätze, QStringLiteral("1Giro"), platte.pfad());
        const QString buchungen = buchungsdatei::pfad();
        const QMap<QString, QByteArray> vorher = ordnerinhalt(platte.pfad());
        // The volume is filled only after the book is open, so only the rename's writes meet the
        // full disk.
        QVERIFY(platte.füllen());

        if (liste == QStringLiteral("Kategorie")) {
            fakes().messageBox.setNextInput(QStringLiteral("Auto"));
            fakes().modal.onModal<Form2>([&](Form2& w) {
                zeileMitText(w.tab1[0], QStringLiteral("Kfz"));
                w.VBUSoftButton5.click();
                QCOMPARE(listengitterZeilen(w.tab1[0]), (QStringList{"Kfz", "Miete"}));
                w.VBUSoftButton3_Click();
            });
            kategorieneditorZeigen(0);
        } else if (liste == QStringLiteral("Person")) {
            fakes().messageBox.setNextInput(QStringLiteral("Anne"));
            fakes().modal.onModal<Form4>([&](Form4& w) {
                w.VBUSoftButton5.click();
                QCOMPARE(listengitterZeilen(w.tab1), QStringList{"Anna"});
                w.VBUSoftButton3_Click();
            });
            personeneditorZeigen();
        } else {
            // For the account, the set-up dialogue takes the new name "Girokonto" and is saved,
            // then closed with button 5.
            fakes().modal.onModal<Form24>([](Form24& w) {
                w.Text1.setText(QStringLiteral("Girokonto"));
                w.VBUSoftButton1.click();
                w.VBUSoftButton5.click();
            });
            fakes().modal.onModal<Form3>([&](Form3& w) {
                zeileMitText(w.tab1, QStringLiteral("Giro (Standard)"));
                w.tab1_DblClick();
                QCOMPARE(w.zeilen(), (QStringList{"Bargeld", "Giro (Standard)"}));
                platte.leeren(); // "Zurück" saves the settings
                w.VBUSoftButton3_Click();
            });
            f->vbu46[0].Click();
        }

        // Emptied again so that the files can be read back and compared.
        platte.leeren();
        const QMap<QString, QByteArray> nachher = ordnerinhalt(platte.pfad());
        // The booking file must be byte for byte as before the rename.
        QCOMPARE(nachher.value(QFileInfo(buchungen).fileName()), vorher.value(QFileInfo(buchungen).fileName()));
        QCOMPARE(nachher.value(QStringLiteral("Testk_a.dat")), QByteArray("Kfz\r\nMiete\r\n"));
        QStringList konten{einstellung(1), einstellung(2)};
        konten.sort(); // "Zurück" of the account editor stores them sorted
        QCOMPARE(konten, (QStringList{"Bargeld", "Giro"}));
        QCOMPARE(einstellung(101), QStringLiteral("Anna"));
        const auto& boxen = fakes().messageBox.shown;
        QVERIFY(!boxen.isEmpty());
        // The last box shown is the error, naming the full disk and the data folder.
        QCOMPARE(boxen.last().title, QStringLiteral("Fehler"));
        QVERIFY2(boxen.last().prompt.contains(QStringLiteral("Der Datenträger ist voll")),
                 qPrintable(boxen.last().prompt));
        QVERIFY2(boxen.last().prompt.contains(platte.pfad()), qPrintable(boxen.last().prompt));
    }

    // A category file written with more than 80 entries: the first 80 are used,
    // the user is told, no more can be added, and the rest stays in the file.
    void overlongCategoryFileKeepsItsRestAndRefusesMore()
    {
        Buchinhalt inhalt;
        inhalt.ausgaben.clear();
        // K01 to K85, padded to two digits, so that the file's order is already the sorted order.
        for (int i = 1; i <= 85; ++i) inhalt.ausgaben << QStringLiteral("K%1").arg(i, 2, 10, QLatin1Char('0'));
        öffnen(inhalt);
        // Loading shows one "Kategorien" box that gives the count, and the combo box takes only
        // the first 80.
        QCOMPARE(boxtitel(), QStringList{"Kategorien"});
        QVERIFY(fakes().messageBox.shown[0].prompt.contains(QStringLiteral("85 Einträge")));
        QCOMPARE(f->kategoriecombo[0].ListCount(), 80);

        fakes().messageBox.setNextInput(QStringLiteral("K01neu"));
        fakes().modal.onModal<Form2>([](Form2& w) {
            // Adding is refused with the limit message. Renaming K01 still works, and the rewrite
            // keeps K81 to K85 in the file.
            w.VBUSoftButton1_Click();
            zeileMitText(w.tab1[0], QStringLiteral("K01"));
            w.VBUSoftButton5.click();
            w.VBUSoftButton3_Click();
        });
        kategorieneditorZeigen(0);
        QCOMPARE(fakes().messageBox.shown[1].prompt,
                 QStringLiteral("Es können höchstens 80 Kategorien verwaltet werden. Bitte löschen Sie eine "
                                "Kategorie, um eine neue hinzuzufügen."));
        QStringList erwartet = inhalt.ausgaben;
        erwartet[0] = QStringLiteral("K01neu");
        QCOMPARE(
            QString::fromLatin1(buch->ordner.read("Testk_a.dat")).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts),
            erwartet);
    }

    void categoryAddTrimsAndAsksAgainAfterARefusal()
    {
        öffnen(Buchinhalt());
        // " Urlaub" is refused for its leading blank and "Miete" because it is present. "Urlaub  "
        // loses its trailing blanks and is added and selected.
        for (const char* eingabe : {" Urlaub", "Miete", "Urlaub  "})
            fakes().messageBox.setNextInput(QString::fromUtf8(eingabe));
        fakes().modal.onModal<Form2>([](Form2& w) {
            w.VBUSoftButton1_Click();
            QCOMPARE(w.tab1[0].TextMatrix(w.tab1[0].Row(), 0), QStringLiteral("Urlaub"));
            w.VBUSoftButton3_Click();
        });
        kategorieneditorZeigen(0);
        const QStringList meldungen = fakes().messageBox.prompts();
        // Prompts alternate input, refusal, input, refusal, input.
        QCOMPARE(meldungen.size(), 5); // three inputs, two refusals
        QCOMPARE(meldungen[1], QStringLiteral("Eine Kategorie darf nicht mit einem Leerzeichen beginnen."));
        QCOMPARE(meldungen[3],
                 QStringLiteral("Die eingegebene Kategorie ist bereits vorhanden. Bitte ändern Sie die Eingabe ab."));
        QCOMPARE(buch->ordner.read("Testk_a.dat"), QByteArray("Lebensmittel\r\nMiete\r\nUrlaub\r\n"));
        // With "Lebensmittel" and "Miete" in slots 1 and 2, the new category takes expense slot 3.
        QCOMPARE(zustand().kategorien[3][0], QStringLiteral("Urlaub"));
    }

    // From "Hinzufügen" back into the list, the next category chosen by Down, "Ändern" by Tab and Enter.
    void categoryChosenAndRenamedByKeyboardAlone()
    {
        öffnen(Buchinhalt());
        fakes().messageBox.setNextInput(QStringLiteral("Wohnung"));
        fakes().modal.onModal<Form2>([](Form2& w) {
            w.show();
            QApplication::setActiveWindow(&w);
            w.VBUSoftButton1.SetFocus();
            // Shift+Tab from "Hinzufügen" must land on the expense grid.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), &w.tab1[0]);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            // Down moves from "Lebensmittel" to "Miete". Two Tabs reach "Ändern" and Enter presses
            // it, so the queued "Wohnung" replaces "Miete".
            tippen({"Tab", "Tab", "Enter"});
            w.VBUSoftButton3_Click();
        });
        kategorieneditorZeigen(0);
        QCOMPARE(buch->ordner.read("Testk_a.dat"), QByteArray("Lebensmittel\r\nWohnung\r\n"));
    }

    void categoryEditorShowsTheListsOfTheBookOpenNow()
    {
        öffnen(Buchinhalt());
        fakes().modal.onModal<Form2>([](Form2& w) { w.VBUSoftButton3_Click(); });
        kategorieneditorZeigen(0);
        // Another book is opened: the main window and with it the hidden editor are unloaded.
        buch->ordner.write(QStringLiteral("Testk_a.dat"), QByteArray("B\xFC" "cher\r\n"));
        QVERIFY(entladen<Form1>());
        QVERIFY(!formgeladen<Form2>());
        f = &fenster<Form1>();
        fakes().messageBox.setNextInput(QStringLiteral("Zeitung"));
        fakes().modal.onModal<Form2>([](Form2& w) {
            w.VBUSoftButton1_Click();
            w.VBUSoftButton3_Click();
        });
        kategorieneditorZeigen(0);
        QCOMPARE(buch->ordner.read("Testk_a.dat"), QByteArray("B\xFC" "cher\r\nZeitung\r\n"));
    }

    // Its first load fills the entry tabs' category lists and so drops their choice;
    // later showings just to look keep the category chosen.
    void lookingAtTheCategoriesKeepsTheChosenCategory()
    {
        öffnen(Buchinhalt());
        f->kartei.setTab(1);
        const auto wählen = [this] {
            f->kategoriecombo[0].setListIndex(f->kategoriecombo[0].findText(QStringLiteral("Miete")));
        };
        wählen();
        fakes().modal.onModal<Form2>([](Form2& w) { w.VBUSoftButton3_Click(); });
        f->vbu45[0].Click();
        // The first showing emptied the chosen category. The second must keep "Miete" and leave
        // its keyword list enabled.
        QCOMPARE(f->Text5[0].Text(), QString());
        wählen();
        fakes().modal.onModal<Form2>([](Form2& w) { w.VBUSoftButton3_Click(); });
        f->vbu45[0].Click();
        QCOMPARE(f->Text5[0].Text(), QStringLiteral("Miete"));
        QVERIFY(f->stichwortcombo[0].isEnabled());
    }

    void categoryInUseStaysAndAnUnusedOneGoes()
    {
        öffnen(Buchinhalt(), {buchung(Ausgabe, tag).kategorie("Miete").konto1("Girokonto").cent(1000)});
        // One "yes" is queued, for the one question. The used "Miete" is refused with a "Kategorie
        // löschen" box and no question, and "Lebensmittel" is asked about and removed.
        fakes().messageBox.setNextAnswer(vbYes);
        fakes().modal.onModal<Form2>([](Form2& w) {
            zeileMitText(w.tab1[0], QStringLiteral("Miete"));
            w.VBUSoftButton2_Click();
            zeileMitText(w.tab1[0], QStringLiteral("Lebensmittel"));
            w.VBUSoftButton2_Click();
            w.VBUSoftButton3_Click();
        });
        kategorieneditorZeigen(0);
        QCOMPARE(boxtitel(), (QStringList{"Kategorie löschen", ""}));
        QCOMPARE(fakes().messageBox.prompts().last(),
                 QStringLiteral("Soll die Kategorie 'Lebensmittel' wirklich gelöscht werden?"));
        QCOMPARE(buch->ordner.read("Testk_a.dat"), QByteArray("Miete\r\n"));
    }

    void inactiveCategoryKeepsItsSelectionAndLeavesTheEntryList()
    {
        öffnen(Buchinhalt());
        fakes().modal.onModal<Form2>([](Form2& w) {
            // tab1[1] is the income grid. Setting "Gehalt" inactive marks its row and turns the
            // button into the reactivation button.
            zeileMitText(w.tab1[1], QStringLiteral("Gehalt"));
            w.VBUSoftButton6_Click();
            QCOMPARE(w.tab1[1].TextMatrix(w.tab1[1].Row(), 0), QStringLiteral("[Gehalt] - inaktiv -"));
            QCOMPARE(w.VBUSoftButton6.Caption(), QStringLiteral("Markierte Kategorie reaktivieren"));
            w.VBUSoftButton3_Click();
        });
        kategorieneditorZeigen(1);
        QCOMPARE(buch->ordner.read("Testk_e.dat"), QByteArray("[Gehalt] - inaktiv -\r\n"));
        // The inactive entry is written to the file but left out of the income combo box.
        QCOMPARE(f->kategoriecombo[1].ListCount(), 0);
    }

    void personNameLosesTrailingBlanksAndAUsedPersonStays()
    {
        Buchinhalt inhalt;
        inhalt.personen = QStringList{"Bernd"};
        öffnen(inhalt, {buchung(Ausgabe, tag).kategorie("Miete").konto1("Girokonto").cent(1000).person("Bernd")});
        // The trailing blank is dropped before "Anna" is stored.
        fakes().messageBox.setNextInput(QStringLiteral("Anna "));
        fakes().modal.onModal<Form4>([](Form4& w) {
            w.VBUSoftButton1_Click();
            zeileMitText(w.tab1, QStringLiteral("Bernd"));
            // "Bernd" is used by the booking, so deleting it shows a "Löschen" box and the person
            // stays.
            w.VBUSoftButton2_Click();
            w.VBUSoftButton3_Click();
        });
        f->mnupersonen.action()->trigger();
        QCOMPARE(einstellung(101), QStringLiteral("Anna"));
        QCOMPARE(einstellung(102), QStringLiteral("Bernd"));
        QCOMPARE(boxtitel(), (QStringList{"Person hinzufügen", "Löschen"}));
        // All three person combo boxes show the new sorted list.
        for (int k = 0; k <= 2; ++k) QCOMPARE(combo(f->personcombo[k]), (QStringList{"Anna", "Bernd"}));
    }

    void personRenameReachesEveryBooking()
    {
        öffnen(Buchinhalt(),
               {buchung(Einnahme, tag).kategorie("Gehalt").konto1("Girokonto").cent(1000).person("Anna"),
                buchung(Transfer, tag).konto1("Girokonto").konto2("Bargeld").cent(1000).person("Anna")});
        fakes().messageBox.setNextInput(QStringLiteral("Anne"));
        fakes().modal.onModal<Form4>([](Form4& w) {
            // A double-click renames the selected row to the queued "Anne". Both bookings take the
            // new name, the transfer as well.
            w.tab1_DblClick();
            w.VBUSoftButton3_Click();
        });
        personeneditorZeigen();
        for (const Buchungssatz& s : alleSätze()) QCOMPARE(s.person.text(), QStringLiteral("Anne"));
        QCOMPARE(einstellung(101), QStringLiteral("Anne"));
    }

    // "Autoverkaufsgebühr", added under the expense category "Auto", also reads as the income
    // category "Autoverkauf" with "sgebühr": listed under both, it stays while a booking uses it.
    void keywordOfOneKindIsNotLostToACategoryOfTheOther()
    {
        Buchinhalt inhalt;
        inhalt.ausgaben = QStringList{"Auto"};
        inhalt.einnahmen = QStringList{"Autoverkauf"};
        inhalt.stichwörter.clear();
        öffnen(inhalt, {buchung(Ausgabe, tag).kategorie("Auto").konto1("Girokonto").cent(100).stichwort(
                           QStringLiteral("verkaufsgebühr"))});
        // Adding "verkaufsgebühr" on the expense tab under "Auto" writes the one line
        // "Autoverkaufsgebühr".
        fakes().messageBox.setNextInput(QStringLiteral("verkaufsgebühr"));
        fakes().modal.onModal<Form22>([](Form22& w) {
            w.VBUSoftButton1_Click();
            QCOMPARE(listengitterZeilen(w.tab1[0]), QStringList{"verkaufsgebühr"});
            w.kartei.setTab(1);
            QCOMPARE(listengitterZeilen(w.tab1[1]), QStringList{"sgebühr"});
            // Deleting it from the income tab is refused with "Stichwort löschen", since the
            // expense booking uses it, and the line stays.
            w.VBUSoftButton2_Click();
            w.VBUSoftButton3_Click();
        });
        stichworteditorZeigen(0);
        QCOMPARE(boxtitel(), (QStringList{"Stichwort hinzufügen", "Stichwort löschen"}));
        QCOMPARE(buch->ordner.read("Testst.dat"), QByteArray("Autoverkaufsgeb\xFChr\r\n"));
    }

    void keywordsAreListedUnderTheirOwnCategoryOnly()
    {
        Buchinhalt inhalt;
        inhalt.ausgaben = QStringList{"Auto", "Autoversicherung"};
        inhalt.stichwörter = QStringList{"AutoversicherungKasko", "AutoReifen"};
        öffnen(inhalt, {buchung(Ausgabe, tag).kategorie("Auto").konto1("Girokonto").cent(1000).stichwort("Reifen")});
        fakes().modal.onModal<Form22>([](Form22& w) {
            // The editor opens on the first category, "Auto", and lists only its keyword. Choosing
            // index 1, "Autoversicherung", lists "Kasko".
            QCOMPARE(w.Combo1[0].Text(), QStringLiteral("Auto"));
            QCOMPARE(listengitterZeilen(w.tab1[0]), QStringList{"Reifen"});
            w.Combo1[0].setListIndex(1);
            QCOMPARE(listengitterZeilen(w.tab1[0]), QStringList{"Kasko"});
            w.Combo1[0].setListIndex(0);
            // Back on "Auto", deleting "Reifen" is refused because the booking uses it, so the
            // file is unchanged.
            w.VBUSoftButton2_Click();
            w.VBUSoftButton3_Click();
        });
        f->mnustichwörter1.action()->trigger();
        QCOMPARE(boxtitel(), QStringList{"Stichwort löschen"});
        QCOMPARE(buch->ordner.read("Testst.dat"), QByteArray("AutoversicherungKasko\r\nAutoReifen\r\n"));
    }

    void keywordRenameAndAddOnTheTransferTab()
    {
        Buchinhalt inhalt;
        inhalt.stichwörter = QStringList{"TransferUmbuchung", "LebensmittelBäcker"};
        öffnen(inhalt,
               {buchung(Transfer, tag).konto1("Girokonto").konto2("Bargeld").cent(1000).stichwort("Umbuchung"),
                buchung(Ausgabe, tag).kategorie("Lebensmittel").konto1("Girokonto").cent(1000).stichwort("Umbuchung")});
        // The first queued input goes to the rename by double-click, the second to "Hinzufügen".
        fakes().messageBox.setNextInput(QStringLiteral("Sparen"));
        fakes().messageBox.setNextInput(QStringLiteral("Abhebung"));
        fakes().modal.onModal<Form22>([](Form22& w) {
            // Opened from entry button 2, the editor starts on the transfer tab, index 2.
            QCOMPARE(w.kartei.Tab(), 2);
            w.tab1_DblClick(2);
            w.VBUSoftButton1_Click();
            QCOMPARE(listengitterZeilen(w.tab1[2]), (QStringList{"Abhebung", "Sparen"}));
            w.VBUSoftButton3_Click();
        });
        f->vbu40[2].Click();
        // Only the transfer booking is renamed. The expense booking with the same keyword word
        // keeps "Umbuchung".
        QCOMPARE(alleSätze()[0].stichwort.text(), QStringLiteral("Sparen"));
        QCOMPARE(alleSätze()[1].stichwort.text(), QStringLiteral("Umbuchung"));
        QCOMPARE(buch->ordner.read("Testst.dat"),
                 QByteArray("TransferSparen\r\nLebensmittelB\xE4"
                            "cker\r\nTransferAbhebung\r\n"));
        // The renamed line stays in slot 1, and the added one takes slot 3 after the expense
        // entry.
        QCOMPARE(zustand().stichwörter[3], QStringLiteral("TransferAbhebung"));
    }

    void fullKeywordListRefusesAnotherEntry()
    {
        öffnen(Buchinhalt());
        QStringList einträge;
        for (int i = 0; i < stichwortHöchstzahl; ++i) einträge.append(QStringLiteral("Miete%1").arg(i));
        // Fills the keyword slots up to the limit in memory only; the file keeps what öffnen
        // wrote.
        stichwortslotsSetzen(zustand().stichwörter, einträge);
        const QByteArray vorher = buch->ordner.read("Testst.dat");
        fakes().messageBox.setNextInput(QStringLiteral("Neu"));
        fakes().modal.onModal<Form22>([](Form22& w) {
            w.VBUSoftButton1_Click();
            w.VBUSoftButton3_Click();
        });
        stichworteditorZeigen(0);
        QVERIFY(fakes().messageBox.prompts().last().startsWith(QStringLiteral("Es können höchstens 5000 Stichwörter")));
        // The refusal leaves the keyword file as it was.
        QCOMPARE(buch->ordner.read("Testst.dat"), vorher);
    }

    // The opening balance's date box takes a year typed short or in full.
    void openingBalanceDateTypedShortOrInFull_data()
    {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QDate>("datum");
        // Six digits take the year short, and eight digits or the dotted form take it in full. All
        // three rows must give the first of December of the year typed.
        QTest::newRow("short year") << "011226" << QDate(2026, 12, 1);
        QTest::newRow("full year") << "01.12.2026" << QDate(2026, 12, 1);
        QTest::newRow("full year 2020") << "01122020" << QDate(2020, 12, 1);
    }
    void openingBalanceDateTypedShortOrInFull()
    {
        QFETCH(QString, getippt);
        QFETCH(QDate, datum);
        Buchinhalt leer;
        leer.konten.clear();
        öffnen(leer);
        fakes().modal.onModal<Form24>([&](Form24& w) {
            w.show();
            w.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            w.Text1.setText(QStringLiteral("Giro"));
            QTest::mouseClick(&w.Text3, Qt::LeftButton, {}, QPoint(2, w.Text3.height() / 2));
            // A click at the left edge selects only the first character, "1", so the typing that
            // follows replaces it.
            QCOMPARE(w.Text3.selectedText(), QStringLiteral("1"));
            QTest::keyClicks(&w.Text3, getippt);
            w.Text2.setText(QStringLiteral("150,00"));
            QTest::mouseClick(&w.VBUSoftButton1, Qt::LeftButton);
        });
        fakes().modal.onModal<Form3>([](Form3& w) { w.VBUSoftButton3_Click(); });
        f->mnukonten.action()->trigger();
        const QList<Buchungssatz> sätze = alleSätze();
        // The single record is the new account's opening balance, whose date is compared.
        QCOMPARE(sätze.size(), 1);
        QCOMPARE(oledate::toQDate(sätze[0].datum), datum);
    }

    void firstAccountOfANewBookWithItsOpeningBalance()
    {
        Buchinhalt leer;
        leer.konten.clear();
        öffnen(leer);
        fakes().modal.onModal<Form24>([](Form24& w) {
            // The date box starts at today, from the fake clock.
            QCOMPARE(w.Text3.Text(), QStringLiteral("15.06.2024"));
            w.Text1.setText(QStringLiteral("Giro"));
            w.Text3.setText(QStringLiteral("01.01.2020"));
            w.Option2.setValue(true);
            w.Text2.setText(QStringLiteral("150,00"));
            w.VBUSoftButton1_Click();
        });
        fakes().modal.onModal<Form3>([](Form3& w) {
            QCOMPARE(w.zeilen(), QStringList{"Giro (Standard)"});
            w.VBUSoftButton3_Click();
        });
        f->mnukonten.action()->trigger();

        // With no account in the book, the set-up dialogue opens before the account editor.
        QCOMPARE(fakes().modal.shown, (QStringList{"Form24", "Form3"}));
        const QList<Buchungssatz> sätze = alleSätze();
        QCOMPARE(sätze.size(), 1);
        // Option2 with 150,00 gives an expense record of 15000 cents dated 2020-01-01.
        QCOMPARE(sätze[0], buchung(Ausgabe, QDate(2020, 1, 1)).kategorie("Anfangsbestand").konto1("Giro").cent(15000));
        QCOMPARE(einstellung(1), QStringLiteral("Giro"));
        QCOMPARE(einstellung(218), QStringLiteral("0Giro"));
        QCOMPARE(combo(f->kontocombo[0]), QStringList{"Giro"});
        QCOMPARE(f->Text6[0].Text(), QStringLiteral("Giro"));
        QCOMPARE(f->kontenfensterOffen, false);
    }

    // Name, date and opening balance typed with Tab between them, saved with Enter on "Speichern".
    // After the date Tab reaches the chosen sign button, which shows that it has the focus
    // ("-" and "+" alike), then the opening balance.
    void accountSetUpByKeyboardAlone()
    {
        Buchinhalt leer;
        leer.konten.clear();
        öffnen(leer);
        fakes().modal.onModal<Form24>([](Form24& w) {
            w.show();
            QApplication::setActiveWindow(&w);
            // For each sign button in turn: chosen, then reached by Tab from the date. It must
            // show a frame that it lacked before, and the next Tab must reach the amount.
            for (OptionButton* zeichen : {&w.Option2, &w.Option1}) {
                zeichen->setValue(true);
                w.Text3.SetFocus();
                const QImage ohne = zeichen->grab().toImage();
                tippen({"Tab"});
                QCOMPARE(QApplication::focusWidget(), zeichen);
                QVERIFY2(fokusrahmen(ohne, zeichen->grab().toImage()), qPrintable(zeichen->accessibleName()));
                tippen({"Tab"});
                QCOMPARE(QApplication::focusWidget(), &w.Text2);
            }
            w.Text1.SetFocus();
            // After the date the chosen sign button "+", then the amount, the currency and "Speichern".
            tippen({"Giro", "Tab", "0101", "Tab", "Tab", "150,00", "Tab", "Tab", "Enter"});
        });
        fakes().modal.onModal<Form3>([](Form3& w) {
            QCOMPARE(w.zeilen(), QStringList{"Giro (Standard)"});
            w.VBUSoftButton3_Click();
        });
        f->mnukonten.action()->trigger();
        QCOMPARE(fakes().modal.shown, (QStringList{"Form24", "Form3"}));
        // Option1, the last sign chosen, gives an income record. The date typed as day and month
        // only, "0101", comes out in 2024, the fake clock's year.
        QCOMPARE(alleSätze(),
                 QList<Buchungssatz>{
                     buchung(Einnahme, QDate(2024, 1, 1)).kategorie("Anfangsbestand").konto1("Giro").cent(15000)});
        QVERIFY(fakes().messageBox.shown.isEmpty());
    }

    // A closed set-up dialog is gone at once, not kept as a hidden window that a
    // screen reader still lists, while the account editor stays open.
    void eachClosedAccountSetupIsGone()
    {
        Buchinhalt inhalt;
        inhalt.konten = QStringList{"Giro"};
        öffnen(inhalt, {}, QStringLiteral("0Giro"));
        // Counts top-level windows with the set-up dialogue's title.
        const auto einrichtungsfenster = [] {
            int anzahl = 0;
            for (const QWindow* w : QGuiApplication::topLevelWindows())
                if (w->title() == QStringLiteral("Konto einrichten")) ++anzahl;
            return anzahl;
        };
        // Each of the three set-up dialogues takes the next name from this list.
        QStringList namen{"Bargeld", "Sparbuch", "Depot"};
        fakes().modal.onModal<Form24>([&](Form24& w) {
            w.Text1.setText(namen.takeFirst());
            w.VBUSoftButton1.click();
        });
        fakes().modal.onModal<Form3>([&](Form3& w) {
            for (int i = 0; i < 3; ++i) {
                w.VBUSoftButton1.click();
                // After each save, no set-up window is left, hidden or not.
                QCOMPARE(einrichtungsfenster(), 0);
            }
            QCOMPARE(w.zeilen().size(), 4);
            w.VBUSoftButton3.click();
        });
        f->mnukonten.action()->trigger();
        // The book has an account, so the account editor opens first and each "Hinzufügen" opens a
        // set-up dialogue.
        QCOMPARE(fakes().modal.shown, (QStringList{"Form3", "Form24", "Form24", "Form24"}));
        QCOMPARE(einrichtungsfenster(), 0);
    }

    void accountSetupRefusesTakenAndBadNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("titel");
        // A blank name, or the name of the standard or an inactive account, each gets its own
        // titled box. A leading blank or a pasted comma gets a box without a title.
        QTest::newRow("empty") << "  "
                               << "Kontobezeichnung fehlt";
        QTest::newRow("taken by the standard account") << "Girokonto"
                                                       << "Konto vorhanden";
        QTest::newRow("taken by an inactive account") << "Alt"
                                                      << "Konto vorhanden";
        QTest::newRow("leading blank") << " Neu"
                                       << "";
        QTest::newRow("comma pasted in") << "Spar,buch"
                                         << "";
    }
    void accountSetupRefusesTakenAndBadNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, titel);
        Buchinhalt inhalt;
        inhalt.konten = QStringList{"Girokonto", "[Alt] - inaktiv -"};
        öffnen(inhalt, {}, QStringLiteral("0Girokonto"));
        const QByteArray einstellungen = buch->ordner.read("Testopt1.dat");
        fakes().modal.onModal<Form24>([&](Form24& w) {
            w.Text1.setText(name);
            w.VBUSoftButton1_Click();
            // After a refusal the dialogue stays open and is cancelled with button 5.
            QVERIFY(w.isVisible());
            w.VBUSoftButton5_Click();
        });
        fakes().modal.onModal<Form3>([](Form3& w) {
            w.VBUSoftButton1_Click();
            // The editor is unloaded without "Zurück", so the check below sees only the set-up's
            // writes: no record and settings unchanged.
            entladen(&w);
        });
        konteneditorZeigen();
        QCOMPARE(boxtitel(), QStringList{titel});
        QCOMPARE(buchungsdatei::anzahl(buchungsdatei::pfad()), 0);
        QCOMPARE(buch->ordner.read("Testopt1.dat"), einstellungen);
    }

    // The account lists mark the standard account with " (Standard)" and the overview's filter
    // lists "Alle Konten" and "Konto: Mehrfachauswahl": an account of such a name would be
    // read as them. Only the exact names count, as the lists compare them.
    void accountNameThatTheListsUseThemselves_data()
    {
        QTest::addColumn<QString>("alt"); // the account renamed; empty: a new one
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("abgelehnt");
        // The same names are tried once for a new account and once as a rename of "Bargeld".
        for (const QString& alt : {QString(), QStringLiteral("Bargeld")}) {
            const QByteArray art = alt.isEmpty() ? "add " : "rename ";
            QTest::newRow(art + "standard mark") << alt << "Tagesgeld (Standard)" << true;
            QTest::newRow(art + "all accounts") << alt << "Alle Konten" << true;
            QTest::newRow(art + "all accounts, trailing blanks") << alt << "Alle Konten  " << true;
            QTest::newRow(art + "multiple selection") << alt << "Konto: Mehrfachauswahl" << true;
            QTest::newRow(art + "standard as a word") << alt << "Standardkonto" << false;
            QTest::newRow(art + "all accounts and more") << alt << "Alle Konten privat" << false;
            QTest::newRow(art + "standard mark inside") << alt << "Girokonto (Standard) alt" << false;
            QTest::newRow(art + "other letter case") << alt << "alle konten" << false;
        }
        // An old book keeps its name when only the opening balance changes.
        QTest::newRow("old book's name kept") << "Alle Konten"
                                              << "Alle Konten" << false;
    }
    void accountNameThatTheListsUseThemselves()
    {
        QFETCH(QString, alt);
        QFETCH(QString, name);
        QFETCH(bool, abgelehnt);
        Buchinhalt inhalt;
        inhalt.konten = QStringList{"Girokonto", "Bargeld"};
        // Adds the renamed account to the book when it is not one of the two already there, as
        // "Alle Konten" in the last row.
        if (!alt.isEmpty() && !inhalt.konten.contains(alt)) inhalt.konten << alt;
        const QString bar = alt.isEmpty() ? QStringLiteral("Bargeld") : alt;
        öffnen(inhalt,
               {buchung(Einnahme, QDate(2024, 1, 1)).kategorie("Anfangsbestand").konto1(bar).cent(10000),
                buchung(Ausgabe, tag).kategorie("Miete").konto1(bar).cent(2500)},
               QStringLiteral("0Girokonto"));
        const QByteArray einstellungen = buch->ordner.read("Testopt1.dat");
        const QList<Buchungssatz> vorher = alleSätze();
        // Trailing blanks are dropped before saving, so "Alle Konten  " counts as "Alle Konten"
        // and is refused.
        const QString gespeichert = ohneNachgestellteLeerzeichen(name);
        fakes().modal.onModal<Form24>([&](Form24& w) {
            w.Text1.selectAll();
            QTest::keyClicks(&w.Text1, name);
            // A new account is saved with an opening balance amount.
            if (alt.isEmpty()) w.Text2.setText(QStringLiteral("1000,00"));
            w.VBUSoftButton1.click(); // "Speichern"
            if (w.isVisible()) w.VBUSoftButton5.click(); // "Abbrechen" after a refusal
        });
        fakes().modal.onModal<Form3>([&](Form3& w) {
            if (alt.isEmpty()) {
                w.VBUSoftButton1.click(); // "Hinzufügen"
            } else {
                zeileMitText(w.tab1, alt);
                w.VBUSoftButton5.click(); // "Ändern"
            }
            QStringList erwartet = inhalt.konten;
            if (!abgelehnt) {
                if (!alt.isEmpty()) erwartet.removeOne(alt);
                erwartet << gespeichert;
            }
            // The expected rows carry the standard mark on "Girokonto". Both lists are sorted,
            // since only the set of rows is compared.
            erwartet.replace(erwartet.indexOf("Girokonto"), "Girokonto (Standard)");
            erwartet.sort();
            QStringList zeilen = w.zeilen();
            zeilen.sort();
            QCOMPARE(zeilen, erwartet);
            if (abgelehnt) QCOMPARE(buch->ordner.read("Testopt1.dat"), einstellungen);
            w.VBUSoftButton3.click();
        });
        konteneditorZeigen();
        QCOMPARE(einstellung(218), QStringLiteral("0Girokonto"));
        if (abgelehnt) {
            QCOMPARE(fakes().messageBox.prompts(),
                     QStringList{"Die Kontenlisten verwenden 'Alle Konten', 'Konto: Mehrfachauswahl' und den Zusatz "
                                 "'(Standard)' am Ende einer Bezeichnung selbst. Bitte geben Sie eine andere "
                                 "Kontobezeichnung ein.\r\n\r\nDas Standardkonto bestimmen Sie im Fenster 'Konten "
                                 "bearbeiten' mit 'Markiertes Konto zum Standard machen'."});
            QCOMPARE(alleSätze(), vorher);
            return;
        }
        QVERIFY(fakes().messageBox.shown.isEmpty());
        const QList<Buchungssatz> sätze = alleSätze();
        QCOMPARE(sätze.last().konto1.text(), gespeichert); // the new opening balance, or the renamed expense
        QVERIFY((QStringList{einstellung(1), einstellung(2), einstellung(3)}).contains(gespeichert));
    }

    void accountRenameReachesEveryLiveBookingAndStaysStandard()
    {
        Buchinhalt inhalt;
        inhalt.konten = QStringList{"Giro", "Bargeld"};
        öffnen(inhalt,
               {buchung(Einnahme, QDate(2020, 1, 1)).kategorie("Anfangsbestand").konto1("Giro").cent(10000),
                buchung(Ausgabe, tag).kategorie("Miete").konto1("Giro").cent(1000),
                buchung(Transfer, tag).konto1("Bargeld").konto2("Giro").cent(500),
                buchung(Gelöscht, tag).kategorie("Miete").konto1("Giro").cent(700)},
               QStringLiteral("1Giro"));
        fakes().modal.onModal<Form24>([](Form24& w) {
            // The set-up dialogue opens filled from the account and its opening balance: name,
            // date, 100,00 and Option1.
            QCOMPARE(w.Text1.Text(), QStringLiteral("Giro"));
            QCOMPARE(w.Text3.Text(), QStringLiteral("01.01.2020"));
            QCOMPARE(w.Text2.Text(), QStringLiteral("100,00"));
            QVERIFY(w.Option1.Value());
            w.Text1.setText(QStringLiteral("Girokonto"));
            w.VBUSoftButton1_Click();
        });
        fakes().modal.onModal<Form3>([](Form3& w) {
            QVERIFY(w.Option2.Value());
            // A double-click on the standard row applies the name typed in the dialogue.
            w.tab1.setRow(2); // "Giro (Standard)" after "Bargeld"
            w.tab1_DblClick();
            QCOMPARE(w.zeilen(), (QStringList{"Bargeld", "Girokonto (Standard)"}));
            w.VBUSoftButton3_Click();
        });
        f->vbu46[0].Click();
        const QList<Buchungssatz> sätze = alleSätze();
        QCOMPARE(sätze[0].konto1.text(), QStringLiteral("Girokonto"));
        QCOMPARE(sätze[0].betrag, Betrag::ausCent(10000));
        QCOMPARE(sätze[1].konto1.text(), QStringLiteral("Girokonto"));
        QCOMPARE(sätze[2].konto1.text(), QStringLiteral("Bargeld"));
        QCOMPARE(sätze[2].konto2.text(), QStringLiteral("Girokonto"));
        // The deleted record keeps "Giro".
        QCOMPARE(sätze[3].konto1.text(), QStringLiteral("Giro"));
        // The standard keeps its mode "1" and takes the new name.
        QCOMPARE(einstellung(218), QStringLiteral("1Girokonto"));
        QCOMPARE(f->Combo1.Text(), QStringLiteral("Girokonto"));
        QStringList filter;
        for (int i = 0; i < f->Combo1.ListCount(); ++i) filter << f->Combo1.List(i);
        // The overview filter lists its two fixed entries around the sorted accounts, with the
        // renamed standard selected.
        QCOMPARE(filter, (QStringList{"Alle Konten", "Bargeld", "Girokonto", "Konto: Mehrfachauswahl"}));
    }

    void removingAnAccountTakesItsOpeningBalanceAndPassesTheStandardOn()
    {
        Buchinhalt inhalt;
        inhalt.konten = QStringList{"Giro", "Bargeld", "Sparbuch"};
        öffnen(inhalt,
               {buchung(Einnahme, QDate(2020, 1, 1)).kategorie("Anfangsbestand").konto1("Giro").cent(10000),
                buchung(Ausgabe, tag).kategorie("Miete").konto1("Sparbuch").cent(1000)},
               QStringLiteral("0Giro"));
        fakes().messageBox.setNextAnswer(vbYes);
        fakes().modal.onModal<Form3>([](Form3& w) {
            // "Sparbuch" is used by a booking, so its deletion is refused with "Konto löschen".
            // "Giro" has only its opening balance, so the one queued "yes" removes it.
            w.tab1.setRow(3); // Sparbuch
            w.VBUSoftButton2_Click();
            w.tab1.setRow(2); // Giro (Standard)
            w.VBUSoftButton2_Click();
            QCOMPARE(w.zeilen(), (QStringList{"Bargeld (Standard)", "Sparbuch"}));
            w.VBUSoftButton3_Click();
        });
        konteneditorZeigen();
        QCOMPARE(boxtitel(), (QStringList{"Konto löschen", ""}));
        // The removed account's opening balance is marked deleted.
        QCOMPARE(alleSätze()[0].art, qint16(Gelöscht));
        QCOMPARE(einstellung(1), QStringLiteral("Bargeld"));
        QCOMPARE(einstellung(2), QStringLiteral("Sparbuch"));
        QCOMPARE(einstellung(3), QString());
        // The standard passes to "Bargeld", now the first row, and keeps mode "0".
        QCOMPARE(einstellung(218), QStringLiteral("0Bargeld"));
    }

    void lastActiveAccountCannotBeSetInactive()
    {
        Buchinhalt inhalt;
        inhalt.konten = QStringList{"Giro", "[Alt] - inaktiv -"};
        öffnen(inhalt, {}, QStringLiteral("0Giro"));
        fakes().messageBox.setNextAnswer(vbNo);
        fakes().modal.onModal<Form3>([](Form3& w) {
            // Rows are "Giro (Standard)" then the inactive "Alt". Setting "Giro" inactive is
            // refused with "Konto inaktiv setzen", since it is the last active account.
            // Reactivating "Alt" then lets it go.
            w.tab1.setRow(1); // Giro (Standard)
            w.VBUSoftButton7_Click();
            w.tab1.setRow(2);
            w.VBUSoftButton7_Click(); // reactivated
            w.tab1.setRow(1);         // Alt
            QCOMPARE(w.zeilen(), (QStringList{"Alt", "Giro (Standard)"}));
            w.tab1.setRow(2);
            w.VBUSoftButton7_Click(); // Giro inactive, the standard gone
            w.VBUSoftButton3_Click(); // asks for a standard account: "Nein"
        });
        konteneditorZeigen();
        QCOMPARE(boxtitel(), (QStringList{"Konto inaktiv setzen", "Standardkonto wählen?"}));
        QCOMPARE(einstellung(1), QStringLiteral("Alt"));
        QCOMPARE(einstellung(2), QStringLiteral("[Giro] - inaktiv -"));
        // The answer "No" leaves no standard account, stored as "0".
        QCOMPARE(einstellung(218), QStringLiteral("0"));
        QCOMPARE(combo(f->kontocombo[0]), QStringList{"Alt"});
    }

    void menuEntriesAndEntryButtonsOpenTheEditors()
    {
        öffnen(Buchinhalt());
        fakes().modal.onModal<Form2>([](Form2& w) { w.VBUSoftButton3_Click(); });
        fakes().modal.onModal<Form3>([](Form3& w) { w.VBUSoftButton3_Click(); });
        fakes().modal.onModal<Form4>([](Form4& w) { w.VBUSoftButton3_Click(); });
        fakes().modal.onModal<Form22>([](Form22& w) { w.VBUSoftButton3_Click(); });
        // Without a standard account, each "Zurück" asks "Standardkonto wählen?".
        fakes().messageBox.setNextAnswer(vbNo);
        fakes().messageBox.setNextAnswer(vbNo);
        // Each of the four menu entries and the four entry buttons opens its editor once, in that
        // order, and each editor is closed with its button 3.
        for (MenuItem* m : {&f->mnukategorien, &f->mnukonten, &f->mnupersonen, &f->mnustichwörter1})
            m->action()->trigger();
        f->vbu45[0].Click();
        f->vbu46[1].Click();
        f->vbu41[2].Click();
        f->vbu40[1].Click();
        QCOMPARE(fakes().modal.shown,
                 (QStringList{"Form2", "Form3", "Form4", "Form22", "Form2", "Form3", "Form4", "Form22"}));
        QCOMPARE(boxtitel(), (QStringList{"Standardkonto wählen?", "Standardkonto wählen?"}));
    }
};

QTEST_MAIN(ListWindowsTest)
#include "test_list_windows.moc"
