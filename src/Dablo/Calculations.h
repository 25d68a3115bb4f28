#pragma once

#include <QVector>

// Column statistics of a table of rows (the outer vector), for long and double elements.
class Calculations
{
public:
    // The mean of each column; empty for no rows. The rows must be as long as the first.
    template <typename T> static QVector<double> CreateMeanValues(const QVector<QVector<T>>& rows);
    // The sample standard deviation (divisor N - 1) of each column; empty for no rows or rows
    // of different lengths, not a number in every column for a single row.
    template <typename T>
    static QVector<double> CalculateStandardDeviation(const QVector<QVector<T>>& rows);
};
