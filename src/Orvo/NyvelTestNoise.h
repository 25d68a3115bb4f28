#pragma once

#include "Orvo/NyvelSingleTest.h"

#include <vector>

// The electronic noise of the Orvo's sensor: ten raw readouts in quick succession, judged by
// the average scatter of each pixel over them.
class NyvelTestNoise : public NyvelSingleTest
{
    Q_OBJECT

public:
    static constexpr int NumberOfReadouts = 10;

    explicit NyvelTestNoise(NyvelSuite* suite);

    bool AllowsRetry() const override;
    void CreateTests() override;
    void TearDown() override;

    std::vector<int> TriggerRawMeasurement();
    // The mean of each pixel over the first ten readouts (fewer when fewer were taken).
    void CreateMeanSpectrum(std::vector<double>& mean) const;
    double CalculateStandardDeviation(const std::vector<double>& mean) const;

    bool ElectronicNoiseMeasurement();
    bool ElectronicNoiseResult();
    bool DarkNoise();

    // Test side: the readouts that the result step judges.
    void SetRawMeasurements(const std::vector<std::vector<int>>& readouts);

private:
    std::vector<std::vector<int>> mRawMeasurements;
};
