#pragma once
// Runs a step repeatedly and prints its median and minimum.

#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <vector>

inline double timeMedianMs(const char* name, int runs, const std::function<void()>& step)
{
    std::vector<double> ms;
    step(); // warm the page cache and the code
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        step();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    QTextStream(stdout) << QString::asprintf("%-34s median %8.2f ms   min %8.2f ms   (%d runs)\n", name, median,
                                             ms.front(), runs);
    return median;
}
