/*
 * Records each document a test prints as plain data, and answers printer and page-size queries
 * from fields the test sets. beginDocument must come first, because the other calls write into the
 * last document.
 */
#include "platform/print_recording.h"

#include <QMap>
#include <cmath>

namespace platform {

QStringList RecordedPage::lines() const
{
    QMap<double, QMap<double, QString>> byLine;
    for (const PrintedText& t : texts) {
        // Texts are grouped by exact y, then by x, both ascending, and two pieces at the same x
        // are joined without a blank. A y of 10.0 and one of 10.0001 make two lines.
        QString& piece = byLine[t.yMm][t.xMm];
        piece += t.text;
    }
    QStringList result;
    for (const auto& line : byLine) result.append(QStringList(line.values()).join(QLatin1Char(' ')));
    return result;
}

const PrintedText* RecordedPage::find(const QString& part) const
{
    for (const PrintedText& t : texts)
        if (t.text.contains(part)) return &t;
    return nullptr;
}

int printColumn(const PrintedText& text, double originXMm)
{
    const double width = printFontMetrics(text.fontName, text.points, text.bold).averageCharWidthMm;
    // Example: with an average width of 2 mm, a text 10 mm right of the origin gives 10 / 2 + 1 =
    // column 6.
    return int(std::lround((text.xMm - originXMm) / width)) + 1;
}

bool RecordingPrintTarget::hasPrinter() { return !noPrinter; }

QSizeF RecordingPrintTarget::pageSizeMm(PrintOrientation orientation)
{
    return orientation == Querformat ? portraitSizeMm.transposed() : portraitSizeMm;
}

void RecordingPrintTarget::beginDocument(PrintOrientation orientation)
{
    // A set failure throws before anything is appended, so no document is recorded.
    if (!failure.isEmpty()) throw PrinterError(failure);
    documents.append(RecordedDocument{});
    documents.last().pages.append(RecordedPage{orientation, {}});
}

void RecordingPrintTarget::newPage(PrintOrientation orientation)
{
    documents.last().pages.append(RecordedPage{orientation, {}});
}

void RecordingPrintTarget::drawText(const PrintedText& text) { documents.last().pages.last().texts.append(text); }

void RecordingPrintTarget::endDocument() { documents.last().ended = true; }

void RecordingPrintTarget::abortDocument() { documents.last().aborted = true; }

void RecordingPrintTarget::setup(QWidget*) { ++setupCalls; }

} // namespace platform
