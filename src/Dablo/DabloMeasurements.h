#pragma once

#include "Tests/SingleTest.h"

#include <QVector>

// Checks the Dablo's measuring electronics without the user: four instrument parameters
// against their ranges, the electronic noise of a dark raw burst and the spread of the LED
// temperature over a bright one.
class DabloMeasurements : public SingleTest
{
    Q_OBJECT

public:
    explicit DabloMeasurements(TestSuite* suite);

    bool AllowsRetry() const override;
    void CreateTests() override;
    void TearDown() override;

private:
    bool PepareMeasurement();
    bool InitializationParameters();
    bool DarkMeasurement();
    bool ElectronicNoise();
    bool BrightMeasurement();
    bool ReflectanceDrift();
    // A burst through a fresh wrapper; kept in rows when it has count rows of full length.
    bool RawBurst(
        QVector<QVector<long>>& rows, unsigned int count, double integrationTime, bool bright);

    QVector<QVector<long>> mDarkRows;
    QVector<QVector<long>> mBrightRows;
};
