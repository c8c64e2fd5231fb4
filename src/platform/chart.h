#pragma once
// The chart control: a pie, bar or line chart over Qt Charts. It keeps its own
// data (rows x columns of values, row and column labels) and draws from them,
// so switching the type shows the same data without the caller computing it
// again. Rows and columns count from 1, as callers number slices and series.
//
// A pie draws column 1: one slice per row, labelled with the row's label in the
// legend, which leaves out slices of no value (nothing of them is drawn). Bars
// and lines draw one series per column over the rows.
// Changes are drawn together once control returns to the event loop, or at once
// when the chart is shown or qtChart() is asked for. New values for the same
// type, dimensions and labels are written into the series and axis already drawn:
// building Qt Charts' items anew costs far more than computing the figures.
// Qt Charts draws in a module the first chart loads (chart_module.h).

#include "platform/vb_control.h"

#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QChart;

namespace platform {

namespace diagrammodul {
class Zeichnung;
}

class Chart : public QWidget, public VbControl {
public:
    enum ChartType : int { Pie, Bar, Line };

    explicit Chart(QWidget* parent = nullptr);
    ~Chart() override;

    ChartType chartType() const { return m_type; }
    void setChartType(ChartType type);

    // Dimensions; growing keeps the values and labels already set, new cells are 0.
    int RowCount() const { return m_rows; }
    void setRowCount(int rows);
    int ColumnCount() const { return m_columns; }
    void setColumnCount(int columns);

    // The current cell, for callers that write cell by cell.
    int Row() const { return m_row; }
    void setRow(int row) { m_row = row; }
    int Column() const { return m_column; }
    void setColumn(int column) { m_column = column; }
    double Data() const { return value(m_row, m_column); }
    void setData(double value) { setValue(m_row, m_column, value); }
    QString RowLabel() const { return rowLabel(m_row); }
    void setRowLabel(const QString& label) { setRowLabel(m_row, label); }

    // Cells outside the dimensions read 0 / "" and are not written.
    double value(int row, int column) const;
    void setValue(int row, int column, double value);
    QString rowLabel(int row) const;
    void setRowLabel(int row, const QString& label);
    QString columnLabel(int column) const;
    void setColumnLabel(int column, const QString& label);

    // A series' colour in bars and lines (BGR); -1 leaves it to the chart's theme.
    int columnColor(int column) const;
    void setColumnColor(int column, int bgr);

    // The backdrop's fill, a vertical gradient between two BGR colours (top, bottom).
    int BackdropColorFrom() const { return m_backdropFrom; }
    int BackdropColorTo() const { return m_backdropTo; }
    void setBackdropGradient(int fromBgr, int toBgr);

    // The Qt chart as drawn from the current data.
    QChart* qtChart();

    // Bars and lines leave `pixels` free at their left for a ChartScale that shows
    // the value axis outside the chart, and draw no value labels themselves.
    void setOuterScaleWidth(int pixels);
    struct ValueTick {
        double anteil; // height in the plot area, 0 at the bottom, 1 at the top
        QString text;
    };
    // The value axis' ticks as the chart plots them (none for a pie).
    std::vector<ValueTick> valueTicks();
    // The plot area in this widget's coordinates.
    QRectF valuePlotArea();
    QFont valueLabelFont();
    // Called whenever the ticks or the plot area change.
    void onScaleChanged(std::function<void()> handler);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void changed();
    void draw();
    void applyBackdrop();

    std::unique_ptr<diagrammodul::Zeichnung> m_zeichnung;
    ChartType m_type = Pie;
    int m_rows = 0;
    int m_columns = 1;
    int m_row = 1;
    int m_column = 1;
    std::vector<double> m_values; // row-major, m_rows x m_columns
    QStringList m_rowLabels;
    QStringList m_columnLabels;
    std::vector<int> m_columnColors;
    int m_backdropFrom = 0xFFFFFF;
    int m_backdropTo = 0xFFFFFF;
    bool m_dirty = true;
    bool m_drawPending = false;
    int m_outerScale = 0;
};

} // namespace platform
