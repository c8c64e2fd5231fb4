// Fills a shown 16-column grid with 21,000 booking rows and reports the time
// until the grid is painted again: hidden, cleared, header, rows, shown. The rows
// come cell by cell through the current cell and are sorted by day number and
// record number (as grids with few rows are filled), or come in order from a row
// source whose cells the grid makes when it reads them (as the overview and the
// search fill).
// Usage: bench_grid_fill [runs] [--shown]
// --shown fills without hiding the grid (every write then signals the view).

#include "platform/large_pages.h"
#include "platform/flex_grid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <vector>

using platform::FlexGrid;

namespace {

constexpr int bookingRows = 21000;
constexpr int columns = 16;
constexpr int distinctRows = 1009;

struct SampleRow {
    QString cells[columns];
    bool origin = false;
    int amountColor = 0;
};

// Texts prepared once, so the timing covers the grid, not string formatting.
std::vector<SampleRow> makeSamples()
{
    static const char* const types[] = {"Ausgabe", "Einnahme", "Transfer"};
    QRandomGenerator random(4711);
    std::vector<SampleRow> rows(distinctRows);
    for (int i = 0; i < distinctRows; ++i) {
        SampleRow& r = rows[size_t(i)];
        const int day = 40000 + int(random.bounded(3650));
        const int type = int(random.bounded(3));
        r.cells[0] = QStringLiteral("%1.%2.%3")
                         .arg(1 + day % 28, 2, 10, QChar(u'0'))
                         .arg(1 + day % 12, 2, 10, QChar(u'0'))
                         .arg(day % 100, 2, 10, QChar(u'0'));
        r.cells[1] = QString::number(i + 1);
        r.cells[2] = QString::fromLatin1(types[type]);
        r.cells[3] = QStringLiteral("Girokonto").leftJustified(30);
        r.cells[4] = QStringLiteral("Lebensmittel %1").arg(i % 40).leftJustified(30);
        r.cells[5] = QStringLiteral("Stichwort %1").arg(i % 17).leftJustified(100);
        r.cells[6] = QString(100, u' ');
        r.cells[7] = QString(100, u' ');
        r.cells[8] = QStringLiteral("Anna").leftJustified(30);
        r.cells[9] = QStringLiteral("Standard");
        r.cells[10] = QStringLiteral("%1,%2").arg(random.bounded(100000)).arg(random.bounded(100), 2, 10, QChar(u'0'));
        r.cells[11] = QStringLiteral("0");
        r.cells[12] = QStringLiteral("0");
        r.cells[13] = QString();
        r.cells[14] = QString::number(day);
        r.cells[15] = r.cells[1];
        r.origin = i % 50 == 0;
        r.amountColor = type == 0 ? 255 : type == 1 ? 32768 : 0;
    }
    return rows;
}

// Cells of the sample rows, made when the grid reads them.
class SampleSource : public platform::FlexGridRowSource {
public:
    explicit SampleSource(const std::vector<SampleRow>& samples) : m_samples(samples) {}
    void makeCell(int index, int col, platform::FlexGridModel::Cell& cell) const override
    {
        const SampleRow& s = m_samples[size_t((index + 1) % distinctRows)];
        cell.text = s.cells[col];
        if (col <= 9) cell.foreColor = 0;
        if (col == 2) cell.bold = s.origin;
        if (col == 10) cell.foreColor = s.amountColor;
    }

private:
    const std::vector<SampleRow>& m_samples;
};

void fill(FlexGrid& grid, const std::vector<SampleRow>& samples, bool hide, bool fromSource)
{
    if (hide) grid.setVisible(false);
    grid.Clear();
    grid.setRows(1);
    grid.setRow(0);
    grid.setFormatString(QStringLiteral("Datum   ||Art      |Konto                |Kategorie|  Stichwort  |  Zusatz1  "
                                        "|  Zusatz2  |  Person  |  Luxusklasse  |Betrag in EUR|"));
    for (int c = 0; c <= 10; ++c) {
        grid.setCol(c);
        grid.setCellAlignment(4);
    }
    grid.setColAlignment(0, 1);
    grid.setColAlignment(10, 7);
    static const int widths[columns] = {900, 0, 1000, 2000, 2000, 1500, 0, 0, 1200, 1200, 1400, 0, 0, 0, 0, 0};
    for (int c = 0; c < columns; ++c) grid.setColWidth(c, widths[c]);

    if (fromSource) {
        grid.setRows(bookingRows + 1);
        grid.gridModel()->setRowSource(1, bookingRows, std::make_shared<const SampleSource>(samples));
        grid.setRow(bookingRows);
    }
    for (int n = 1; n <= bookingRows && !fromSource; ++n) {
        const SampleRow& s = samples[size_t(n % distinctRows)];
        grid.setRows(n + 1);
        grid.setRow(n);
        for (int c = 0; c <= 9; ++c) {
            grid.setCol(c);
            grid.setCellForeColor(0);
        }
        for (int c = 0; c < columns; ++c) {
            grid.setCol(c);
            grid.setText(s.cells[c]);
            if (c == 2) grid.setCellFontBold(s.origin);
            if (c == 10) grid.setCellForeColor(s.amountColor);
        }
    }
    grid.setCol(14);
    grid.setColSel(15);
    if (!fromSource) grid.setSort(3); // rows from a source come in order, as the overview's scan delivers them
    const int last = grid.Row();
    const int visibleRows = grid.Height() / 240;
    if (visibleRows > grid.Rows()) grid.setRows(visibleRows);
    grid.setRows(grid.Rows() + 1);
    grid.setTopRow(std::max(1, last - (visibleRows - 3)));
    grid.setRow(std::min(bookingRows + 1, grid.Rows() - 1));
    grid.setVisible(true);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::useLargePagesForHeap(); // as the program does
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    const bool hide = !(argc > 2 && qstrcmp(argv[2], "--shown") == 0);

    const std::vector<SampleRow> samples = makeSamples();
    FlexGrid grid;
    grid.resize(1200, 640);
    grid.setCols(columns);
    grid.setFixedRows(1);
    grid.setRows(1);
    grid.show();
    QCoreApplication::processEvents();

    for (const bool fromSource : {false, true}) {
        std::vector<double> times;
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer timer;
            timer.start();
            fill(grid, samples, hide, fromSource);
            QCoreApplication::processEvents(); // layout and first paint of the shown grid
            grid.repaint();
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        std::sort(times.begin(), times.end());
        std::printf("%s grid fill of %d rows x %d columns %s, %d runs: median %.1f ms, min %.1f ms, max %.1f ms\n",
                    hide ? "hidden" : "shown", bookingRows, columns, fromSource ? "from a row source" : "cell by cell",
                    runs, times[times.size() / 2], times.front(), times.back());
        std::printf("check: rows %d, top row %d, row 1 day %s, last booking day %s\n", grid.Rows(), grid.TopRow(),
                    qPrintable(grid.TextMatrix(1, 14)), qPrintable(grid.TextMatrix(bookingRows, 14)));
    }
    return 0;
}
