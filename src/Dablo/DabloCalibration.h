#pragma once

#include "Tests/SingleTest.h"

// Calibrates the Dablo once in each measurement mode it offers.
class DabloCalibration : public SingleTest
{
    Q_OBJECT

public:
    explicit DabloCalibration(TestSuite* suite);

    bool AllowsRetry() const override;
    void CreateTests() override;
    void TearDown() override;

private:
    bool CalibrateReflectance();
    bool CalibrateEmission();
    bool CalibrateAmbient();
    bool Calibrate(const QString& userTitle, const QString& developerTitle, const char* mode);
};
