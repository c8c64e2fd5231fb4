// The grid control: sort rules, widths, marks, top row, current-cell events,
// mouse geometry and gestures, and the model's consistency while it is filled,
// sorted and resized, shown and hidden.

#include "platform/flex_grid.h"
#include "platform/flex_grid_sort.h"
#include "platform/form.h"
#include "platform/services.h"
#include "platform/vb_keys.h"
#include "platform/window_registry.h"
#include "support/fake_services.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>
#include <stdexcept>

using platform::FlexGrid;

namespace {

// Grid with a header row, column 0 holding a row id, keys from column 1 on.
// Each entry of rows is "id;key1;key2...".
void fillKeyed(FlexGrid& grid, const QStringList& rows, int keyColumns)
{
    // Column 0 holds the id, so a grid with one key column has two columns; row 0 is the fixed
    // header.
    grid.setCols(1 + keyColumns);
    grid.setFixedRows(1);
    grid.setRows(int(rows.size()) + 1);
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList parts = rows.at(r).split(u';');
        // Entries with fewer parts leave the rest of the row's cells empty; "b;" splits into "b"
        // and "", which gives an empty key.
        for (int c = 0; c < parts.size(); ++c) grid.setTextMatrix(r + 1, c, parts.at(c));
    }
}

QString idsInOrder(const FlexGrid& grid)
{
    QStringList ids;
    // Starts at row 1 so the fixed header row never appears in the order.
    for (int r = 1; r < grid.Rows(); ++r) ids << grid.TextMatrix(r, 0);
    return ids.join(u',');
}

// The row a window handler derives from a mouse y in twips (fixed row heights
// below the header, halves rounded to even).
int rowFromTwips(const FlexGrid& grid, float y, bool large)
{
    // The header height and row height in twips differ per font: 115 and 240 for the small font,
    // 130 and 285 for the large. For the small font with TopRow 1 and y = 345: (345 - 115) / 240 =
    // 0.958, then + 1 - 1 gives 0.958, which rounds to row 1.
    const float r = large ? grid.TopRow() + (y - 130.0f) / 285.0f - 1.0f : grid.TopRow() + (y - 115.0f) / 240.0f - 1.0f;
    // nearbyint follows the current rounding mode, which by default rounds exact halves to even.
    return int(std::nearbyint(r));
}

QPoint cellCentre(FlexGrid& grid, int row, int col)
{
    // The centre of the cell in viewport pixels, used as the click point so that a click lands
    // inside the cell whatever the row and column sizes are.
    return QPoint(grid.columnViewportPosition(col) + grid.columnWidth(col) / 2,
                  grid.rowViewportPosition(row) + grid.rowHeight(row) / 2);
}

// A window holding only a grid, as the windows with lists hold theirs.
class GridWindow : public platform::Form {
public:
    GridWindow()
    {
        grid.setCols(3);
        grid.setFixedRows(1);
        grid.setRows(8);
        grid.setGeometry(0, 0, 400, 300);
        resize(400, 300);
    }
    // Constructed with the window as parent before the constructor body runs, so the setup above
    // can use it.
    FlexGrid grid{this};
};

// Drives the grid by mouse or key so that the named event is raised.
void raiseGridEvent(FlexGrid& grid, const QString& event)
{
    // Every mouse event is raised on row 4, column 1, away from the header and from the current
    // row.
    const QPoint cell = cellCentre(grid, 4, 1);
    if (event == "DblClick") {
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell);
    } else if (event == "KeyDown" || event == "KeyUp" || event == "RowColChange") {
        // One Down key raises KeyDown and KeyUp, and moves the current row, which raises
        // RowColChange.
        QTest::keyClick(&grid, Qt::Key_Down);
    } else if (event == "UserResized") {
        QWidget* header = grid.horizontalHeader()->viewport();
        // The right edge of column 0 in header coordinates; the press lands one pixel inside it so
        // that it grabs the border.
        const int border = grid.horizontalHeader()->sectionViewportPosition(0) + grid.columnWidth(0) - 1;
        QTest::mousePress(header, Qt::LeftButton, {}, QPoint(border, 7));
        QTest::mouseMove(header, QPoint(border + 40, 7));
        QTest::mouseRelease(header, Qt::LeftButton, {}, QPoint(border + 40, 7));
        QCoreApplication::processEvents(); // the report is queued until the drag ends
    } else {
        // Click, MouseDown and MouseUp are all raised by one single click on the cell.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell);
    }
}

// Sets the named event's handler to `action`.
void setGridHandler(FlexGrid& grid, const QString& event, const std::function<void()>& action)
{
    if (event == "Click") grid.Click = action;
    if (event == "DblClick") grid.DblClick = action;
    // The key and mouse handlers take arguments that the test does not need, so each is wrapped to
    // call the plain action.
    if (event == "KeyDown") grid.KeyDown = [action](int&, int) { action(); };
    if (event == "KeyUp") grid.KeyUp = [action](int&, int) { action(); };
    if (event == "MouseDown") grid.MouseDown = [action](int, int, float, float) { action(); };
    if (event == "MouseUp") grid.MouseUp = [action](int, int, float, float) { action(); };
    if (event == "RowColChange") grid.RowColChange = action;
    if (event == "UserResized") grid.UserResized = [action](int, int) { action(); };
}

// Cells "r<row>c<col>" with a fore colour per column; counts the cells it makes.
class CountingSource : public platform::FlexGridRowSource {
public:
    explicit CountingSource(QString prefix = QStringLiteral("r")) : m_prefix(std::move(prefix)) {}
    // Makes the text from the source-relative index, so with rows starting at grid row 1, grid row
    // 7 reads "r6c2".
    void makeCell(int index, int col, platform::FlexGridModel::Cell& cell) const override
    {
        // made is mutable because makeCell is const; it counts every cell built, which is how the
        // tests see when cells are made.
        ++made;
        cell.text = QStringLiteral("%1%2c%3").arg(m_prefix).arg(index).arg(col);
        cell.foreColor = col;
        cell.bold = col == 2;
    }
    mutable int made = 0;

private:
    QString m_prefix;
};

// A hidden grid of `rows` data rows below a header, all from `source`.
void fillFromSource(FlexGrid& grid, int rows, int cols, const std::shared_ptr<CountingSource>& source)
{
    grid.setCols(cols);
    grid.setFixedRows(1);
    grid.setRows(rows + 1);
    // The source covers grid rows 1 to rows; nothing is made until a cell is read, written or
    // needed.
    grid.gridModel()->setRowSource(1, rows, source);
}

} // namespace

class TestFlexGrid : public QObject {
    Q_OBJECT

private slots:
    void parseNumber_data();
    void parseNumber();
    void sort_data();
    void sort();
    void sortCarriesMarksColoursAndBold();
    void sortKeepsFixedRowAndCurrentCell();
    void cellAttributesReadBack();
    void shrinkingRowsDropsMarksAndContents();
    void clearEmptiesCellsKeepsDimensions();
    void columnWidthsReadBackExactly_data();
    void columnWidthsReadBackExactly();
    void userResizeReportsTwips();
    void formatStringWritesHeaderRow();
    void topRowClamps_data();
    void topRowClamps();
    void topRowScrollsShownGrid();
    void rowColChangeOncePerChange();
    void hiddenGridSendsNoCellSignals();
    void modelStaysConsistent();
    void rowSourceCellsAreMadeWhenRead();
    void mouseRowMatchesWindowFormula_data();
    void mouseRowMatchesWindowFormula();
    void mouseGesturesMarkRows();
    void mouseEventsOrderAndHeaderPress();
    void keysReachHandlerAndMoveCurrentRow();
    void fontSizeSetsRowHeight();
    void failingHandlerIsReportedOnce_data() { gridEvents(); }
    void failingHandlerIsReportedOnce();
    void handlerMayUnloadItsWindow_data() { gridEvents(); }
    void handlerMayUnloadItsWindow();

private:
    static void gridEvents();
};

void TestFlexGrid::parseNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    // In German amounts the dot groups thousands and the comma marks the decimal.
    QTest::newRow("german amount") << "1.234,56" << true << 1234.56;
    QTest::newRow("negative amount") << "-12,50" << true << -12.5;
    QTest::newRow("millions") << "12.345.678,90" << true << 12345678.90;
    QTest::newRow("day number") << "39448" << true << 39448.0;
    QTest::newRow("blanks around") << "  7 " << true << 7.0;
    QTest::newRow("plus sign") << "+3" << true << 3.0;
    QTest::newRow("exponent") << "1,5E+03" << true << 1500.0;
    // A lone dot with other than three digits after it counts as a decimal point, while "1.234"
    // below is read as a group of thousands.
    QTest::newRow("dot decimal") << "1234.5" << true << 1234.5;
    QTest::newRow("dot thousands") << "1.234" << true << 1234.0;
    QTest::newRow("bad group") << "12.34,5" << false << 0.0;
    QTest::newRow("two commas") << "1,2,3" << false << 0.0;
    QTest::newRow("word") << "Ausgabe" << false << 0.0;
    // Groups that are not three digits long, as in "01.02.26" or "12.34,5", make the whole text
    // fail.
    QTest::newRow("date text") << "01.02.26" << false << 0.0;
    QTest::newRow("sign alone") << "-" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
}

void TestFlexGrid::parseNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    // Seeded with -999 so that a parse that claims success without writing would show.
    double got = -999;
    QCOMPARE(platform::flexParseNumber(text, &got), ok);
    if (ok) QCOMPARE(got, value);
    // The sort key is the parsed value, and text that fails to parse sorts as 0.
    QCOMPARE(platform::flexNumericKey(text), ok ? value : 0.0);
}

void TestFlexGrid::sort_data()
{
    QTest::addColumn<QStringList>("rows"); // "id;key..." per data row
    QTest::addColumn<int>("keyColumns");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("colSel");
    // From the row names, code 3 sorts numerically ascending, 4 numerically descending, 7 as text
    // ascending and 8 as text descending.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("expected");

    const QStringList amounts{"a;1.234,56", "b;-12,50",       "c;99,99",     "d;-1.000,00",
                              "e;0,01",     "f;1.000.000,00", "g;999.999,99"};
    // The values are -1000, -12.5, 0.01, 99.99, 1234.56, 999999.99 and 1000000, which gives
    // d,b,e,c,a,g,f.
    QTest::newRow("amounts ascending") << amounts << 1 << 1 << 1 << 3 << "d,b,e,c,a,g,f";
    QTest::newRow("amounts descending") << amounts << 1 << 1 << 1 << 4 << "f,g,a,c,e,b,d";
    QTest::newRow("day numbers numerically, not as text")
        << QStringList{"a;39448", "b;100000", "c;9", "d;39447"} << 1 << 1 << 1 << 3 << "c,d,a,b";
    const QStringList ties{"a;5", "b;1", "c;5", "d;5", "e;1"};
    QTest::newRow("stable ascending") << ties << 1 << 1 << 1 << 3 << "b,e,a,c,d";
    // Descending keeps equal keys in their original order too: the 5s a,c,d come first, then the
    // 1s b,e.
    QTest::newRow("stable descending") << ties << 1 << 1 << 1 << 4 << "a,c,d,b,e";
    // Enough rows that an unstable sort would reorder equal keys.
    QStringList many;
    QStringList manyAscending[3], manyDescending[3];
    for (int i = 0; i < 90; ++i) {
        // Because 7 % 3 is 1, key equals i % 3, so the keys cycle 0,1,2 and each group keeps its
        // ids in insertion order.
        const int key = (i * 7) % 3;
        const QString id = QStringLiteral("r%1").arg(i);
        many << id + u';' + QString::number(key) + QStringLiteral(",00");
        manyAscending[key] << id;
        // For descending order key 2 fills the first list, so concatenating the lists gives the
        // 2s, then the 1s, then the 0s.
        manyDescending[2 - key] << id;
    }
    QTest::newRow("stable over many rows, ascending")
        << many << 1 << 1 << 1 << 3 << (manyAscending[0] + manyAscending[1] + manyAscending[2]).join(u',');
    QTest::newRow("stable over many rows, descending")
        << many << 1 << 1 << 1 << 4 << (manyDescending[0] + manyDescending[1] + manyDescending[2]).join(u',');
    QTest::newRow("stable over many rows, text")
        << many << 1 << 1 << 1 << 7 << (manyAscending[0] + manyAscending[1] + manyAscending[2]).join(u',');
    QTest::newRow("empty and words count as zero")
        << QStringList{"a;1", "b;", "c;-1", "d;Ausgabe", "e;0,00"} << 1 << 1 << 1 << 3 << "c,b,d,e,a";
    QTest::newRow("text case-sensitive ascending")
        << QStringList{"a;b", "b;B", "c;a", "d;A"} << 1 << 1 << 1 << 7 << "d,b,c,a";
    QTest::newRow("text descending") << QStringList{"a;b", "b;B", "c;a", "d;A"} << 1 << 1 << 1 << 8 << "a,c,b,d";
    // In Windows-1252, Ä is 0xC4, Ö 0xD6 and ä 0xE4, all above the ASCII letters, which gives
    // Apfel, Zucker, zart, Äpfel, Öl, ähnlich.
    QTest::newRow("umlauts by their Windows-1252 bytes")
        << QStringList{QString::fromUtf8("a;Äpfel"),   "b;Zucker", "c;Apfel", QString::fromUtf8("d;Öl"),
                       QString::fromUtf8("e;ähnlich"), "f;zart"}
        << 1 << 1 << 1 << 7 << "c,b,f,a,d,e";
    // The euro sign is 0x80 in Windows-1252, above "z" (0x7A) and below "ü" (0xFC).
    QTest::newRow("euro sign between ASCII and Latin-1")
        << QStringList{QString::fromUtf8("a;ü"), QString::fromUtf8("b;€uro"), "c;zz"} << 1 << 1 << 1 << 7 << "c,b,a";
    QTest::newRow("prefix first, trailing blanks count")
        << QStringList{"a;Konto ", "b;Konto", "c;Kont"} << 1 << 1 << 1 << 7 << "c,b,a";
    // Descending text puts the x rows before the w rows, each pair in its original order.
    QTest::newRow("text stable on equal keys")
        << QStringList{"a;x", "b;w", "c;x", "d;w"} << 1 << 1 << 1 << 8 << "a,c,b,d";
    const QStringList dayAndRecord{"a;40001;10", "b;40000;7", "c;40001;2", "d;40000;30"};
    // Columns 1 to 2 form the key: first the day, then the record. (40000,7), (40000,30),
    // (40001,2), (40001,10) gives b,d,c,a.
    QTest::newRow("two numeric key columns") << dayAndRecord << 2 << 1 << 2 << 3 << "b,d,c,a";
    // Col 2 with ColSel 1 gives the same result, so the key range is taken from the smaller to the
    // larger column.
    QTest::newRow("selection end before current column") << dayAndRecord << 2 << 2 << 1 << 3 << "b,d,c,a";
    // Column 2 alone sorts by 2, 7, 10, 30, which gives c,b,a,d.
    QTest::newRow("second key column alone") << dayAndRecord << 2 << 2 << 2 << 3 << "c,b,a,d";
    QTest::newRow("two text key columns")
        << QStringList{"a;Bank;x", "b;Auto;z", "c;Bank;a", "d;Auto;b"} << 2 << 1 << 2 << 7 << "d,b,c,a";
    // Code 0 matches no sort and leaves the rows as they are.
    QTest::newRow("unknown code leaves order") << amounts << 1 << 1 << 1 << 0 << "a,b,c,d,e,f,g";
}

void TestFlexGrid::sort()
{
    QFETCH(QStringList, rows);
    QFETCH(int, keyColumns);
    QFETCH(int, col);
    QFETCH(int, colSel);
    QFETCH(int, code);
    QFETCH(QString, expected);

    FlexGrid grid;
    // The tester checks every signal and index the model gives out while the grid is filled and
    // sorted.
    QAbstractItemModelTester tester(grid.gridModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    fillKeyed(grid, rows, keyColumns);
    // The header cell is set after the fill and must survive the sort, so the sort covers only the
    // rows below the fixed row.
    grid.setTextMatrix(0, 0, QStringLiteral("Kopf"));
    grid.setCol(col);
    grid.setColSel(colSel);
    grid.setSort(code);
    QCOMPARE(idsInOrder(grid), expected);
    QCOMPARE(grid.TextMatrix(0, 0), QStringLiteral("Kopf"));
}

void TestFlexGrid::rowSourceCellsAreMadeWhenRead()
{
    FlexGrid grid;
    QAbstractItemModelTester tester(grid.gridModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    auto source = std::make_shared<CountingSource>();
    fillFromSource(grid, 50, 4, source);
    QCOMPARE(source->made, 0);

    // A read makes that cell only, with the source's text, colour and bold; a write lands on the made cell.
    QCOMPARE(grid.TextMatrix(7, 2), QStringLiteral("r6c2"));
    QCOMPARE(grid.gridModel()->cell(7, 2).foreColor, 2);
    QVERIFY(grid.gridModel()->cell(7, 2).bold);
    QCOMPARE(source->made, 1);
    grid.setTextMatrix(8, 3, QStringLiteral("neu"));
    QCOMPARE(grid.TextMatrix(8, 3), QStringLiteral("neu"));
    QCOMPARE(grid.gridModel()->cell(8, 3).foreColor, 3);
    // The read made one cell and the write made a second; the write replaced only the text and
    // kept the source's colour.
    QCOMPARE(source->made, 2);

    // A sort makes its key column; rows carry their unread cells along.
    grid.setCol(0);
    grid.setColSel(0);
    grid.setSort(platform::flexSortStringDescending);
    // The sort makes column 0 for each of the 50 rows, since none had been made before.
    QCOMPARE(source->made, 2 + 50);
    // Text descending puts "r9c0" first because "9" compares above "4" in "r49c0". Each row's
    // unread cells move with it, so column 1 still comes from the same index.
    QCOMPARE(grid.TextMatrix(1, 0), QStringLiteral("r9c0"));
    QCOMPARE(grid.TextMatrix(1, 1), QStringLiteral("r9c1"));
    QCOMPARE(grid.TextMatrix(50, 1), QStringLiteral("r0c1"));

    // Dropped rows are never made; rows added later are empty.
    grid.setRows(11);
    // Rows 11 to 50 are dropped while still unread; rows 11 to 19 come back empty.
    grid.setRows(20);
    QCOMPARE(grid.TextMatrix(15, 1), QString());

    // A second source, or a change of the columns, first makes every cell the first left unread.
    auto second = std::make_shared<CountingSource>(QStringLiteral("s"));
    // The second source covers grid rows 15 to 19 with indices 0 to 4.
    grid.gridModel()->setRowSource(15, 5, second);
    const int madeOfFirst = source->made;
    for (int r = 1; r <= 10; ++r)
        for (int c = 0; c < 4; ++c)
            QVERIFY(grid.TextMatrix(r, c).startsWith(QLatin1Char('r')) || grid.TextMatrix(r, c) == u"neu");
    QCOMPARE(grid.TextMatrix(1, 3), QStringLiteral("r9c3"));
    // made stays at the count taken after setRowSource, so the reads above found every cell of the
    // first source already made.
    QCOMPARE(source->made, madeOfFirst);
    QCOMPARE(second->made, 0);
    grid.setCols(5);
    // Changing the column count makes the pending 5 rows × 4 old columns first, and the new column
    // 4 stays empty.
    QCOMPARE(second->made, 5 * 4);
    QCOMPARE(grid.TextMatrix(19, 3), QStringLiteral("s4c3"));
    QCOMPARE(grid.TextMatrix(19, 4), QString());

    // Clear drops the source with its unread cells.
    auto third = std::make_shared<CountingSource>();
    grid.gridModel()->setRowSource(1, 19, third);
    // Clear empties the grid before any of the third source's cells are read, so none of them is
    // ever made.
    grid.Clear();
    QCOMPARE(grid.TextMatrix(3, 1), QString());
    QCOMPARE(third->made, 0);

    // More columns than the pending bits hold: every cell is made at once.
    FlexGrid wide;
    auto all = std::make_shared<CountingSource>();
    fillFromSource(wide, 3, 70, all);
    // With 70 columns the source's cells are not held back: all 3 × 70 are made when the source is
    // set.
    QCOMPARE(all->made, 3 * 70);
    QCOMPARE(wide.TextMatrix(3, 69), QStringLiteral("r2c69"));
}

void TestFlexGrid::sortCarriesMarksColoursAndBold()
{
    FlexGrid grid;
    QAbstractItemModelTester tester(grid.gridModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    fillKeyed(grid, {"a;3", "b;1", "c;2", "d;0"}, 1);
    // Row 1 (a): marked, red, bold. Row 3 (c): green. Row 4 (d): marked.
    grid.setRowMarked(1, true);
    grid.setRowMarked(4, true);
    grid.setRow(1);
    grid.setCol(0);
    grid.setCellForeColor(255);
    grid.setCellFontBold(true);
    grid.setRow(3);
    grid.setCellForeColor(32768);

    grid.setCol(1);
    grid.setColSel(1);
    // Numeric ascending on keys 3,1,2,0 gives d,b,c,a; the marks, colours and bold must move with
    // their rows.
    grid.setSort(3);
    QCOMPARE(idsInOrder(grid), QStringLiteral("d,b,c,a"));

    QList<bool> marks;
    for (int r = 1; r < grid.Rows(); ++r) marks << grid.RowIsMarked(r);
    // a and d were marked, and they end up in rows 4 and 1.
    QCOMPARE(marks, (QList<bool>{true, false, false, true}));
    grid.setCol(0);
    QList<int> colours;
    QList<bool> bold;
    for (int r = 1; r < grid.Rows(); ++r) {
        grid.setRow(r);
        colours << grid.CellForeColor();
        bold << grid.CellFontBold();
    }
    // Colours and bold belong to the cells of column 0, which is current again, so these reads
    // give the attributes carried with each row.
    QCOMPARE(colours, (QList<int>{0, 0, 32768, 255}));
    QCOMPARE(bold, (QList<bool>{false, false, false, true}));
}

void TestFlexGrid::sortKeepsFixedRowAndCurrentCell()
{
    FlexGrid grid;
    fillKeyed(grid, {"a;3", "b;1", "c;2"}, 1);
    grid.setRowMarked(0, false);
    grid.setTextMatrix(0, 1, QStringLiteral("9999"));
    grid.setRow(3);
    grid.setCol(1);
    // No ColSel is set here, so the sort uses the current column 1; descending on 3,1,2 gives
    // a,c,b.
    grid.setSort(4);
    QCOMPARE(grid.TextMatrix(0, 1), QStringLiteral("9999"));
    QCOMPARE(idsInOrder(grid), QStringLiteral("a,c,b"));
    // The current cell stays put: after the overview's fill it names the last booking row.
    QCOMPARE(grid.Row(), 3);
    QCOMPARE(grid.Col(), 1);

    // Without a fixed row, row 0 takes part.
    FlexGrid plain;
    plain.setCols(1);
    plain.setRows(3);
    plain.setTextMatrix(0, 0, QStringLiteral("c"));
    plain.setTextMatrix(1, 0, QStringLiteral("a"));
    plain.setTextMatrix(2, 0, QStringLiteral("b"));
    // With no fixed rows, all three rows sort as text: a, b, c.
    plain.setSort(7);
    QCOMPARE(plain.TextMatrix(0, 0), QStringLiteral("a"));
    QCOMPARE(plain.TextMatrix(2, 0), QStringLiteral("c"));
}

void TestFlexGrid::cellAttributesReadBack()
{
    FlexGrid grid;
    grid.setCols(3);
    grid.setFixedRows(1);
    grid.setRows(3);
    grid.setRow(1);
    grid.setCol(2);
    QCOMPARE(grid.CellForeColor(), 0);
    // A new cell reports alignment 9 until the column or the cell is given its own.
    QCOMPARE(grid.CellAlignment(), 9);
    // Each value must read back unchanged, including one with all three bytes set.
    for (int colour : {255, 32768, 8421504, 0x123456}) {
        grid.setCellForeColor(colour);
        QCOMPARE(grid.CellForeColor(), colour);
    }
    grid.setColAlignment(2, 7);
    QCOMPARE(grid.CellAlignment(), 7); // the column's, until the cell has its own
    grid.setCellAlignment(4);
    QCOMPARE(grid.CellAlignment(), 4);
    QCOMPARE(grid.ColAlignment(2), 7);
    grid.setCellFontBold(true);
    QVERIFY(grid.CellFontBold());
    grid.setCellBar(42.5, 0x90EE90);
    QCOMPARE(grid.CellBarPercent(), 42.5);
    QCOMPARE(grid.CellBarColor(), 0x90EE90);
    grid.setText(QStringLiteral("Text"));
    QCOMPARE(grid.TextMatrix(1, 2), QStringLiteral("Text"));

    // Outside the grid: reads give nothing, writes change nothing.
    grid.setRow(7);
    QCOMPARE(grid.Text(), QString());
    grid.setText(QStringLiteral("lost"));
    grid.setCellForeColor(255);
    QCOMPARE(grid.CellForeColor(), 0);
    // A write outside the grid does not grow it.
    QCOMPARE(grid.Rows(), 3);
}

void TestFlexGrid::shrinkingRowsDropsMarksAndContents()
{
    FlexGrid grid;
    QAbstractItemModelTester tester(grid.gridModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    grid.setCols(2);
    grid.setFixedRows(1);
    grid.setRows(10);
    grid.setRowMarked(2, true);
    grid.setRowMarked(7, true);
    grid.setTextMatrix(7, 1, QStringLiteral("weg"));
    grid.setRow(8);
    grid.setCol(1);
    grid.setCellForeColor(255);

    // Shrinking drops rows 5 to 9 with their marks, texts and colours, and pulls the current row
    // from 8 back to 4.
    grid.setRows(5);
    QCOMPARE(grid.Rows(), 5);
    QCOMPARE(grid.Row(), 4); // the current row moves into the grid
    grid.setRows(10);
    QVERIFY(grid.RowIsMarked(2));
    QVERIFY(!grid.RowIsMarked(7));
    // Row 7 comes back empty and unmarked when the grid grows again, so nothing from before the
    // shrink returns.
    QCOMPARE(grid.TextMatrix(7, 1), QString());
    grid.setRow(8);
    QCOMPARE(grid.CellForeColor(), 0);

    // The fixed row stays.
    grid.setRows(0);
    // Rows never goes below the number of fixed rows.
    QCOMPARE(grid.Rows(), 1);
}

void TestFlexGrid::clearEmptiesCellsKeepsDimensions()
{
    FlexGrid grid;
    grid.setCols(3);
    grid.setFixedRows(1);
    grid.setRows(4);
    grid.setColWidth(1, 1500);
    grid.setColAlignment(1, 7);
    grid.setTextMatrix(0, 1, QStringLiteral("Kopf"));
    grid.setTextMatrix(3, 2, QStringLiteral("x"));
    grid.setRow(3);
    grid.setCol(2);
    grid.setCellForeColor(255);
    grid.setCellFontBold(true);
    grid.setRowMarked(3, true);
    // Clear resets the texts, including the header, as well as the cell colour, bold and row
    // marks, but keeps the dimensions and the column widths and alignments.
    grid.Clear();
    QCOMPARE(grid.Rows(), 4);
    QCOMPARE(grid.Cols(), 3);
    QCOMPARE(grid.TextMatrix(0, 1), QString());
    QCOMPARE(grid.TextMatrix(3, 2), QString());
    QCOMPARE(grid.CellForeColor(), 0);
    QVERIFY(!grid.CellFontBold());
    QVERIFY(!grid.RowIsMarked(3));
    QCOMPARE(grid.ColWidth(1), 1500);
    QCOMPARE(grid.ColAlignment(1), 7);
}

void TestFlexGrid::columnWidthsReadBackExactly_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<int>("pixels"); // -1: not checked
    // Twips map at 15 per pixel: 1234 / 15 = 82.27, which shows as 82 pixels, yet ColWidth still
    // reads back 1234.
    QTest::newRow("not a pixel multiple") << 1234 << false << 82;
    QTest::newRow("pixel multiple") << 1500 << false << 100;
    QTest::newRow("zero hides") << 0 << true << -1;
    // One twip rounds to zero pixels, yet the column is not hidden; only a width of 0 hides it.
    QTest::newRow("one twip stays shown") << 1 << false << 0;
    // -1 selects the default width, which shows as defaultColWidth / 15 pixels while ColWidth
    // still reads back -1.
    QTest::newRow("minus one: default width") << -1 << false << FlexGrid::defaultColWidth / 15;
}

void TestFlexGrid::columnWidthsReadBackExactly()
{
    QFETCH(int, twips);
    QFETCH(bool, hidden);
    QFETCH(int, pixels);
    // Each value is also set while the grid is hidden, and must be right once the grid is shown
    // again.
    for (bool whileHidden : {false, true}) {
        FlexGrid grid;
        grid.setCols(4);
        grid.setFixedRows(1);
        grid.setRows(3);
        grid.resize(600, 200);
        grid.show();
        if (whileHidden) grid.setVisible(false);
        grid.setColWidth(2, twips);
        QCOMPARE(grid.ColWidth(2), twips);
        if (whileHidden) grid.setVisible(true);
        QCOMPARE(grid.isColumnHidden(2), hidden);
        if (pixels >= 0) QCOMPARE(grid.columnWidth(2), pixels);
        QCOMPARE(grid.ColWidth(2), twips);
        // A neighbouring column is never hidden by the change.
        QVERIFY(!grid.isColumnHidden(1));
    }
}

void TestFlexGrid::userResizeReportsTwips()
{
    FlexGrid grid;
    grid.setCols(3);
    grid.setFixedRows(1);
    grid.setRows(5);
    grid.setColWidth(0, 1500);
    grid.setColWidth(1, 1500);
    grid.resize(600, 200);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    int resizedRow = 99, resizedCol = 99, calls = 0;
    int widthSeen = 0;
    grid.UserResized = [&](int row, int col) {
        ++calls;
        resizedRow = row;
        resizedCol = col;
        widthSeen = grid.ColWidth(col);
    };
    int downs = 0;
    grid.MouseDown = [&](int, int, float, float) { ++downs; };

    QWidget* header = grid.horizontalHeader()->viewport();
    // Column 0 is 1500 twips, which is 100 pixels, so the border sits one pixel before its right
    // edge.
    const int border = grid.horizontalHeader()->sectionViewportPosition(0) + 100 - 1;
    QTest::mousePress(header, Qt::LeftButton, {}, QPoint(border, 7));
    QTest::mouseMove(header, QPoint(border + 40, 7));
    QTest::mouseRelease(header, Qt::LeftButton, {}, QPoint(border + 40, 7));
    // QTRY because the report arrives only after the drag ends, through the event loop.
    QTRY_COMPARE(calls, 1);
    // A column resize reports row -1 together with the column, and the width read inside the
    // handler is already the new one.
    QCOMPARE(resizedRow, -1);
    QCOMPARE(resizedCol, 0);
    // The width the user drags in pixels is reported in twips, at 15 per pixel.
    QCOMPARE(widthSeen, grid.columnWidth(0) * 15);
    QVERIFY(widthSeen > 1500);
    QCOMPARE(downs, 0); // dragging a border is no press on the header
    QCOMPARE(grid.ColWidth(1), 1500);

    // Programmatic widths never report a user resize.
    grid.setColWidth(1, 2000);
    QCoreApplication::processEvents();
    QCOMPARE(calls, 1);
}

void TestFlexGrid::formatStringWritesHeaderRow()
{
    FlexGrid grid;
    QAbstractItemModelTester tester(grid.gridModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    grid.setCols(16);
    grid.setFixedRows(1);
    grid.setRows(1);
    // Each "|" separates a column; an empty part leaves its header cell empty, and the trailing
    // "|" adds no column, so the 16 columns stay.
    grid.setFormatString(QStringLiteral("Datum   ||Art      |Betrag in EUR|"));
    QCOMPARE(grid.Cols(), 16);
    QCOMPARE(grid.TextMatrix(0, 0), QStringLiteral("Datum   "));
    QCOMPARE(grid.TextMatrix(0, 1), QString());
    QCOMPARE(grid.TextMatrix(0, 2), QStringLiteral("Art      "));
    QCOMPARE(grid.TextMatrix(0, 3), QStringLiteral("Betrag in EUR"));
    // The header cell text is also what the model gives the horizontal header view.
    QCOMPARE(grid.gridModel()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Art      "));
    QCOMPARE(grid.FormatString(), QStringLiteral("Datum   ||Art      |Betrag in EUR|"));

    FlexGrid list;
    list.setFixedRows(1);
    // With no columns set, the format string creates one per part, and the prefixes <, ^ and > set
    // the column alignments to 1, 4 and 7.
    list.setFormatString(QStringLiteral("<Name|^Mitte|>Betrag"));
    QCOMPARE(list.Cols(), 3);
    QCOMPARE(list.Rows(), 1);
    QCOMPARE(list.TextMatrix(0, 0), QStringLiteral("Name"));
    QCOMPARE(list.TextMatrix(0, 2), QStringLiteral("Betrag"));
    QCOMPARE(list.ColAlignment(0), 1);
    QCOMPARE(list.ColAlignment(1), 4);
    QCOMPARE(list.ColAlignment(2), 7);
    // The header view reads the alignment as an integer.
    const int alignment = list.gridModel()->headerData(2, Qt::Horizontal, Qt::TextAlignmentRole).toInt();
    // Alignment 7 is given to the header view as right and vertically centred.
    QCOMPARE(alignment, int(Qt::AlignRight | Qt::AlignVCenter));
}

void TestFlexGrid::topRowClamps_data()
{
    QTest::addColumn<int>("fixedRows");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("expected");
    QTest::newRow("inside") << 1 << 10 << 4 << 4;
    // TopRow is clamped to the last row, 9, and never rises above the fixed rows.
    QTest::newRow("beyond the last row") << 1 << 10 << 50 << 9;
    QTest::newRow("the header row") << 1 << 10 << 0 << 1;
    QTest::newRow("negative") << 1 << 10 << -3 << 1;
    QTest::newRow("header only") << 1 << 1 << 5 << 1;
    // With no fixed row the lowest top row is 0.
    QTest::newRow("no fixed row") << 0 << 10 << -1 << 0;
    QTest::newRow("no fixed row, beyond") << 0 << 10 << 10 << 9;
}

void TestFlexGrid::topRowClamps()
{
    QFETCH(int, fixedRows);
    QFETCH(int, rows);
    QFETCH(int, set);
    QFETCH(int, expected);
    FlexGrid grid;
    grid.setCols(2);
    grid.setFixedRows(fixedRows);
    grid.setRows(rows);
    grid.setTopRow(set);
    QCOMPARE(grid.TopRow(), expected);
    // Shrinking the grid pulls the top row in.
    grid.setRows(fixedRows + 2);
    QVERIFY(grid.TopRow() <= fixedRows + 1);
    QVERIFY(grid.TopRow() >= fixedRows);
}

void TestFlexGrid::topRowScrollsShownGrid()
{
    FlexGrid grid;
    grid.setCols(3);
    grid.setFixedRows(1);
    grid.setRows(101);
    for (int r = 1; r < 101; ++r) grid.setTextMatrix(r, 0, QString::number(r));
    // 15 pixels of header, 2 of frame and ten rows of 16 pixels, so exactly ten data rows fit.
    grid.resize(400, 15 + 2 + 16 * 10); // header, frame, ten rows
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QCOMPARE(grid.TopRow(), 1);
    QCOMPARE(grid.rowAt(0), 1);

    grid.setTopRow(20);
    QCOMPARE(grid.TopRow(), 20);
    QCOMPARE(grid.rowAt(0), 20);

    // Near the end the grid keeps its view full: ten rows fit, 100 data rows.
    grid.setTopRow(100);
    // With rows 1 to 100 and ten shown, the highest top row that keeps the view full is 91.
    QCOMPARE(grid.TopRow(), 91);
    QCOMPARE(grid.rowAt(0), 91);

    // Set while hidden, applied when shown again.
    grid.setVisible(false);
    grid.setTopRow(33);
    // While hidden, the value is stored and reads back at once; the view scrolls to it when shown.
    QCOMPARE(grid.TopRow(), 33);
    grid.setVisible(true);
    QCOMPARE(grid.rowAt(0), 33);

    // The user's scrolling moves it.
    grid.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // One scroll-bar step moves both TopRow and the first visible row by one.
    QCOMPARE(grid.TopRow(), 34);
    QCOMPARE(grid.rowAt(0), 34);
}

void TestFlexGrid::rowColChangeOncePerChange()
{
    FlexGrid grid;
    grid.setCols(4);
    grid.setFixedRows(1);
    grid.setRows(10);
    int changes = 0;
    grid.RowColChange = [&] { ++changes; };
    grid.setRow(3);
    QCOMPARE(changes, 1);
    // Setting the same row again raises no event.
    grid.setRow(3);
    QCOMPARE(changes, 1);
    grid.setCol(2);
    QCOMPARE(changes, 2);
    grid.setCol(2);
    QCOMPARE(changes, 2);
    grid.setRowSel(7);
    grid.setColSel(3);
    // Changing only the selection end does not raise RowColChange.
    QCOMPARE(changes, 2);
    // Setting the current cell resets the selection end to it.
    grid.setRow(3);
    QCOMPARE(grid.RowSel(), 3);
    grid.setCol(2);
    QCOMPARE(grid.ColSel(), 2);

    // A click on another cell changes row and column together: one event.
    grid.resize(500, 300);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellCentre(grid, 5, 1));
    QCOMPARE(grid.Row(), 5);
    QCOMPARE(grid.Col(), 1);
    // Row and column changed at once, yet only one event is raised; a second click on the same
    // cell raises none.
    QCOMPARE(changes, 3);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellCentre(grid, 5, 1));
    QCOMPARE(changes, 3);
}

void TestFlexGrid::hiddenGridSendsNoCellSignals()
{
    FlexGrid grid;
    QAbstractItemModelTester tester(grid.gridModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    grid.setCols(4);
    grid.setFixedRows(1);
    grid.setRows(2);
    grid.resize(400, 300);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    auto* model = grid.gridModel();

    for (bool byRedraw : {false, true}) {
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy layout(model, &QAbstractItemModel::layoutChanged);
        const int published = model->rowCount();
        // The two passes use different row counts so that the second one really changes the
        // model's figures.
        const int filled = byRedraw ? 120 : 200;
        if (byRedraw) grid.setRedraw(false);
        else grid.setVisible(false);
        grid.Clear();
        grid.setRows(1);
        for (int r = 1; r <= filled; ++r) {
            grid.setRows(r + 1);
            grid.setRow(r);
            for (int c = 0; c < 4; ++c) {
                grid.setCol(c);
                grid.setText(QString::number(1000 - r));
                // Each cell write happens while hidden; a single dataChanged would show on return
                // if the writes were not held back.
                grid.setCellForeColor(255);
            }
        }
        grid.setCol(0);
        grid.setColSel(0);
        grid.setSort(3);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(inserted.count() + removed.count(), 0);
        QCOMPARE(layout.count(), 0);
        // Hidden or with redraw off, the model keeps reporting the old row count while Rows()
        // already has the new one.
        QCOMPARE(model->rowCount(), published); // the view still sees the old figures
        QCOMPARE(grid.Rows(), filled + 1);

        if (byRedraw) grid.setRedraw(true);
        else grid.setVisible(true);
        QCOMPARE(model->rowCount(), filled + 1);
        // Showing again publishes all the changes as one row insert or remove and one dataChanged.
        QCOMPARE(inserted.count() + removed.count(), 1);
        QCOMPARE(changed.count(), 1);
        // Row 0, the fixed row, stays hidden in the table view.
        QVERIFY(grid.isRowHidden(0));
        // Texts are 1000 - r, so an ascending numeric sort puts 1000 - filled first and 999 (from
        // r = 1) last.
        QCOMPARE(model->index(1, 0).data().toString(), QString::number(1000 - filled));
        QCOMPARE(grid.TextMatrix(filled, 0), QStringLiteral("999"));
    }
}

void TestFlexGrid::modelStaysConsistent()
{
    FlexGrid grid;
    QAbstractItemModelTester tester(grid.gridModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    grid.resize(500, 300);
    grid.show();
    grid.setCols(5);
    grid.setFixedRows(1);
    grid.setRows(30);
    for (int r = 1; r < 30; ++r)
        for (int c = 0; c < 5; ++c) grid.setTextMatrix(r, c, QString::number((r * 7 + c) % 13));
    grid.setRowMarked(4, true);
    grid.setCol(1);
    grid.setColSel(2);
    grid.setSort(4);
    grid.setSort(7);
    grid.setCols(8);
    grid.setCols(3);
    grid.setRows(12);
    grid.Clear();
    // Dropping the fixed row and adding it back must keep the model consistent for the tester.
    grid.setFixedRows(0);
    grid.setFixedRows(1);

    // Hidden fill that also changes the column count, then shown.
    grid.setVisible(false);
    grid.setCols(6);
    grid.setRows(50);
    // Column 5 only exists after the hidden setCols(6) above.
    grid.setTextMatrix(49, 5, QStringLiteral("z"));
    grid.setSort(7);
    grid.setVisible(true);
    // The row and column counts changed while hidden are both published when the grid is shown.
    QCOMPARE(grid.gridModel()->columnCount(), 6);
    QCOMPARE(grid.gridModel()->rowCount(), 50);
    QVERIFY(grid.isRowHidden(0));

    // Suspended painting while the grid shrinks.
    grid.setRedraw(false);
    grid.setRows(3);
    grid.setRedraw(true);
    QCOMPARE(grid.gridModel()->rowCount(), 3);
}

void TestFlexGrid::mouseRowMatchesWindowFormula_data()
{
    QTest::addColumn<bool>("large");
    QTest::addColumn<int>("topRow");
    QTest::newRow("small font, top") << false << 1;
    QTest::newRow("small font, scrolled") << false << 17;
    QTest::newRow("large font, top") << true << 1;
    QTest::newRow("large font, scrolled") << true << 17;
}

void TestFlexGrid::mouseRowMatchesWindowFormula()
{
    QFETCH(bool, large);
    QFETCH(int, topRow);
    FlexGrid grid;
    // The two font sizes give rows of 240 and 285 twips, the same values rowFromTwips uses.
    grid.setFontSize(large ? 10 : 8);
    grid.setCols(3);
    grid.setFixedRows(1);
    grid.setRows(60);
    grid.resize(400, 300);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.setTopRow(topRow);
    QCOMPARE(grid.rowAt(0), topRow);

    int rowAtPress = -1;
    float yTwips = -1;
    grid.MouseDown = [&](int, int, float, float y) {
        // Row is read inside MouseDown, so the current row must already have moved to the pressed
        // row when the handler runs.
        rowAtPress = grid.Row();
        yTwips = y;
    };
    // Every pixel line of the first visible rows maps to its row.
    for (int row = topRow; row < topRow + 4; ++row) {
        const int top = grid.rowViewportPosition(row);
        // Each pixel line of the row is clicked, top and bottom included, so rounding at the edges
        // is covered too.
        for (int dy = 0; dy < grid.rowHeight(row); ++dy) {
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, QPoint(20, top + dy));
            QCOMPARE(rowAtPress, row);
            QCOMPARE(rowFromTwips(grid, yTwips, large), row);
        }
    }
    // The header ends where the window code expects it.
    QTest::mouseClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(20, grid.horizontalHeader()->height() - 1));
    // The last pixel line of the header must be at or below the header heights that rowFromTwips
    // subtracts.
    QVERIFY(yTwips <= (large ? 270 : 225));
    QCOMPARE(rowAtPress, 0);
}

void TestFlexGrid::mouseGesturesMarkRows()
{
    FlexGrid grid;
    grid.setCols(3);
    grid.setFixedRows(1);
    grid.setRows(20);
    grid.resize(400, 400);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    auto marked = [&] {
        QList<int> rows;
        for (int r = 0; r < grid.Rows(); ++r)
            if (grid.RowIsMarked(r)) rows << r;
        return rows;
    };
    QWidget* vp = grid.viewport();
    grid.setRowMarked(9, true);
    // A plain click clears every other mark, including row 9 set in code.
    QTest::mouseClick(vp, Qt::LeftButton, {}, cellCentre(grid, 3, 0));
    QCOMPARE(marked(), QList<int>{3});
    QTest::mouseClick(vp, Qt::LeftButton, Qt::ControlModifier, cellCentre(grid, 5, 0));
    QCOMPARE(marked(), (QList<int>{3, 5}));
    QTest::mouseClick(vp, Qt::LeftButton, Qt::ShiftModifier, cellCentre(grid, 8, 0));
    // Shift marks the range from the last clicked row 5 to 8 and drops the marks outside it.
    QCOMPARE(marked(), (QList<int>{5, 6, 7, 8}));
    QTest::mouseClick(vp, Qt::LeftButton, Qt::ControlModifier, cellCentre(grid, 6, 0));
    // Ctrl on a marked row unmarks it and makes 6 the anchor.
    QCOMPARE(marked(), (QList<int>{5, 7, 8}));
    QTest::mouseClick(vp, Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, cellCentre(grid, 2, 0));
    // Ctrl+Shift adds the range 2 to 6 to the marks that are already set, which gives 2 to 8.
    QCOMPARE(marked(), (QList<int>{2, 3, 4, 5, 6, 7, 8}));
    // The right button leaves marking to the handler.
    QTest::mouseClick(vp, Qt::LeftButton, {}, cellCentre(grid, 4, 0));
    QTest::mouseClick(vp, Qt::RightButton, {}, cellCentre(grid, 10, 0));
    QCOMPARE(marked(), QList<int>{4});
    // The right button moves the current row but leaves the marks as they were.
    QCOMPARE(grid.Row(), 10);
    // A press on the header marks nothing.
    QTest::mouseClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(20, 5));
    QCOMPARE(marked(), QList<int>{4});
}

void TestFlexGrid::mouseEventsOrderAndHeaderPress()
{
    FlexGrid grid;
    grid.setCols(4);
    grid.setFixedRows(1);
    grid.setRows(10);
    for (int c = 0; c < 4; ++c) grid.setColWidth(c, 1500);
    grid.resize(500, 300);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QStringList log;
    grid.MouseDown = [&](int b, int s, float, float) {
        // b is the button and s the shift state: left is 1 and right 2; with Control the state is
        // 2.
        log << QStringLiteral("down%1/%2 r%3c%4").arg(b).arg(s).arg(grid.Row()).arg(grid.Col());
    };
    grid.MouseUp = [&](int b, int, float, float) { log << QStringLiteral("up%1").arg(b); };
    grid.Click = [&] { log << QStringLiteral("click"); };
    grid.DblClick = [&] { log << QStringLiteral("dbl"); };

    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::ControlModifier, cellCentre(grid, 4, 2));
    // Down comes first, with the current cell already moved, then up and click.
    QCOMPARE(log, (QStringList{"down1/2 r4c2", "up1", "click"}));
    log.clear();
    QTest::mouseClick(grid.viewport(), Qt::RightButton, {}, cellCentre(grid, 6, 1));
    // A right click raises no Click.
    QCOMPARE(log, (QStringList{"down2/0 r6c1", "up2"}));
    log.clear();
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cellCentre(grid, 3, 3));
    QVERIFY(log.contains(QStringLiteral("dbl")));
    QCOMPARE(grid.Row(), 3);
    log.clear();

    // Header press: row 0 and the pressed column are current before the handler runs.
    const int x = grid.horizontalHeader()->sectionViewportPosition(3) + 30;
    QTest::mouseClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(x, 6));
    // On the header the current cell is row 0 and the pressed column, and the press still gives
    // down, up and click.
    QCOMPARE(log, (QStringList{"down1/0 r0c3", "up1", "click"}));
}

void TestFlexGrid::keysReachHandlerAndMoveCurrentRow()
{
    FlexGrid grid;
    grid.setCols(3);
    grid.setFixedRows(1);
    grid.setRows(10);
    grid.resize(400, 300);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.setRow(2);
    QList<QPair<int, int>> downs, ups;
    bool swallow = false;
    grid.KeyDown = [&](int& code, int shift) {
        downs << qMakePair(code, shift);
        if (swallow) code = 0;
    };
    grid.KeyUp = [&](int& code, int shift) { ups << qMakePair(code, shift); };

    QTest::keyClick(&grid, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&grid, Qt::Key_Delete);
    // The key reaches KeyDown as its key code with shift state 2 for Control.
    QVERIFY(downs.contains(qMakePair(int(platform::vbKeyA), 2)));
    QCOMPARE(downs.last(), qMakePair(int(platform::vbKeyDelete), 0));
    QVERIFY(ups.contains(qMakePair(int(platform::vbKeyDelete), 0)));

    QTest::keyClick(&grid, Qt::Key_Down);
    QCOMPARE(grid.Row(), 3);
    // Down moves the current row and marks it, and Shift+Down extends the marks.
    QVERIFY(grid.RowIsMarked(3));
    QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(grid.Row(), 4);
    QVERIFY(grid.RowIsMarked(3) && grid.RowIsMarked(4));
    QTest::keyClick(&grid, Qt::Key_Up);
    QTest::keyClick(&grid, Qt::Key_Up);
    QTest::keyClick(&grid, Qt::Key_Up);
    // From row 4, three Up keys stop at row 1, the first row below the header.
    QCOMPARE(grid.Row(), 1); // never onto the header row

    swallow = true;
    // KeyDown sets the code to 0, which swallows the key so the row does not move.
    QTest::keyClick(&grid, Qt::Key_Down);
    QCOMPARE(grid.Row(), 1);
}

void TestFlexGrid::fontSizeSetsRowHeight()
{
    FlexGrid grid;
    grid.setCols(2);
    grid.setFixedRows(1);
    grid.setRows(5);
    // Font size 8 gives 240-twip rows, that is 16 pixels.
    QCOMPARE(grid.RowHeight(), 240);
    QCOMPARE(grid.rowHeight(2) * 15, 240);
    grid.setFontSize(10);
    QCOMPARE(grid.FontSize(), 10.0);
    QCOMPARE(grid.RowHeight(), 285);
    QCOMPARE(grid.rowHeight(2) * 15, 285);
    // At size 10 rows are 285 twips (19 pixels) and the header 270 (18 pixels); rows added later
    // get the same height.
    QCOMPARE(grid.horizontalHeader()->height() * 15, 270);
    grid.setRows(8);
    QCOMPARE(grid.rowHeight(7) * 15, 285);
    grid.setFontSize(8);
    QCOMPARE(grid.RowHeight(), 240);
    QCOMPARE(grid.rowHeight(2) * 15, 240);
    grid.setFontName(QStringLiteral("Courier New"));
    QCOMPARE(grid.FontName(), QStringLiteral("Courier New"));
}

void TestFlexGrid::gridEvents()
{
    QTest::addColumn<QString>("event");
    // One row per grid event, shared by both handler tests below.
    for (const char* event :
         {"Click", "DblClick", "KeyDown", "KeyUp", "MouseDown", "MouseUp", "RowColChange", "UserResized"})
        QTest::newRow(event) << QString::fromLatin1(event);
}

void TestFlexGrid::failingHandlerIsReportedOnce()
{
    QFETCH(QString, event);
    FakeServices fakes;
    GridWindow& window = platform::fenster<GridWindow>();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.grid.setFocus();
    // Every handler throws the same error, whichever event it is bound to.
    setGridHandler(window.grid, event, [] { throw std::runtime_error("Die Datei ist gesperrt."); });

    raiseGridEvent(window.grid, event);

    // QTRY because the UserResized report is queued; the error must appear as exactly one "Fehler"
    // box with its message.
    QTRY_COMPARE(fakes.messageBox.shown.size(), 1);
    QCOMPARE(fakes.messageBox.shown.first().title, QStringLiteral("Fehler"));
    QCOMPARE(fakes.messageBox.shown.first().prompt, QStringLiteral("Die Datei ist gesperrt."));
    // The grid goes on working.
    QTest::mouseClick(window.grid.viewport(), Qt::LeftButton, {}, cellCentre(window.grid, 6, 1));
    QCOMPARE(window.grid.Row(), 6);
    // Unloaded at the end so no window is left open for the fixture to report.
    platform::entladen(&window);
}

void TestFlexGrid::handlerMayUnloadItsWindow()
{
    QFETCH(QString, event);
    FakeServices fakes;
    GridWindow& window = platform::fenster<GridWindow>();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.grid.setFocus();
    QPointer<GridWindow> alive(&window);
    int calls = 0;
    setGridHandler(window.grid, event, [&] {
        // Only the first call unloads, so a second raise of the event cannot reach a window that
        // is already gone.
        if (++calls == 1) platform::entladen(alive.data());
    });

    raiseGridEvent(window.grid, event);

    QTRY_COMPARE(calls, 1);
    // Right after the event the window no longer counts as loaded, yet it still exists.
    QVERIFY(!platform::formgeladen<GridWindow>());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The window is destroyed only once deferred deletes are processed, and then the QPointer
    // reads null.
    QVERIFY(alive.isNull());
}

QTEST_MAIN(TestFlexGrid)
#include "test_flex_grid.moc"
