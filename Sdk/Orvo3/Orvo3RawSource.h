#pragma once

#include "Sdk/Bench/BenchControl.h"
#include "Sdk/Orvo3/Orvo3SDK.h"

#include <QString>
#include <QVector>

#include <cstdint>

namespace Korvel::Sdk::Orvo3 {

// The raw side of one simulated Orvo3: its sensor readouts with the LEDs, the dark noise, the
// supply, thermistor and on-board sensor readings, and the positions its ruler sensor records.
// Healthy and the same on every run for the serial number; the knobs of Orvo3RawKnobs.h and
// the scripted measurements ("Raw": one measurement's values, "Positions": one scan) change it.
// Not thread-safe: the simulator serialises the calls.
class Orvo3RawSource
{
public:
    Orvo3RawSource(const QString& serial, const QString& path, Bench::BenchControl& control);

    // Answers ORVO3_Private command 3. Buffers are filled only up to the capacities the
    // request gives. On a failure error describes it for "LastErrorText".
    ORVO3_ResultType Measure(ORVO3_PRI_RawMeasure& request, QString& error);

    // One half of a measurement in the mode, lit or with every LED off.
    QVector<std::int32_t> Half(std::uint32_t mode, bool lit);
    // Where the ruler sensor is while the Orvo3 slides out and back over distance metres.
    QVector<float> RulerScan(double distance) const;

private:
    void Record(const ORVO3_PRI_RawMeasure& request);
    ORVO3_ResultType ScanRuler(ORVO3_PRI_RawMeasure& request, QString& error);
    void FillMeasurement(const ORVO3_PRI_RawMeasure& request, std::int32_t* values);
    double LedLevel(std::uint32_t mode) const;
    int SensorReading(int sensor) const;

    QString mSerial;
    QString mPath;
    Bench::BenchControl& mControl;
    std::uint32_t mReadouts = 0;
};

} // namespace Korvel::Sdk::Orvo3
