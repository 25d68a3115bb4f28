#pragma once

#include "Tests/SingleTest.h"

#include <QVector>

// Twenty bright spot measurements that agree closely, and a counted scan of 300 samples where
// the instrument can scan; the dial is not looked at.
class DabloReflectance : public SingleTest
{
    Q_OBJECT

public:
    explicit DabloReflectance(TestSuite* suite);

    bool AllowsRetry() const override;
    void CreateTests() override;
    void TearDown() override;

private:
    bool PepareMeasurement();
    bool SpotMeasurement();
    bool SpotResult();
    bool SpotDrift();
    bool ScanMeasurement();
    // The failed verdict with the SDK's last error text; returns false.
    bool SdkFailure();

    QVector<QVector<double>> mSpots;
};
