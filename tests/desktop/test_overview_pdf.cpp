// The example book's overview printed on a desktop without a printer: the printout
// goes to the PDF file the user names, and that file holds what the grid shows.

#include "desktop/example_book_windows.h"

#include "common/shared_state.h"
#include "platform/print_recording.h"
#include "platform/printer.h"
#include "platform/window_registry.h"
#include "main_window/main_window.h"
#include "startup/hint_window.h"

#include <QProcess>
#include <QtTest>

using namespace platform;

class OverviewPdfTest : public QObject {
    Q_OBJECT

private slots:
    void exampleBookOverviewAsPdf()
    {
        ExampleBook beispiel;
        QVERIFY(beispiel.isValid());
        Form1& f = fenster<Form1>();
        // The start opens a hint window over the book, so it is closed first, and the hint setting
        // in the shared state is set to 0 before anything is printed.
        if (formgeladen<Form25>()) entladen<Form25>(); // the start's hint
        zustand().tippsanzeigen = 0;
        // Every entry containing "Gesamt" is selected in turn, so the last such entry in the list
        // is the one left chosen; the next line requires that it is "Gesamt (bis heute)".
        for (int i = 0; i < f.Combo3.ListCount(); ++i)
            if (f.Combo3.List(i).contains(QStringLiteral("Gesamt"))) f.Combo3.setListIndex(i);
        QVERIFY(f.Combo3.Text().contains(QStringLiteral("Gesamt (bis heute)")));
        QVERIFY(!f.tab1.TextMatrix(1, 2).isEmpty());

        // A print target that reports no printer, installed for this scope, leads printing to the
        // PDF file; it must record no documents.
        RecordingPrintTarget ohneDrucker;
        ohneDrucker.noPrinter = true;
        ScopedPrintTarget umleitung(ohneDrucker);
        const QString pfad = beispiel.buch.ordner.filePath(QStringLiteral("uebersicht.pdf"));
        beispiel.buch.fakes.fileDialogs.setNextPath(pfad);
        // One queued answer for each of the two questions counted below.
        beispiel.buch.fakes.messageBox.setNextAnswer(vbYes);
        beispiel.buch.fakes.messageBox.setNextAnswer(vbYes);
        f.mnudrucken.Click();
        QCOMPARE(beispiel.buch.fakes.messageBox.shown.size(), 2); // the two questions, no error
        QCOMPARE(beispiel.buch.fakes.fileDialogs.calls.size(), 1);
        QCOMPARE(beispiel.buch.fakes.fileDialogs.calls[0].kind, QStringLiteral("save"));
        // The save dialog starts at the home folder with "Ausdruck.pdf" as its file name.
        QCOMPARE(beispiel.buch.fakes.fileDialogs.calls[0].folder, QDir::home().filePath(QStringLiteral("Ausdruck.pdf")));
        QVERIFY(ohneDrucker.documents.isEmpty());
        QVERIFY(QFile::exists(pfad));
        if (!qEnvironmentVariableIsEmpty("ZLV_KEEP_PDF")) QFile::copy(pfad, qEnvironmentVariable("ZLV_KEEP_PDF"));

        QProcess text;
        // With -layout, pdftotext keeps each grid row on one text line; "-" sends the text to
        // standard output.
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pfad, QStringLiteral("-")});
        QVERIFY2(text.waitForFinished(30000) && text.exitCode() == 0, "pdftotext (poppler-utils) is needed");
        const QString inhalt = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(inhalt.contains(QStringLiteral("Buchungen Gesamt (bis heute) (alle Konten)")), qPrintable(inhalt));
        QVERIFY(inhalt.contains(QStringLiteral("Betrag in EUR")));
        // The first row: its date, type and amount on one line.
        const QString zeile = f.tab1.TextMatrix(1, 0) + QStringLiteral(" +") + f.tab1.TextMatrix(1, 2).trimmed();
        // The row is matched as a pattern: for a date "01.11.2026" and an amount "12,50" it reads
        // "01.11.2026 +12,50", so any run of blanks may lie between them.
        QVERIFY2(inhalt.contains(QRegularExpression(zeile)), qPrintable(zeile));
        QVERIFY(inhalt.contains(f.tab1.TextMatrix(1, 10)));
        QVERIFY(inhalt.contains(f.Label10.Caption()));
    }
};

QTEST_MAIN(OverviewPdfTest)
#include "test_overview_pdf.moc"
