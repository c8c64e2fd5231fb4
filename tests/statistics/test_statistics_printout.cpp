// The statistics printout through the recording printer: titles and their
// columns, the book and period lines, the rows, the keyword page breaks and the
// chart warning.

#include "common/shared_state.h"
#include "main_window/main_window.h"
#include "platform/print_recording.h"
#include "platform/window_registry.h"
#include "statistics/statistics_window.h"
#include "support/book_files.h"
#include "support/bookings.h"
#include "support/test_environment.h"

#include <QtTest>

using platform::fenster;
using statistik::Modus;

// Each test gets a fresh book, a recording printer and a redirect of printing to it, all made in
// init and dropped in cleanup, so no document or setting carries over between tests.
class StatisticsPrintoutTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBook> buch;
    // Collects the printed documents with their pages; the tests read lines, fonts and positions
    // back from it, and setting noPrinter or failure on it changes how printing goes.
    std::unique_ptr<platform::RecordingPrintTarget> drucker;
    // Sends printing to drucker while it lives; it refers to drucker, so it is made after it and
    // reset before it.
    std::unique_ptr<platform::ScopedPrintTarget> umleitung;

    // Opens the statistic of the mode, runs `schritte` and leaves by "Zurück".
    void öffnen(Modus m, const std::function<void(Form10&)>& schritte)
    {
        Form1& f = fenster<Form1>();
        // int(m) indexes this array, so its order has to follow the enumerators of Modus.
        platform::MenuItem* einträge[] = {&f.mnutagesstatistik, &f.mnupersonenstatistik, &f.mnukategoriestatistik,
                                          &f.mnustichwortstatistik, &f.mnuluxusstatistik};
        bool gelaufen = false;
        // The handler runs when Form10 is shown modally; gelaufen records that it did, and the
        // click on VBUSoftButton5 leaves the window afterwards.
        buch->fakes.modal.onModal<Form10>([&](Form10& fenster) {
            gelaufen = true;
            schritte(fenster);
            fenster.VBUSoftButton5.click();
        });
        // The handler is expected to have run inside this trigger, which the check below confirms.
        einträge[int(m)]->action()->trigger();
        QVERIFY(gelaufen);
    }

    // X origin the column checks measure from: the shared left margin less 8.
    double ursprung() const { return zustand().randlinks - 8; }

private slots:
    void init()
    {
        buch = std::make_unique<TestBook>();
        // Today is 20 March 2026, which makes the current year 2026 and the current month March,
        // as the printed titles show.
        buch->fakes.clock.setToday(QDate(2026, 3, 20));
        auto& z = zustand();
        z.währung = QStringLiteral("EUR");
        z.nullbetrag = QStringLiteral("0,00");
        z.buchnamedrucken = 1;
        z.buchname = QStringLiteral("Test");
        Buchinhalt inhalt;
        inhalt.ausgaben = QStringList{"Lebensmittel", "Miete", "Kleidung"};
        buchdateienSchreiben(inhalt);
        QList<Buchungssatz> sätze;
        // 100 expenses dated 1 to 19 March (1 + i % 19), falling from 999,00 EUR at i = 1 to
        // 900,00 EUR at i = 100, the value the Minimalwert line shows.
        for (int i = 1; i <= 100; ++i) {
            Buchungssatz s = buchung(Ausgabe, QDate(2026, 3, 1 + i % 19))
                                 .kategorie("Lebensmittel")
                                 .konto1("Girokonto")
                                 .cent(100000 - i * 100);
            // The zero-padded number keeps each keyword distinct and in number order, and the text
            // is longer than the printed column, so it appears cut with an ellipsis.
            s.stichwort =
                QStringLiteral("Stichwort %1 mit einem Namen über dreißig Zeichen").arg(i, 3, 10, QLatin1Char('0'));
            sätze << s;
        }
        buchungsdateiSchreiben(sätze);
        drucker = std::make_unique<platform::RecordingPrintTarget>();
        umleitung = std::make_unique<platform::ScopedPrintTarget>(*drucker);
    }
    void cleanup()
    {
        umleitung.reset();
        drucker.reset();
        buch.reset();
    }

    void keywordTableBreaksPagesUnderItsHeader()
    {
        öffnen(Modus::Stichwort, [](Form10& f) { f.VBUSoftButton1.click(); });
        QCOMPARE(drucker->documents.size(), 1);
        const auto& dok = drucker->documents[0];
        QVERIFY(dok.ended);
        // 100 rows need two pages: 4 heading lines and 63 rows on the first, then the column
        // header again, the other 37 rows and one closing line on the second.
        QCOMPARE(dok.pages.size(), 2);
        const QStringList erste = dok.pages[0].lines();
        // Title, book name (buchnamedrucken is 1), period and column header lead the first page.
        QCOMPARE(erste.mid(0, 4),
                 (QStringList{"Stichwortstatistik der Ausgaben", "Haushaltsbuch: 'Test'", "Gesamtes Jahr 2026",
                              "Stichwort Kategorie Betrag in EUR"}));
        QCOMPARE(erste[4], QStringLiteral("Stichwort 001 mit einem Namen… Lebensmittel        999,00 EUR"));
        QCOMPARE(erste.size(), 4 + 63);
        const QStringList zweite = dok.pages[1].lines();
        QCOMPARE(zweite[0], QStringLiteral("Stichwort Kategorie Betrag in EUR"));
        QVERIFY(zweite[1].startsWith(QStringLiteral("Stichwort 064 ")));
        QVERIFY(zweite.last().startsWith(QStringLiteral("Minimalwert: 900,00")));
        QCOMPARE(zweite.size(), 1 + 37 + 1);
        QCOMPARE(platform::printColumn(*dok.pages[0].find("Stichwortstatistik"), ursprung()), 21);
        // Rows print in Courier New and the repeated column header in bold.
        QVERIFY(dok.pages[1].find("Stichwort 064")->fontName == QStringLiteral("Courier New"));
        QVERIFY(dok.pages[1].find("Kategorie")->bold);
        QCOMPARE(platform::printColumn(*dok.pages[1].find("Betrag in EUR"), ursprung()), 85);
        QCOMPARE(platform::printColumn(*dok.pages[1].find("Summe:"), ursprung()), 93);
    }

    void dayTableTitleCentredAndEveryDayPrinted()
    {
        öffnen(Modus::Tag, [](Form10& f) { f.VBUSoftButton1.click(); });
        const auto& seite = drucker->documents[0].pages[0];
        const QString titel = QStringLiteral("Tagesstatistik der Ausgaben (März 2026)");
        QVERIFY(seite.find(titel));
        // 36 - 39 / 2 = 16.5: halves go to the even column.
        QCOMPARE(platform::printColumn(*seite.find(titel), ursprung()), 16);
        const QStringList zeilen = seite.lines();
        QVERIFY(zeilen.contains(QStringLiteral("Person: Gesamt Luxusklasse: Gesamt")));
        // March has 31 days and bookings exist only up to the 19th, so this row shows that days
        // without bookings are still printed, with 0,00.
        QVERIFY(zeilen.contains(QStringLiteral("31.03.26:          0,00 EUR")));
        QCOMPARE(platform::printColumn(*seite.find("31.03.26:"), ursprung()), 23);
    }

    void chartWarning()
    {
        öffnen(Modus::Kategorie, [&](Form10& f) {
            f.VBUSoftButton2.click(); // the pie on display
            // Printing the chart asks first; Cancel leaves no document.
            buch->fakes.messageBox.setNextAnswer(platform::vbCancel);
            f.VBUSoftButton1.click();
            QVERIFY(drucker->documents.isEmpty());
            buch->fakes.messageBox.setNextAnswer(platform::vbOK);
            f.VBUSoftButton1.click();
            QCOMPARE(drucker->documents.size(), 1);
            QVERIFY(!f.tab1.isVisibleTo(&f));
            QVERIFY(f.Picture2.isVisibleTo(&f));
            // Title, book and period lines, the three listed categories, the value line.
            QCOMPARE(drucker->documents[0].pages[0].lines().size(), 7);
            // A printer failure while printing the table ends in an error box titled Fehler, with
            // the table left visible.
            drucker->failure = QStringLiteral("Druckerfehler: Der Drucker ist nicht bereit.");
            f.VBUSoftButton2.click(); // the table on display again
            f.VBUSoftButton1.click();
            QCOMPARE(buch->fakes.messageBox.shown.last().title, QStringLiteral("Fehler"));
            QVERIFY(f.tab1.isVisibleTo(&f));
        });
    }

    // Without a printer the PDF file is asked while the table still shows, not over
    // an empty window; a cancelled dialog prints nothing and leaves the window as it was.
    void withoutPrinterTheFileIsAskedOverTheShownTable_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::newRow("named") << "statistik.pdf";
        QTest::newRow("cancelled") << "";
    }
    void withoutPrinterTheFileIsAskedOverTheShownTable()
    {
        QFETCH(QString, datei);
        drucker->noPrinter = true;
        QTemporaryDir ordner;
        // An empty name stands for a cancelled dialog, passed on as a null path.
        buch->fakes.fileDialogs.setNextPath(datei.isEmpty() ? QString() : ordner.filePath(datei));
        öffnen(Modus::Kategorie, [&](Form10& f) {
            QList<bool> tabelleSichtbar;
            // The hook runs while the file dialog is open and records whether the table is visible
            // then; exactly one true entry means the dialog was asked once, over the table.
            buch->fakes.fileDialogs.whileOpen = [&] { tabelleSichtbar << f.tab1.isVisibleTo(&f); };
            f.VBUSoftButton1.click();
            QCOMPARE(tabelleSichtbar, QList<bool>{true});
            QVERIFY(f.tab1.isVisibleTo(&f));
        });
        // The hook captured the inner lambda's list and the form by reference, which are gone once
        // öffnen returns, so it is cleared here.
        buch->fakes.fileDialogs.whileOpen = nullptr;
        // The PDF lands in the temporary directory only when a name was given; cancelling writes
        // nothing there.
        QCOMPARE(QDir(ordner.path()).entryList(QDir::Files), datei.isEmpty() ? QStringList() : QStringList{datei});
        QVERIFY(buch->fakes.messageBox.shown.isEmpty());
    }
};

QTEST_MAIN(StatisticsPrintoutTest)
#include "test_statistics_printout.moc"
