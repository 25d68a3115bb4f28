/*
 * Measures the instrument's temperature, supply voltage and on-board sensors, then judges them
 * against fixed limits. Measure fills the three value members from a RawMeasurementHelper and logs
 * them; evaluateResults reads nothing but those members, so Measure or SetValues has to run before
 * it. SensorTest only hands over to the shared RawStep, for which the class names its step and its
 * judgement.
 */
#include "Orvo3/Orvo3TestSensors.h"

#include "Orvo3/RawMeasurementHelper.h"

#include <algorithm>

namespace {

constexpr int cSensorMode = 255;
constexpr double cTemperatureLow = -5.0;
constexpr double cTemperatureHigh = 50.0;
constexpr double cVoltageLow = 1.0;
constexpr double cVoltageHigh = 6.0;

} // namespace

// Both arrays go by sensor index, and the log counts from one: index 5 is "Sensor 6", which passes
// from 430 to 24600.
const double Orvo3TestSensors::sensorLowerLimits[6] = { 430, 590, 860, 1046, 1170, 430 };
const double Orvo3TestSensors::sensorUpperLimits[6] = { 3900, 9030, 12450, 18060, 22020, 24600 };

Orvo3TestSensors::Orvo3TestSensors(Orvo3Suite* suite)
    : Orvo3SensorsRaw(tr("Sensor Test"), QStringLiteral("Sensor Test"), suite)
{
}

unsigned int Orvo3TestSensors::Measure()
{
    RawMeasurementHelper helper(Dev());
    // A failed measurement returns before anything is stored, so the members keep their earlier
    // values.
    if (const unsigned int result = helper.measure(cSensorMode))
        return result;
    mTemperature = helper.temperature();
    // QString::arg fills the lowest-numbered marker present, so the lone %2 takes the temperature.
    AppendStepString(tr("Temperature: %2\n").arg(mTemperature, 0, 'g', 6),
        QStringLiteral("Temperature: %2\n").arg(mTemperature, 0, 'g', 6));
    mVoltage = helper.voltage();
    AppendStepString(tr("Voltage: %2\n").arg(mVoltage, 0, 'g', 6),
        QStringLiteral("Voltage: %2\n").arg(mVoltage, 0, 'g', 6));
    mSensorMeans = helper.sensorValues();
    for (std::size_t i = 0; i < mSensorMeans.size(); ++i) {
        AppendStepString(tr("Sensor %1: %2\n").arg(i + 1).arg(mSensorMeans[i], 0, 'g', 6),
            QStringLiteral("Sensor %1: %2\n").arg(i + 1).arg(mSensorMeans[i], 0, 'g', 6));
    }
    return ORVO3_Success;
}

bool Orvo3TestSensors::evaluateResults()
{
    bool passed = true;
    // A value passes only inside its limits: one that is not a number fails as too low.
    const auto check
        = [this, &passed](double value, double lower, double upper, const QString& userLow,
              const QString& developerLow, const QString& userHigh, const QString& developerHigh) {
              // Expects a text with %1 and %2 still open, and fills in the value and the limit
              // with two decimals.
              const auto line = [&value](const QString& text, double limit) {
                  return QString(text).arg(value, 0, 'f', 2).arg(limit, 0, 'f', 2);
              };
              if (!(value >= lower)) {
                  passed = false;
                  AppendStepString(line(userLow, lower), line(developerLow, lower));
              }
              // Both limits belong to the range: a temperature of exactly 50.0 passes. A value
              // that is not a number compares false here, so it is logged once, as too low.
              if (value > upper) {
                  passed = false;
                  AppendStepString(line(userHigh, upper), line(developerHigh, upper));
              }
          };
    check(mTemperature, cTemperatureLow, cTemperatureHigh,
        tr("Temperature too low (is: %1, limit: %2)\n"),
        QStringLiteral("Temperature too low (is: %1, limit: %2)\n"),
        tr("Temperature too high (is: %1, limit: %2)\n"),
        QStringLiteral("Temperature too high (is: %1, limit: %2)\n"));
    check(mVoltage, cVoltageLow, cVoltageHigh, tr("Voltage too low (is: %1, limit: %2)\n"),
        QStringLiteral("Voltage too low (is: %1, limit: %2)\n"),
        tr("Voltage too high (is: %1, limit: %2)\n"),
        QStringLiteral("Voltage too high (is: %1, limit: %2)\n"));
    // Bounded by the limits and by the means held, so neither is read past its end.
    const std::size_t sensors = std::min<std::size_t>(6, mSensorMeans.size());
    for (std::size_t i = 0; i < sensors; ++i) {
        const QString number = QString::number(i + 1);
        // The sensor number goes into %0 first, which leaves %1 and %2 for the check: 400 at index
        // 0 logs "Sensor value 1 too low (is: 400.00, limit: 430.00)".
        check(mSensorMeans[i], sensorLowerLimits[i], sensorUpperLimits[i],
            tr("Sensor value %0 too low (is: %1, limit: %2)\n").arg(number),
            QStringLiteral("Sensor value %0 too low (is: %1, limit: %2)\n").arg(number),
            tr("Sensor value %0 too high (is: %1, limit: %2)\n").arg(number),
            QStringLiteral("Sensor value %0 too high (is: %1, limit: %2)\n").arg(number));
    }
    return passed;
}

bool Orvo3TestSensors::SensorTest()
{
    return RawStep();
}

// Sets the same members as Measure, so evaluateResults can run without an instrument.
void Orvo3TestSensors::SetValues(
    double voltage, double temperature, const std::vector<double>& sensorMeans)
{
    mVoltage = voltage;
    mTemperature = temperature;
    mSensorMeans = sensorMeans;
}
