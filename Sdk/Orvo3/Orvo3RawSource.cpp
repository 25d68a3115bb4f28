/*
 * Produces the raw sensor counts and ruler positions that a raw-measurement request asks for.
 * Measure checks the record, logs it, scans the ruler if wanted, then fills the raw buffer one
 * measurement at a time. Values queued by a test come first; otherwise Half builds readings from
 * the serial number, the knobs and noise. The readout counter moves the noise on with each half,
 * so the order of requests affects the values.
 */
#include "Sdk/Orvo3/Orvo3RawSource.h"

#include "Sdk/Bench/SerialSeed.h"
#include "Sdk/Orvo3/Orvo3RawKnobs.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <random>

namespace Korvel::Sdk::Orvo3 {

using Bench::SerialSeed;

namespace {

constexpr double cPi = 3.14159265358979323846;
// RulerScan divides by one less than this, so that the last sample lands exactly on the end of the
// movement.
constexpr int cRulerSamples = 160;
const QString cRawKind = QStringLiteral("Raw");
const QString cPositionsKind = QStringLiteral("Positions");

// The width is the standard deviation of the bell curve that Half draws: one width from the
// centre, the light is at about 61 percent of its peak.
struct Led
{
    std::uint32_t mode;
    double centre; // 1-based pixel
    double width; // pixels
};

// Each LED lights the pixels of its colour; the wavelength reference is a narrow line.
constexpr Led cLeds[] = { { 1, 50.0, 5.0 }, { 2, 95.0, 7.0 }, { 4, 114.0, 6.0 }, { 8, 119.0, 4.0 },
    { 16, 64.0, 2.0 } };

// Matches the whole mode, not its bits: mode 3 finds no LED, and Half then reads as if unlit.
const Led* LedOf(std::uint32_t mode)
{
    for (const Led& led : cLeds) {
        if (led.mode == mode)
            return &led;
    }
    return nullptr;
}

constexpr int cSensorDefaults[ORVO3_RawSensors] = { 2000, 4000, 6000, 9000, 11000, 12000 };

QString Pointer(const void* pointer)
{
    return pointer ? QStringLiteral("set") : QStringLiteral("null");
}

bool Zeroed(const unsigned char* bytes, int count)
{
    return std::all_of(bytes, bytes + count, [](unsigned char byte) { return byte == 0; });
}

} // namespace

Orvo3RawSource::Orvo3RawSource(
    const QString& serial, const QString& path, Bench::BenchControl& control)
    : mSerial(serial)
    , mPath(path)
    , mControl(control)
{
}

// A ruler failure returns before the raw buffer or count is touched. With rawLength 0 no raw
// values are taken and count stays as given.
ORVO3_ResultType Orvo3RawSource::Measure(ORVO3_PRI_RawMeasure& request, QString& error)
{
    if (request.size != sizeof(ORVO3_PRI_RawMeasure) || !request.count) {
        error = QStringLiteral("Invalid record");
        return ORVO3_InvalidArgument;
    }
    // Must come before the steps that write to count, auxOut and the positions, so that the log
    // shows the request as the program made it. It reads count, hence the null check above.
    Record(request);
    if (request.positionLength > 0 || request.flag1) {
        if (const ORVO3_ResultType code = ScanRuler(request, error))
            return code;
    }
    const std::uint32_t asked = *request.count;
    if (request.rawLength > 0) {
        // The 64-bit stride makes the product below 64-bit too, so a huge count cannot wrap round
        // and pass the size check.
        const std::uint64_t stride
            = request.flag3 ? ORVO3_RawHalfValues : ORVO3_RawMeasurementValues;
        if (!request.raw || asked * stride > request.rawLength) {
            error = QStringLiteral("Raw buffer too small for %1 measurements").arg(asked);
            return ORVO3_BadBuffer;
        }
        // A faulty instrument takes fewer measurements than asked for and says so.
        const std::uint32_t taken
            = std::min(asked, mControl.Knob(mPath, cKnobReportedRawCount, asked).toUInt());
        // The knob can only lower the number taken, never raise it above asked, so the size check
        // covers every write.
        for (std::uint32_t i = 0; i < taken; ++i)
            FillMeasurement(request, request.raw + i * stride);
        *request.count = taken;
    }
    // Reports the number asked for, not taken: if 10 were asked and 7 taken, count is 7 and auxOut
    // is 10.
    if (request.auxOut)
        *request.auxOut = asked;
    return ORVO3_Success;
}

void Orvo3RawSource::Record(const ORVO3_PRI_RawMeasure& request)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(&request);
    // These byte ranges follow the record's layout, 9 to 11, 18 to 23, 36 to 39 and 60 to 63;
    // moving a field means changing them too.
    const bool gaps = Zeroed(bytes + 9, 3) && Zeroed(bytes + 18, 6) && Zeroed(bytes + 36, 4)
        && Zeroed(bytes + 60, 4);
    // Reads the full rawLength before its size is checked, so the length must be that of the real
    // buffer. A buffer given with length 0 counts as zeroed.
    const bool rawZeroed = request.raw
        && std::all_of(request.raw, request.raw + request.rawLength,
            [](std::int32_t value) { return value == 0; });
    const auto outValue = [](const std::uint32_t* out) {
        return out ? QString::number(*out) : QStringLiteral("null");
    };
    const QStringList fields = { QStringLiteral("integrationTime=%1").arg(request.integrationTime),
        QStringLiteral("flag1=%1").arg(request.flag1), QStringLiteral("mode=%1").arg(request.mode),
        QStringLiteral("flag2=%1").arg(request.flag2),
        QStringLiteral("flag3=%1").arg(request.flag3),
        QStringLiteral("count=%1").arg(*request.count),
        QStringLiteral("rawLength=%1").arg(request.rawLength),
        QStringLiteral("raw=%1").arg(rawZeroed ? QStringLiteral("zeroed") : Pointer(request.raw)),
        QStringLiteral("auxOut=%1").arg(outValue(request.auxOut)),
        QStringLiteral("positionLength=%1").arg(request.positionLength),
        QStringLiteral("positions=%1").arg(Pointer(request.positions)),
        QStringLiteral("positionCount=%1").arg(outValue(request.positionCount)),
        QStringLiteral("gaps=%1").arg(gaps ? QStringLiteral("zero") : QStringLiteral("set")) };
    mControl.Record(mPath,
        QLatin1String(cRawRequestCall) + QLatin1Char('(') + fields.join(QStringLiteral(", "))
            + QLatin1Char(')'));
}

// Takes positions queued by a test, or else lets the hands slide the Orvo3. With neither, or with
// an empty queued list, the result is that the device was not moved, and the count stays 0.
ORVO3_ResultType Orvo3RawSource::ScanRuler(ORVO3_PRI_RawMeasure& request, QString& error)
{
    if (!request.positions || !request.positionCount) {
        error = QStringLiteral("Invalid record");
        return ORVO3_InvalidArgument;
    }
    *request.positionCount = 0;
    QVector<float> positions;
    if (const auto given = mControl.TakeMeasurement(mPath, cPositionsKind))
        positions = *given;
    else if (mControl.Hands(mPath))
        positions = RulerScan(mControl.Knob(mPath, cKnobRulerDistance, 0.45).toDouble());
    if (positions.isEmpty()) {
        error = QStringLiteral("Device not moved");
        return ORVO3_DeviceNotMoved;
    }
    // Positions beyond the program's buffer are dropped: room for 100 receives the first 100 of
    // 160 samples.
    const auto written = std::min<std::uint32_t>(
        request.positionLength, static_cast<std::uint32_t>(positions.size()));
    std::copy_n(positions.cbegin(), written, request.positions);
    *request.positionCount = mControl.Knob(mPath, cKnobReportedPositions, written).toUInt();
    return ORVO3_Success;
}

// Half a sine wave gives the movement: with start 0.02 and distance 0.45 it peaks near 0.47 at
// samples 79 and 80 and is back at 0.02 at sample 159.
QVector<float> Orvo3RawSource::RulerScan(double distance) const
{
    // Out along the ruler and back to where it started, sampled while the button was held.
    const double start = SerialSeed::Uniform(mSerial, 230, 0.01, 0.03);
    QVector<float> positions(cRulerSamples);
    for (int i = 0; i < cRulerSamples; ++i)
        positions[i] = float(start + distance * std::sin(cPi * i / (cRulerSamples - 1)));
    return positions;
}

void Orvo3RawSource::FillMeasurement(const ORVO3_PRI_RawMeasure& request, std::int32_t* values)
{
    const int count = request.flag3 ? ORVO3_RawHalfValues : ORVO3_RawMeasurementValues;
    // Each measurement takes its own queued list, which is used without noise. A short list is
    // filled up with zeros and surplus values are ignored.
    if (const auto given = mControl.TakeMeasurement(mPath, cRawKind)) {
        for (int i = 0; i < count; ++i)
            values[i] = i < given->size() ? std::int32_t(std::lround((*given)[i])) : 0;
        return;
    }
    // A whole measurement reads the sensor dark first, then with the LED lit.
    QVector<std::int32_t> half;
    if (!request.flag3) {
        half = Half(request.mode, false);
        std::copy(half.cbegin(), half.cend(), values);
        // Moves past the dark half so that the lit half follows it; with flag3 set, the lit half
        // is the only one and starts at the front.
        values += ORVO3_RawHalfValues;
    }
    half = Half(request.mode, true);
    std::copy(half.cbegin(), half.cend(), values);
}

QVector<std::int32_t> Orvo3RawSource::Half(std::uint32_t mode, bool lit)
{
    const double spread = mControl.Knob(mPath, cKnobNoiseSpread, 2.5).toDouble();
    // Each half gets a new seed, so the dark and lit halves of one measurement carry different
    // noise.
    std::mt19937 random(SerialSeed::Of(mSerial, 220) + mReadouts++);
    std::normal_distribution<double> normal(0.0, 1.0);
    const auto reading = [&](double value) {
        // A spread of zero or less gives the exact rounded value.
        return std::int32_t(std::lround(value + (spread > 0.0 ? spread * normal(random) : 0.0)));
    };
    const double dark = mControl.Knob(mPath, cKnobDarkLevel, 600).toDouble();
    const double offset
        = mControl.Knob(mPath, cKnobDarkOffset, SerialSeed::Uniform(mSerial, 210, 6.0, 18.0))
              .toDouble();
    const Led* led = lit ? LedOf(mode) : nullptr;
    const double level = led ? LedLevel(mode) : 0.0;

    QVector<std::int32_t> half(ORVO3_RawHalfValues);
    for (int i = 0; i < ORVO3_RawDarkPixels; ++i)
        half[i] = reading(dark);
    for (int p = 1; p <= ORVO3_RawPixels; ++p) {
        double light = 0.0;
        if (led) {
            const double x = (p - led->centre) / led->width;
            // The offset is taken off because it is added again below. With dark 600, offset 12
            // and level 12000, the centre reads 600 + 12 + 11988 = 12600, the level above dark.
            // For mode 1, pixel 55 is one width off and reads about 7883.
            light = (level - offset) * std::exp(-0.5 * x * x);
        }
        // Pixels count from 1, so pixel 1 goes directly behind the dark pixels.
        half[ORVO3_RawDarkPixels + p - 1] = reading(dark + offset + light);
    }
    const int supply = mControl
                           .Knob(mPath, cKnobSupplyReading,
                               int(44000 + SerialSeed::Uniform(mSerial, 211, -800.0, 800.0)))
                           .toInt();
    const int thermistor = mControl
                               .Knob(mPath, cKnobThermistorReading,
                                   int(SerialSeed::Uniform(mSerial, 212, 30500.0, 33500.0)))
                               .toInt();
    half[ORVO3_RawSupplyIndex] = reading(supply);
    half[ORVO3_RawThermistorIndex] = reading(thermistor);
    for (int s = 0; s < ORVO3_RawSensors; ++s)
        half[ORVO3_RawSensorIndex + s] = reading(SensorReading(s + 1));
    return half;
}

// The knob for one mode wins over the common knob, which wins over the seeded value. The modes of
// cLeds use seeds 201, 202, 204, 208 and 216, clear of the 210 to 212 used in Half; a new mode
// must avoid those.
double Orvo3RawSource::LedLevel(std::uint32_t mode) const
{
    const double healthy = SerialSeed::Uniform(mSerial, 200 + mode, 9000.0, 15000.0);
    const double all = mControl.Knob(mPath, cKnobLedLevel, healthy).toDouble();
    return mControl.Knob(mPath, QLatin1String(cKnobLedLevel) + QString::number(mode), all)
        .toDouble();
}

// The sensor runs from 1 to ORVO3_RawSensors, as it indexes the defaults less one. Sensor 1 starts
// from 2000 and varies by up to a tenth with the serial number, between 1800 and 2200.
int Orvo3RawSource::SensorReading(int sensor) const
{
    const double healthy = cSensorDefaults[sensor - 1]
        * SerialSeed::Uniform(mSerial, 240 + std::uint32_t(sensor), 0.9, 1.1);
    return mControl
        .Knob(mPath, QLatin1String(cKnobSensorReading) + QString::number(sensor), int(healthy))
        .toInt();
}

} // namespace Korvel::Sdk::Orvo3
