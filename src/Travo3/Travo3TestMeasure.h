#pragma once

#include "Orvo3/Orvo3SingleTest.h"

// Checks that the Orvo3 calibrates and measures while the Travo3 table positions it: three
// calibrations on the table's white tile, one spot measurement there and one scan along the
// table. Only the SDK's results are judged.
class Travo3TestMeasure : public Orvo3SingleTest
{
    Q_OBJECT

public:
    explicit Travo3TestMeasure(Orvo3Suite* suite);

    bool AllowsRetry() const override;
    QString FailTip() const override;
    void CreateTests() override;
    void TearDown() override;

    bool Calibration(int count);
    bool ReflSpotMeasurement();
    bool ReflScanMeasurement();
};
