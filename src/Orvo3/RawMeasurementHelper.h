#pragma once

#include "Orvo3/RawData.h"
#include "Sdk/Orvo3/Orvo3SDK.h"

#include <cstdint>
#include <vector>

class Orvo3SingleTest;

// Raw measurements of an Orvo3 through the SDK's private entry: thirty measurements in one
// call, the last ten kept and decoded into dark values, pixels, supply voltage, temperature and
// sensor values, and the figures the LED and sensors tests judge.
class RawMeasurementHelper
{
public:
    static constexpr std::uint32_t MeasurementsTaken = 30;
    static constexpr std::uint32_t MeasurementsKept = 10;
    // The code of a measurement that brought fewer measurements than asked for.
    static constexpr ORVO3_ResultType TooFewMeasurements = ORVO3_NoDataAvailable;

    // The handle is read at each measurement.
    explicit RawMeasurementHelper(ORVO3_Device_*& handle);

    // Returns the SDK's result; the records stay empty unless it is 0.
    ORVO3_ResultType measure(int mode);
    // Keeps the last ten measurements of a buffer of thirty taken in the mode.
    void Decode(const std::vector<std::int32_t>& raw, int mode);
    const std::vector<RawData>& Records() const;

    // The mean over the records of the highest dark-corrected pixel from first to last
    // (1-based, both included).
    double levelMax(int first, int last) const;
    double levelAverage() const;
    double voltage() const;
    double temperature() const;
    std::vector<double> sensorValues() const;
    float retrieveIntegrationTime() const;

    static double rawToVolt(int raw);
    static double rawToCelcius(int raw);
    // The sum of the six dark values, each divided by six first.
    static int DarkLevel(const RawData& record);

    // The line a step appends when an SDK call fails with code while event was the last
    // device event it knows.
    static void AppendSdkFailure(Orvo3SingleTest& test, unsigned int code, unsigned int event);

private:
    ORVO3_Device_*& mHandle;
    std::vector<RawData> mRecords;
};
