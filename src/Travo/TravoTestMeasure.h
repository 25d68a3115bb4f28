#pragma once

#include "Orvo/NyvelSingleTest.h"

// Calibrates the mounted Orvo on the Travo table's white tile, takes a spot there and runs one
// scan along a fixed line; judges only the SDK's results.
class TravoTestMeasure : public NyvelSingleTest
{
    Q_OBJECT

public:
    explicit TravoTestMeasure(NyvelSuite* suite);

    bool AllowsRetry() const override;
    QString FailTip() const override;
    void CreateTests() override;
    void TearDown() override;

private:
    bool Calibration(int count);
    bool ReflSpotMeasurement();
    bool ReflScanMeasurement();
};
