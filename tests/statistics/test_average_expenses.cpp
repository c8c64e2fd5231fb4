// The fixed table of average expenses: each household kind's amounts add up to
// its total, and the texts are written as the table shows them.

#include "statistics/average_expenses.h"

#include <QtTest>

class AverageExpensesTest : public QObject {
    Q_OBJECT

private slots:
    void amountsAddUpToTheTotals()
    {
        for (int h = 0; h < durchschnitt::haushaltsarten; ++h) {
            int summe = 0;
            for (const auto& zeile : durchschnitt::zeilen) summe += zeile.euro[h];
            QCOMPARE(summe, durchschnitt::summen[h]);
        }
    }

    void texts()
    {
        QCOMPARE(durchschnitt::eurotext(1033), QStringLiteral("1.033 €"));
        QCOMPARE(durchschnitt::eurotext(5), QStringLiteral("5 €"));
        QCOMPARE(durchschnitt::prozenttext(2), QStringLiteral("0,2%"));
        QCOMPARE(durchschnitt::prozenttext(247), QStringLiteral("24,7%"));
    }
};

QTEST_GUILESS_MAIN(AverageExpensesTest)
#include "test_average_expenses.moc"
