#pragma once
// The chart's drawing over Qt Charts (chart_view.cpp) is a module the first chart
// loads (platform/modules.h): the start loads neither Qt Charts nor OpenGL.
// The chart keeps its data and hands it over whole; the module keeps Qt Charts' items.

#include "platform/chart.h"

#include <QColor>
#include <QLocale>

namespace platform::diagrammodul {

// What a chart shows, as Chart keeps it.
struct Daten {
    Chart::ChartType typ = Chart::Pie;
    int zeilen = 0;
    int spalten = 1;
    std::vector<double> werte; // row-major, zeilen x spalten
    QStringList zeilentitel, spaltentitel;
    std::vector<int> spaltenfarben; // BGR, -1 for the theme's
    int äußereSkala = 0;
    QLocale zahlenform; // of the axis labels
};

class Zeichnung {
public:
    virtual ~Zeichnung() = default;
    // The Qt chart view, a child of the chart widget that it fills.
    virtual QWidget* ansicht() = 0;
    virtual void zeichnen(const Daten& daten) = 0;
    virtual QChart* qtChart() = 0;
    virtual std::vector<Chart::ValueTick> werteachse(const QLocale& zahlenform) = 0;
    virtual QRectF zeichenfläche() = 0; // in the view's coordinates
    virtual QFont achsenschrift() = 0;
    virtual void beiSkalenänderung(std::function<void()> handler) = 0;
    virtual void hintergrund(QColor oben, QColor unten) = 0;
};

using Erstellen = Zeichnung*(QWidget* diagramm);

inline constexpr char modul[] = "zlv_chart";
inline constexpr char erstellen[] = "zlvDiagrammErstellen";

} // namespace platform::diagrammodul
