// The printer's back ends over QPrinter: the system's printer and PDF files.
// A module of its own (printer_module.h).

#include "platform/printer_module.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace platform {

namespace {

QPageLayout::Orientation qtOrientation(PrintOrientation o)
{
    return o == Querformat ? QPageLayout::Landscape : QPageLayout::Portrait;
}

QColor fromBgr(int bgr) { return QColor(bgr & 0xff, (bgr >> 8) & 0xff, (bgr >> 16) & 0xff); }

using druckmodul::Schriftfamilie;

class QtPrintTarget : public PrintTarget {
public:
    explicit QtPrintTarget(Schriftfamilie familie) : m_familie(familie) {}

    QSizeF pageSizeMm(PrintOrientation orientation) override
    {
        QPageLayout layout = m_printer.pageLayout();
        layout.setOrientation(qtOrientation(orientation));
        return layout.paintRect(QPageLayout::Millimeter).size();
    }

    void beginDocument(PrintOrientation orientation) override
    {
        m_printer.setPageOrientation(qtOrientation(orientation));
        if (!m_painter.begin(&m_printer))
            throw PrinterError(QStringLiteral("Druckerfehler: Der Druckauftrag konnte nicht begonnen werden."));
    }

    void newPage(PrintOrientation orientation) override
    {
        m_printer.setPageOrientation(qtOrientation(orientation));
        if (!m_printer.newPage()) throw PrinterError(QStringLiteral("Druckerfehler: Neue Seite nicht möglich."));
    }

    void drawText(const PrintedText& t) override
    {
        QFont font(m_familie(t.fontName));
        font.setPointSizeF(t.points);
        font.setBold(t.bold);
        font.setUnderline(t.underline);
        font.setHintingPreference(QFont::PreferNoHinting);
        m_painter.setFont(font);
        m_painter.setPen(fromBgr(t.colour));
        const double perMm = m_printer.resolution() / 25.4;
        const QFontMetricsF fm(font, &m_printer);
        m_painter.drawText(QPointF(t.xMm * perMm, t.yMm * perMm + fm.ascent()), t.text);
    }

    void endDocument() override
    {
        if (!m_painter.end())
            throw PrinterError(QStringLiteral("Druckerfehler: Der Druckauftrag wurde nicht beendet."));
    }

    void abortDocument() override
    {
        if (!m_painter.isActive()) return;
        m_printer.abort();
        m_painter.end();
    }

protected:
    QPrinter m_printer{QPrinter::HighResolution};
    QPainter m_painter;
    Schriftfamilie m_familie;
};

class SystemPrintTarget : public QtPrintTarget {
public:
    explicit SystemPrintTarget(Schriftfamilie familie) : QtPrintTarget(familie)
    {
        const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
        if (!standard.isNull()) m_printer.setPrinterName(standard.printerName());
    }

    // A file chosen in the set-up dialog ("print to file") counts as a printer.
    bool hasPrinter() override
    {
        if (m_printer.outputFormat() == QPrinter::PdfFormat) return !m_printer.outputFileName().isEmpty();
        return !m_printer.printerName().isEmpty() && !QPrinterInfo::printerInfo(m_printer.printerName()).isNull();
    }

    void setup(QWidget* parent) override
    {
        QPrintDialog dialog(&m_printer, parent);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setWindowTitle(QStringLiteral("Druckereinrichtung"));
        dialog.exec(); // Cancel leaves the printer as it was
    }
};

class PdfPrintTarget : public QtPrintTarget {
public:
    PdfPrintTarget(const QString& path, Schriftfamilie familie) : QtPrintTarget(familie), m_path(path)
    {
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setPageSize(QPageSize(QPageSize::A4));
        // Margins as a printer's unprintable border, so positions match a real page.
        m_printer.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    }

    bool hasPrinter() override { return true; }

    void beginDocument(PrintOrientation orientation) override
    {
        // Written beside the target first, so an aborted document leaves no half file.
        m_printer.setOutputFileName(m_path + QStringLiteral(".part"));
        QtPrintTarget::beginDocument(orientation);
    }

    void endDocument() override
    {
        QtPrintTarget::endDocument();
        QFile::remove(m_path);
        if (!QFile::rename(m_path + QStringLiteral(".part"), m_path))
            throw PrinterError(QStringLiteral("Druckerfehler: %1 konnte nicht geschrieben werden.").arg(m_path));
    }

    void abortDocument() override
    {
        QtPrintTarget::abortDocument();
        QFile::remove(m_path + QStringLiteral(".part"));
    }

    void setup(QWidget*) override {}

private:
    QString m_path;
};

} // namespace

} // namespace platform

using namespace platform;

extern "C" [[gnu::visibility("default")]] PrintTarget& zlvSystemdrucker(druckmodul::Schriftfamilie familie)
{
    static SystemPrintTarget target(familie);
    return target;
}

extern "C" [[gnu::visibility("default")]] PrintTarget* zlvPdfdrucker(const QString& path,
                                                                     druckmodul::Schriftfamilie familie)
{
    return new PdfPrintTarget(path, familie);
}
