#pragma once

#include "Orvo3/Orvo3SingleTest.h"

#include <vector>

// The Orvo3's supply voltage, thermistor temperature and six on-board sensors, read from raw
// measurements and each checked against its lower and upper limit.
class Orvo3TestSensors : public Orvo3SingleTest
{
    Q_OBJECT

public:
    static const double sensorLowerLimits[6];
    static const double sensorUpperLimits[6];

    explicit Orvo3TestSensors(Orvo3Suite* suite);

    bool AllowsRetry() const override;
    void CreateTests() override;
    void TearDown() override;

    bool SensorTest();
    // Takes the raw measurements and logs the values; 0 or the SDK's result.
    unsigned int Measure();
    // Logs every value outside its limits; false when there is one.
    bool evaluateResults();

    // Test side: the values that evaluateResults judges.
    void SetValues(double voltage, double temperature, const std::vector<double>& sensorMeans);

private:
    double mVoltage = 0.0;
    double mTemperature = 0.0;
    std::vector<double> mSensorMeans;
};
