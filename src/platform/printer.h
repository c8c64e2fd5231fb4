#pragma once
// The millimetre printer the printouts write to, line by line as on a VB printer.
//
// A printout:
//     platform::Printer drucker;                     // opens nothing yet
//     drucker.setOrientation(platform::Querformat);
//     drucker.setScaleLeft(8 - randlinks);           // coordinate of the printable area's left edge
//     drucker.setScaleTop(12 - randoben);            // ... and of its top edge; x = y = 0 is the origin
//     drucker.setFont("Courier New", 9);             // name as the layout names it, points
//     drucker.setFontBold(true); drucker.setFontUnderline(true); drucker.setForeColor(255);  // BGR
//     drucker.emptyLine();                           // Print with nothing: down one line of the current font
//     drucker.printTab(10, "Art");                   // at column 10 (in average character widths, 1 = x 0)
//     drucker.print("text");                         // at the current position, the line goes on
//     drucker.endLine();                             // to column 1 of the next line
//     drucker.printAt(20.0, 35.5, "text");           // at x/y in millimetres
//     drucker.newPage();
//     drucker.endDoc();                              // the job goes to the printer
// An exception thrown between the first output and endDoc() leaves the job open; the
// caller aborts it with killDoc(), or the Printer's destructor does, so no half
// document reaches the printer. runPrintout([&](Printer& p) { ... }) does both and
// shows the failure in the "Fehler" box; setMarginOrigin(randlinks, randoben) sets
// the printouts' origin in one call. Lines that would run past the page's bottom go to
// a new page by themselves.
//
// Where it goes: the current PrintTarget, by default the system's printer (the one
// chosen in the printer set-up). When no printer is installed, the document goes to
// a PDF file the user names in a save dialog (in the home folder) once it has ended,
// so the dialog stands over the window as the printout left it, or earlier, when the
// printout asks through chooseDestination(); cancelling that dialog discards the
// document. A test installs a RecordingPrintTarget (platform/print_recording.h) with
// ScopedPrintTarget and asserts on the recorded pages; pdfPrintTarget() writes PDF files.

#include <QList>
#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

class QWidget;

namespace platform {

// The printer's own orientation codes.
enum PrintOrientation : int { Hochformat = 1, Querformat = 2 };

// A printer failure; what() is the German text shown in the "Fehler" box.
class PrinterError : public std::runtime_error {
public:
    explicit PrinterError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// One piece of text as placed on a page. Positions are millimetres from the
// printable area's top left corner to the text's left edge and the top of its line.
struct PrintedText {
    double xMm = 0;
    double yMm = 0;
    QString text;
    QString fontName; // as the printout named it ("Courier New")
    double points = 0;
    bool bold = false;
    bool underline = false;
    int colour = 0; // BGR
};

struct PrintFontMetrics {
    double averageCharWidthMm = 0;
    double lineHeightMm = 0;
};

// Metrics of a font at a size, independent of screen and printer resolution.
PrintFontMetrics printFontMetrics(const QString& fontName, double points, bool bold);
double printTextWidthMm(const QString& fontName, double points, bool bold, const QString& text);

// Where a document goes. One document at a time.
class PrintTarget {
public:
    virtual ~PrintTarget() = default;
    // False when there is no printer to print on.
    virtual bool hasPrinter() = 0;
    // Printable area of a page in that orientation.
    virtual QSizeF pageSizeMm(PrintOrientation orientation) = 0;
    virtual void beginDocument(PrintOrientation orientation) = 0;
    virtual void newPage(PrintOrientation orientation) = 0;
    virtual void drawText(const PrintedText& text) = 0;
    virtual void endDocument() = 0;
    virtual void abortDocument() = 0;
    // The printer set-up dialog; the printer chosen there prints later documents.
    // Cancel changes nothing.
    virtual void setup(QWidget* parent) = 0;
};

// The target printouts go to now.
PrintTarget& printTarget();
// Installs a target for as long as the object lives (tests, PDF export).
class ScopedPrintTarget {
public:
    explicit ScopedPrintTarget(PrintTarget& target);
    ~ScopedPrintTarget();
    ScopedPrintTarget(const ScopedPrintTarget&) = delete;
    ScopedPrintTarget& operator=(const ScopedPrintTarget&) = delete;

private:
    PrintTarget* m_previous;
};

// A target that writes each document to `path` as PDF (A4).
std::unique_ptr<PrintTarget> pdfPrintTarget(const QString& path);

class RecordingPrintTarget;

class Printer {
public:
    Printer();
    ~Printer(); // aborts a document that was begun and not ended
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // Takes effect with the document or, once it has begun, with the next page.
    void setOrientation(PrintOrientation orientation) { m_orientation = orientation; }
    PrintOrientation orientation() const { return m_orientation; }
    void setScaleLeft(double mm) { m_scaleLeft = mm; }
    void setScaleTop(double mm) { m_scaleTop = mm; }
    // The printouts' origin: x 0 lies randlinks - 8 mm right of the printable
    // area's left edge, y 0 randoben - 12 mm below its top; the position goes to y 0.
    void setMarginOrigin(int randlinks, int randoben)
    {
        setScaleLeft(8 - randlinks);
        setScaleTop(12 - randoben);
        setCurrentY(0);
    }

    double currentX() const { return m_x; }
    double currentY() const { return m_y; }
    void setCurrentX(double mm) { m_x = mm; }
    void setCurrentY(double mm) { m_y = mm; }

    void setFont(const QString& name, double points);
    void setFontName(const QString& name) { m_fontName = name; }
    void setFontSize(double points) { m_points = points; }
    void setFontBold(bool on) { m_bold = on; }
    void setFontUnderline(bool on) { m_underline = on; }
    void setForeColor(int bgr) { m_colour = bgr; }
    QString fontName() const { return m_fontName; }
    double fontSize() const { return m_points; }

    double textWidth(const QString& text) const;
    double textHeight() const;
    double averageCharWidth() const;

    // Moves to column n (in average character widths of the current font, column 1
    // at x 0; below 1 means 1); a column the line has passed is taken on the next line.
    void tab(int column);
    void printTab(int column, const QString& text);
    void print(const QString& text);
    void printAt(double xMm, double yMm, const QString& text);
    void endLine();
    void emptyLine() { endLine(); }

    // Without a printer: asks now for the PDF file the document goes to, so that a printout
    // can ask before it changes its window (otherwise the file is asked once the document
    // has ended). False when the user cancels: print nothing then. True with a printer.
    bool chooseDestination();

    void newPage();
    void endDoc();
    void killDoc();
    bool documentOpen() const { return m_open; }
    int page() const { return m_page; }

private:
    void ensureDocument();
    void feedPageIfFull();
    PrintTarget& targetWithoutPrinter();
    void saveAsPdf();

    PrintTarget* m_target;
    std::unique_ptr<RecordingPrintTarget> m_withoutPrinter; // the document kept until it is saved as PDF
    std::optional<QString> m_pdfPath;                       // named before the document ended; "" when cancelled
    PrintOrientation m_orientation = Hochformat;
    double m_scaleLeft = 0;
    double m_scaleTop = 0;
    double m_x = 0;
    double m_y = 0;
    QString m_fontName = QStringLiteral("Arial");
    double m_points = 10;
    bool m_bold = false;
    bool m_underline = false;
    int m_colour = 0;
    bool m_open = false;
    int m_page = 0;
};

// A text cut to a print column of `width` characters: a cut text ends in "…" in the
// column's last place, so the reader sees that it goes on.
QString cutToColumn(const QString& text, int width);

// Runs a printout on a new Printer. A failure aborts the document (nothing half
// printed reaches the printer) and shows its text in the "Fehler" box; then false.
bool runPrintout(const std::function<void(Printer&)>& printout);

} // namespace platform
