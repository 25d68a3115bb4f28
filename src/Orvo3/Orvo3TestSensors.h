#pragma once

#include "Orvo3/Orvo3RawTest.h"

#include <vector>

class Orvo3TestSensors;
using Orvo3SensorsRaw = Orvo3RawTest<Orvo3TestSensors>;

// The Orvo3's supply voltage, thermistor temperature and six on-board sensors, read from raw
// measurements and each checked against its lower and upper limit.
class Orvo3TestSensors : public Orvo3SensorsRaw
{
    Q_OBJECT

public:
    static const double sensorLowerLimits[6];
    static const double sensorUpperLimits[6];

    // The English texts, translated in this test's context.
    static constexpr const char* cTitle = QT_TR_NOOP("Sensors");
    static constexpr const char* cNotOpened = QT_TR_NOOP("Device not opened in previous test");

    explicit Orvo3TestSensors(Orvo3Suite* suite);

    bool SensorTest();
    // Takes the raw measurements and logs the values; 0 or the SDK's result.
    unsigned int Measure();
    // Logs every value outside its limits; false when there is one.
    bool evaluateResults();
    // The step and its judgement, for the shared step.
    static constexpr auto Step = &Orvo3TestSensors::SensorTest;
    static constexpr auto Judge = &Orvo3TestSensors::evaluateResults;

    // Test side: the values that evaluateResults judges.
    void SetValues(double voltage, double temperature, const std::vector<double>& sensorMeans);

private:
    double mVoltage = 0.0;
    double mTemperature = 0.0;
    std::vector<double> mSensorMeans;
};
