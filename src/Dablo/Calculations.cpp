/*
 * Computes the mean and the sample standard deviation of each column of a table held as rows. The
 * deviation takes its means from CreateMeanValues, after checking the equal row lengths which that
 * method relies on.
 */
#include "Dablo/Calculations.h"

#include <cmath>

template <typename T>
QVector<double> Calculations::CreateMeanValues(const QVector<QVector<T>>& rows)
{
    if (rows.isEmpty())
        return {};
    QVector<double> means(rows.first().size(), 0.0);
    for (int column = 0; column < means.size(); ++column) {
        for (const QVector<T>& row : rows)
            means[column] += static_cast<double>(row[column]);
        means[column] /= rows.size();
    }
    return means;
}

template <typename T>
QVector<double> Calculations::CalculateStandardDeviation(const QVector<QVector<T>>& rows)
{
    if (rows.isEmpty())
        return {};
    for (const QVector<T>& row : rows) {
        if (row.size() != rows.first().size())
            return {};
    }
    const QVector<double> means = CreateMeanValues(rows);
    // For a column of 2, 4 and 6 the mean is 4, the squares sum to 8 and the factor is 0.5, which
    // gives 2. A single row makes the factor infinite, and infinity times a sum of 0 is not a
    // number.
    const double factor = 1.0 / (rows.size() - 1.0);
    QVector<double> deviations(means.size(), 0.0);
    for (int column = 0; column < means.size(); ++column) {
        double sum = 0.0;
        for (const QVector<T>& row : rows) {
            const double difference = static_cast<double>(row[column]) - means[column];
            sum += difference * difference;
        }
        deviations[column] = std::sqrt(factor * sum);
    }
    return deviations;
}

// The template bodies are visible only here, so another element type needs its own line or it will
// not link.
template QVector<double> Calculations::CreateMeanValues(const QVector<QVector<long>>&);
template QVector<double> Calculations::CreateMeanValues(const QVector<QVector<double>>&);
template QVector<double> Calculations::CalculateStandardDeviation(const QVector<QVector<long>>&);
template QVector<double> Calculations::CalculateStandardDeviation(const QVector<QVector<double>>&);
