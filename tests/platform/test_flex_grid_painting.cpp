// What the grid paints, read back from an image of it as a user sees it: a
// cell's bar stands beside its text, never under it, and keeps the bars of a
// column in proportion; a text too long for its cell ends in "…".

#include "platform/flex_grid.h"
#include "platform/twips.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QTest>

using platform::FlexGrid;

namespace {

constexpr int balkenBgr = 0xEBBE96; // RGB 150, 190, 235

// A shown grid of one header row and the given data rows in `spalte`.
void füllen(FlexGrid& grid, int spalten, int spalte, int breite, const QStringList& texte)
{
    grid.setCols(spalten);
    grid.setFixedRows(1);
    grid.setRows(int(texte.size()) + 1);
    for (int c = 0; c < spalten; ++c) grid.setColWidth(c, c == spalte ? breite : 600);
    for (int r = 0; r < texte.size(); ++r) grid.setTextMatrix(r + 1, spalte, texte[r]);
}

QImage bild(FlexGrid& grid)
{
    grid.resize(grid.horizontalHeader()->length() + 40, 400);
    grid.show();
    QApplication::processEvents();
    QImage image(grid.viewport()->size(), QImage::Format_RGB32);
    grid.viewport()->render(&image);
    return image;
}

struct Zeilenbild {
    int balkenLinks = -1, balkenRechts = -1; // columns of bar colour
    int textLinks = -1, textRechts = -1;     // columns of dark text pixels
};

// What one row of the view shows between x0 and x1.
Zeilenbild zeile(const QImage& image, const QRect& zelle)
{
    const QColor balken = platform::bgrToQColor(balkenBgr);
    Zeilenbild z;
    for (int x = zelle.left(); x <= zelle.right(); ++x)
        for (int y = zelle.top(); y <= zelle.bottom(); ++y) {
            const QColor c = image.pixelColor(x, y);
            if (c == balken) {
                if (z.balkenLinks < 0) z.balkenLinks = x;
                z.balkenRechts = x;
            } else if (c.lightness() < 100) {
                if (z.textLinks < 0) z.textLinks = x;
                z.textRechts = x;
            }
        }
    return z;
}

QRect zellfläche(const FlexGrid& grid, int row, int col)
{
    return grid.visualRect(grid.gridModel()->index(row, col)).adjusted(0, 0, -1, -1);
}

} // namespace

class TestFlexGridPainting : public QObject {
    Q_OBJECT

private slots:
    // Amounts beside bars as the statistics, balances and average expenses show them:
    // the amount stays readable whatever the bar's length and the text's side.
    void barStandsBesideItsText_data()
    {
        QTest::addColumn<int>("ausrichtung");
        QTest::addColumn<double>("größter");
        QTest::newRow("amount right, bar at 95 %") << 7 << 95.0;
        QTest::newRow("amount right, bar at 100 %") << 7 << 100.0;
        QTest::newRow("number in general alignment") << 9 << 95.0;
        QTest::newRow("text left, bar at 90 %") << 1 << 90.0;
    }
    void barStandsBesideItsText()
    {
        QFETCH(int, ausrichtung);
        QFETCH(double, größter);
        FlexGrid grid;
        const QStringList beträge{QStringLiteral("12.345.679,00"), QStringLiteral("1.234,50"), QStringLiteral("0,00")};
        füllen(grid, 2, 1, 5460, beträge);
        grid.setColAlignment(1, ausrichtung);
        const double anteile[] = {größter, größter / 10, 0};
        for (int r = 1; r <= 3; ++r) {
            grid.setRow(r);
            grid.setCol(1);
            grid.setCellBar(anteile[r - 1], balkenBgr);
        }
        const QImage image = bild(grid);

        const Zeilenbild groß = zeile(image, zellfläche(grid, 1, 1));
        const Zeilenbild klein = zeile(image, zellfläche(grid, 2, 1));
        const Zeilenbild leer = zeile(image, zellfläche(grid, 3, 1));
        QVERIFY(groß.textLinks >= 0 && klein.textLinks >= 0 && leer.textLinks >= 0);
        QCOMPARE(leer.balkenLinks, -1);
        for (const Zeilenbild& z : {groß, klein}) {
            QVERIFY(z.balkenLinks >= 0);
            const bool getrennt = z.balkenRechts < z.textLinks || z.textRechts < z.balkenLinks;
            QVERIFY2(getrennt, qPrintable(QStringLiteral("bar %1..%2, text %3..%4")
                                              .arg(z.balkenLinks)
                                              .arg(z.balkenRechts)
                                              .arg(z.textLinks)
                                              .arg(z.textRechts)));
        }
        // Bars of one column compare as their percentages do, whatever their texts' widths.
        const double verhältnis = double(groß.balkenRechts - groß.balkenLinks + 1)
            / double(klein.balkenRechts - klein.balkenLinks + 1);
        QVERIFY2(std::abs(verhältnis - 10.0) < 1.0, qPrintable(QString::number(verhältnis)));
        // The largest bar takes the room its text leaves, not a sliver of it.
        const int zellbreite = zellfläche(grid, 1, 1).width();
        QVERIFY(groß.balkenRechts - groß.balkenLinks + 1 > zellbreite * größter / 100 * 0.6);
    }

    // A text wider than its cell ends in "…" where it is cut, on either side it is
    // aligned to; a text that fits is drawn whole.
    void aCutTextEndsInAnEllipsis_data()
    {
        QTest::addColumn<int>("ausrichtung");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("passt");
        QTest::newRow("payee, left") << 1 << QStringLiteral("Stadtwerke Musterstadt Abschlag Strom und Gas") << false;
        QTest::newRow("keyword, general") << 9 << QStringLiteral("Kreditkartenabrechnung Dezember") << false;
        QTest::newRow("right aligned") << 7 << QStringLiteral("Versicherung Hausrat und Haftpflicht") << false;
        QTest::newRow("fits") << 1 << QStringLiteral("Miete") << true;
        // A stored field padded with blanks to its length is no long text.
        QTest::newRow("padded field") << 1 << QStringLiteral("Girokonto").leftJustified(30) << true;
    }
    void aCutTextEndsInAnEllipsis()
    {
        QFETCH(int, ausrichtung);
        QFETCH(QString, text);
        QFETCH(bool, passt);
        constexpr int breite = 1500;
        FlexGrid grid;
        füllen(grid, 1, 0, breite, {text});
        grid.setColAlignment(0, ausrichtung);
        const QImage gezeigt = bild(grid).copy(zellfläche(grid, 1, 0));

        // The same cell holding what a reader should see, in a grid where it fits as it is.
        const int platz = zellfläche(grid, 1, 0).width() + 1 - 4;
        const QString erwartet = passt ? text : grid.fontMetrics().elidedText(text, Qt::ElideRight, platz);
        QCOMPARE(grid.fontMetrics().horizontalAdvance(text.trimmed()) <= platz, passt);
        FlexGrid vorbild;
        füllen(vorbild, 1, 0, breite, {erwartet});
        vorbild.setColAlignment(0, ausrichtung);
        const QImage soll = bild(vorbild).copy(zellfläche(vorbild, 1, 0));
        QVERIFY2(gezeigt == soll, qPrintable(erwartet));
    }
};

QTEST_MAIN(TestFlexGridPainting)
#include "test_flex_grid_painting.moc"
