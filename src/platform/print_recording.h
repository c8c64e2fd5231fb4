#pragma once
// A print target that records documents instead of printing them, for tests:
//     platform::RecordingPrintTarget drucker;
//     platform::ScopedPrintTarget umleitung(drucker);
//     ... run the printout ...
//     const auto& dok = drucker.documents.last();
//     QVERIFY(dok.ended);
//     dok.pages[0].texts[3].text, .xMm, .fontName, .bold, .colour ...
// Set noPrinter to behave like a system without a printer (the document then goes
// to the PDF file the file dialog names), failure to make the printer fail as the
// document begins.

#include "platform/printer.h"

#include <QList>
#include <QStringList>

namespace platform {

struct RecordedPage {
    PrintOrientation orientation = Hochformat;
    QList<PrintedText> texts;

    // The page's texts grouped into lines by their vertical position, each line's
    // pieces in order from left to right, joined by one blank.
    QStringList lines() const;
    // The first text that contains `part`, or nullptr.
    const PrintedText* find(const QString& part) const;
};

struct RecordedDocument {
    QList<RecordedPage> pages;
    bool ended = false;
    bool aborted = false;
};

// Print column of a text whose column 1 lies at x = originXMm (the printout's
// x 0: randlinks - 8), in average character widths of the text's font.
int printColumn(const PrintedText& text, double originXMm);

class RecordingPrintTarget : public PrintTarget {
public:
    bool noPrinter = false;
    QString failure; // a PrinterError text, e.g. "Druckerfehler: Papierstau."
    QSizeF portraitSizeMm{200, 287}; // printable area of an A4 page
    QList<RecordedDocument> documents;
    int setupCalls = 0;

    bool hasPrinter() override;
    QSizeF pageSizeMm(PrintOrientation orientation) override;
    void beginDocument(PrintOrientation orientation) override;
    void newPage(PrintOrientation orientation) override;
    void drawText(const PrintedText& text) override;
    void endDocument() override;
    void abortDocument() override;
    void setup(QWidget* parent) override;
};

} // namespace platform
