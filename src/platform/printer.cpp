#include "platform/printer.h"

#include "platform/fonts.h"
#include "platform/services.h"

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Metrics are taken at 1200 pixels an inch, fine enough that rounding to whole
// pixels does not shift a column.
constexpr double metricDpi = 1200.0;
constexpr double mmPerPixel = 25.4 / metricDpi;

QFont metricFont(const QString& fontName, double points, bool bold)
{
    QFont f(installedFamily(fontName));
    f.setPixelSize(std::max(1, int(std::lround(points * metricDpi / 72.0))));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

PrintTarget* currentTarget = nullptr;

// Where a document goes that the user chose not to keep.
class DiscardedDocument : public PrintTarget {
public:
    bool hasPrinter() override { return true; }
    QSizeF pageSizeMm(PrintOrientation orientation) override
    {
        const QSizeF a4(210, 297);
        return orientation == Querformat ? a4.transposed() : a4;
    }
    void beginDocument(PrintOrientation) override {}
    void newPage(PrintOrientation) override {}
    void drawText(const PrintedText&) override {}
    void endDocument() override {}
    void abortDocument() override {}
    void setup(QWidget*) override {}
};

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

PrintTarget& systemPrintTarget(); // printer_qt.cpp

PrintTarget& printTarget() { return currentTarget ? *currentTarget : systemPrintTarget(); }

ScopedPrintTarget::ScopedPrintTarget(PrintTarget& target) : m_previous(currentTarget) { currentTarget = &target; }
ScopedPrintTarget::~ScopedPrintTarget() { currentTarget = m_previous; }

Printer::Printer() : m_target(&printTarget()) {}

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
    if (!m_target->hasPrinter()) m_target = &targetWithoutPrinter();
    m_target->beginDocument(m_orientation);
    m_open = true;
    m_page = 1;
}

PrintTarget& Printer::targetWithoutPrinter()
{
    QString pfad = services().fileDialogs->saveFile(QStringLiteral("Ausdruck als PDF-Datei speichern"),
                                                    QDir::home().filePath(QStringLiteral("Ausdruck.pdf")),
                                                    QStringLiteral("PDF-Dateien (*.pdf)|*.pdf"));
    if (pfad.isEmpty()) {
        m_ownTarget = std::make_unique<DiscardedDocument>();
    } else {
        if (!pfad.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) pfad += QStringLiteral(".pdf");
        m_ownTarget = pdfPrintTarget(pfad);
    }
    return *m_ownTarget;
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
