/*
 * Takes a burst of raw measurements through the SDK's private call and reduces the last of them to
 * averaged figures. The mode chooses the integration time and the buffer layout; measure passes
 * the filled buffer to Decode, which rebuilds mRecords. The level, voltage, temperature and sensor
 * methods read only these records, so they need a successful measure or a Decode first and return
 * a fixed fallback when there are none.
 */
#include "Orvo3/RawMeasurementHelper.h"

#include "Orvo3/Orvo3Handheld.h"
#include "Tests/HandheldPositioning.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cmath>

namespace {

constexpr std::uint32_t cRawMode = 3;
constexpr int cHalfMode = 16;
constexpr int cSensorMode = 255;
constexpr float cHalfIntegrationSeconds = 0.1f;
constexpr float cIntegrationSeconds = 0.05f;
constexpr int cIntegrationOptionBuffer = 200;

// The distance in values between two measurements in the buffer. The request and Decode have to
// agree on the mode, or records would start at the wrong place.
int Stride(int mode)
{
    return mode == cHalfMode ? ORVO3_RawHalfValues : ORVO3_RawMeasurementValues;
}

// Divides by the number of records, so callers return early when there are none.
template <class Field> double Mean(const std::vector<RawData>& records, Field field)
{
    double sum = 0.0;
    for (const RawData& record : records)
        sum += field(record);
    return sum / double(records.size());
}

} // namespace

RawMeasurementHelper::RawMeasurementHelper(ORVO3_Device_*& handle)
    : mHandle(handle)
{
}

ORVO3_ResultType RawMeasurementHelper::measure(int mode)
{
    // Cleared before the call, so a failure cannot leave the records of an earlier measurement
    // behind.
    mRecords.clear();
    std::vector<std::int32_t> raw(MeasurementsTaken * ORVO3_RawMeasurementValues, 0);
    // Goes in as the number asked for and is compared again after the call, since the SDK gets its
    // address.
    std::uint32_t count = MeasurementsTaken;
    std::uint32_t aux = 0;
    ORVO3_PRI_RawMeasure request {};
    request.size = sizeof(ORVO3_PRI_RawMeasure);
    request.integrationTime = mode == cHalfMode ? cHalfIntegrationSeconds : cIntegrationSeconds;
    // The sensor mode uses the integration time stored in the instrument in place of the fixed
    // one.
    if (mode == cSensorMode)
        request.integrationTime = retrieveIntegrationTime();
    request.mode = std::uint32_t(mode);
    request.flag3 = mode == cHalfMode ? 1 : 0;
    request.count = &count;
    request.rawLength = std::uint32_t(raw.size());
    request.raw = raw.data();
    request.auxOut = &aux;
    if (const ORVO3_ResultType result = ORVO3_Private(mHandle, cRawMode, &request))
        return result;
    // The kept measurements lie at the end: with fewer the buffer holds zeros there.
    if (count < MeasurementsTaken)
        return TooFewMeasurements;
    Decode(raw, mode);
    return ORVO3_Success;
}

void RawMeasurementHelper::Decode(const std::vector<std::int32_t>& raw, int mode)
{
    mRecords.clear();
    const std::size_t stride = std::size_t(Stride(mode));
    // Skips the first 20 of the 30 measurements.
    std::size_t first = (MeasurementsTaken - MeasurementsKept) * stride;
    // A whole measurement is read dark first; its second half is the lit one.
    if (mode != cHalfMode)
        first += ORVO3_RawHalfValues;
    for (std::size_t i = 0; i < MeasurementsKept; ++i) {
        const std::size_t base = first + i * stride;
        // A buffer too short for another half ends the decoding with the records found so far.
        if (base + ORVO3_RawHalfValues > raw.size())
            break;
        const std::int32_t* half = raw.data() + base;
        RawData record;
        record.dark.assign(half, half + ORVO3_RawDarkPixels);
        record.pixels.assign(
            half + ORVO3_RawDarkPixels, half + ORVO3_RawDarkPixels + ORVO3_RawPixels);
        record.voltage = rawToVolt(half[ORVO3_RawSupplyIndex]);
        record.temperature = rawToCelcius(half[ORVO3_RawThermistorIndex]);
        record.sensors.assign(
            half + ORVO3_RawSensorIndex, half + ORVO3_RawSensorIndex + ORVO3_RawSensors);
        mRecords.push_back(record);
    }
}

const std::vector<RawData>& RawMeasurementHelper::Records() const
{
    return mRecords;
}

int RawMeasurementHelper::DarkLevel(const RawData& record)
{
    // Integer division drops the remainder of each value before the sum: six dark values of 11 add
    // 1 each and give a level of 6.
    int level = 0;
    for (const int value : record.dark)
        level += value / ORVO3_RawDarkPixels;
    return level;
}

double RawMeasurementHelper::levelMax(int first, int last) const
{
    if (mRecords.empty())
        return 0.0;
    return Mean(mRecords, [first, last](const RawData& record) {
        // Wider than a pixel: a bright pixel less a negative dark level leaves the int range.
        const std::int64_t dark = DarkLevel(record);
        double peak = 0.0;
        // Turns the 1-based inclusive range into indices and clips it to the pixels present: first
        // 1 and last 3 visit indices 0 to 2. The peak starts at 0, so a range wholly below the
        // dark level gives 0.
        const int end = std::min(last, int(record.pixels.size()));
        for (int i = std::max(first - 1, 0); i < end; ++i)
            peak = std::max(peak, double(record.pixels[std::size_t(i)] - dark));
        return peak;
    });
}

double RawMeasurementHelper::levelAverage() const
{
    if (mRecords.empty())
        return 0.0;
    double pixels = 0.0;
    double dark = 0.0;
    for (const RawData& record : mRecords) {
        for (const int value : record.pixels)
            pixels += value;
        for (const int value : record.dark)
            dark += value;
    }
    // Averages the dark values in floating point, unlike DarkLevel, and assumes that each record
    // holds the full number of pixels and dark values, as Decode fills them.
    return (pixels / ORVO3_RawPixels - dark / ORVO3_RawDarkPixels) / double(mRecords.size());
}

double RawMeasurementHelper::voltage() const
{
    if (mRecords.empty())
        return 0.0;
    return Mean(mRecords, [](const RawData& record) { return record.voltage; });
}

double RawMeasurementHelper::temperature() const
{
    // Absolute zero stands for "no records", as 0 would be a plausible reading.
    if (mRecords.empty())
        return -273.15;
    return Mean(mRecords, [](const RawData& record) { return record.temperature; });
}

std::vector<double> RawMeasurementHelper::sensorValues() const
{
    if (mRecords.empty())
        return {};
    std::vector<double> means(ORVO3_RawSensors, 0.0);
    // Indexing is in range because Decode gives each record exactly this many sensors.
    for (std::size_t s = 0; s < means.size(); ++s)
        means[s] = Mean(mRecords, [s](const RawData& record) { return record.sensors[s]; });
    return means;
}

float RawMeasurementHelper::retrieveIntegrationTime() const
{
    QByteArray buffer(cIntegrationOptionBuffer, '\0');
    std::uint32_t size = std::uint32_t(buffer.size());
    ORVO3_GetOption(mHandle, "29132", buffer.data(), &size);
    // Forces a terminator before the buffer is read as text. Text that is not a number converts to
    // 0.
    buffer.back() = '\0';
    return QString::fromUtf8(buffer.constData()).toFloat();
}

double RawMeasurementHelper::rawToVolt(int raw)
{
    // Linear in the raw value: 0 gives about 2.18 V and 65535 about 3.85 V.
    return (6.5 + double(raw) / 65535.0 * 5.0) / 2.988;
}

double RawMeasurementHelper::rawToCelcius(int raw)
{
    // A thermistor of B 3490 and 10 kOhm at 298.15 K behind a divider of full scale 65535.
    const double resistance = 10000.0 / (65535.0 / double(raw) - 1.0);
    // At half scale the resistance is about 10 kOhm, which gives 25 degrees; higher raw values
    // mean a higher resistance and a lower temperature. At raw 0 or 65535 the logarithm becomes
    // infinite, the quotient zero and the result -273.15.
    return 3490.0 / std::log(resistance / (10000.0 * std::exp(-3490.0 / 298.15))) - 273.15;
}

void RawMeasurementHelper::AppendSdkFailure(
    Orvo3SingleTest& test, unsigned int code, unsigned int event)
{
    HandheldPositioning<Orvo3Handheld>::AppendSdkFailure(test, code, event);
}
