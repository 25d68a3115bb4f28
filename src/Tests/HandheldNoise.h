#pragma once

#include <QString>

#include <functional>
#include <vector>

class SingleTest;

// The noise steps of a handheld spectrophotometer with its lamp off: the mean of one readout
// against the dark limit, ten readouts, and the mean scatter of each pixel over them against
// the noise limit. The named test gives its readout and its texts, translated in its context.
class HandheldNoise
{
public:
    static constexpr int NumberOfReadouts = 10;

    using Readout = std::function<std::vector<int>()>;
    struct Texts
    {
        QString darkTitle;
        QString measurementsTitle;
        QString resultTitle;
    };

    HandheldNoise(SingleTest& test, Readout readout, Texts texts);

    bool DarkNoise();
    bool ElectronicNoiseMeasurement();
    bool ElectronicNoiseResult();
    // The mean of each pixel over the first ten readouts (fewer when fewer were taken).
    void CreateMeanSpectrum(std::vector<double>& mean) const;
    double CalculateStandardDeviation(const std::vector<double>& mean) const;

    // Test side: the readouts that the result step judges.
    void SetRawMeasurements(const std::vector<std::vector<int>>& readouts);

private:
    SingleTest& mTest;
    const Readout mReadout;
    const Texts mTexts;
    std::vector<std::vector<int>> mMeasurements;
};
