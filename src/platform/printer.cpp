/*
 * Lays out printouts line by line in millimetres and sends each piece of text to a PrintTarget.
 * Font metrics come from a font sized at 1200 pixels an inch, so the layout does not depend on any
 * device. A Printer opens its document at its first output. When the target has no printer, it
 * records into a RecordingPrintTarget, which endDoc replays into a PDF file the user names.
 */
#include "platform/printer.h"

#include "platform/fonts.h"
#include "platform/print_recording.h"
#include "platform/services.h"

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {

// Metrics are taken at 1200 pixels an inch, fine enough that rounding to whole
// pixels does not shift a column.
constexpr double metricDpi = 1200.0;
constexpr double mmPerPixel = 25.4 / metricDpi;

QFont metricFont(const QString& fontName, double points, bool bold)
{
    QFont f(installedFamily(fontName));
    // Points are 1/72 inch, so 10 pt gives 10 × 1200 / 72 ≈ 166.7, rounded to 167 pixels. The
    // minimum of one pixel keeps a zero size usable.
    f.setPixelSize(std::max(1, int(std::lround(points * metricDpi / 72.0))));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Null means the system printer. ScopedPrintTarget puts back what it found, so nested scopes
// unwind in reverse.
PrintTarget* currentTarget = nullptr;

// Writes a kept document to another target, page by page.
void replay(const RecordedDocument& document, PrintTarget& target)
{
    try {
        // The first recorded page opens the document with its orientation, and each later page
        // starts a new one with its own.
        for (qsizetype i = 0; i < document.pages.size(); ++i) {
            const RecordedPage& page = document.pages[i];
            if (i == 0) target.beginDocument(page.orientation);
            else target.newPage(page.orientation);
            for (const PrintedText& text : page.texts) target.drawText(text);
        }
        target.endDocument();
    } catch (...) {
        // Any failure aborts the target's document before the exception passes on, so no partial
        // PDF is finished.
        target.abortDocument();
        throw;
    }
}

// The PDF file a document without a printer goes to, with its ending; "" when the user cancels.
QString askPdfPath()
{
    QString pfad = services().fileDialogs->saveFile(QStringLiteral("Ausdruck als PDF-Datei speichern"),
                                                    QDir::home().filePath(QStringLiteral("Ausdruck.pdf")),
                                                    QStringLiteral("PDF-Dateien (*.pdf)|*.pdf"));
    if (!pfad.isEmpty() && !pfad.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) pfad += QStringLiteral(".pdf");
    return pfad;
}

} // namespace

PrintFontMetrics printFontMetrics(const QString& fontName, double points, bool bold)
{
    const QFontMetricsF fm(metricFont(fontName, points, bold));
    return {fm.averageCharWidth() * mmPerPixel, fm.lineSpacing() * mmPerPixel};
}

double printTextWidthMm(const QString& fontName, double points, bool bold, const QString& text)
{
    return QFontMetricsF(metricFont(fontName, points, bold)).horizontalAdvance(text) * mmPerPixel;
}

PrintTarget& systemPrintTarget(); // printer_targets.cpp

PrintTarget& printTarget() { return currentTarget ? *currentTarget : systemPrintTarget(); }

ScopedPrintTarget::ScopedPrintTarget(PrintTarget& target) : m_previous(currentTarget) { currentTarget = &target; }
ScopedPrintTarget::~ScopedPrintTarget() { currentTarget = m_previous; }

// The target is fixed when the Printer is made, so a ScopedPrintTarget installed later does not
// redirect it.
Printer::Printer() : m_target(&printTarget()) {}

QString cutToColumn(const QString& text, int width)
{
    if (width <= 0) return {};
    // Blanks that pad a stored field are no text that goes on.
    qsizetype ende = text.size();
    while (ende > 0 && text[ende - 1] == QLatin1Char(' ')) --ende;
    // Example, width 5: "Hallo   " measures 5 and becomes "Hallo"; "Hallo Welt" measures 10 and
    // becomes "Hall…".
    return ende <= width ? text.left(width) : text.left(width - 1) + QChar(0x2026);
}

bool runPrintout(const std::function<void(Printer&)>& printout)
{
    Printer drucker;
    try {
        printout(drucker);
        drucker.endDoc();
        return true;
    } catch (const std::exception& fehler) {
        drucker.killDoc();
        MsgBox(QString::fromUtf8(fehler.what()), vbInformation, QStringLiteral("Fehler"));
        return false;
    }
}

Printer::~Printer()
{
    if (m_open) m_target->abortDocument();
}

void Printer::setFont(const QString& name, double points)
{
    m_fontName = name;
    m_points = points;
}

double Printer::textWidth(const QString& text) const { return printTextWidthMm(m_fontName, m_points, m_bold, text); }
double Printer::textHeight() const { return printFontMetrics(m_fontName, m_points, m_bold).lineHeightMm; }
double Printer::averageCharWidth() const { return printFontMetrics(m_fontName, m_points, m_bold).averageCharWidthMm; }

void Printer::tab(int column)
{
    // Example: with an average width of 2 mm, column 10 gives x 18. Standing at x 20, the line
    // ends first and output resumes at x 18 one line lower.
    const double x = (std::max(column, 1) - 1) * averageCharWidth();
    // A little slack, so that text that ends exactly at the column does not count as past it.
    if (m_x > x + 1e-6) endLine();
    m_x = x;
}

void Printer::printTab(int column, const QString& text)
{
    tab(column);
    print(text);
}

void Printer::print(const QString& text)
{
    ensureDocument();
    feedPageIfFull();
    if (!text.isEmpty()) {
        // Positions become relative to the printable area: with scale left -2, x 0 lands 2 mm
        // right of its edge. Empty text still opens the document but leaves x unchanged.
        m_target->drawText(
            {m_x - m_scaleLeft, m_y - m_scaleTop, text, m_fontName, m_points, m_bold, m_underline, m_colour});
        m_x += textWidth(text);
    }
}

void Printer::printAt(double xMm, double yMm, const QString& text)
{
    m_x = xMm;
    m_y = yMm;
    print(text);
}

void Printer::endLine()
{
    ensureDocument();
    m_x = 0;
    m_y += textHeight();
}

void Printer::newPage()
{
    ensureDocument();
    m_target->newPage(m_orientation);
    ++m_page;
    m_x = 0;
    m_y = 0;
}

void Printer::endDoc()
{
    if (!m_open) return;
    m_open = false;
    m_target->endDocument();
    if (m_withoutPrinter) saveAsPdf();
}

void Printer::killDoc()
{
    if (!m_open) return;
    m_open = false;
    m_target->abortDocument();
}

void Printer::ensureDocument()
{
    if (m_open) return;
    // The printer check happens at the first output, not at construction. Without a printer,
    // output is recorded and becomes a PDF only in endDoc.
    if (!m_target->hasPrinter()) m_target = &targetWithoutPrinter();
    m_target->beginDocument(m_orientation);
    m_open = true;
    m_page = 1;
}

PrintTarget& Printer::targetWithoutPrinter()
{
    // Kept on the pages of the PDF it may become, so lines break where they will there.
    m_withoutPrinter = std::make_unique<RecordingPrintTarget>();
    // A PDF target without a path is made only to read its portrait page size.
    m_withoutPrinter->portraitSizeMm = pdfPrintTarget(QString())->pageSizeMm(Hochformat);
    return *m_withoutPrinter;
}

bool Printer::chooseDestination()
{
    // Once asked, the answer is kept, and later calls return it without another dialog.
    if (m_pdfPath) return !m_pdfPath->isEmpty();
    const bool printing = m_open ? !m_withoutPrinter : m_target->hasPrinter();
    if (printing) return true;
    m_pdfPath = askPdfPath();
    return !m_pdfPath->isEmpty();
}

void Printer::saveAsPdf()
{
    const std::unique_ptr<RecordingPrintTarget> dokument = std::move(m_withoutPrinter);
    m_target = &printTarget();
    // Takes the recording and returns to the current target, so a later document starts afresh. A
    // path chosen earlier is used only once.
    const QString pfad = m_pdfPath ? *std::exchange(m_pdfPath, std::nullopt) : askPdfPath();
    if (pfad.isEmpty()) return;
    replay(dokument->documents.last(), *pdfPrintTarget(pfad));
}

void Printer::feedPageIfFull()
{
    const double bottom = m_target->pageSizeMm(m_orientation).height();
    const double top = m_y - m_scaleTop;
    // A line that does not fit on the page goes to the next one.
    if (top > 0 && top + textHeight() > bottom + 1e-6) {
        const double x = m_x;
        newPage();
        m_x = x;
    }
}

} // namespace platform
