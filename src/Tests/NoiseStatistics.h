#pragma once

#include <cstddef>
#include <vector>

// The electronic noise of a spectral sensor from repeated readouts of one dark scene: the mean
// of each pixel, and the mean over the pixels of each pixel's scatter around it.
class NoiseStatistics
{
public:
    using Readouts = std::vector<std::vector<int>>;

    // The mean of each of the first mean.size() pixels over the first used readouts. Throws
    // CheckerException for no readouts or a readout shorter than mean.
    static void MeanSpectrum(const Readouts& readouts, std::size_t used, std::vector<double>& mean);
    // Each pixel's sample standard deviation (its root taken in single precision) around mean,
    // averaged over the pixels. Throws CheckerException for fewer than two readouts, whose
    // scatter is not defined, or a readout shorter than mean.
    static double MeanDeviation(const Readouts& readouts, const std::vector<double>& mean);
};
