/*
 * Checks the column statistics of a table of rows: the mean and the sample standard deviation of
 * each column. One table of cases feeds both functions with doubles, and a separate case passes
 * integer rows.
 */
#include "Dablo/Calculations.h"

#include <QtTest>

#include <cmath>

using Rows = QVector<QVector<double>>;
using Columns = QVector<double>;

class tst_Calculations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void statistics_data()
    {
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<Columns>("means");
        QTest::addColumn<Columns>("deviations");
        const double nan = std::nan("");
        QTest::newRow("no rows") << Rows() << Columns() << Columns();
        // First column: the mean of 1 and 3 is 2, the squared distances sum to 2, and 2 / (2 - 1)
        // gives a deviation of the square root of 2.
        QTest::newRow("two rows") << Rows({ { 1, 2 }, { 3, 4 } }) << Columns({ 2.0, 3.0 })
                                  << Columns({ std::sqrt(2.0), std::sqrt(2.0) });
        // The N - 1 divisor is zero.
        QTest::newRow("one row") << Rows({ { 5, 7 } }) << Columns({ 5.0, 7.0 })
                                 << Columns({ nan, nan });
        // The means cover the three columns both rows have, but the deviations come back empty.
        QTest::newRow("rows of different lengths")
            << Rows({ { 1, 2, 3 }, { 1, 2, 3, 4 } }) << Columns({ 1.0, 2.0, 3.0 }) << Columns();
        // For 1, 2 and 6 the mean is 3, the squares 4 + 1 + 9 make 14, and 14 / 2 is 7.
        QTest::newRow("a constant column")
            << Rows({ { 4, 1 }, { 4, 2 }, { 4, 6 } }) << Columns({ 4.0, 3.0 })
            << Columns({ 0.0, std::sqrt(7.0) });
    }

    void statistics()
    {
        QFETCH(Rows, rows);
        QFETCH(Columns, means);
        QFETCH(Columns, deviations);
        QCOMPARE(Calculations::CreateMeanValues(rows), means);
        const Columns found = Calculations::CalculateStandardDeviation(rows);
        // Equal sizes are needed before the loop, which indexes both vectors.
        QCOMPARE(found.size(), deviations.size());
        for (int i = 0; i < found.size(); ++i) {
            // NaN compares unequal to itself, so it needs its own test.
            if (std::isnan(deviations[i]))
                QVERIFY(std::isnan(found[i]));
            else
                QVERIFY2(std::abs(found[i] - deviations[i]) < 1e-12,
                    qPrintable(QString::number(found[i])));
        }
    }

    // The raw rows are integers; they give the same statistics.
    void integerRows()
    {
        const QVector<QVector<long>> rows { { 1, 2 }, { 3, 4 } };
        QCOMPARE(Calculations::CreateMeanValues(rows), Columns({ 2.0, 3.0 }));
        const Columns deviations = Calculations::CalculateStandardDeviation(rows);
        QCOMPARE(deviations.size(), 2);
        QVERIFY(std::abs(deviations[0] - 1.41421356) < 1e-7);
    }
};

QTEST_APPLESS_MAIN(tst_Calculations)
#include "tst_Calculations.moc"
