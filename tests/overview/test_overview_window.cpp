// The overview in the main window: the fill written into the grid and labels,
// the account filter, the count line, search-result mode and the mends of the fill.

#include "common/booking_file.h"
#include "common/ole_date.h"
#include "common/settings_file.h"
#include "common/shared_state.h"
#include "platform/handler_scope.h"
#include "platform/window_registry.h"
#include "main_window/main_window.h"
#include "overview/booking_rows.h"
#include "startup/hint_window.h"
#include "support/bookings.h"
#include "support/book_files.h"
#include "support/full_disk.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

// Day number of the OLE date for `d`, narrowed to 32 bits as the last-run field stores it.
qint32 tag(const QDate& d) { return qint32(oledate::fromQDate(d)); }

// Answers every box with No and, at the first question, runs `beiFrage`.
class ReentrantBox : public platform::MessageBoxService {
public:
    // Runs only once. std::exchange clears it before the call, so a box opened inside it is not
    // intercepted again.
    std::function<void()> beiFrage;
    QStringList titel;
    // The answer given to every box. It defaults to No; the failed-append test switches it to Yes.
    int antwort = platform::vbNo;
    int msgBox(const QString&, int, const QString& title) override
    {
        // Records each box's title in the order shown, so tests can check which boxes appeared.
        titel << title;
        if (beiFrage) std::exchange(beiFrage, nullptr)();
        return antwort;
    }
    // Every input box is answered with an empty string.
    QString inputBox(const QString&, const QString&, const QString&) override { return QString(); }
};

} // namespace

// Each test gets a fresh TestBook with today fixed at 20.08.2019 and the last run set to today.
// Loading the window therefore asks nothing unless a test moves the last run back.
class OverviewWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBook> buch;
    FakeServices& fakes() { return buch->fakes; }

    // Writes a book with the accounts Giro and Bar and returns the main window. Tests write the
    // booking file first; if they do not, the fill finds none.
    Form1& laden()
    {
        Buchinhalt inhalt;
        inhalt.konten = QStringList{QStringLiteral("Giro"), QStringLiteral("Bar")};
        buchdateienSchreiben(inhalt);
        return platform::fenster<Form1>();
    }
    // Picks the combo entry with that text. The QCOMPARE fails the test when no entry matches.
    static void kontoWählen(Form1& f, const QString& text)
    {
        for (int i = 0; i < f.Combo1.ListCount(); ++i)
            if (f.Combo1.List(i) == text) f.Combo1.setListIndex(i);
        QCOMPARE(f.Combo1.Text(), text);
    }
    // Reads column `c` from row 1 up to the first row whose type column is empty. Only filled rows
    // are returned, not the trailing empty ones.
    static QStringList spalte(const Form1& f, int c)
    {
        QStringList texte;
        for (int r = 1; r < f.tab1.Rows() && !f.tab1.TextMatrix(r, 2).isEmpty(); ++r) texte << f.tab1.TextMatrix(r, c);
        return texte;
    }
    // Reads the amount cell colours of the filled rows, with the same stop rule as spalte.
    static QList<int> betragsfarben(const Form1& f)
    {
        QList<int> farben;
        for (int r = 1; r < f.tab1.Rows() && !f.tab1.TextMatrix(r, 2).isEmpty(); ++r)
            farben << f.tab1.gridModel()->cell(r, 10).foreColor;
        return farben;
    }

    // Opening balance of Giro, Giro expense 31.07., income 01.08., transfer Giro -> Bar 15.08.
    void beispielbuch()
    {
        buchungsdateiSchreiben(
            {buchung(Einnahme, QDate(2019, 1, 1))
                 .kategorie(QStringLiteral("Anfangsbestand"))
                 .konto1(QStringLiteral("Giro"))
                 .cent(100000),
             buchung(Ausgabe, QDate(2019, 7, 31)).kategorie("Lebensmittel").konto1(QStringLiteral("Giro")).cent(5000),
             buchung(Einnahme, QDate(2019, 8, 1))
                 .kategorie(QStringLiteral("Gehalt"))
                 .konto1(QStringLiteral("Giro"))
                 .cent(20000),
             buchung(Transfer, QDate(2019, 8, 15))
                 .konto1(QStringLiteral("Giro"))
                 .konto2(QStringLiteral("Bar"))
                 .cent(3000)});
    }

private slots:
    void cleanup() { buch.reset(); }
    void init()
    {
        // The previous book is dropped before the new one is made, so two are never alive at once.
        buch.reset();
        buch = std::make_unique<TestBook>();
        fakes().clock.setToday(QDate(2019, 8, 20));
        auto& z = zustand();
        z.währung = QStringLiteral("EUR");
        z.anzahlzeigen = 1;
        // "11" selects both accounts for the multiple selection, which the panel shows later.
        z.mehrfachauswahl = QStringLiteral("11");
        z.letzterlauf = tag(QDate(2019, 8, 20)); // written as the last run: no questions at load
    }

    void accountFilterChangesRowsColoursAndBalances()
    {
        beispielbuch();
        Form1& f = laden();
        QCOMPARE(f.Combo3.ListIndex(), 0);

        kontoWählen(f, QStringLiteral("Giro"));
        // In August Giro shows the income and the outgoing transfer; the July expense is before
        // the period.
        QCOMPARE(spalte(f, 2), (QStringList{"Einnahme", "Transfer"}));
        // 32768 equals 0x008000, the green the print test checks for income. The transfer leaving
        // Giro is red (255).
        QCOMPARE(betragsfarben(f), (QList<int>{32768, 255}));
        QCOMPARE(f.Label3.Caption(), QStringLiteral("Kontostand am 31.07.19:"));
        QCOMPARE(f.Label12.Caption(), QStringLiteral("Kontostand am 31.08.19:"));
        QCOMPARE(f.Label4.Caption(), QStringLiteral("950,00 EUR"));
        QCOMPARE(f.Label4.ForeColor(), 32768);
        QCOMPARE(f.Label10.Caption(), QStringLiteral("1.120,00 EUR"));
        // The opening balance is held in ten-thousandths, here 95,000 cents.
        QCOMPARE(f.anfangskontostand, Betrag::ausCent(95000).zehntausendstel());
        QCOMPARE(f.Label11.Caption(),
                 QStringLiteral("Anzahl der Buchungen der aktuellen Tabelle: 2 (davon markiert:  0)"));
        QVERIFY(f.Frame1.Visible());
        QVERIFY(f.tab1.Visible());
        QCOMPARE(f.tab1.TextMatrix(0, 0), QStringLiteral("Datum   "));
        QCOMPARE(f.tab1.TextMatrix(0, 10), QStringLiteral("Betrag in EUR"));
        // Columns 12 to 15 exist but are hidden with zero width.
        for (int c = 12; c <= 15; ++c) QCOMPARE(f.tab1.ColWidth(c), 0);
        // Empty rows fill the height plus one; the current row is the first empty one.
        QVERIFY(f.tab1.Rows() >= f.tab1.Height() / 240 + 1);
        QCOMPARE(f.tab1.Row(), 3);

        kontoWählen(f, QStringLiteral("Alle Konten"));
        // With all accounts the transfer is black (0), since no money leaves the book.
        QCOMPARE(betragsfarben(f), (QList<int>{32768, 0}));
        QCOMPARE(f.Label4.Caption(), QStringLiteral("950,00 EUR"));
        QCOMPARE(f.Label10.Caption(), QStringLiteral("1.150,00 EUR"));

        // The multiple selection fills with the list as it is (empty at first), then opens the panel.
        kontoWählen(f, QStringLiteral("Konto: Mehrfachauswahl"));
        QVERIFY(spalte(f, 2).isEmpty());
        // No rows give a balance of 0,00, shown in black.
        QCOMPARE(f.Label10.Caption(), QStringLiteral("0,00 EUR"));
        QCOMPARE(f.Label10.ForeColor(), 0);
        QVERIFY(f.tab3.Visible());
        QCOMPARE(f.List1.ListCount(), 2);
        QVERIFY(f.List1.Selected(0) && f.List1.Selected(1));

        // Toggling Bar off and on, then pressing OK, fills with both accounts selected.
        f.List1.setSelected(1, false);
        f.List1.setSelected(1, true);
        f.VBU30.Click();
        QVERIFY(!f.tab3.Visible());
        // The transfer appears twice, once per selected account: red leaving Giro, green arriving
        // in Bar.
        QCOMPARE(spalte(f, 2), (QStringList{"Einnahme", "Transfer", "Transfer"}));
        QCOMPARE(betragsfarben(f), (QList<int>{32768, 255, 32768}));
        QCOMPARE(f.Label10.Caption(), QStringLiteral("1.150,00 EUR"));

        f.List1.setSelected(0, false);
        f.VBU30.Click();
        // With Giro deselected the selection is saved as one character per slot, "01" padded with
        // 98 zeros. Rereading the options file confirms it was written there.
        QCOMPARE(zustand().mehrfachauswahl, QStringLiteral("01") + QString(98, QLatin1Char('0')));
        zustand().mehrfachauswahl.clear();
        optionenEinlesen(optionsdateiPfad());
        QCOMPARE(zustand().mehrfachauswahl, QStringLiteral("01") + QString(98, QLatin1Char('0')));
    }

    void negativeBalancesAreRed()
    {
        // The July expense lies before August, so both the opening and the closing balance are
        // −12.34 and red.
        buchungsdateiSchreiben(
            {buchung(Ausgabe, QDate(2019, 7, 1)).kategorie("Lebensmittel").konto1(QStringLiteral("Giro")).cent(1234)});
        Form1& f = laden();
        QCOMPARE(f.Label4.Caption(), QStringLiteral("-12,34 EUR"));
        QCOMPARE(f.Label4.ForeColor(), 255);
        QCOMPARE(f.Label10.ForeColor(), 255);
    }

    void leavingSearchResultsRefills()
    {
        beispielbuch();
        Form1& f = laden();
        // Forces search-result mode by hand: a visible vbu5, an empty grid and a red balance. The
        // count line then names the search result with 0 bookings.
        f.vbu5.setVisible(true);
        f.tab1.Clear();
        f.saldoZeigen(f.Label4, QStringLiteral("-5,00 EUR"), übersicht::rot);
        QCOMPARE(f.Label4.ForeColor(), 255);
        f.dsanzahl1();
        QVERIFY(f.Label11.Caption().startsWith(QStringLiteral("Anzahl der Buchungen des Suchergebnisses: 0")));

        // Leaving the search refills the normal table, restoring the Giro rows, the green balance
        // and the table count line.
        f.vbu5.Click();
        QVERIFY(!f.vbu5.Visible());
        QCOMPARE(spalte(f, 2), (QStringList{"Einnahme", "Transfer"}));
        QCOMPARE(f.Label4.Caption(), QStringLiteral("950,00 EUR"));
        QCOMPARE(f.Label4.ForeColor(), 32768);
        QVERIFY(f.Label11.Caption().startsWith(QStringLiteral("Anzahl der Buchungen der aktuellen Tabelle: 2")));
    }

    // The way out of search results is red and, at any window size, covers
    // neither the grid (its last row stays reachable) nor the lines around it.
    void searchResultButtonLeavesTheGridFree_data()
    {
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("höhe");
        // Width 0 keeps the size the window had at load; the other rows resize it first.
        QTest::newRow("as loaded") << 0 << 0;
        QTest::newRow("smallest") << 11855 << 8640;
        QTest::newRow("large") << 24000 << 16000;
    }
    void searchResultButtonLeavesTheGridFree()
    {
        QFETCH(int, breite);
        QFETCH(int, höhe);
        beispielbuch();
        Form1& f = laden();
        if (breite) {
            // Form_Resize is called explicitly after the move so the layout is recomputed for the
            // new size.
            f.Move(0, 0, breite, höhe);
            f.Form_Resize();
        }
        f.vbu5.setVisible(true);
        QCOMPARE(f.vbu5.shownForeColor(), 255);
        QCOMPARE(f.vbu5.Width(), f.kartei.Width() - 720);
        const auto fläche = [](const auto& c) { return QRect(c.Left(), c.Top(), c.Width(), c.Height()); };
        const QRect knopf = fläche(f.vbu5);
        const std::pair<const char*, QRect> frei[] = {{"tab1", fläche(f.tab1)},
                                                      {"Picture2", fläche(f.Picture2)},
                                                      {"Picture3", fläche(f.Picture3)},
                                                      {"Frame1", fläche(f.Frame1)},
                                                      {"VBUSoftButton2", fläche(f.VBUSoftButton2)}};
        // QVERIFY2 reports the name of the control the button overlaps.
        for (const auto& [name, andere] : frei) QVERIFY2(!knopf.intersects(andere), name);
        QVERIFY(knopf.bottom() < f.tab1.Top());
    }

    void countLine_data()
    {
        QTest::addColumn<int>("anzeigen");
        QTest::newRow("shown") << 1;
        QTest::newRow("switched off") << 0;
    }
    void countLine()
    {
        QFETCH(int, anzeigen);
        beispielbuch();
        Form1& f = laden();
        zustand().anzahlzeigen = anzeigen;
        // Row 2 holds a booking and row 5 is empty. Only row 2 counts as marked, giving "markiert:
        // 1" with two spaces.
        f.tab1.setRow(2);
        f.tab1.setCol(5);
        f.tab1.setRowMarked(2, true);
        f.tab1.setRowMarked(5, true); // an empty row is no booking
        f.dsanzahl1();
        // With the count shown, the column moves to 2; with it off, the column stays at 5. The row
        // stays 2 either way.
        QCOMPARE(f.Frame1.Visible(), anzeigen == 1);
        QCOMPARE(f.tab1.Row(), 2);
        if (anzeigen == 1) {
            QCOMPARE(f.tab1.Col(), 2);
            QCOMPARE(f.Label11.Caption(),
                     QStringLiteral("Anzahl der Buchungen der aktuellen Tabelle: 2 (davon markiert:  1)"));
        } else {
            QCOMPARE(f.tab1.Col(), 5);
        }
    }

    void balanceExplanations_data()
    {
        QTest::addColumn<int>("label");
        QTest::addColumn<int>("antwort");
        QTest::addColumn<QString>("anfang");
        const QString beginn = QStringLiteral("Der Kontostand zu Beginn des gewählten Zeitraums");
        const QString ende = QStringLiteral("Der Kontostand am Ende des gewählten Zeitraums");
        // Label3 and Label4 explain the opening balance; Label10 and Label12 explain the closing
        // one.
        QTest::newRow("Label3 yes") << 3 << int(platform::vbYes) << beginn;
        QTest::newRow("Label4 no") << 4 << int(platform::vbNo) << beginn;
        QTest::newRow("Label10 yes") << 10 << int(platform::vbYes) << ende;
        QTest::newRow("Label12 no") << 12 << int(platform::vbNo) << ende;
    }
    void balanceExplanations()
    {
        QFETCH(int, label);
        QFETCH(int, antwort);
        QFETCH(QString, anfang);
        Form1& f = laden();
        const QString vorher = f.Label4.Caption();
        fakes().messageBox.setNextAnswer(antwort);
        platform::Label* labels[] = {&f.Label3, &f.Label4, &f.Label10, &f.Label12};
        // Maps the label number to its place in `labels`.
        labels[label == 3 ? 0 : label == 4 ? 1 : label == 10 ? 2 : 3]->Click();
        QCOMPARE(fakes().messageBox.shown.size(), 1);
        const auto& box = fakes().messageBox.shown.first();
        QCOMPARE(box.title, QStringLiteral("Kontostand"));
        QCOMPARE(box.style, platform::vbYesNo | platform::vbInformation);
        QVERIFY(box.prompt.startsWith(anfang));
        QVERIFY(box.prompt.endsWith(QStringLiteral(
            "\r\n\r\nDen Konto-Anfangsbestand können Sie im Menü 'Einstellungen' / 'Konten' erfassen.\r\n\r\nSoll das "
            "entsprechende Hilfethema aufgerufen werden?")));
        // Help opens only after Yes, with context 81.
        QCOMPARE(fakes().help.shown.size(), antwort == platform::vbYes ? 1 : 0);
        if (antwort == platform::vbYes) QCOMPARE(fakes().help.shown.first().context, 81);
        // Clicking a label explains only; the balance caption is unchanged.
        QCOMPARE(f.Label4.Caption(), vorher);
    }

    void dueOccurrencesAreAskedOnceAtTheFirstFill()
    {
        Buchungssatz ursprung = buchung(Ausgabe, QDate(2019, 6, 10))
                                    .kategorie(QStringLiteral("Miete"))
                                    .konto1(QStringLiteral("Giro"))
                                    .cent(50000);
        ursprung.wiederkehr = 1;
        ursprung.wiederkehrmodus = 0;
        buchungsdateiSchreiben({ursprung});
        // The last run is moved back to 1 July. The fill at load then asks about each occurrence
        // due since then, here two, both answered Yes.
        zustand().letzterlauf = tag(QDate(2019, 7, 1)); // the settings file's last run
        fakes().messageBox.setNextAnswer(platform::vbYes);
        fakes().messageBox.setNextAnswer(platform::vbYes);
        Form1& f = laden();
        QCOMPARE(fakes().messageBox.shown.size(), 2);
        // After the questions, the last run is today.
        QCOMPARE(zustand().letzterlauf, zustand().heute);
        // Only the 10 August occurrence lies in the August period shown.
        QCOMPARE(spalte(f, 0), QStringList{QStringLiteral("10.08.19")});
        QCOMPARE(spalte(f, 11), QStringList{QStringLiteral("16")});
        f.tabellefüllen();
        // A second fill asks nothing, since the last run is now today.
        QCOMPARE(fakes().messageBox.shown.size(), 2);
        // The file holds the original plus the two accepted occurrences.
        QCOMPARE(buchungsdatei::anzahl(buchungsdatei::pfad()), qint64(3));
    }

    void fillAskedForDuringAQuestionRunsAfterIt()
    {
        Buchungssatz ursprung = buchung(Ausgabe, QDate(2019, 6, 10))
                                    .kategorie(QStringLiteral("Miete"))
                                    .konto1(QStringLiteral("Giro"))
                                    .cent(50000);
        ursprung.wiederkehr = 1;
        ursprung.wiederkehrmodus = 0;
        buchungsdateiSchreiben({ursprung});
        Form1& f = laden();
        QVERIFY(spalte(f, 2).isEmpty());

        ReentrantBox box;
        platform::services().messageBox = &box;
        bool innenVersteckt = false;
        // Runs inside the first question: it switches the period to June and asks for a fill while
        // the outer fill is still running.
        box.beiFrage = [&] {
            // As a timer would: another period, then a fill while the question is open.
            zustand().zeitraumbeginn = oledate::fromQDate(QDate(2019, 6, 1));
            zustand().zeitraumende = oledate::fromQDate(QDate(2019, 6, 30));
            f.tabellefüllen();
            // The grid is hidden during the running fill, so the inner request finds it hidden.
            innenVersteckt = !f.tab1.Visible();
        };
        // From 20 July to today exactly one occurrence is due. It is answered No, so nothing is
        // appended.
        zustand().letzterlauf = tag(QDate(2019, 7, 20));
        f.tabellefüllen();
        QVERIFY(innenVersteckt);
        QCOMPARE(box.titel, QStringList{QStringLiteral("Wiederkehrende Buchung")});
        // The waiting fill ran afterwards with the new period and asked nothing more.
        QCOMPARE(spalte(f, 0), QStringList{QStringLiteral("10.06.19")});
        QVERIFY(f.tab1.Visible());
        QVERIFY(!f.füllungLäuft);
    }

    // An occurrence whose append fails is offered again at the next start: the
    // settings file keeps the previous last run.
    void failedAppendKeepsTheLastRun()
    {
        // A 1 MiB volume that the test can fill; without one the test is skipped with the reason
        // given.
        VollerDatenträger platte(1024 * 1024);
        if (!platte.bereit()) QSKIP(qPrintable(platte.grund()));
        zustand().datenpfad = platte.pfad();
        Buchungssatz ursprung = buchung(Ausgabe, QDate(2019, 6, 10))
                                    .kategorie(QStringLiteral("Miete"))
                                    .konto1(QStringLiteral("Giro"))
                                    .cent(50000);
        ursprung.wiederkehr = 1;
        ursprung.wiederkehrmodus = 0;
        // 17 records leave less than one record's room in the file's last block.
        QList<Buchungssatz> sätze{ursprung};
        Buchungssatz gelöscht;
        gelöscht.art = Gelöscht;
        for (int i = 0; i < 16; ++i) sätze << gelöscht;
        buchungsdateiSchreiben(sätze);
        const qint32 vorigerLauf = tag(QDate(2019, 7, 20));
        zustand().letzterlauf = vorigerLauf;
        const QString optionen = optionsdateiPfad();

        ReentrantBox box;
        box.antwort = platform::vbYes;
        platform::services().messageBox = &box;
        // The volume is filled while the question is open, so the append after Yes fails.
        box.beiFrage = [&] { QVERIFY(platte.füllen()); };
        QVERIFY(beendetProgramm([&] { laden(); })); // a failure while loading ends the program
        // Unloads the windows left by the ended load before the next start.
        platform::entladenAlle();

        QCOMPARE(box.titel, (QStringList{QStringLiteral("Wiederkehrende Buchung"), QStringLiteral("Fehler")}));
        QCOMPARE(buchungsdatei::anzahl(buchungsdatei::pfad()), qint64(17));
        // The failed append leaves the in-memory last run unchanged.
        QCOMPARE(zustand().letzterlauf, vorigerLauf);
        // Reads the 201st line of the options file, or empty if it cannot be opened.
        const auto zeile201 = [&] {
            QFile datei(optionen);
            return datei.open(QIODevice::ReadOnly) ? datei.readAll().split('\n').value(200) : QByteArray();
        };
        // Lines end in CRLF, so splitting on '\n' leaves the '\r'. The value is written between
        // single spaces.
        QCOMPARE(zeile201(), QByteArray(" ") + QByteArray::number(vorigerLauf) + " \r");

        // With room again the next start offers the occurrence once more and moves the last run on.
        platte.leeren();
        box.titel.clear();
        platform::fenster<Form1>();
        QCOMPARE(box.titel, QStringList{QStringLiteral("Wiederkehrende Buchung")});
        QCOMPARE(buchungsdatei::anzahl(buchungsdatei::pfad()), qint64(18));
        QCOMPARE(zeile201(), QByteArray(" ") + QByteArray::number(zustand().heute) + " \r");
        // `box` is local, so the fake service is restored before it goes out of scope.
        platform::services().messageBox = &fakes().messageBox;
    }

    void fileErrorShowsTheBoxAndTheGrid()
    {
        beispielbuch();
        Form1& f = laden();
        const QString pfad = buchungsdatei::pfad();
        // Putting a directory at the booking file's path makes the fill fail to read it.
        QVERIFY(QFile::rename(pfad, pfad + QStringLiteral(".weg")));
        QVERIFY(QDir().mkdir(pfad));
        // guarded turns the failure into the error box instead of ending the test.
        platform::guarded([&] { f.tabellefüllen(); });
        QCOMPARE(fakes().messageBox.shown.size(), 1);
        QCOMPARE(fakes().messageBox.shown.first().title, QStringLiteral("Fehler"));
        QVERIFY(f.tab1.Visible());
        // The running flag is cleared after the failure, so the next fill after restoring the file
        // runs normally.
        QVERIFY(!f.füllungLäuft);

        QVERIFY(QDir().rmdir(pfad));
        QVERIFY(QFile::rename(pfad + QStringLiteral(".weg"), pfad));
        f.tabellefüllen();
        QCOMPARE(spalte(f, 2), (QStringList{"Einnahme", "Transfer"}));
    }

    void missingBookingFileIsCreatedEmpty()
    {
        // No booking file was written, so loading creates it with size 0. The grid then starts at
        // row 1 with a 0,00 black balance.
        Form1& f = laden();
        QVERIFY(QFile::exists(buchungsdatei::pfad()));
        QCOMPARE(QFileInfo(buchungsdatei::pfad()).size(), qint64(0));
        QCOMPARE(f.tab1.TopRow(), 1);
        QCOMPARE(f.tab1.Row(), 1);
        QCOMPARE(f.Label4.Caption(), QStringLiteral("0,00 EUR"));
        QCOMPARE(f.Label4.ForeColor(), 0);
    }

    void rowLimitWarnsAndLongTotalOffersTheWarningButton()
    {
        QList<Buchungssatz> sätze;
        // 21001 one-cent expenses spread over 1 to 20 August.
        for (int i = 0; i < 21001; ++i)
            sätze << buchung(Ausgabe, QDate(2019, 8, 1 + i % 20))
                         .kategorie("Lebensmittel")
                         .konto1(QStringLiteral("Giro"))
                         .cent(1);
        buchungsdateiSchreiben(sätze);
        zustand().tippsanzeigen = 1;
        Form1& f = laden();
        fakes().messageBox.shown.clear();
        // This choice in Combo3 refills and triggers the single limit warning.
        f.Combo3.setListIndex(4);
        QCOMPARE(fakes().messageBox.shown.size(), 1);
        QCOMPARE(fakes().messageBox.shown.first().title, QStringLiteral("Maximale Buchungsanzahl überschritten"));
        QCOMPARE(fakes().messageBox.shown.first().style, platform::vbExclamation | platform::vbOKOnly);
        // The grid stops at 21000 rows, but the total −210.01 counts all 21001 cents.
        QCOMPARE(spalte(f, 2).size(), 21000);
        QCOMPARE(f.Label10.Caption(), QStringLiteral("-210,01 EUR"));
        QVERIFY(f.VBUSoftButton7.Visible());
        QCOMPARE(zustand().tippnummer, 11);
        platform::entladen<Form25>();
    }
};

QTEST_MAIN(OverviewWindowTest)
#include "test_overview_window.moc"
