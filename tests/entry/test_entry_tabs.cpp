// Opening entry tabs: layout, the empty panel, a grid row loaded for overwriting,
// the extra-field arrangement; the name fields' auto-fill and keyword learning.

#include "common/windows1252.h"
#include "common/runtime_error.h"
#include "entry_window_fixture.h"
#include "support/full_disk.h"

#include <QLineEdit>
#include <QtTest>
#include <cmath>

using platform::FlexGrid;

namespace {

// Writes one overview row as the overview lays it out.
void zeileSetzen(FlexGrid& grid, int zeile, const QStringList& zellen)
{
    // Rows are added only when the grid is too short, so writing a row never shrinks it. Cells are
    // set from column 0 across as many as given.
    if (grid.Rows() <= zeile) grid.setRows(zeile + 1);
    for (int spalte = 0; spalte < zellen.size(); ++spalte) grid.setTextMatrix(zeile, spalte, zellen[spalte]);
}

// Builds a grid row for record 7, dated 31.01.24 with a two-digit year. The type goes in column 2,
// followed by the account, the category, a keyword padded with blanks, the person "Anna", the
// luxury class "Standard" and the amount. Columns 11 to 13 take wiederkehr, the mode and the last
// date.
QStringList zeile(const QString& art, const QString& wiederkehr, const QString& modus, const QString& letzte)
{
    return {QStringLiteral("31.01.24"),
            QStringLiteral("7"),
            art,
            QStringLiteral("Girokonto"),
            QStringLiteral("Miete"),
            QStringLiteral("Januar   "),
            QString(),
            QString(),
            QStringLiteral("Anna"),
            QStringLiteral("Standard"),
            QStringLiteral("500,00"),
            wiederkehr,
            modus,
            letzte};
}

} // namespace

// Tests switch tabs through kartei. Tab 1 uses panel index 0 (Text5[0]) and tab 3 uses index 2
// (stichwortcombo[2]).
class EntryTabsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EntryWindow> w;
    Form1& f() { return *w->f; }
    FakeServices& fakes() { return w->buch->fakes; }

    // The row is written and selected while tab 0 is active. The switch to the given tab
    // afterwards reads the selected row into that panel, so it must come last.
    void rowOnTab(const QStringList& zellen, int tab)
    {
        f().kartei.setTab(0);
        zeileSetzen(f().tab1, 1, zellen);
        f().tab1.setRow(1);
        f().kartei.setTab(tab);
    }

private slots:
    void init()
    {
        w.reset();
        w = std::make_unique<EntryWindow>(QDate(2024, 1, 15));
    }
    void cleanup() { w.reset(); }

    void rowOfAnotherTypeOpensAnEmptyTab()
    {
        // An income row is not loaded on the expense tab. The panel stays empty in new-booking
        // mode, and bearbeiteterDatensatz[0] stays 0.
        rowOnTab(zeile(QStringLiteral("Einnahme"), QStringLiteral("0"), QStringLiteral("0"), QString()), 1);
        QCOMPARE(f().vbu10->Caption(), QStringLiteral("Ausgabe speichern"));
        QCOMPARE(f().Text5[0].Text(), QString());
        QCOMPARE(f().Text3[0].Text(), zustand().nullbetrag);
        QCOMPARE(f().Text6[0].Text(), QStringLiteral("Girokonto")); // the list's selection
        QCOMPARE(f().bearbeiteterDatensatz[0], qint64(0));
    }

    void singleRowIsLoadedForOverwriting()
    {
        rowOnTab(zeile(QStringLiteral("Ausgabe"), QStringLiteral("0"), QStringLiteral("0"), QString()), 1);
        QCOMPARE(f().vbu10->Caption(), QStringLiteral("Ausgabe überschreiben"));
        QVERIFY(f().vbu11->isEnabled());
        // The record number comes from column 1, and "31.01.24" is read back as 31.01.2024.
        QCOMPARE(f().bearbeiteterDatensatz[0], qint64(7));
        QCOMPARE(f().eingabedatum, oledate::fromQDate(QDate(2024, 1, 31)));
        QCOMPARE(f().Text5[0].Text(), QStringLiteral("Miete"));
        // The keyword's trailing blanks from the grid are dropped.
        QCOMPARE(f().stichwortcombo[0].Text(), QStringLiteral("Januar"));
        QCOMPARE(f().Text9[0].Text(), QStringLiteral("Anna"));
        // "Standard" selects luxury index 1.
        QCOMPARE(f().luxuscombo[0].ListIndex(), 1);
        QCOMPARE(f().Text3[0].Text(), QStringLiteral("500,00"));
        QVERIFY(f().Picture12[0].Visible());
        QCOMPARE(f().Check1[0].Value(), 0);
        QCOMPARE(f().HScroll1[0].Value(), 0);
        // Loading leaves the grid on column 13, the last-date column.
        QCOMPARE(f().tab1.Col(), 13);
    }

    void recurrenceColumnsOfALoadedRow_data()
    {
        QTest::addColumn<QString>("wiederkehr");
        QTest::addColumn<QString>("letzte");
        QTest::addColumn<bool>("ursprungsknopf");
        QTest::addColumn<int>("haken");
        QTest::addColumn<int>("wiederholungen");
        QTest::addColumn<QString>("labeldatum");
        // From 31.01.2024 to 31.05.2024 at every second month gives 2 repetitions. Without a last
        // date the scroll bar gets 36, and the label shows the date 36 months on, 31.01.2027.
        QTest::newRow("origin, two-monthly") << "2"
                                             << "31.05.2024" << false << 1 << 2 << "31.05.2024";
        QTest::newRow("origin without last date") << "1"
                                                  << "" << false << 1 << 36 << "31.01.2027";
        QTest::newRow("half rounds to even") << "2"
                                             << "31.03.2024" << false << 1 << 1 << "31.03.2024";
        // Rows with wiederkehr 25 or -1 load as occurrences: the origin button replaces the check
        // box, and no repetitions are shown. A row with "14" loads as a single booking whose label
        // carries its own date.
        QTest::newRow("occurrence") << "25"
                                    << "31.05.2024" << true << 0 << 0 << "31.05.2024";
        QTest::newRow("negative link") << "-1"
                                       << "31.05.2024" << true << 0 << 0 << "31.05.2024";
        QTest::newRow("14 is neither") << "14"
                                       << "" << false << 0 << 0 << "31.01.2024";
    }
    void recurrenceColumnsOfALoadedRow()
    {
        QFETCH(QString, wiederkehr);
        QFETCH(QString, letzte);
        QFETCH(bool, ursprungsknopf);
        QFETCH(int, haken);
        QFETCH(int, wiederholungen);
        QFETCH(QString, labeldatum);
        // Picture12 is hidden first so that the check at the end shows that loading made it
        // visible.
        f().Picture12[0].setVisible(false);
        rowOnTab(zeile(QStringLiteral("Ausgabe"), wiederkehr, QStringLiteral("1"), letzte), 1);
        QCOMPARE(f().vbu2[0].Visible(), ursprungsknopf);
        QCOMPARE(f().Check1[0].Visible(), !ursprungsknopf);
        QCOMPARE(f().Check1[0].Value(), haken);
        QCOMPARE(f().HScroll1[0].Value(), wiederholungen);
        QCOMPARE(f().Combo6[0].ListIndex(), 1);
        // The last ten characters of Label1 are the date it shows.
        QCOMPARE(f().Label1[0].Caption().right(10), labeldatum);
        QVERIFY(f().Picture12[0].Visible());
    }

    void frameOnlyOnALargeStrip_data()
    {
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("höhe");
        QTest::addColumn<bool>("rahmen");
        // Only 12500 x 8000 shows Frame11. A width of 12000 is too narrow and a height of 7999 too
        // low.
        QTest::newRow("12000 x 9000") << 12000 << 9000 << false;
        QTest::newRow("12500 x 8000") << 12500 << 8000 << true;
        QTest::newRow("14600 x 7999") << 14600 << 7999 << false;
    }
    void frameOnlyOnALargeStrip()
    {
        QFETCH(int, breite);
        QFETCH(int, höhe);
        QFETCH(bool, rahmen);
        f().kartei.setTab(1);
        f().Text5[0].setText(QStringLiteral("typed"));
        f().kartei.Move(0, 855, breite, höhe);
        // nurlayout 1 makes kartei_Click only lay out, so the typed text survives. It is set back
        // to 0 so that later tab changes do their full work.
        f().nurlayout = 1;
        f().kartei_Click(1);
        f().nurlayout = 0;
        QCOMPARE(f().Frame11.Visible(), rahmen);
        QCOMPARE(f().Text5[0].Text(), QStringLiteral("typed")); // layout only
        // The gap below Picture9 is a tenth of the height above 6500, plus 350. 9000 gives 600,
        // 8000 gives 500, and 7999 gives 499.9, rounded to 500.
        const int g = int(std::lround((höhe - 6500) / 10.0f + 350));
        QCOMPARE(f().Picture12[0].Top(), f().Picture9[0].Top() + f().Picture9[0].Height() + g);
        // Picture9 is centred across the strip width.
        QCOMPARE(f().Picture9[0].Left(), int(std::lround((breite - f().Picture9[0].Width()) / 2.0f)));
        QCOMPARE(f().Text8[0].Top(), f().Picture15[0].Top() - 310);
    }

    void extraFieldsOfTheTransferTab()
    {
        // Seven flags, with indices 1 to 5 on. The transfer row gets four fields 2409 wide, spaced
        // 2670 apart from 300. Text10 takes the second slot and personcombo the fourth, and Text9
        // is 330 narrower.
        zustand().zusatzfeldaktiv = {0, 1, 1, 1, 1, 1, 0};
        f().kartei.setTab(3);
        // Five fields switched on; the transfer tab has no luxury class, so four share the row.
        QCOMPARE(f().stichwortcombo[2].Width(), 2409);
        QCOMPARE(f().Text10[2].Left(), 2670 + 300);
        QCOMPARE(f().personcombo[2].Left(), 3 * 2670 + 300);
        QCOMPARE(f().Text9[2].Width(), 2409 - 330);
        QVERIFY(f().personcombo[2].Visible());

        // With only flag 4 on, the expense tab hides the keyword box. personcombo then takes the
        // row alone, from 300 and 10420 wide.
        zustand().zusatzfeldaktiv = {0, 0, 0, 0, 1, 0, 0};
        f().kartei.setTab(1);
        QVERIFY(!f().stichwortcombo[0].Visible());
        QCOMPARE(f().personcombo[0].Left(), 300);
        QCOMPARE(f().personcombo[0].Width(), 10420);
    }

    void transferTabListsTransferKeywords()
    {
        // Each entry joins the category and the keyword. On the transfer tab the category part is
        // "Transfer", and the list shows only the keyword part.
        zustand().stichwörter[2] = QStringLiteral("TransferSparen");
        f().kartei.setTab(3);
        QCOMPARE(f().stichwortcombo[2].ListCount(), 1);
        QCOMPARE(f().stichwortcombo[2].List(0), QStringLiteral("Sparen"));
    }

    void categoryFillsANewBookingFromItsLatest()
    {
        zustand().letztebuchungeinfügen = 1;
        // Records in file order: record 1 is dated 20.01.2024 at 5,00; record 2 is dated
        // 01.05.2023 at 7,00, with a keyword, a person and class "3"; record 3 is an income of
        // 9,00. The fill takes record 2 (Bargeld, 7,00) although record 1 has the later date, and
        // it does not use the income.
        Buchungssatz ältere = buchung(Ausgabe, QDate(2024, 1, 20))
                                  .kategorie(QStringLiteral("Lebensmittel"))
                                  .konto1(QStringLiteral("Bargeld"))
                                  .cent(500);
        Buchungssatz neuere = buchung(Ausgabe, QDate(2023, 5, 1))
                                  .kategorie(QStringLiteral("Lebensmittel"))
                                  .konto1(QStringLiteral("Bargeld"))
                                  .cent(700);
        neuere.stichwort = QStringLiteral("Bäcker");
        neuere.person = QStringLiteral("Anna");
        neuere.luxusklasse = QStringLiteral("3");
        buchungsdatei::anhängen(w->pfad(), ältere);
        buchungsdatei::anhängen(w->pfad(), neuere);
        buchungsdatei::anhängen(w->pfad(),
                                buchung(Einnahme, QDate(2024, 1, 2))
                                    .kategorie(QStringLiteral("Lebensmittel"))
                                    .konto1(QStringLiteral("Girokonto"))
                                    .cent(900));

        f().kartei.setTab(1);
        // With the extra panel hidden, only the account and the amount are filled.
        f().Picture12[0].setVisible(false);
        EntryWindow::wählen(f().kategoriecombo[0], QStringLiteral("Lebensmittel"));
        QCOMPARE(f().Text6[0].Text(), QStringLiteral("Bargeld"));
        QCOMPARE(f().Text3[0].Text(), QStringLiteral("7,00"));
        QCOMPARE(f().stichwortcombo[0].Text(), QString()); // panel hidden: account and amount only

        // No booking of the category: the default account and the empty amount stay.
        EntryWindow::wählen(f().kategoriecombo[0], QStringLiteral("Miete"));
        QCOMPARE(f().Text6[0].Text(), QStringLiteral("Girokonto"));
        QCOMPARE(f().Text3[0].Text(), zustand().nullbetrag);

        f().Picture12[0].setVisible(true);
        EntryWindow::wählen(f().kategoriecombo[0], QStringLiteral("Lebensmittel"));
        QCOMPARE(f().stichwortcombo[0].Text(), QStringLiteral("Bäcker"));
        QCOMPARE(f().Text9[0].Text(), QStringLiteral("Anna"));
        // Class "3" selects luxury index 2.
        QCOMPARE(f().luxuscombo[0].ListIndex(), 2);

        // In overwrite mode a category choice changes the category only.
        f().überschreibmodusSetzen(0, 1);
        EntryWindow::wählen(f().kategoriecombo[0], QStringLiteral("Miete"));
        QCOMPARE(f().Text5[0].Text(), QStringLiteral("Miete"));
        QCOMPARE(f().Text3[0].Text(), QStringLiteral("7,00"));
    }

    void newKeywordIsLearnedOnce()
    {
        f().kartei.setTab(1);
        EntryWindow::wählen(f().kategoriecombo[0], QStringLiteral("Lebensmittel"));
        // The keyword file starts with one line, "LebensmittelBäcker", so the keyword learned
        // below lands in stichwörter[2].
        QCOMPARE(f().stichwortcombo[0].ListCount(), 1); // "Bäcker" from the file
        // The trailing blanks are cut. The second LostFocus finds the keyword already known, so
        // only one CRLF line is appended.
        f().stichwortcombo[0].setText(QStringLiteral("Metzger  "));
        f().stichwortcombo_LostFocus(0);
        f().stichwortcombo_LostFocus(0);
        QCOMPARE(w->buch->ordner.read(QStringLiteral("Testst.dat")),
                 QByteArray("LebensmittelB\xe4"
                            "cker\r\nLebensmittelMetzger\r\n"));
        QCOMPARE(zustand().stichwörter[2], QStringLiteral("LebensmittelMetzger"));

        f().kartei.setTab(3);
        f().stichwortcombo[2].setText(QStringLiteral("Metzger"));
        f().stichwortcombo_LostFocus(2);
        // On the transfer tab the same keyword is filed again under "Transfer", and no message box
        // is needed.
        QCOMPARE(zustand().stichwörter[3], QStringLiteral("TransferMetzger"));
        QVERIFY(fakes().messageBox.shown.isEmpty());
    }

    // F12 saves with the focus in the keyword box; the save empties the category,
    // and the keyword is still filed under the category it was typed under.
    void keywordSavedWithF12KeepsItsCategory()
    {
        zustand().tippsanzeigen = 0;
        // Key events go to the focused widget of the active window, so the window is shown and
        // activated before typing.
        zustand().zusatzfeldaktiv[1] = 1; // the keyword field is shown
        f().show();
        QApplication::setActiveWindow(&f());
        QVERIFY(QTest::qWaitForWindowActive(&f()));
        w->eingeben(0, QDate(2024, 6, 3), QStringLiteral("Lebensmittel"), QStringLiteral("Girokonto"),
                    QStringLiteral("4,20"));
        // The keyword box takes the keyboard only where the user sees it: the extra fields are shown.
        if (!f().Picture12[0].isVisibleTo(&f())) f().zusatzfelderUmschalten(0);
        platform::ComboBox& box = f().stichwortcombo[0];
        box.SetFocus();
        QTRY_VERIFY(box.hasFocus());
        QTest::keyClicks(box.lineEdit(), QStringLiteral("Drogerie"));
        // F12 saves while the focus is still in the box. stichwörter[3] stays empty below, so the
        // keyword is learned once only.
        QTest::keyClick(box.lineEdit(), Qt::Key_F12);
        QCOMPARE(buchungsdatei::anzahl(w->pfad()), qint64(1));
        QCOMPARE(w->buch->ordner.read(QStringLiteral("Testst.dat")),
                 QByteArray("LebensmittelB\xe4"
                            "cker\r\nLebensmittelDrogerie\r\n"));
        QCOMPARE(zustand().stichwörter[3], QString());
        platform::entladenAlle();
    }

    // A keyword that reached the box by code (an import row) is learned by the save.
    void keywordSetByCodeIsLearnedBySaving()
    {
        w->eingeben(0, QDate(2024, 6, 3), QStringLiteral("Lebensmittel"), QStringLiteral("Girokonto"),
                    QStringLiteral("4,20"));
        f().stichwortcombo[0].setText(QStringLiteral("Wochenmarkt"));
        zustand().tippsanzeigen = 0;
        f().show();
        QVERIFY(QTest::qWaitForWindowExposed(&f()));
        // No LostFocus was called for this keyword, so only the save can have learned it.
        QTest::mouseClick(f().vbu10.get(), Qt::LeftButton);
        QCOMPARE(buchungsdatei::anzahl(w->pfad()), qint64(1));
        QCOMPARE(zustand().stichwörter[2], QStringLiteral("LebensmittelWochenmarkt"));
        QVERIFY(w->buch->ordner.read(QStringLiteral("Testst.dat")).endsWith("LebensmittelWochenmarkt\r\n"));
        platform::entladenAlle();
    }

    // A keyword longer than the booking's field (an imported bank text) is learned
    // as the booking stores it, cut to 100 characters.
    void overlongKeywordIsLearnedAsSaved_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("gespeichert");
        const QString hundert = QStringLiteral("Lastschrift Stadtwerke Abschlag Strom Gas Wasser Kundennummer 4711 "
                                               "Vertragskonto 0815 Zählernr 42424");
        // hundert is exactly 100 characters.
        QCOMPARE(hundert.size(), 100);
        QTest::newRow("longer than 100") << hundert + QStringLiteral(" Mandatsreferenz XY") << hundert;
        // Cut at 100, this text ends in a blank. The blank is trimmed, so 99 characters are stored
        // and learned.
        QTest::newRow("a blank at the cut") << hundert.left(99) + QStringLiteral("  Rest") << hundert.left(99);
        QTest::newRow("exactly 100") << hundert << hundert;
    }
    void overlongKeywordIsLearnedAsSaved()
    {
        QFETCH(QString, text);
        QFETCH(QString, gespeichert);
        w->eingeben(0, QDate(2024, 6, 3), QStringLiteral("Lebensmittel"), QStringLiteral("Girokonto"),
                    QStringLiteral("4,20"));
        f().stichwortcombo[0].setText(text);
        zustand().tippsanzeigen = 0;
        f().show();
        QVERIFY(QTest::qWaitForWindowExposed(&f()));
        QTest::mouseClick(f().vbu10.get(), Qt::LeftButton);
        QCOMPARE(buchungsdatei::anzahl(w->pfad()), qint64(1));
        const QString eintrag = QStringLiteral("Lebensmittel") + gespeichert;
        QCOMPARE(buchungsdatei::lesen(w->pfad(), 1).stichwort.text(), gespeichert);
        QCOMPARE(zustand().stichwörter[2], eintrag);
        QCOMPARE(zustand().stichwörter[3], QString());
        // The file line is the category and the stored keyword, encoded in Windows-1252, followed
        // by CRLF.
        QVERIFY(w->buch->ordner.read(QStringLiteral("Testst.dat")).endsWith(cp1252::encode(eintrag) + "\r\n"));
        // Chosen again, the category offers it as saved.
        f().kartei.setTab(1);
        // Choosing another category and then Lebensmittel again reloads the keyword list, which
        // must now offer the stored form.
        EntryWindow::wählen(f().kategoriecombo[0], QStringLiteral("Miete"));
        EntryWindow::wählen(f().kategoriecombo[0], QStringLiteral("Lebensmittel"));
        QVERIFY(f().stichwortcombo[0].findText(gespeichert, Qt::MatchExactly) >= 0);
        platform::entladenAlle();
    }

    // A keyword the full disk has no room for is not learned either: leaving the box
    // again once there is room files it.
    void keywordWithoutRoomOnTheDiskIsNotLearned()
    {
        // A 256 KiB volume that the test can fill; if it cannot be prepared, the test is skipped
        // with its reason.
        VollerDatenträger platte(256 * 1024);
        if (!platte.bereit()) QSKIP(qPrintable(platte.grund()));
        // Its last block has less room left than the new line needs.
        QByteArray datei = w->buch->ordner.read(QStringLiteral("Testst.dat"));
        // The copy is padded with 15-byte lines until it ends between 4076 and 4090 bytes. At
        // either end, appending the 25-byte "LebensmittelWochenmarkt" line with CRLF passes 4096
        // bytes.
        const QByteArray füller = "LebensmittelX\r\n";
        while (datei.size() + füller.size() <= 4090) datei += füller;
        const QString pfad = platte.pfad() + QStringLiteral("/Testst.dat");
        QFile kopie(pfad);
        QVERIFY(kopie.open(QIODevice::WriteOnly) && kopie.write(datei) == datei.size());
        kopie.close();
        f().kartei.setTab(1);
        EntryWindow::wählen(f().kategoriecombo[0], QStringLiteral("Lebensmittel"));
        f().stichwortcombo[0].setText(QStringLiteral("Wochenmarkt"));
        // The keyword file is now read and written as the copy on the small volume.
        zustand().datenpfad = platte.pfad();
        zustand().tippsanzeigen = 0;
        // The disk is filled only after the copy is written, so the copy itself is complete.
        QVERIFY(platte.füllen());

        // Leaving the box throws Laufzeitfehler. No entry is learned, and the copy keeps its bytes
        // exactly.
        QVERIFY_THROWS_EXCEPTION(Laufzeitfehler, f().stichwortcombo_LostFocus(0));
        QCOMPARE(zustand().stichwörter[2], QString());
        QVERIFY(kopie.open(QIODevice::ReadOnly));
        QCOMPARE(kopie.readAll(), datei);
        kopie.close();

        platte.leeren();
        // With room again, the same keyword is learned and appended once.
        f().stichwortcombo_LostFocus(0);
        QCOMPARE(zustand().stichwörter[2], QStringLiteral("LebensmittelWochenmarkt"));
        QVERIFY(kopie.open(QIODevice::ReadOnly));
        QCOMPARE(kopie.readAll(), datei + "LebensmittelWochenmarkt\r\n");
    }

    void badFirstCharacterKeepsTheKeywordOut()
    {
        f().kartei.setTab(1);
        EntryWindow::wählen(f().kategoriecombo[0], QStringLiteral("Lebensmittel"));
        // A leading "-" is refused with a prompt, and the keyword is not learned.
        f().stichwortcombo[0].setText(QStringLiteral("-Metzger"));
        f().stichwortcombo_LostFocus(0);
        QCOMPARE(fakes().messageBox.prompts(),
                 QStringList{QStringLiteral("Ein Stichwort darf nicht mit einem - beginnen.")});
        QVERIFY(zustand().stichwörter[2].isEmpty());
    }

    void fullKeywordListAppendsNothingAndTellsOnce()
    {
        auto& z = zustand();
        // Entries 1 to 5000 fill the list.
        for (int i = 1; i <= 5000; ++i) z.stichwörter[i] = QStringLiteral("Lebensmittel%1").arg(i);
        const QByteArray vorher = w->buch->ordner.read(QStringLiteral("Testst.dat"));
        f().kartei.setTab(1);
        // The text set before the category is chosen is put back after the list reloads, though no
        // slot is left for it.
        f().stichwortcombo[0].setText(QStringLiteral("Metzger"));
        EntryWindow::wählen(f().kategoriecombo[0], QStringLiteral("Lebensmittel"));
        QCOMPARE(f().stichwortcombo[0].Text(), QStringLiteral("Metzger")); // put back without an empty slot
        QCOMPARE(f().stichwortcombo[0].ListCount(), 5000);
        // Two LostFocus calls write nothing and show the "Stichwörter" box only once.
        f().stichwortcombo_LostFocus(0);
        f().stichwortcombo_LostFocus(0);
        QCOMPARE(w->buch->ordner.read(QStringLiteral("Testst.dat")), vorher);
        QCOMPARE(fakes().messageBox.shown.size(), 1);
        QCOMPARE(fakes().messageBox.shown[0].title, QStringLiteral("Stichwörter"));
    }

    void keywordKeysAndCompletion()
    {
        f().kartei.setTab(1);
        EntryWindow::wählen(f().kategoriecombo[0], QStringLiteral("Lebensmittel"));
        int komma = ',';
        // KeyPress swallows a comma by setting the code to 0. At 100 characters any further key is
        // swallowed too, while code 8 passes unchanged.
        f().stichwortcombo_KeyPress(0, komma);
        QCOMPARE(komma, 0);
        f().stichwortcombo[0].setText(QString(100, QLatin1Char('a')));
        int taste = 'b';
        f().stichwortcombo_KeyPress(0, taste);
        QCOMPARE(taste, 0);
        int zurück = 8;
        f().stichwortcombo_KeyPress(0, zurück);
        QCOMPARE(zurück, 8);

        f().stichwortcombo[0].setText(QStringLiteral("B"));
        int losgelassen = 'B';
        // KeyUp completes "B" from the list to "Bäcker" and selects the added part, so the next
        // keystroke replaces it.
        f().stichwortcombo_KeyUp(0, losgelassen, 0);
        QCOMPARE(f().stichwortcombo[0].Text(), QStringLiteral("Bäcker"));
        QCOMPARE(f().stichwortcombo[0].lineEdit()->selectedText(), QStringLiteral("äcker"));
    }

    void deleteAndSpaceClearTheLuxuryClass()
    {
        // Both key codes clear the luxury class to no selection and are consumed by being set to
        // 0.
        for (int taste : {46, 32}) {
            f().luxuscombo[0].setListIndex(1);
            int code = taste;
            f().luxuscombo_KeyDown(0, code, 0);
            QCOMPARE(f().luxuscombo[0].ListIndex(), -1);
            QCOMPARE(code, 0);
        }
    }
};

QTEST_MAIN(EntryTabsTest)
#include "test_entry_tabs.moc"
