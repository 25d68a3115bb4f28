/*
 * Formats the position test's deviations for the log and judges a single one against the
 * tolerance.
 */
#include "Tests/TablePositions.h"

#include <QTextStream>

namespace TablePositions {

namespace {

// How far, in either coordinate, the table may stop from its target.
constexpr float cTolerance = 1.0f;

} // namespace

QString DeviationText(const std::vector<Deviation>& deviations)
{
    QString text;
    QTextStream stream(&text);
    stream.setRealNumberNotation(QTextStream::FixedNotation);
    stream.setRealNumberPrecision(1);
    for (const Deviation& deviation : deviations) {
        // Compares addresses, not values, to find the first entry, which gets no separator.
        if (&deviation != &deviations.front())
            stream << ", ";
        stream << deviation.target << ':' << deviation.x << '/' << deviation.y;
    }
    stream.flush();
    return text;
}

bool WithinTolerance(const Deviation& deviation)
{
    // A deviation of 0.96 passes although DeviationText shows 1.0; exactly 1.0 fails.
    return std::fabs(deviation.x) < cTolerance && std::fabs(deviation.y) < cTolerance;
}

} // namespace TablePositions
