// Printing the overview on the recording printer: questions, head, rows at their
// columns, page breaks, colours, the group name and failures.

#include "common/settings_file.h"
#include "common/shared_state.h"
#include "overview/overview_fill.h"
#include "platform/print_recording.h"
#include "platform/window_registry.h"
#include "main_window/main_window.h"
#include "support/book_files.h"
#include "support/bookings.h"
#include "support/test_environment.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace platform;

namespace {

// Exact wording of the first question when the current table is printed. It is compared literally
// with the prompt the print path shows.
const QString ausdruckFrage =
    QStringLiteral("Sollen die Buchungen der aktuellen Tabelle gedruckt werden (Druckränder können im Menü "
                   "'Einstellungen'/'Optionen' angepasst werden)?");

// Fails at the n-th text drawn, as a printer that stops mid-job.
class StockenderDrucker : public RecordingPrintTarget {
public:
    // Countdown of drawText calls. It is decremented before the check, so starting at 20 the 20th
    // call throws and only 19 texts are recorded. After the throw it goes negative and never
    // reaches zero again.
    int bisFehler = 20;
    void drawText(const PrintedText& text) override
    {
        // The throw comes before the base call, so the text that fails is not recorded in the
        // document.
        if (--bisFehler == 0) throw PrinterError(QStringLiteral("Druckerfehler: Papierstau."));
        RecordingPrintTarget::drawText(text);
    }
};

} // namespace

// Each test gets a fresh TestBook in init, and printing is sent to the recording printer `drucker`
// for the test's duration. Questions and file dialogs are answered in advance through the fake
// services.
class OverviewPrintTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBook> buch;
    // This member outlives every test, unlike the book and the redirect. Its recorded documents
    // and noPrinter flag must therefore be reset in cleanup, or one test's output would leak into
    // the next.
    RecordingPrintTarget drucker;
    // While this object lives, print jobs go to `drucker`. It is dropped before the book in
    // cleanup.
    std::unique_ptr<ScopedPrintTarget> umleitung;
    FakeServices& fakes() { return buch->fakes; }

    // x of column 1: the left margin minus 8 mm from the printable edge.
    double ursprung() const { return zustand().randlinks - 8.0; }

    // `anzahl` bookings in August 2019 cycling through expense, income and transfer.
    Form1& laden(int anzahl)
    {
        // Bookings are built in order i = 0..anzahl-1. With 50 bookings the day is 1 + i % 28, so
        // i = 28 wraps back to 1 August. Each amount is 1000 + i cents, so no two rows share an
        // amount.
        QList<Buchungssatz> sätze;
        for (int i = 0; i < anzahl; ++i) {
            // i % 3 + 1 gives 1, 2, 3, 1, …, the cycle of expense, income and transfer named
            // above.
            const qint16 art = qint16(i % 3 + 1);
            sätze << buchung(art, QDate(2019, 8, 1 + i % 28))
                         .kategorie(art == Transfer ? QString() : QStringLiteral("Lebensmittel"))
                         .konto1(QStringLiteral("Girokonto"))
                         .konto2(art == Transfer ? QStringLiteral("Bargeld") : QString())
                         .cent(1000 + i);
        }
        // Both the booking file and the book files are written before the window is fetched, so
        // the fill run at load sees these bookings.
        buchungsdateiSchreiben(sätze);
        buchdateienSchreiben();
        return fenster<Form1>();
    }

    // Returns the single recorded document, after checking that exactly one was printed.
    const RecordedDocument& dokument()
    {
        // QCOMPARE returns from the enclosing function on failure. Wrapping it in a void lambda
        // lets it be used in a function that returns a reference.
        [&] { QCOMPARE(drucker.documents.size(), 1); }();
        return drucker.documents.first();
    }

private slots:
    // The redirect is released before the book it was set up alongside. The recorded documents and
    // the noPrinter flag are reset because two tests change the flag on the shared printer.
    void cleanup()
    {
        umleitung.reset();
        buch.reset();
        drucker.documents.clear();
        drucker.noPrinter = false;
    }
    void init()
    {
        buch = std::make_unique<TestBook>();
        umleitung = std::make_unique<ScopedPrintTarget>(drucker);
        // Today is fixed at 20.08.2019. The title "Buchungen August 2019" checked below depends on
        // this date.
        fakes().clock.setToday(QDate(2019, 8, 20));
        auto& z = zustand();
        z.währung = QStringLiteral("EUR");
        z.letzterlauf = 43697; // 20.08.2019: no questions at load
        // Three of the seven extra fields are active. The portrait test treats exactly this count
        // as still fitting portrait.
        z.zusatzfeldaktiv = {0, 1, 0, 0, 1, 1, 0};
        // Colour printing is switched on, so the amount colours checked in the first test are
        // drawn.
        z.farbdruck = 1;
        // With a left margin of 20, ursprung() is 12 mm, the x from which printColumn counts
        // columns.
        z.randlinks = 20;
        z.randoben = 15;
        z.tippsanzeigen = 0;
    }

    // Prints 50 bookings in landscape and checks the title, head and row placement. It also checks
    // that 39 rows fill page one and the remaining 11 go to page two.
    void landscapeDefaultSetPlacesColumnsAndBreaksPages()
    {
        Form1& f = laden(50);
        // Answers are consumed in the order the questions appear: first whether to print, then
        // whether to use landscape.
        fakes().messageBox.setNextAnswer(vbYes); // Ausdruck
        fakes().messageBox.setNextAnswer(vbYes); // Querformat
        // The third button of this control array starts printing. Its first prompt is the same
        // question the menu shows in the other tests.
        f.VBUSoftButton1[2].Click();
        QCOMPARE(fakes().messageBox.prompts().first(), ausdruckFrage);
        const RecordedDocument& d = dokument();
        QVERIFY(d.ended && !d.aborted);
        QCOMPARE(d.pages.size(), 2);
        QCOMPARE(d.pages[0].orientation, Querformat);

        const RecordedPage& s1 = d.pages[0];
        const PrintedText* titel = s1.find(QStringLiteral("Buchungen "));
        QVERIFY(titel);
        QCOMPARE(titel->text, QStringLiteral("Buchungen August 2019 (alle Konten)"));
        QCOMPARE(printColumn(*titel, ursprung()), 33);
        QVERIFY(titel->bold && titel->underline);
        // The title's top is one 15-point MS SansSerif line height plus 3 mm.
        QCOMPARE(titel->yMm,
                 printFontMetrics(QStringLiteral("MS SansSerif"), 15, false).lineHeightMm
                     + 3); // y 0 lies randoben - 12 mm down
        const PrintedText* stichwort = s1.find(QStringLiteral("Stichwort"));
        QVERIFY(stichwort);
        QCOMPARE(printColumn(*stichwort, ursprung()), 73);
        QCOMPARE(stichwort->fontName, QStringLiteral("Courier New"));
        QCOMPARE(printColumn(*s1.find(QStringLiteral("Betrag in EUR")), ursprung()), 133);

        // Rows: grid rows 1 to 39 on the first page, 40 to 50 under the second page's head.
        const auto zeilen = [&](const RecordedPage& s) {
            // Selects the row dates by their shape, eight characters ending ".08.19" such as
            // "05.08.19". Title and head texts never match, so the count equals the printed rows.
            QList<const PrintedText*> datum;
            for (const PrintedText& t : s.texts)
                if (t.text.size() == 8 && t.text.endsWith(QStringLiteral(".08.19"))) datum << &t;
            return datum;
        };
        QCOMPARE(zeilen(d.pages[0]).size(), 39);
        QCOMPARE(zeilen(d.pages[1]).size(), 11);
        // The first date on page two equals grid row 40. Rows therefore continue across the break
        // with none skipped or repeated.
        QCOMPARE(zeilen(d.pages[1]).first()->text, f.tab1.TextMatrix(40, 0));
        QVERIFY(d.pages[1].find(QStringLiteral("Buchungen August 2019 (alle Konten)")));
        QVERIFY(d.pages[1].find(QStringLiteral("Stichwort")));
        QVERIFY(d.pages[0].find(f.Label3.Caption()));
        QVERIFY(!d.pages[1].find(f.Label3.Caption())); // no opening line on further pages

        // Amounts end before column 146, red, green or black by the type.
        const double zeichen = printFontMetrics(QStringLiteral("Courier New"), 9, false).averageCharWidthMm;
        QMap<QString, int> farbe;
        // For each first-page row, finds the amount text whose y equals that row's date y. This
        // ties each amount to its own line rather than to any equal text elsewhere.
        for (int r = 1; r <= 39; ++r) {
            const QString betrag = f.tab1.TextMatrix(r, 10);
            const PrintedText* t = nullptr;
            for (const PrintedText& kandidat : s1.texts)
                if (kandidat.text == betrag && qAbs(kandidat.yMm - zeilen(s1)[r - 1]->yMm) < 1e-9) t = &kandidat;
            QVERIFY(t);
            // Amounts are right-aligned, so start column plus length is always 146. A 5-character
            // amount starts at column 141.
            QCOMPARE(printColumn(*t, ursprung()) + betrag.size(), 146);
            // In millimetres, the amount's right end must not pass the end of column 145. The 1e-6
            // allows for rounding.
            QVERIFY(t->xMm + betrag.size() * zeichen <= ursprung() + 145 * zeichen + 1e-6);
            // Keyed by the booking type in grid column 2. The last row of each type sets the
            // value, which is enough when all rows of a type share one colour.
            farbe[f.tab1.TextMatrix(r, 2).trimmed()] = t->colour;
        }
        QCOMPARE(farbe.value(QStringLiteral("Ausgabe")), 255);
        QCOMPARE(farbe.value(QStringLiteral("Einnahme")), 0x008000);
        QCOMPARE(farbe.value(QStringLiteral("Transfer")), 0);

        // The end line, after the rows; the grid is shown again and its last row is current.
        QCOMPARE(d.pages[1].lines().last(), f.Label12.Caption() + QString(8, ' ') + f.Label10.Caption());
        QVERIFY(f.tab1.Visible());
        // After printing, the current grid row is the last one.
        QCOMPARE(f.tab1.Row(), f.tab1.Rows() - 1);
    }

    void portraitRefusedWithManyFieldsPrintsLandscape_data()
    {
        QTest::addColumn<QList<int>>("aktiv");
        QTest::addColumn<bool>("hinweis");
        // Each row gives the seven extra-field flags and whether the format hint box is expected.
        // The hint appears only with more than three active fields.
        QTest::newRow("three fields: portrait") << QList<int>{0, 1, 0, 0, 1, 1, 0} << false;
        QTest::newRow("four fields: landscape") << QList<int>{0, 1, 1, 0, 1, 1, 0} << true;
        QTest::newRow("five fields: landscape") << QList<int>{0, 1, 1, 1, 1, 1, 0} << true;
    }
    void portraitRefusedWithManyFieldsPrintsLandscape()
    {
        QFETCH(QList<int>, aktiv);
        QFETCH(bool, hinweis);
        // Copies the row's flags into all seven slots before the window loads.
        for (int i = 0; i < 7; ++i) zustand().zusatzfeldaktiv[i] = aktiv[i];
        // The long name sits on field index 2, which is active only in the four- and five-field
        // rows.
        zustand().zusatzfeldname[2] = QStringLiteral("Beleg-Nummer-lang");
        Form1& f = laden(3);
        // Yes to printing, then No to landscape: portrait is requested.
        fakes().messageBox.setNextAnswer(vbYes);
        fakes().messageBox.setNextAnswer(vbNo);
        f.mnudrucken.Click();
        const auto& boxen = fakes().messageBox.shown;
        // Two boxes are the two questions; with the hint a third box follows them.
        QCOMPARE(boxen.size(), hinweis ? 3 : 2);
        if (hinweis) {
            QCOMPARE(boxen[2].title, QStringLiteral("Druckformat"));
            QVERIFY(boxen[2].prompt.startsWith(QStringLiteral("Durch die Auswahl von Zusatzfeldern")));
        }
        const RecordedDocument& d = dokument();
        QCOMPARE(d.pages[0].orientation, hinweis ? Querformat : Hochformat);
        if (aktiv[2]) {
            // The extra field's name is cut to its column width (60 / N), and shows it.
            const PrintedText* name = d.pages[0].find(QStringLiteral("Beleg"));
            QVERIFY(name);
            // The width is 60 / N characters including the ellipsis. With four fields, 60 / 4 = 15
            // gives "Beleg-Nummer-l" (14) plus "…". With five, 60 / 5 = 12 gives "Beleg-Numme"
            // (11) plus "…".
            QCOMPARE(name->text, aktiv[3] ? QStringLiteral("Beleg-Numme…") : QStringLiteral("Beleg-Nummer-l…"));
        }
    }

    void answersThatEndPrintNothing_data()
    {
        QTest::addColumn<QList<int>>("antworten");
        // Each row lists the answers queued in order. Either list ends the print before any
        // document is started.
        QTest::newRow("Nein to printing") << QList<int>{vbNo};
        QTest::newRow("Abbrechen at the format") << QList<int>{vbYes, vbCancel};
    }
    void answersThatEndPrintNothing()
    {
        QFETCH(QList<int>, antworten);
        Form1& f = laden(3);
        for (int a : antworten) fakes().messageBox.setNextAnswer(a);
        f.mnudrucken.Click();
        QVERIFY(drucker.documents.isEmpty());
        // Even when nothing is printed, the grid is visible again afterwards.
        QVERIFY(f.tab1.Visible());
    }

    // Without a printer the file for the PDF is asked after the questions; cancelling
    // it prints nothing and shows the grid again.
    void withoutPrinterACancelledFileDialogPrintsNothing()
    {
        Form1& f = laden(3);
        drucker.noPrinter = true;
        fakes().messageBox.setNextAnswer(vbYes);
        fakes().messageBox.setNextAnswer(vbYes);
        // An empty path from the file dialog ends the print without writing a file.
        fakes().fileDialogs.setNextPath(QString());
        f.mnudrucken.Click();
        // Only the two questions are shown; the cancelled dialog adds no message box.
        QCOMPARE(fakes().messageBox.shown.size(), 2);
        QCOMPARE(fakes().fileDialogs.calls.size(), 1);
        QVERIFY(drucker.documents.isEmpty());
        QVERIFY(f.tab1.Visible());
    }

    // The PDF file is named when the printout is done: the dialog stands over the
    // overview as it shows the bookings, not over an empty window.
    void withoutPrinterTheFileIsAskedOverTheShownGrid()
    {
        Form1& f = laden(3);
        drucker.noPrinter = true;
        // The temporary folder and the PDF in it are removed when the test returns.
        QTemporaryDir ordner;
        fakes().messageBox.setNextAnswer(vbYes);
        fakes().messageBox.setNextAnswer(vbYes);
        fakes().fileDialogs.setNextPath(ordner.filePath(QStringLiteral("übersicht.pdf")));
        bool gitterSichtbar = false;
        // Runs while the dialog is open. isVisibleTo(&f) judges the grid relative to its window,
        // so the check holds even if the window itself is not on screen.
        fakes().fileDialogs.whileOpen = [&] { gitterSichtbar = f.tab1.isVisibleTo(&f); };
        f.mnudrucken.Click();
        QCOMPARE(fakes().fileDialogs.calls.size(), 1);
        QVERIFY(gitterSichtbar);
        // The printout was written as a PDF to the path the dialog returned.
        QVERIFY(QFile::exists(ordner.filePath(QStringLiteral("übersicht.pdf"))));
        QVERIFY(f.tab1.isVisibleTo(&f));
    }

    void anErrorMidwayAbortsTheDocumentAndShowsTheGrid()
    {
        Form1& f = laden(10);
        // Declared before umleitung2, so the redirect is destroyed first and never outlives the
        // printer it points to.
        StockenderDrucker stockend;
        // Nested over the fixture's redirect, so this test's job goes to the failing printer
        // instead of `drucker`.
        ScopedPrintTarget umleitung2(stockend);
        fakes().messageBox.setNextAnswer(vbYes);
        fakes().messageBox.setNextAnswer(vbYes);
        // Ten rows draw more than 19 texts, so the 20th drawText throws partway through the job.
        f.mnudrucken.Click();
        QCOMPARE(stockend.documents.size(), 1);
        QVERIFY(stockend.documents[0].aborted);
        QVERIFY(!stockend.documents[0].ended);
        QCOMPARE(fakes().messageBox.shown.last().title, QStringLiteral("Fehler"));
        // The error box shows the exception's text unchanged.
        QCOMPARE(fakes().messageBox.shown.last().prompt, QStringLiteral("Druckerfehler: Papierstau."));
        QVERIFY(f.tab1.Visible());
    }

    void groupNameIsAskedUntilItFitsAndKeptOnCancel_data()
    {
        QTest::addColumn<QStringList>("eingaben");
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<bool>("gedruckt");
        const QString dreißig(30, 'g');
        // First row: a 31-character name is refused and asked again, then 30 characters are
        // accepted, saved and printed. Second row: an empty input keeps "Familie" and prints
        // nothing.
        QTest::newRow("31 then 30 characters") << QStringList{QString(31, 'x'), dreißig} << dreißig << true;
        QTest::newRow("cancel keeps the saved name") << QStringList{QString()} << QStringLiteral("Familie") << false;
    }
    void groupNameIsAskedUntilItFitsAndKeptOnCancel()
    {
        QFETCH(QStringList, eingaben);
        QFETCH(QString, gespeichert);
        QFETCH(bool, gedruckt);
        zustand().gruppenname = QStringLiteral("Familie");
        Form1& f = laden(3);
        // Selects the multiple-selection entry and confirms the account list, so the print asks
        // for a group name.
        for (int i = 0; i < f.Combo1.ListCount(); ++i)
            if (f.Combo1.List(i) == übersicht::mehrfachauswahlEintrag) {
                // Choosing the entry opens the account list; its OK keeps the selection.
                f.Combo1.setListIndex(i);
                f.VBU30.Click();
            }
        QCOMPARE(f.Combo1.Text(), übersicht::mehrfachauswahlEintrag);
        fakes().messageBox.setNextAnswer(vbYes);
        fakes().messageBox.setNextAnswer(vbYes);
        // The inputs are queued in order, one per name prompt.
        for (const QString& e : eingaben) fakes().messageBox.setNextInput(e);
        f.mnudrucken.Click();
        QCOMPARE(zustand().gruppenname, gespeichert);
        QCOMPARE(drucker.documents.size(), gedruckt ? 1 : 0);
        const auto& boxen = fakes().messageBox.shown;
        // The last prompt's default text is the refused entry when there was one; otherwise it is
        // the saved name.
        QCOMPARE(boxen.last().defaultText, eingaben.size() > 1 ? eingaben[0] : QStringLiteral("Familie"));
        if (gedruckt) {
            // The title carries the group name as "(Konto: <name>)".
            QVERIFY(drucker.documents[0].pages[0].find(QStringLiteral("(Konto: ") + gespeichert + ")"));
            // Clearing the name and reloading the options shows that the accepted name was written
            // to the options file.
            zustand().gruppenname.clear();
            QVERIFY(!optionenLaden());
            QCOMPARE(zustand().gruppenname, gespeichert);
        }
    }

    void bookNameLineOrHint()
    {
        auto& z = zustand();
        // With book-name printing on, the first page carries the quoted book name.
        z.buchnamedrucken = 1;
        z.buchname = QStringLiteral("Haushalt 2019");
        z.tippsanzeigen = 1;
        Form1& f = laden(2);
        fakes().messageBox.setNextAnswer(vbYes);
        fakes().messageBox.setNextAnswer(vbYes);
        f.mnudrucken.Click();
        const PrintedText* zeile = dokument().pages[0].find(QStringLiteral("Haushaltsbuch: 'Haushalt 2019'"));
        QVERIFY(zeile);
        QCOMPARE(zeile->points, 12.0);
        // The book-name line is 12-point and starts at column 1, left of the title at column 33.
        QCOMPARE(printColumn(*zeile, ursprung()), 1);
    }

    void searchResultPrintsItsCriterionAndTotal()
    {
        Form1& f = laden(4);
        // A visible vbu5 makes the print treat the table as a search result. That changes the
        // first question, the title and the lines around the rows.
        f.vbu5.setVisible(true);
        f.Label3.setCaption(QStringLiteral("Suchkriterium: Buchungsart 'Ausgabe'"));
        f.Label12.setCaption(QStringLiteral("Gesamtsumme"));
        f.Label10.setCaption(QStringLiteral("12,34 EUR"));
        fakes().messageBox.setNextAnswer(vbYes);
        fakes().messageBox.setNextAnswer(vbYes);
        f.mnudrucken.Click();
        f.vbu5.setVisible(false);
        QVERIFY(fakes().messageBox.prompts().first().startsWith(QStringLiteral("Soll das Suchergebnis")));
        const RecordedPage& s = dokument().pages[0];
        // The search-result title starts at column 52, not at the overview title's column 33.
        QCOMPARE(printColumn(*s.find(QStringLiteral("Suchergebnis")), ursprung()), 52);
        QVERIFY(s.lines().contains(QStringLiteral("Suchkriterium: Buchungsart 'Ausgabe'")));
        // Same end-line layout as the overview: caption, eight spaces, total.
        QCOMPARE(s.lines().last(), QStringLiteral("Gesamtsumme        12,34 EUR"));
    }
};

QTEST_MAIN(OverviewPrintTest)
#include "test_overview_print.moc"
