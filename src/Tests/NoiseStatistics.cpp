/*
 * Reduces repeated integer readouts to a mean spectrum and one noise figure. MeanSpectrum fills
 * the vector that MeanDeviation then takes as its centre. The length of that vector decides how
 * many pixels count, so the caller sizes it first; pixels of a readout beyond it are ignored.
 */
#include "Tests/NoiseStatistics.h"

#include "Tests/CheckerException.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace {

void CheckLengths(const NoiseStatistics::Readouts& readouts, std::size_t pixels)
{
    const bool shorter = std::any_of(readouts.cbegin(), readouts.cend(),
        [pixels](const std::vector<int>& readout) { return readout.size() < pixels; });
    if (shorter)
        throw CheckerException("Raw measurements of differing length");
}

} // namespace

void NoiseStatistics::MeanSpectrum(
    const Readouts& readouts, std::size_t used, std::vector<double>& mean)
{
    used = std::min(used, readouts.size());
    if (used == 0)
        throw CheckerException("No raw measurements");
    // Covers the readouts past used as well, and has to come before the unchecked indexing below.
    CheckLengths(readouts, mean.size());
    for (std::size_t p = 0; p < mean.size(); ++p) {
        double sum = 0.0;
        for (std::size_t i = 0; i < used; ++i)
            sum += readouts[i][p];
        mean[p] = sum / double(used);
    }
}

double NoiseStatistics::MeanDeviation(const Readouts& readouts, const std::vector<double>& mean)
{
    const std::size_t n = readouts.size();
    if (n < 2)
        throw CheckerException(
            QStringLiteral("Noise needs two raw measurements at least, not %1").arg(n));
    CheckLengths(readouts, mean.size());
    // No pixels would mean a division by zero at the end.
    if (mean.empty())
        return 0.0;
    double sum = 0.0;
    for (std::size_t p = 0; p < mean.size(); ++p) {
        double s = 0.0;
        for (const std::vector<int>& readout : readouts)
            s += (readout[p] - mean[p]) * (readout[p] - mean[p]);
        // Readouts 1 and 3 around mean 2 give s = 2, and 2 / (2 - 1) has the root 1.414.
        sum += std::sqrt(float(s / double(n - 1)));
    }
    return sum / double(mean.size());
}
