#include "platform/printer.h"

#include "platform/fonts.h"
#include "platform/services.h"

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

ScopedPrintTarget::ScopedPrintTarget(PrintTarget& target) : previous_(currentTarget) { currentTarget = &target; }
ScopedPrintTarget::~ScopedPrintTarget() { currentTarget = previous_; }

Printer::Printer() : target_(printTarget()) {}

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
    if (open_) target_.abortDocument();
}

void Printer::setOrientation(PrintOrientation orientation)
{
    target_.checkReady();
    orientation_ = orientation;
}

void Printer::setFont(const QString& name, double points)
{
    fontName_ = name;
    points_ = points;
}

double Printer::textWidth(const QString& text) const { return printTextWidthMm(fontName_, points_, bold_, text); }
double Printer::textHeight() const { return printFontMetrics(fontName_, points_, bold_).lineHeightMm; }
double Printer::averageCharWidth() const { return printFontMetrics(fontName_, points_, bold_).averageCharWidthMm; }

void Printer::tab(int column)
{
    const double x = (std::max(column, 1) - 1) * averageCharWidth();
    // A little slack, so that text that ends exactly at the column does not count as past it.
    if (x_ > x + 1e-6) endLine();
    x_ = x;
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
        target_.drawText({x_ - scaleLeft_, y_ - scaleTop_, text, fontName_, points_, bold_, underline_, colour_});
        x_ += textWidth(text);
    }
}

void Printer::printAt(double xMm, double yMm, const QString& text)
{
    x_ = xMm;
    y_ = yMm;
    print(text);
}

void Printer::endLine()
{
    ensureDocument();
    x_ = 0;
    y_ += textHeight();
}

void Printer::newPage()
{
    ensureDocument();
    target_.newPage(orientation_);
    ++page_;
    x_ = 0;
    y_ = 0;
}

void Printer::endDoc()
{
    if (!open_) return;
    open_ = false;
    target_.endDocument();
}

void Printer::killDoc()
{
    if (!open_) return;
    open_ = false;
    target_.abortDocument();
}

void Printer::ensureDocument()
{
    if (open_) return;
    target_.checkReady();
    target_.beginDocument(orientation_);
    open_ = true;
    page_ = 1;
}

void Printer::feedPageIfFull()
{
    const double bottom = target_.pageSizeMm(orientation_).height();
    const double top = y_ - scaleTop_;
    // A line that does not fit on the page goes to the next one.
    if (top > 0 && top + textHeight() > bottom + 1e-6) {
        const double x = x_;
        newPage();
        x_ = x;
    }
}

} // namespace platform
