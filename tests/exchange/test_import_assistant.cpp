// The import assistant window: the start from the main window's menu, the
// first showing, stepping through the rows, the hand-off after a save, the
// failure path and closing.

#include "common/import_state.h"
#include "entry/entry_window_fixture.h"
#include "exchange/import_assistant_window.h"
#include "platform/twips.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>

#include <QtTest>

using platform::entladen;
using platform::fenster;
using platform::formgeladen;

namespace {

// A savings bank export: account lines, an empty line, the table; Windows-1252, CR LF.
const QByteArray sparkasse = QByteArray(
    "\"Kontonummer:\";\"1234567890\";\"Girokonto\";;;;\r\n"
    "\"Kontostand vom 31.03.2024:\";\"1.234,56 EUR\";;;;;\r\n"
    "\r\n"
    "\"Buchungstag\";\"Valuta\";\"Auftraggeber/"
    "Empf\xe4nger\";\"Buchungstext\";\"Verwendungszweck\";\"Betrag\";\"W\xe4hrung\"\r\n"
    "\"28.03.2024\";\"28.03.2024\";\"Stadtwerke M\xfcnchen\";\"Lastschrift\";\"Abschlag M\xe4rz; "
    "Strom\";\"-84,00\";\"EUR\"\r\n"
    "\"27.03.2024\";\"27.03.2024\";\"Arbeitgeber GmbH\";\"Gutschrift\";\"Gehalt 03/2024\";\"2.450,00\";\"EUR\"\r\n"
    "\"26.03.2024\";\"26.03.2024\";\"Bargeld\";\"Kartenverf\xfcgung\";\"Automat 123\";\"-50,00\";\"EUR\"\r\n");

// Rows that are complete as they come: category, account and amount; an expense, an income.
const QByteArray vollständig = QByteArray("Datum;Kategorie;Konto;Betrag\r\n"
                                          "28.03.2024;Lebensmittel;Girokonto;-84,00\r\n"
                                          "27.03.2024;Gehalt;Girokonto;2.450,00\r\n");

// Two expenses of one category in a row.
const QByteArray gleicheKategorie = QByteArray("Datum;Kategorie;Konto;Betrag\r\n"
                                               "28.03.2024;Lebensmittel;Girokonto;-84,00\r\n"
                                               "27.03.2024;Lebensmittel;Girokonto;-12,50\r\n");

const QString letzteZeile = QStringLiteral("Dies war die letzte Zeile der importierten Datei.");

} // namespace

class ImportAssistantTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EntryWindow> w;
    FakeServices& fakes() { return w->buch->fakes; }
    Form1& f() { return *w->f; }
    Form27& assistent() { return fenster<Form27>(); }

    // Chooses the file in the import start and shows the assistant as the timer would.
    void importieren(const QByteArray& inhalt, const QString& name = QStringLiteral("umsaetze.csv"))
    {
        QVERIFY(w->buch->ordner.write(name, inhalt));
        fakes().fileDialogs.setNextPath(w->buch->ordner.filePath(name));
        f().mnuimport1_Click();
        if (formgeladen<Form27>()) f().Timer6_Timer();
    }
    QString inhalt(int zeile) { return assistent().tab1.TextMatrix(zeile, 2); }
    // Chooses the file's columns for the category and the account by their headings and goes on.
    void kategorieUndKontoZuordnen()
    {
        Form27& a = assistent();
        a.Combo1[2].setListIndex(a.Combo1[2].findText(QStringLiteral("Kategorie")));
        a.Combo1[3].setListIndex(a.Combo1[3].findText(QStringLiteral("Konto")));
        a.VBUSoftButton7.click(); // "Weiter": the row goes to the main window
    }
    QString position() { return inhalt(0); }

private slots:
    void init() { w = std::make_unique<EntryWindow>(QDate(2024, 4, 2)); }
    void cleanup()
    {
        if (formgeladen<Form27>()) {
            assistent().profilnichtspeichern = 1; // no profile offer
            entladen<Form27>();
        }
        w.reset();
    }

    void startShowsTheFirstDataRow()
    {
        importieren(sparkasse);
        QVERIFY(formgeladen<Form27>());
        Form27& a = assistent();
        QVERIFY(a.isVisible());
        QCOMPARE(a.Caption(), QStringLiteral("Import \"umsaetze.csv\""));
        QCOMPARE(fakes().fileDialogs.calls.size(), 1);
        QCOMPARE(fakes().fileDialogs.calls[0].title, QStringLiteral("Wählen Sie bitte die zu importierende Datei"));
        QVERIFY(!f().Timer6.isArmed());
        QVERIFY(a.tab1.Visible());
        QCOMPARE(position(), QStringLiteral("Buchung 1 von 3"));
        QCOMPARE(a.Combo1[5].Text(), QStringLiteral("Betrag"));
        QCOMPARE(inhalt(2), QStringLiteral("28.03.2024")); // the Valuta column
        QCOMPARE(inhalt(6), QStringLiteral("-84,00"));
        QCOMPARE(inhalt(7), QStringLiteral("Lastschrift"));
        QCOMPARE(inhalt(8), QStringLiteral("Stadtwerke München"));
        QCOMPARE(inhalt(10), QString());
        QCOMPARE(f().kartei.Tab(), 1); // the minus sign: an expense
        QVERIFY(a.Text1.Text().startsWith(QStringLiteral("Das Format Ihrer Datei wurde offensichtlich erkannt.")));
        QVERIFY(!a.VBUSoftButton6.isVisibleTo(&a));
        QVERIFY(a.VBUSoftButton7.isVisibleTo(&a));
        QVERIFY(!a.VBUSoftButton1.isVisibleTo(&a) && !a.VBUSoftButton2.isVisibleTo(&a));
        const auto& z = importzustand();
        QCOMPARE(z.importtrenner[10], QStringLiteral(";"));
        QCOMPARE(z.kopfzeile, 4);
        QCOMPARE(z.importübernahme, 0);
        QVERIFY(fakes().messageBox.shown.isEmpty());
    }

    // The drop-downs lie over column 1 of their rows, and all eleven rows show without scrolling.
    void choicesLieOverTheirRows()
    {
        importieren(sparkasse);
        Form27& a = assistent();
        for (int i = 0; i < 9; ++i) {
            const QRect zelle = a.tab1.visualRect(a.tab1.gridModel()->index(i + 1, 1));
            const QRect zelleImRaster(a.tab1.viewport()->mapTo(&a.tab1, zelle.topLeft()), zelle.size());
            const QRect wahl = a.Combo1[i].geometry();
            QVERIFY2(qAbs(wahl.top() - zelleImRaster.top()) <= 1 && qAbs(wahl.bottom() - zelleImRaster.bottom()) <= 1,
                     qPrintable(QStringLiteral("choice %1").arg(i)));
            QVERIFY2(qAbs(wahl.left() - zelleImRaster.left()) <= 1,
                     qPrintable(QStringLiteral("%1 %2").arg(wahl.left()).arg(zelleImRaster.left())));
        }
        const QRect letzte = a.tab1.visualRect(a.tab1.gridModel()->index(10, 0));
        QVERIFY(a.tab1.viewport()->rect().contains(letzte));
    }

    void steppingThroughTheRows()
    {
        importieren(sparkasse);
        Form27& a = assistent();
        a.VBUSoftButton7.click(); // "Weiter"
        QVERIFY(!a.VBUSoftButton7.isVisibleTo(&a));
        QVERIFY(a.VBUSoftButton1.isVisibleTo(&a) && a.VBUSoftButton2.isVisibleTo(&a));
        QVERIFY(a.Text1.Text().contains(QStringLiteral("\r\n\r\nSie können dieses Hinweisfeld nun ausblenden")));

        a.VBUSoftButton2.click();
        QCOMPARE(position(), QStringLiteral("Buchung 2 von 3"));
        QCOMPARE(f().kartei.Tab(), 2); // Gutschrift with a positive amount
        QCOMPARE(importzustand().importübernahme, 1);
        a.VBUSoftButton2.click();
        QCOMPARE(position(), QStringLiteral("Buchung 3 von 3"));
        QCOMPARE(f().kartei.Tab(), 3); // Kartenverfügung: a transfer
        QCOMPARE(inhalt(7), QStringLiteral("Kartenverfügung"));

        a.VBUSoftButton2.click(); // beyond the last row: the notice, the row stays
        QCOMPARE(fakes().messageBox.prompts(), QStringList{letzteZeile});
        QCOMPARE(fakes().messageBox.shown[0].title, QStringLiteral("Import"));
        QCOMPARE(position(), QStringLiteral("Buchung 3 von 3"));
        QCOMPARE(a.VBUSoftButton2.ForeColor(),
                 platform::qcolorToBgr(QGuiApplication::palette().color(QPalette::WindowText)));

        for (int i = 0; i < 4; ++i) a.VBUSoftButton1.click(); // "<<" stops at the first data row
        QCOMPARE(position(), QStringLiteral("Buchung 1 von 3"));
        QCOMPARE(importzustand().importzeile, 4);
        QCOMPARE(inhalt(6), QStringLiteral("-84,00"));
    }

    // The last line of a file without a final line break is a row like the others.
    void fileWithoutHeaderOrFinalLineBreak_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<int>("ohnekopfzeile");
        QTest::addColumn<QString>("letzterBetrag");
        QTest::newRow("header, no final line break")
            << QByteArray("Datum;Empf\xe4nger;Zweck;Kategorie;Betrag\r\n01.03.24;A;x;y;-1,00\r\n02.03.24;B;x;y;2,00")
            << 0 << QStringLiteral("2,00");
        QTest::newRow("no header, LF") << QByteArray("01.03.24;Miete;Wohnung;-500,00\n02.03.24;Brot;Essen;-2,00\n") << 1
                                       << QStringLiteral("Essen");
    }
    void fileWithoutHeaderOrFinalLineBreak()
    {
        QFETCH(QByteArray, datei);
        QFETCH(int, ohnekopfzeile);
        QFETCH(QString, letzterBetrag);
        importzustand().ohnekopfzeile = ohnekopfzeile;
        importzustand().kopfzeile = 1;
        importzustand().profilname = QStringLiteral("Einstellungen"); // keeps the given settings
        importzustand().spaltenzuordnung = {-1, 0, -1, -1, -1, ohnekopfzeile ? 2 : 4, 1, -1, -1};
        importieren(datei);
        Form27& a = assistent();
        QCOMPARE(position(), QStringLiteral("Buchung 1 von 2"));
        a.VBUSoftButton2.click();
        QCOMPARE(position(), QStringLiteral("Buchung 2 von 2"));
        QCOMPARE(inhalt(6), letzterBetrag);
        a.VBUSoftButton2.click();
        QCOMPARE(fakes().messageBox.prompts(), QStringList{letzteZeile});
        a.VBUSoftButton1.click();
        a.VBUSoftButton1.click();
        QCOMPARE(position(), QStringLiteral("Buchung 1 von 2"));
        if (ohnekopfzeile) QCOMPARE(a.Combo1[0].List(0), QStringLiteral("Eingabefeld 1"));
    }

    void aChangedChoiceShowsTheRowAgain()
    {
        importieren(sparkasse);
        Form27& a = assistent();
        a.Combo1[6].setListIndex(4); // Stichwort from Verwendungszweck
        QCOMPARE(inhalt(7), QStringLiteral("Abschlag März; Strom"));
        a.Combo1[6].setListIndex(a.Combo1[6].ListCount() - 1); // the empty entry
        QCOMPARE(inhalt(7), QString());
    }

    void saveHandsOverTheNextRowTwoSecondsLater()
    {
        importieren(sparkasse);
        Form27& a = assistent();
        a.VBUSoftButton7.click();
        w->eingeben(0, QDate(2024, 3, 28), QStringLiteral("Miete"), QStringLiteral("Girokonto"),
                    QStringLiteral("84,00"));
        f().vbu10_Click();
        QCOMPARE(fakes().messageBox.shown.size(), 1);
        QCOMPARE(fakes().messageBox.shown[0].title,
                 QStringLiteral("Erster Datensatz gespeichert - einmaliger Hinweis"));
        QCOMPARE(importzustand().importübernahme, 1);
        QCOMPARE(a.VBUSoftButton2.ForeColor(), 0x00FF00);
        QCOMPARE(f().Timer7.Interval(), 2000);

        f().Timer7_Timer();
        QCOMPARE(position(), QStringLiteral("Buchung 2 von 3"));
        QVERIFY(!f().Timer7.isArmed());
        QCOMPARE(a.VBUSoftButton2.ForeColor(),
                 platform::qcolorToBgr(QGuiApplication::palette().color(QPalette::ButtonText)));

        // A second save brings no notice.
        w->eingeben(1, QDate(2024, 3, 27), QStringLiteral("Gehalt"), QStringLiteral("Girokonto"),
                    QStringLiteral("2.450,00"));
        f().vbu15_Click();
        QCOMPARE(fakes().messageBox.shown.size(), 1);

        // A tick after the assistant has closed does nothing.
        fakes().messageBox.setNextInput(QString()); // no profile
        a.VBUSoftButton3.click();
        QVERIFY(!formgeladen<Form27>());
        f().Timer7_Timer();
        QVERIFY(!formgeladen<Form27>());
        QCOMPARE(importzustand().importübernahme, 0);
    }

    // One F12 saves the row on display, once. The next row arrives only when the save and the
    // box it shows are done; a key that answers the box saves nothing more.
    void oneF12SavesOneRow()
    {
        f().show();
        QApplication::setActiveWindow(&f());
        QVERIFY(QTest::qWaitForWindowActive(&f()));
        importieren(vollständig);
        kategorieUndKontoZuordnen();
        QCOMPARE(f().kartei.Tab(), 1);
        QCOMPARE(f().Text5[0].Text(), QStringLiteral("Lebensmittel"));
        f().Text3[0].SetFocus();
        QPushButton kasten; // the box's button, which takes the Enter that answers the box
        fakes().messageBox.whileOpen = [&] {
            QTest::qWait(2300); // the user reads the box longer than the hand-off waits
            QTest::keyClick(&kasten, Qt::Key_Return);
        };
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F12);
        fakes().messageBox.whileOpen = nullptr;
        QCOMPARE(fakes().messageBox.prompts().size(), 1); // the one-time notice, nothing else
        QTRY_COMPARE(position(), QStringLiteral("Buchung 2 von 2"));
        QCOMPARE(w->datei().size(), qsizetype(Buchungssatz::länge));
        // The income is on display, complete and not saved.
        QCOMPARE(f().kartei.Tab(), 2);
        QCOMPARE(f().Text5[1].Text(), QStringLiteral("Gehalt"));
        QCOMPARE(f().Text3[1].Text(), QStringLiteral("2.450,00"));
        f().hide();
    }

    // A row of the category the row before had arrives with its category shown, although the
    // category's list still holds it from the row before.
    void rowOfTheSameCategoryShowsIt()
    {
        f().show();
        QApplication::setActiveWindow(&f());
        QVERIFY(QTest::qWaitForWindowActive(&f()));
        importieren(gleicheKategorie);
        kategorieUndKontoZuordnen();
        QCOMPARE(f().Text5[0].Text(), QStringLiteral("Lebensmittel"));
        f().Text3[0].SetFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F12);
        QTRY_COMPARE(position(), QStringLiteral("Buchung 2 von 2"));
        QCOMPARE(f().Text3[0].Text(), QStringLiteral("12,50"));
        QCOMPARE(f().Text5[0].Text(), QStringLiteral("Lebensmittel"));
        f().hide();
    }

    // Files as banks really write them: every booking row is offered, and the
    // format counts as recognised only when a date and an amount column were found.
    void bankFilesOfferEveryRow_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("datum");
        QTest::addColumn<bool>("erkannt");
        QTest::newRow("unquoted inch marks")
            << QByteArray("Datum;Empf\xe4nger;Zweck;Konto;Betrag\r\n"
                          "01.03.2024;Pizzeria;12\" Pizza;Giro;-9,50\r\n"
                          "02.03.2024;B\xe4" "cker;Brot;Giro;-3,10\r\n"
                          "03.03.2024;Elektro;5\" Disk;Giro;-4,00\r\n"
                          "04.03.2024;Markt;Milch;Giro;-1,20\r\n")
            << "Buchung 1 von 4" << "01.03.2024" << true;
        QTest::newRow("closing balance after an empty line")
            << QByteArray("Ums\xe4tze Girokonto\tKonto 1234567\r\n"
                          "\r\n"
                          "Buchungstag\tValuta\tText\tBetrag\tW\xe4hrung\r\n"
                          "03.11.2026\t03.11.2026\tLastschrift Strom\t-84,00\tEUR\r\n"
                          "02.11.2026\t02.11.2026\tGutschrift Gehalt\t2.450,00\tEUR\r\n"
                          "\r\n"
                          "Neuer Kontostand\t\t\t3.600,00\tEUR\r\n"
                          "\r\n")
            << "Buchung 1 von 2" << "03.11.2026" << true;
        QTest::newRow("tab export with title, period and an empty line before the header")
            << QByteArray("Ums\xe4tze Girokonto DE12 3456 7890 1234 5678 90\r\n"
                          "Zeitraum:\t01.11.2026 - 30.11.2026\r\n"
                          "\r\n"
                          "Buchungstag\tValuta\tAuftraggeber/Empf\xe4nger\tBuchungstext\tVerwendungszweck\tBetrag\t"
                          "W\xe4hrung\r\n"
                          "03.11.2026\t04.11.2026\tStadtwerke\tLastschrift\tStrom November\t-84,00\tEUR\r\n"
                          "02.11.2026\t02.11.2026\tArbeitgeber GmbH\tGutschrift\tGehalt\t2.450,00\tEUR\r\n"
                          "01.11.2026\t01.11.2026\tB\xe4" "ckerei\tKartenzahlung\tBr\xf6tchen\t-3,20\tEUR\r\n"
                          "\r\n"
                          "Alter Kontostand:\t1.237,76 EUR\r\n"
                          "Neuer Kontostand:\t3.600,56 EUR\r\n")
            << "Buchung 1 von 3" << "04.11.2026" << true;
        QTest::newRow("no date and no amount column")
            << QByteArray("Name;Kategorie;Info;Konto;Notiz\r\nA;B;C;D;E\r\n") << "Buchung 1 von 1" << "" << false;
    }
    void bankFilesOfferEveryRow()
    {
        QFETCH(QByteArray, datei);
        QFETCH(QString, position);
        QFETCH(QString, datum);
        QFETCH(bool, erkannt);
        if (!erkannt) fakes().messageBox.setNextAnswer(platform::vbCancel); // no options window
        importieren(datei);
        QVERIFY(formgeladen<Form27>());
        Form27& a = assistent();
        QCOMPARE(this->position(), position);
        QCOMPARE(inhalt(2), datum);
        QCOMPARE(a.VBUSoftButton6.isVisibleTo(&a), !erkannt);
        QCOMPARE(a.Text1.Text().startsWith(QStringLiteral("Das Format Ihrer Datei wurde offensichtlich erkannt.")),
                 erkannt);
        QCOMPARE(fakes().messageBox.shown.size(), erkannt ? 0 : 1);
    }

    void secondStartAndCancelledDialogAreRefused()
    {
        fakes().fileDialogs.setNextPath(QString());
        f().mnuimport1_Click();
        QVERIFY(!formgeladen<Form27>());
        QCOMPARE(fakes().messageBox.shown.last().title, QStringLiteral("Importdatei Öffnen"));

        importieren(sparkasse);
        f().VBUSoftButton1_Click(1); // the toolbar's import button
        QCOMPARE(fakes().messageBox.shown.last().title, QStringLiteral("Import-Fenster geöffnet"));
        QCOMPARE(fakes().fileDialogs.calls.size(), 2);
    }

    void failureWithoutProfilesClosesOnCancel()
    {
        fakes().messageBox.setNextAnswer(platform::vbCancel);
        importieren(QByteArray());
        QCOMPARE(fakes().messageBox.shown.size(), 1);
        QCOMPARE(fakes().messageBox.shown[0].title, QStringLiteral("Fehler 62 / Die Datei ist leer."));
        QCOMPARE(fakes().messageBox.shown[0].style, int(platform::vbExclamation | platform::vbOKCancel));
        QVERIFY(!formgeladen<Form27>());
        QVERIFY(!f().Timer6.isArmed());
    }

    void failureWithTheOnlyProfileRetriesWithout()
    {
        auto& z = importzustand();
        z.profilanzahl = 1;
        z.profilname = QStringLiteral("Bank");
        z.importtrenner[10] = QStringLiteral(";");
        z.kopfzeile = 40; // the profile was made for another file
        z.spaltenzuordnung.fill(-1);
        fakes().messageBox.setNextAnswer(platform::vbOK);
        QVERIFY(w->buch->ordner.write(QStringLiteral("umsaetze.csv"), sparkasse));
        z.importdatei = w->buch->ordner.filePath(QStringLiteral("umsaetze.csv"));
        fenster<Form27>(); // as the profile start loads it
        QCOMPARE(fakes().messageBox.shown.size(), 1);
        QVERIFY(fakes().messageBox.shown[0].title.startsWith(QStringLiteral("Fehler 9 / ")));
        QVERIFY(z.profilname.isEmpty());
        QCOMPARE(z.kopfzeile, 4);
        QCOMPARE(position(), QStringLiteral("Buchung 1 von 3"));
    }

    // With profiles in the folder but none in use (a new format chosen), a failure
    // offers the options window: no profile is blamed that the user did not choose.
    void failureWithoutAProfileInUseOffersTheOptions()
    {
        auto& z = importzustand();
        z.profilanzahl = 2;
        z.profilname.clear();
        QVERIFY(w->buch->ordner.write(QStringLiteral("umsaetze.csv"), QByteArray()));
        z.importdatei = w->buch->ordner.filePath(QStringLiteral("umsaetze.csv"));
        fakes().messageBox.setNextAnswer(platform::vbCancel);
        fenster<Form27>();
        QCOMPARE(fakes().messageBox.shown.size(), 1);
        QCOMPARE(fakes().messageBox.shown[0].style, int(platform::vbExclamation | platform::vbOKCancel));
        QVERIFY(fakes().messageBox.shown[0].prompt.endsWith(
            QStringLiteral("Soll das entsprechende Fenster für die Import-Einstellungen geöffnet werden?")));
        QVERIFY(!formgeladen<Form27>());
    }

    void hintBoxCanBeHidden()
    {
        importieren(sparkasse);
        Form27& a = assistent();
        a.VBUSoftButton8.click();
        QCOMPARE(a.Height(), 4800);
        QVERIFY(!a.Text1.isVisibleTo(&a));
        fakes().messageBox.setNextInput(QString()); // no profile
        entladen<Form27>();
        importieren(sparkasse);
        QCOMPARE(assistent().Height(), 6540);
        QVERIFY(assistent().Text1.isVisibleTo(&assistent()));
    }

    void closesWithTheMainWindow()
    {
        importieren(sparkasse);
        fakes().messageBox.setNextInput(QString()); // no profile
        entladen<Form1>();
        QVERIFY(!formgeladen<Form27>());
        QCOMPARE(importzustand().importübernahme, 0);
    }
};

QTEST_MAIN(ImportAssistantTest)
#include "test_import_assistant.moc"
