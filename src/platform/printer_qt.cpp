// The printer's back ends over QPrinter: the system's printer and PDF files.

#include "platform/fonts.h"
#include "platform/printer.h"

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

class QtPrintTarget : public PrintTarget {
public:
    QSizeF pageSizeMm(PrintOrientation orientation) override
    {
        QPageLayout layout = printer_.pageLayout();
        layout.setOrientation(qtOrientation(orientation));
        return layout.paintRect(QPageLayout::Millimeter).size();
    }

    void beginDocument(PrintOrientation orientation) override
    {
        printer_.setPageOrientation(qtOrientation(orientation));
        if (!painter_.begin(&printer_))
            throw PrinterError(QStringLiteral("Druckerfehler: Der Druckauftrag konnte nicht begonnen werden."));
    }

    void newPage(PrintOrientation orientation) override
    {
        printer_.setPageOrientation(qtOrientation(orientation));
        if (!printer_.newPage()) throw PrinterError(QStringLiteral("Druckerfehler: Neue Seite nicht möglich."));
    }

    void drawText(const PrintedText& t) override
    {
        QFont font(installedFamily(t.fontName));
        font.setPointSizeF(t.points);
        font.setBold(t.bold);
        font.setUnderline(t.underline);
        font.setHintingPreference(QFont::PreferNoHinting);
        painter_.setFont(font);
        painter_.setPen(fromBgr(t.colour));
        const double perMm = printer_.resolution() / 25.4;
        const QFontMetricsF fm(font, &printer_);
        painter_.drawText(QPointF(t.xMm * perMm, t.yMm * perMm + fm.ascent()), t.text);
    }

    void endDocument() override
    {
        if (!painter_.end()) throw PrinterError(QStringLiteral("Druckerfehler: Der Druckauftrag wurde nicht beendet."));
    }

    void abortDocument() override
    {
        if (!painter_.isActive()) return;
        printer_.abort();
        painter_.end();
    }

protected:
    QPrinter printer_{QPrinter::HighResolution};
    QPainter painter_;
};

class SystemPrintTarget : public QtPrintTarget {
public:
    SystemPrintTarget()
    {
        const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
        if (!standard.isNull()) printer_.setPrinterName(standard.printerName());
    }

    void checkReady() override
    {
        if (printer_.outputFormat() != QPrinter::NativeFormat || printer_.printerName().isEmpty()
            || QPrinterInfo::printerInfo(printer_.printerName()).isNull())
            throw PrinterError(QStringLiteral("Druckerfehler: Es ist kein Drucker installiert."));
    }

    void setup(QWidget* parent) override
    {
        QPrintDialog dialog(&printer_, parent);
        dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setWindowTitle(QStringLiteral("Druckereinrichtung"));
        dialog.exec(); // Cancel leaves the printer as it was
    }
};

class PdfPrintTarget : public QtPrintTarget {
public:
    explicit PdfPrintTarget(const QString& path) : path_(path)
    {
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setPageSize(QPageSize(QPageSize::A4));
        // Margins as a printer's unprintable border, so positions match a real page.
        printer_.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    }

    void checkReady() override {}

    void beginDocument(PrintOrientation orientation) override
    {
        // Written beside the target first, so an aborted document leaves no half file.
        printer_.setOutputFileName(path_ + QStringLiteral(".part"));
        QtPrintTarget::beginDocument(orientation);
    }

    void endDocument() override
    {
        QtPrintTarget::endDocument();
        QFile::remove(path_);
        if (!QFile::rename(path_ + QStringLiteral(".part"), path_))
            throw PrinterError(QStringLiteral("Druckerfehler: %1 konnte nicht geschrieben werden.").arg(path_));
    }

    void abortDocument() override
    {
        QtPrintTarget::abortDocument();
        QFile::remove(path_ + QStringLiteral(".part"));
    }

    void setup(QWidget*) override {}

private:
    QString path_;
};

} // namespace

PrintTarget& systemPrintTarget()
{
    static SystemPrintTarget target;
    return target;
}

std::unique_ptr<PrintTarget> pdfPrintTarget(const QString& path) { return std::make_unique<PdfPrintTarget>(path); }

} // namespace platform
