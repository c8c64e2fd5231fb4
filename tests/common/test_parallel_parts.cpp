// Work on a large file split into parts that run side by side.

#include "common/parallel_parts.h"

#include <QtTest>

#include <atomic>
#include <stdexcept>
#include <vector>

class ParallelPartsTest : public QObject {
    Q_OBJECT

private slots:
    // teilbereich gives part teil of teile parts as a half-open range. The loop checks that each
    // part starts where the one before ended, that the last part ends at ganze, and that every
    // index is counted exactly once. This holds also for no items and for fewer items than parts,
    // where a part may be empty.
    void partsCoverEveryItemOnce()
    {
        for (const qint64 ganze : {qint64(0), qint64(3), qint64(4), qint64(1001)}) {
            for (int teile = 1; teile <= 4; ++teile) {
                std::vector<int> gezählt(size_t(ganze), 0);
                qint64 erwartet = 0;
                for (int teil = 0; teil < teile; ++teil) {
                    const auto [von, bis] = teilbereich(ganze, teile, teil);
                    QCOMPARE(von, erwartet);
                    QVERIFY(bis >= von);
                    for (qint64 i = von; i < bis; ++i) ++gezählt[size_t(i)];
                    erwartet = bis;
                }
                QCOMPARE(erwartet, ganze);
                QVERIFY(std::all_of(gezählt.begin(), gezählt.end(), [](int n) { return n == 1; }));
            }
        }
    }

    // A failure in a helper thread must reach the caller, after every part has run.
    void aFailingPartIsThrownWhenAllAreDone()
    {
        // Part 0 and part 3, the first and the last of four, each take a turn at failing.
        for (const int scheitert : {0, 3}) {
            // Atomic because the parts run on several threads at once.
            std::atomic<int> fertig = 0;
            try {
                teileNebeneinander(4, [&](int teil) {
                    ++fertig;
                    if (teil == scheitert) throw std::runtime_error("teil " + std::to_string(teil));
                });
                // Reached only if teileNebeneinander returned without passing the failure on.
                QFAIL("the failure of a part must be thrown");
            } catch (const std::runtime_error& f) {
                QCOMPARE(QString::fromUtf8(f.what()), QStringLiteral("teil %1").arg(scheitert));
            }
            // All four parts ran, although one of them threw.
            QCOMPARE(fertig.load(), 4);
        }
    }
};

QTEST_GUILESS_MAIN(ParallelPartsTest)
#include "test_parallel_parts.moc"
