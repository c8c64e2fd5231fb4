// Saving from the entry tabs: checks in their order, append and overwrite,
// recurring series, the status line and the panel afterwards.

#include "entry/recurring_occurrences.h"
#include "entry_window_fixture.h"

#include <QFile>
#include <QtTest>

// Each test drives a fresh EntryWindow through its save buttons, then reads the booking file back
// record by record with buchungsdatei. Meanwhile the fake services record every message box and
// supply its queued answer.
class EntryPanelSaveTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EntryWindow> w;
    Form1& f() { return *w->f; }
    // Message boxes land in fakes().messageBox. shown keeps each box in order, and setNextAnswer
    // sets the reply that the next box gets.
    FakeServices& fakes() { return w->buch->fakes; }

    // Appends nine income records of 1.000,00 dated 2.1.2024 and refills the grid. Tests that call
    // it own records 1 to 9, and their first save becomes record 10.
    void neunBuchungen()
    {
        for (int i = 0; i < 9; ++i)
            buchungsdatei::anhängen(w->pfad(),
                                    buchung(Einnahme, QDate(2024, 1, 2))
                                        .kategorie(QStringLiteral("Gehalt"))
                                        .konto1(QStringLiteral("Girokonto"))
                                        .cent(100000));
        // The refill makes the appended records appear in the grid before a test opens one of
        // them.
        f().tabellefüllen();
    }

private slots:
    void init()
    {
        // The old window is destroyed first. make_unique runs before the assignment, so without
        // this reset two windows would exist while the new one is built.
        w.reset();
        // 15.01.2024 is the day the window counts as today. That is why
        // statusLineShowsTheNewBalance leaves a booking dated 1.2.2024 out of the balance.
        w = std::make_unique<EntryWindow>(QDate(2024, 1, 15));
    }
    void cleanup() { w.reset(); }

    void newSingleBookingsAreAppended()
    {
        // Tab index 0 is the expense panel, saved by vbu10; index 1 is the income panel, saved by
        // vbu15. The amount text "12,50" is stored as 1250 cent.
        w->eingeben(0, QDate(2024, 1, 15), QStringLiteral("Lebensmittel"), QStringLiteral("Girokonto"),
                    QStringLiteral("12,50"));
        f().stichwortcombo[0].setText(QStringLiteral("Bäcker"));
        // Choosing the luxury entry by its text "Luxus" stores the class number "3", not the text.
        w->wählen(f().luxuscombo[0], QStringLiteral("Luxus"));
        f().vbu10_Click();
        QCOMPARE(buchungsdatei::anzahl(w->pfad()), qint64(1));
        const Buchungssatz s = buchungsdatei::lesen(w->pfad(), 1);
        QCOMPARE(s.art, qint16(Ausgabe));
        QCOMPARE(oledate::toQDate(s.datum), QDate(2024, 1, 15));
        QCOMPARE(s.kategorie.text(), QStringLiteral("Lebensmittel"));
        QCOMPARE(s.konto1.text(), QStringLiteral("Girokonto"));
        QCOMPARE(s.stichwort.text(), QStringLiteral("Bäcker"));
        QCOMPARE(s.luxusklasse.text(), QStringLiteral("3"));
        QCOMPARE(s.betrag, Betrag::ausCent(1250));
        QCOMPARE(s.wiederkehr, qint16(0));
        QVERIFY(!s.zusatzfeld2.bytes().contains('\0')); // defined values, not an earlier read's bytes
        // The reserve field is written as 100 zero bytes.
        QCOMPARE(s.reserve1.bytes().toByteArray(), QByteArray(100, '\0'));

        w->eingeben(1, QDate(2024, 1, 16), QStringLiteral("Gehalt"), QStringLiteral("Girokonto"),
                    QStringLiteral("100,00"));
        f().vbu15_Click();
        QCOMPARE(buchungsdatei::anzahl(w->pfad()), qint64(2));
        // No luxury class was chosen on the income panel, and that is stored as "0".
        QCOMPARE(buchungsdatei::lesen(w->pfad(), 2).luxusklasse.text(), QStringLiteral("0"));
        // A valid save shows no message box at all.
        QVERIFY(fakes().messageBox.shown.isEmpty());
    }

    // Each refusal comes before the later ones and writes nothing.
    void refusalsInTheirOrder_data()
    {
        QTest::addColumn<int>("stufe");
        QTest::addColumn<QString>("titel");
        // Each row's stufe n applies the faults for n through 4 in the test body. The expected
        // title therefore names the earliest check that fails.
        QTest::newRow("example book") << 0 << "Eigene Daten erfassen";
        QTest::newRow("recurrence without repetition")
            << 1 << "Wiederkehrende Buchung: Erster Buchungstag = Letzter Buchungstag!";
        QTest::newRow("account") << 2 << "Konto";
        QTest::newRow("category") << 3 << "Kategorie";
        QTest::newRow("amount") << 4 << "Betrag";
    }
    void refusalsInTheirOrder()
    {
        QFETCH(int, stufe);
        QFETCH(QString, titel);
        w->eingeben(0, QDate(2024, 1, 15), QStringLiteral("Lebensmittel"), QStringLiteral("Girokonto"),
                    QStringLiteral("12,50"));
        // Worked case stufe 2: this line, the next one and the account line run, leaving a zero
        // amount, no category and no account. Only the "Konto" box appears, so the account is
        // checked before the category and the amount.
        if (stufe <= 4) f().Text3[0].setText(zustand().nullbetrag);
        if (stufe <= 3) f().Text5[0].setText(QString());
        if (stufe <= 2) f().kontocombo[0].setListIndex(-1);
        // A recurring booking with zero repetitions, which the refusal title words as first
        // booking day equal to last.
        if (stufe <= 1) w->wiederkehrend(0, 0, 1, 0);
        // Answering No to the example-book question must also leave the file alone and create no
        // "_Beispiel__db.dat" in the folder.
        if (stufe <= 0) {
            zustand().buchname = QStringLiteral("_Beispiel_");
            fakes().messageBox.setNextAnswer(platform::vbNo);
        }
        // Byte snapshot of the booking file; comparing it after the click proves that the refusal
        // wrote nothing.
        const QByteArray vorher = w->datei();
        f().vbu10_Click();
        QCOMPARE(fakes().messageBox.shown.size(), 1);
        QCOMPARE(fakes().messageBox.shown[0].title, titel);
        QCOMPARE(w->datei(), vorher);
        QVERIFY(!w->buch->ordner.exists(QStringLiteral("_Beispiel__db.dat")));
        // The caption still reads "speichern", so the panel stays in new-booking mode after a
        // refusal.
        QCOMPARE(f().vbu10->Caption(), QStringLiteral("Ausgabe speichern"));
    }

    void transferNeedsBothAccounts()
    {
        w->eingeben(2, QDate(2024, 1, 15), QStringLiteral("Bargeld"), QStringLiteral("Girokonto"),
                    QStringLiteral("20,00"));
        // Emptying Text6[3] leaves the transfer with one account. The save refuses it with the
        // two-accounts prompt before writing.
        f().Text6[3].setText(QString());
        f().vbu20_Click();
        QCOMPARE(fakes().messageBox.prompts(),
                 QStringList{QStringLiteral(
                     "Der Datensatz kann nur gespeichert werden, wenn Sie beide Konten ausgewählt haben.")});
        QCOMPARE(buchungsdatei::anzahl(w->pfad()), qint64(0));
    }

    void statusLineShowsTheNewBalance()
    {
        // Balance worked out: 1.247,06 income minus the 12,50 expense saved below gives 1.234,56.
        // The 50,00 rent dated after today is left out.
        buchungsdatei::anhängen(w->pfad(),
                                buchung(Einnahme, QDate(2024, 1, 2))
                                    .kategorie(QStringLiteral("Gehalt"))
                                    .konto1(QStringLiteral("Girokonto"))
                                    .cent(123456 + 1250));
        // Dated after today: not in the balance.
        buchungsdatei::anhängen(w->pfad(),
                                buchung(Ausgabe, QDate(2024, 2, 1))
                                    .kategorie(QStringLiteral("Miete"))
                                    .konto1(QStringLiteral("Girokonto"))
                                    .cent(5000));
        w->eingeben(0, QDate(2024, 1, 15), QStringLiteral("Lebensmittel"), QStringLiteral("Girokonto"),
                    QStringLiteral("12,50"));
        f().vbu10_Click();
        QCOMPARE(f().Text8[0].Text(),
                 QStringLiteral("Ausgabe gespeichert --- Aktueller Kontostand (Girokonto): 1.234,56 EUR"));
        QVERIFY(f().Text8[0].Visible());

        // The transfer moves 34,56 from Girokonto to Bargeld. Girokonto ends at 1.234,56 − 34,56 =
        // 1.200,00 and Bargeld at 34,56, and both appear in the status line of panel 2.
        w->eingeben(2, QDate(2024, 1, 15), QStringLiteral("Bargeld"), QStringLiteral("Girokonto"),
                    QStringLiteral("34,56"));
        f().vbu20_Click();
        QCOMPARE(f().Text8[2].Text(),
                 QStringLiteral("Transfer gespeichert --- Aktueller Kontostand (Girokonto): 1.200,00 EUR"
                                " / (Bargeld): 34,56 EUR"));
        // Record 4 follows the two appended records and the expense saved above.
        const Buchungssatz t = buchungsdatei::lesen(w->pfad(), 4);
        QCOMPARE(t.art, qint16(Transfer));
        QCOMPARE(t.konto2.text(), QStringLiteral("Bargeld"));
        // On the transfer tab the third argument of eingeben fills the second account, and no
        // category is stored.
        QCOMPARE(t.kategorie.text(), QString());
    }

    void panelAfterASave_data()
    {
        QTest::addColumn<int>("letzteskonto");
        QTest::addColumn<QString>("konto");
        // letzteskonto 1 makes the emptied panel keep the account just used; 0 puts back the
        // standard account Girokonto.
        QTest::newRow("last account") << 1 << "Bargeld";
        QTest::newRow("standard account") << 0 << "Girokonto";
    }
    void panelAfterASave()
    {
        QFETCH(int, letzteskonto);
        QFETCH(QString, konto);
        zustand().letzteskonto = letzteskonto;
        w->eingeben(0, QDate(2024, 1, 15), QStringLiteral("Lebensmittel"), QStringLiteral("Bargeld"),
                    QStringLiteral("5,00"));
        f().Text10[0].setText(QStringLiteral("Notiz"));
        f().vbu10_Click();
        // tabkonto[0] holds the account of the saved booking, whichever setting is active.
        QCOMPARE(f().tabkonto[0], QStringLiteral("Bargeld"));
        QCOMPARE(f().Text6[0].Text(), konto);
        QCOMPARE(f().kontocombo[0].Text(), konto);
        // The save empties the category and the note, resets the amount to nullbetrag, selects
        // Combo6 index 1, and disables vbu11 with fore colour 0x808080.
        QCOMPARE(f().Text5[0].Text(), QString());
        QCOMPARE(f().Text10[0].Text(), QString());
        QCOMPARE(f().Text3[0].Text(), zustand().nullbetrag);
        QCOMPARE(f().Combo6[0].ListIndex(), 1);
        QVERIFY(!f().vbu11->isEnabled());
        QCOMPARE(f().vbu11->ForeColor(), 0x808080);
    }

    void sofortSeriesAndItsReplacement()
    {
        neunBuchungen();
        w->eingeben(0, QDate(2024, 1, 31), QStringLiteral("Miete"), QStringLiteral("Girokonto"),
                    QStringLiteral("500,00"));
        // Mode 1 (sofort) with 4 repetitions writes the origin as record 10 and its four
        // occurrences at once as records 11 to 14.
        w->wiederkehrend(0, 0, 1, 4);
        f().vbu10_Click();
        QCOMPARE(buchungsdatei::anzahl(w->pfad()), qint64(14));
        const Buchungssatz ursprung = buchungsdatei::lesen(w->pfad(), 10);
        QCOMPARE(ursprung.wiederkehr, qint16(1));
        QCOMPARE(ursprung.wiederkehrmodus, qint16(1));
        QCOMPARE(ursprung.letztebuchung.text(), QStringLiteral("31.05.2024"));
        // Monthly from 31.01.2024, each date is held to the month's last day: 29.02 in the leap
        // year, then 31.03, 30.04 and 31.05.
        const QDate daten[4] = {QDate(2024, 2, 29), QDate(2024, 3, 31), QDate(2024, 4, 30), QDate(2024, 5, 31)};
        for (int k = 0; k < 4; ++k) {
            const Buchungssatz v = buchungsdatei::lesen(w->pfad(), 11 + k);
            QCOMPARE(oledate::toQDate(v.datum), daten[k]);
            // Occurrences carry wiederkehr 25 and repeat the series' last date. The origin's
            // wiederkehr holds the month interval.
            QCOMPARE(v.wiederkehr, qint16(25));
            QCOMPARE(v.letztebuchung.text(), QStringLiteral("31.05.2024"));
        }

        // Opened from the grid, the origin is overwritten with every second month, twice.
        QVERIFY(w->öffnen(10, 0));
        QCOMPARE(f().vbu10->Caption(), QStringLiteral("Ausgabe überschreiben"));
        // Loading the origin puts its repetition count back on the scroll bar.
        QCOMPARE(f().HScroll1[0].Value(), 4);
        // Combo2 index 1 with 2 on the scroll bar asks for every second month, twice: 31.03 and
        // 31.05. The last date therefore stays 31.05.2024.
        f().Combo2[0].setListIndex(1);
        f().HScroll1[0].setValue(2);
        fakes().messageBox.setNextAnswer(platform::vbOK);
        f().vbu10_Click();
        QCOMPARE(fakes().messageBox.shown.last().title, QStringLiteral("Ursprungsbuchung"));
        // The replacement appends the new occurrences as records 15 and 16 and marks the four old
        // ones Gelöscht instead of removing them. The count grows from 14 to 16.
        QCOMPARE(buchungsdatei::anzahl(w->pfad()), qint64(16));
        for (qint64 n = 11; n <= 14; ++n) QCOMPARE(buchungsdatei::lesen(w->pfad(), n).art, qint16(Gelöscht));
        // The origin's wiederkehr changes from 1 to 2, the new month interval.
        QCOMPARE(buchungsdatei::lesen(w->pfad(), 10).wiederkehr, qint16(2));
        QCOMPARE(buchungsdatei::lesen(w->pfad(), 10).letztebuchung.text(), QStringLiteral("31.05.2024"));
        QCOMPARE(oledate::toQDate(buchungsdatei::lesen(w->pfad(), 15).datum), QDate(2024, 3, 31));
        QCOMPARE(oledate::toQDate(buchungsdatei::lesen(w->pfad(), 16).datum), QDate(2024, 5, 31));
        QCOMPARE(buchungsdatei::lesen(w->pfad(), 16).wiederkehr, qint16(25));
        // The first 26 characters are the word, its verb and the separator; the balance behind
        // them is not checked here.
        QCOMPARE(f().Text8[0].Text().left(26), QStringLiteral("Ausgabe überschrieben --- "));
    }

    void amBuchungstagWritesTheOriginOnly()
    {
        w->eingeben(1, QDate(2024, 1, 31), QStringLiteral("Gehalt"), QStringLiteral("Girokonto"),
                    QStringLiteral("2.000,00"));
        // Mode 0 (am Buchungstag) with 4 repetitions writes only the origin now; no occurrences
        // appear in the file.
        w->wiederkehrend(1, 0, 0, 4);
        f().vbu15_Click();
        QCOMPARE(buchungsdatei::anzahl(w->pfad()), qint64(1));
        QCOMPARE(buchungsdatei::lesen(w->pfad(), 1).wiederkehrmodus, qint16(0));
    }

    void overwritingAnAmBuchungstagOriginIsRefused()
    {
        w->eingeben(1, QDate(2024, 1, 10), QStringLiteral("Gehalt"), QStringLiteral("Girokonto"),
                    QStringLiteral("2.000,00"));
        w->wiederkehrend(1, 0, 0, 4);
        f().vbu15_Click();
        // The snapshot is taken after the first save, so the comparison below covers only the
        // refused overwrite.
        const QByteArray vorher = w->datei();
        QVERIFY(w->öffnen(1, 1));
        f().Text3[1].setText(QStringLiteral("2.100,00"));
        f().vbu15_Click();
        QCOMPARE(fakes().messageBox.shown.last().title, QStringLiteral("Ursprungsbuchung"));
        // The refusal is an OK-only box with the critical style.
        QCOMPARE(fakes().messageBox.shown.last().style, platform::vbOKOnly | platform::vbCritical);
        QCOMPARE(w->datei(), vorher);
    }

    void overwritingAnOccurrenceDetachesIt()
    {
        neunBuchungen();
        w->eingeben(0, QDate(2023, 12, 20), QStringLiteral("Miete"), QStringLiteral("Girokonto"),
                    QStringLiteral("500,00"));
        w->wiederkehrend(0, 0, 1, 2); // occurrences on 20.01. and 20.02.2024: records 11, 12
        f().vbu10_Click();
        QVERIFY(w->öffnen(11, 0));
        // An occurrence opens with the origin button vbu2 shown and the recurrence check box
        // hidden.
        QVERIFY(f().vbu2[0].Visible());
        QVERIFY(!f().Check1[0].Visible());
        f().Text3[0].setText(QStringLiteral("450,00"));
        // Yes to the "Wiederkehrende Buchung" question detaches record 11. It keeps its place with
        // wiederkehr 0 and the new amount, record 12 stays in the series, and no record is added.
        fakes().messageBox.setNextAnswer(platform::vbYes);
        f().vbu10_Click();
        QCOMPARE(fakes().messageBox.shown.last().title, QStringLiteral("Wiederkehrende Buchung"));
        const Buchungssatz s = buchungsdatei::lesen(w->pfad(), 11);
        QCOMPARE(s.wiederkehr, qint16(0));
        QCOMPARE(s.betrag, Betrag::ausCent(45000));
        QCOMPARE(buchungsdatei::lesen(w->pfad(), 12).wiederkehr, qint16(25)); // still in the series
        QCOMPARE(buchungsdatei::anzahl(w->pfad()), qint64(12));
    }

    // The tab keeps the record it loaded; moving in the grid does not redirect the save.
    void overwriteUsesTheLoadedRecord()
    {
        neunBuchungen();
        QVERIFY(w->öffnen(5, 1));
        // Selecting grid row 1 after loading must not change the target. The save still writes
        // record 5 and leaves the other eight at 1.000,00.
        f().tab1.setRow(1);
        f().Text3[1].setText(QStringLiteral("99,00"));
        f().vbu15_Click();
        QCOMPARE(buchungsdatei::anzahl(w->pfad()), qint64(9));
        QCOMPARE(buchungsdatei::lesen(w->pfad(), 5).betrag, Betrag::ausCent(9900));
        for (qint64 n : {1, 2, 3, 4, 6, 7, 8, 9})
            QCOMPARE(buchungsdatei::lesen(w->pfad(), n).betrag, Betrag::ausCent(100000));
    }

    // The grid shows two-digit years; loading and overwriting keep the exact day.
    void loadedRowKeepsItsCentury_data()
    {
        QTest::addColumn<QDate>("datum");
        QTest::addColumn<QString>("letzte"); // last occurrence of a monthly origin, "" for a single booking
        QTest::addColumn<int>("wiederholungen");
        QTest::newRow("1940, single") << QDate(1940, 5, 10) << QString() << 0;
        QTest::newRow("2050, single") << QDate(2050, 3, 15) << QString() << 0;
        // The repetitions are the months from the date to the last occurrence at a monthly
        // interval. 10.05.1940 to 10.05.1941 gives 12, and 15.03.2050 to 15.09.2050 gives 6.
        QTest::newRow("1940, monthly origin") << QDate(1940, 5, 10) << "10.05.1941" << 12;
        QTest::newRow("2050, monthly origin") << QDate(2050, 3, 15) << "15.09.2050" << 6;
    }
    void loadedRowKeepsItsCentury()
    {
        QFETCH(QDate, datum);
        QFETCH(QString, letzte);
        QFETCH(int, wiederholungen);
        Buchungssatz s =
            buchung(Ausgabe, datum).kategorie(QStringLiteral("Miete")).konto1(QStringLiteral("Girokonto")).cent(50000);
        if (!letzte.isEmpty()) {
            s.wiederkehr = 1;
            s.wiederkehrmodus = 1;
            s.letztebuchung = letzte;
        }
        buchungsdatei::anhängen(w->pfad(), s);
        // The period spans 1900 to 2099 so that the grid fill takes in rows dated 1940 and 2050.
        zustand().zeitraumbeginn = oledate::fromQDate(QDate(1900, 1, 1));
        zustand().zeitraumende = oledate::fromQDate(QDate(2099, 12, 31));
        f().tabellefüllen();

        QVERIFY(w->öffnen(1, 0));
        // Both the panel's entry date and the tab's stored date keep the full year, not the grid's
        // two digits.
        QCOMPARE(oledate::toQDate(f().eingabedatum), datum);
        QCOMPARE(oledate::toQDate(f().tabdatum[0]), datum);
        QCOMPARE(f().HScroll1[0].Value(), wiederholungen);
        // Origins are checked for loading only; the overwrite below runs for single bookings.
        if (!letzte.isEmpty()) return;

        f().Text3[0].setText(QStringLiteral("450,00"));
        f().vbu10_Click();
        const Buchungssatz gespeichert = buchungsdatei::lesen(w->pfad(), 1);
        QCOMPARE(gespeichert.betrag, Betrag::ausCent(45000));
        // The overwritten record keeps its exact date, century included.
        QCOMPARE(oledate::toQDate(gespeichert.datum), datum);
    }

    void overwriteOfAMissingRecordIsRefused()
    {
        neunBuchungen();
        QVERIFY(w->öffnen(9, 1));
        f().bearbeiteterDatensatz[1] = 10; // the file has 9
        const QByteArray vorher = w->datei();
        f().vbu15_Click();
        // One "Fehler" box, an unchanged file and a caption still in overwrite mode show that the
        // panel keeps the record number it was given.
        QCOMPARE(fakes().messageBox.shown.size(), 1);
        QCOMPARE(fakes().messageBox.shown[0].title, QStringLiteral("Fehler"));
        QCOMPARE(w->datei(), vorher);
        QCOMPARE(f().vbu15->Caption(), QStringLiteral("Einnahme überschreiben"));
    }

    void originAboveTheLinkLimitIsRefusedBeforeWriting_data()
    {
        QTest::addColumn<int>("modus");
        QTest::newRow("sofort") << 1;
        QTest::newRow("am Buchungstag") << 0;
    }
    void originAboveTheLinkLimitIsRefusedBeforeWriting()
    {
        QFETCH(int, modus);
        {
            // The file is grown to exactly höchsterUrsprung records of zero bytes, so the next
            // origin would be record höchsterUrsprung + 1. The inner block closes the QFile before
            // the window opens the file.
            QFile datei(w->pfad());
            QVERIFY(datei.open(QIODevice::WriteOnly));
            QVERIFY(datei.resize(wiederkehr::höchsterUrsprung * Buchungssatz::länge)); // sparse
        }
        // The size taken here is compared after the refusal to show that nothing was appended.
        const qint64 länge = QFileInfo(w->pfad()).size();
        w->eingeben(0, QDate(2024, 1, 31), QStringLiteral("Miete"), QStringLiteral("Girokonto"),
                    QStringLiteral("500,00"));
        w->wiederkehrend(0, 0, modus, 4);
        f().vbu10_Click();
        QCOMPARE(fakes().messageBox.shown.size(), 1);
        QCOMPARE(fakes().messageBox.shown[0].title, QStringLiteral("Maximum erreicht"));
        QCOMPARE(QFileInfo(w->pfad()).size(), länge);
        QCOMPARE(f().Text5[0].Text(), QStringLiteral("Miete")); // the panel keeps the booking

        // A single booking there is not limited.
        f().Check1[0].setValue(0);
        f().vbu10_Click();
        QCOMPARE(buchungsdatei::anzahl(w->pfad()), wiederkehr::höchsterUrsprung + 1);
    }
};

QTEST_MAIN(EntryPanelSaveTest)
#include "test_entry_panel_save.moc"
