// The millimetre printer: columns, origin, lines, pages, no printer, aborted and PDF documents.

#include "platform/print_recording.h"
#include "platform/printer.h"
#include "support/fake_services.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace platform;

// A Qt Test suite for the millimetre Printer. Each test points printing at a RecordingPrintTarget
// or a PDF target through a ScopedPrintTarget made before the Printer, prints, then checks the
// recorded documents, pages and texts: positions in mm, columns, fonts, styles, colours and
// orientation. runPrintout wraps a printing callback and reports success as a bool, while
// FakeServices record the file dialogs and message boxes it opens. PDF output is read back as text
// by pdfText, which needs the external pdftotext tool.
class PrinterTest : public QObject {
    Q_OBJECT

    // The text of a PDF file as pdftotext (poppler-utils) reads it, laid out.
    static QString pdfText(const QString& pfad)
    {
        // Runs pdftotext with -layout and "-" so the text comes back on standard output; pdftotext
        // ends each page with a form feed, which the page counts below rely on.
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pfad, QStringLiteral("-")});
        // A timeout after 30 s, a missing tool or a nonzero exit stops the whole test run with
        // qFatal, not just this test.
        if (!text.waitForFinished(30000) || text.exitCode() != 0) qFatal("pdftotext (poppler-utils) is needed");
        return QString::fromUtf8(text.readAllStandardOutput());
    }

private slots:
    // Column 98 checks that the offset keeps growing far from the margin, and MS SansSerif 15
    // checks a font other than Courier.
    void columnsCountInAverageCharacterWidths_data()
    {
        QTest::addColumn<QString>("font");
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("column");
        QTest::newRow("Courier 9, column 1") << "Courier New" << 9.0 << 1;
        QTest::newRow("Courier 9, column 98") << "Courier New" << 9.0 << 98;
        QTest::newRow("MS SansSerif 15, column 33") << "MS SansSerif" << 15.0 << 33;
    }
    void columnsCountInAverageCharacterWidths()
    {
        QFETCH(QString, font);
        QFETCH(double, points);
        QFETCH(int, column);
        RecordingPrintTarget ziel;
        ScopedPrintTarget umleitung(ziel);
        Printer p;
        p.setOrientation(Querformat);
        p.setScaleLeft(8 - 20); // left margin 20 mm: column 1 lies 12 mm right of the printable edge
        p.setScaleTop(12 - 15);
        p.setFont(font, points);
        p.printTab(column, QStringLiteral("X"));
        p.endDoc();
        const PrintedText& t = ziel.documents.at(0).pages.at(0).texts.at(0);
        QCOMPARE(t.yMm, 3.0);
        // printColumn turns x back into a column counted from the 12 mm origin, so it must give
        // back the requested column.
        QCOMPARE(printColumn(t, 12.0), column);
        // Worked number: column 1 gives x = 12 mm exactly, and column 98 gives 12 + 97 average
        // widths.
        QVERIFY(qAbs(t.xMm - (12.0 + (column - 1) * p.averageCharWidth())) < 1e-9);
    }

    void courierColumnsMatchTheFontsFixedPitch()
    {
        // Liberation Mono stands in for Courier New: 0.6 em a character.
        const auto m = printFontMetrics(QStringLiteral("Courier New"), 9, false);
        // 9 pt at 0.6 em is 9 × 0.6 × 25.4 / 72 = 1.905 mm a character, within 0.01 mm.
        QVERIFY2(qAbs(m.averageCharWidthMm - 9 * 0.6 * 25.4 / 72) < 0.01,
                 qPrintable(QString::number(m.averageCharWidthMm)));
        // Five digits must be five average widths, 9.525 mm, which holds only for a fixed-pitch
        // font.
        QVERIFY(qAbs(printTextWidthMm(QStringLiteral("Courier New"), 9, false, QStringLiteral("12345"))
                     - 5 * m.averageCharWidthMm)
                < 0.01);
    }

    void passedColumnContinuesOnTheNextLineAndLinesMoveByTheFontHeight()
    {
        RecordingPrintTarget ziel;
        ScopedPrintTarget umleitung(ziel);
        Printer p;
        p.setFont(QStringLiteral("Courier New"), 9);
        // The ten digits fill columns 1 to 10, so any later column up to 10 is already passed.
        p.printTab(1, QStringLiteral("0123456789"));
        p.printTab(5, QStringLiteral("b")); // column 5 is passed: next line
        p.printTab(0, QStringLiteral("c")); // below 1 means 1, and 1 is passed too
        // Trace of y: "0123456789" at 0, "b" at h9, "c" at 2·h9, endLine gives 3·h9, and emptyLine
        // gives 4·h9.
        p.endLine();
        p.emptyLine();
        // The font changes only after both line ends, so those ends move by the 9 pt height and
        // not the 12 pt one.
        p.setFont(QStringLiteral("Arial"), 12);
        p.printTab(3, QStringLiteral("d"));
        p.endDoc();
        const auto& texts = ziel.documents.at(0).pages.at(0).texts;
        const double h9 = printFontMetrics(QStringLiteral("Courier New"), 9, false).lineHeightMm;
        // Four texts: the digits, "b", "c" and "d"; line ends and empty lines record no text.
        QCOMPARE(texts.size(), 4);
        QCOMPARE(texts[1].yMm, h9);
        QCOMPARE(printColumn(texts[1], 0), 5);
        QCOMPARE(texts[2].yMm, 2 * h9);
        // No scale left is set here, so column 1 lies at x 0.
        QCOMPARE(texts[2].xMm, 0.0);
        // Two line ends at 9 pt after "c"; "d" takes the new font's columns.
        QVERIFY(qAbs(texts[3].yMm - 4 * h9) < 1e-9);
        QCOMPARE(printColumn(texts[3], 0), 3);
        QCOMPARE(texts[3].fontName, QStringLiteral("Arial"));
        QCOMPARE(texts[3].points, 12.0);
    }

    void styleAndColourTravelWithTheText()
    {
        RecordingPrintTarget ziel;
        ScopedPrintTarget umleitung(ziel);
        Printer p;
        p.setFont(QStringLiteral("Courier New"), 9);
        p.setFontBold(true);
        p.setFontUnderline(true);
        // The colour is recorded as the plain integer given, 255 here and 0 for the second text.
        p.setForeColor(255);
        p.printTab(1, QStringLiteral("rot"));
        p.setForeColor(0);
        // Only bold and colour are reset; underline stays on and is not checked for the second
        // text.
        p.setFontBold(false);
        p.print(QStringLiteral("schwarz"));
        p.endDoc();
        const auto& texts = ziel.documents.at(0).pages.at(0).texts;
        QVERIFY(texts[0].bold && texts[0].underline);
        QCOMPARE(texts[0].colour, 255);
        QVERIFY(!texts[1].bold);
        QCOMPARE(texts[1].colour, 0);
        QVERIFY(texts[1].xMm > texts[0].xMm); // print goes on after the last text
        QCOMPARE(ziel.documents.at(0).pages.at(0).lines(), QStringList{QStringLiteral("rot schwarz")});
    }

    void pagesFeedByThemselvesAndOnRequest()
    {
        RecordingPrintTarget ziel;
        // A small 100 × 40 mm portrait page makes the automatic page feed come after only a few
        // lines.
        ziel.portraitSizeMm = QSizeF(100, 40);
        ScopedPrintTarget umleitung(ziel);
        Printer p;
        p.setOrientation(Hochformat);
        p.setFont(QStringLiteral("Courier New"), 9);
        const double h = p.textHeight();
        // Whole lines only: for example, a height of 4.5 mm gives 40 / 4.5 = 8.9, so 8 lines.
        const int zeilenJeSeite = int(40 / h);
        // Two lines more than fit, so the feed must happen on its own and carry the rest onto page
        // two.
        for (int i = 0; i < zeilenJeSeite + 2; ++i) {
            p.printTab(1, QString::number(i));
            p.endLine();
        }
        p.setOrientation(Querformat);
        // The orientation set before newPage applies to the new third page, not to page two.
        p.newPage();
        p.printTab(1, QStringLiteral("quer"));
        p.endDoc();
        const auto& pages = ziel.documents.at(0).pages;
        QCOMPARE(pages.size(), 3);
        QCOMPARE(pages[0].texts.size(), zeilenJeSeite);
        QCOMPARE(pages[1].texts.first().text, QString::number(zeilenJeSeite));
        // The first line of the automatically fed page starts again at the top, y 0.
        QCOMPARE(pages[1].texts.first().yMm, 0.0);
        QCOMPARE(pages[2].orientation, Querformat);
        QVERIFY(ziel.documents.at(0).ended);
    }

    // Without a printer the document goes to the PDF file the user names; a name
    // without the ending gets it, and a cancelled dialog discards the document.
    void withoutPrinterTheDocumentGoesToTheNamedPdf_data()
    {
        // antwort is the path the fake file dialog returns; an empty one stands for a cancelled
        // dialog.
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<QString>("datei");
        QTest::newRow("named") << "ausdruck.pdf" << "ausdruck.pdf";
        QTest::newRow("without ending") << "ausdruck" << "ausdruck.pdf";
        QTest::newRow("cancelled") << "" << "";
    }
    void withoutPrinterTheDocumentGoesToTheNamedPdf()
    {
        QFETCH(QString, antwort);
        QFETCH(QString, datei);
        FakeServices fakes;
        QTemporaryDir dir;
        RecordingPrintTarget ziel;
        ziel.noPrinter = true;
        ScopedPrintTarget umleitung(ziel);
        // A null QString is what the fake dialog returns for cancel.
        fakes.fileDialogs.setNextPath(antwort.isEmpty() ? QString() : dir.filePath(antwort));
        // runPrintout reports success in every row, even when the dialog is cancelled.
        QVERIFY(runPrintout([](Printer& p) {
            p.setOrientation(Querformat);
            p.setFont(QStringLiteral("Courier New"), 9);
            p.printTab(1, QStringLiteral("Kontostände"));
            p.endLine();
            p.printTab(1, QStringLiteral("Girokonto 1.234,56"));
        }));
        QCOMPARE(fakes.fileDialogs.calls.size(), 1);
        // The dialog is offered Ausdruck.pdf in the home folder as its starting path.
        QCOMPARE(fakes.fileDialogs.calls[0].folder, QDir::home().filePath(QStringLiteral("Ausdruck.pdf")));
        QVERIFY(fakes.messageBox.shown.isEmpty());
        // With noPrinter set, nothing reaches the recording target; the pages go only to the PDF.
        QVERIFY(ziel.documents.isEmpty());
        // Exactly one file, with ".pdf" added when the name lacks it, and none after a cancel.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), datei.isEmpty() ? QStringList() : QStringList{datei});
        if (datei.isEmpty()) return;
        // Reading back "Kontostände" shows that the umlaut reaches the PDF as text.
        const QString inhalt = pdfText(dir.filePath(datei));
        QVERIFY2(inhalt.contains(QStringLiteral("Kontostände")) && inhalt.contains(QStringLiteral("Girokonto 1.234,56")),
                 qPrintable(inhalt));
    }

    // The file is asked once the document is complete, after the printout has put its
    // window back; a document given up midway asks for no file at all.
    void withoutPrinterTheFileIsAskedWhenTheDocumentIsDone()
    {
        FakeServices fakes;
        QTemporaryDir dir;
        RecordingPrintTarget ziel;
        ziel.noPrinter = true;
        ScopedPrintTarget umleitung(ziel);
        fakes.fileDialogs.setNextPath(dir.filePath(QStringLiteral("seiten.pdf")));
        QVERIFY(runPrintout([&](Printer& p) {
            p.setFont(QStringLiteral("Courier New"), 9);
            p.printTab(1, QStringLiteral("Seite eins"));
            p.newPage();
            p.setOrientation(Querformat);
            p.newPage();
            p.printTab(1, QStringLiteral("Seite drei"));
            // While the callback still runs, the dialog has not been opened.
            QVERIFY(fakes.fileDialogs.calls.isEmpty());
        }));
        QCOMPARE(fakes.fileDialogs.calls.size(), 1);
        const QString inhalt = pdfText(dir.filePath(QStringLiteral("seiten.pdf")));
        QVERIFY2(inhalt.contains(QStringLiteral("Seite eins")) && inhalt.contains(QStringLiteral("Seite drei")),
                 qPrintable(inhalt));
        // Page one, the empty page between the two newPage calls, and page three: a page with no
        // text still counts.
        QCOMPARE(inhalt.count(QLatin1Char('\f')), 3); // three pages

        // A PrinterError thrown midway makes runPrintout return false and show its message, while
        // the dialog count stays at 1.
        QVERIFY(!runPrintout([](Printer& p) {
            p.printTab(1, QStringLiteral("halb"));
            throw PrinterError(QStringLiteral("Druckerfehler: abgebrochen."));
        }));
        QCOMPARE(fakes.fileDialogs.calls.size(), 1);
        QCOMPARE(fakes.messageBox.shown.size(), 1);
    }

    // A text cut to its print column shows it with "…"; one that fits, also a stored
    // field padded with blanks, prints as it is.
    void aTextCutToItsColumnEndsInAnEllipsis_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("gedruckt");
        QTest::newRow("too long") << "Kreditkartenabrechnung" << "Kreditkarte…";
        QTest::newRow("fits") << "Miete" << "Miete";
        QTest::newRow("exactly the width") << "Lebensmittel" << "Lebensmittel";
        QTest::newRow("padded field") << QStringLiteral("Girokonto").leftJustified(30) << "Girokonto";
    }
    void aTextCutToItsColumnEndsInAnEllipsis()
    {
        QFETCH(QString, text);
        QFETCH(QString, gedruckt);
        FakeServices fakes;
        RecordingPrintTarget ziel;
        ScopedPrintTarget umleitung(ziel);
        QVERIFY(runPrintout([&](Printer& p) {
            p.setFont(QStringLiteral("Courier New"), 9);
            // cutToColumn with 12: the 22-character "Kreditkartenabrechnung" becomes 11 characters
            // plus "…", and "Lebensmittel" with exactly 12 characters stays whole.
            p.printTab(10, cutToColumn(text, 12));
            // Column 23 lies past the 12 columns starting at 10, so a correct cut leaves "Betrag"
            // on the same line.
            p.printTab(23, QStringLiteral("Betrag"));
        }));
        const auto& texte = ziel.documents.at(0).pages.at(0).texts;
        // Trimmed because a padded field may keep its trailing blanks; only the visible text must
        // match.
        QCOMPARE(texte.at(0).text.trimmed(), gedruckt);
        QCOMPARE(texte.at(1).text, QStringLiteral("Betrag")); // at its column, on the same line
        QCOMPARE(texte.at(1).yMm, texte.at(0).yMm);
    }

    void aFailingPrinterAbortsTheDocumentAndShowsWhy()
    {
        FakeServices fakes;
        RecordingPrintTarget ziel;
        // A set failure text makes the target fail when printing begins.
        ziel.failure = QStringLiteral("Druckerfehler: Der Drucker ist nicht bereit.");
        ScopedPrintTarget umleitung(ziel);
        QVERIFY(!runPrintout([](Printer& p) { p.printTab(1, QStringLiteral("Text")); }));
        QCOMPARE(fakes.messageBox.shown.size(), 1);
        // The message box shows the target's failure text unchanged, under the title "Fehler".
        QCOMPARE(fakes.messageBox.shown[0].prompt, ziel.failure);
        QCOMPARE(fakes.messageBox.shown[0].title, QStringLiteral("Fehler"));
        // The failed document is not recorded at all.
        QVERIFY(ziel.documents.isEmpty());
    }

    void aDocumentLeftOpenIsAbortedNotPrinted()
    {
        RecordingPrintTarget ziel;
        ScopedPrintTarget umleitung(ziel);
        try {
            // The Printer is destroyed during unwinding without endDoc, which must abort the
            // document rather than end it.
            Printer p;
            p.printTab(1, QStringLiteral("halb"));
            throw std::runtime_error("Fehler mitten im Druck");
        } catch (const std::runtime_error&) {
        }
        QCOMPARE(ziel.documents.size(), 1);
        QVERIFY(ziel.documents[0].aborted);
        QVERIFY(!ziel.documents[0].ended);
    }

    void pdfHoldsTheTextAndAnAbortedPdfLeavesNoFile()
    {
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("ausdruck.pdf"));
        {
            auto pdf = pdfPrintTarget(pfad);
            ScopedPrintTarget umleitung(*pdf);
            Printer p;
            p.setOrientation(Querformat);
            p.setFont(QStringLiteral("Courier New"), 9);
            p.printTab(1, QStringLiteral("Datum"));
            p.printTab(19, QStringLiteral("Überweisung"));
            p.endLine();
            p.newPage();
            p.printTab(1, QStringLiteral("Seite zwei"));
            p.endDoc();

            // A second target redirected while the first redirect is still in scope; its Printer
            // uses the newer one.
            auto pdf2 = pdfPrintTarget(dir.filePath(QStringLiteral("halb.pdf")));
            ScopedPrintTarget umleitung2(*pdf2);
            Printer halb;
            halb.printTab(1, QStringLiteral("halb"));
            // killDoc gives up the half-printed PDF.
            halb.killDoc();
        }
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("halb.pdf"))));
        // Neither the final name nor a ".part" name may remain after killDoc.
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("halb.pdf.part"))));
        const QString inhalt = pdfText(pfad);
        QVERIFY2(inhalt.contains(QStringLiteral("Datum")) && inhalt.contains(QStringLiteral("Überweisung")),
                 qPrintable(inhalt));
        // endLine and then newPage make exactly two pages, with no extra empty page.
        QCOMPARE(inhalt.count(QLatin1Char('\f')), 2); // two pages
        QVERIFY(inhalt.contains(QStringLiteral("Seite zwei")));
    }
};

QTEST_MAIN(PrinterTest)
#include "test_printer.moc"
