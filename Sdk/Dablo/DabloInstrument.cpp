/*
 * Simulates one instrument whose identity and readings follow from its serial number, with knobs
 * set for its USB path replacing some of the defaults. Spot, screen and scan measurements end in
 * Store, which keeps the latest three values and counts them. That count shifts the noise seed, so
 * repeated readings differ while the same sequence on the same serial gives the same values. The
 * button works through flags: Press sets them, ReadButton reports and clears the pending press,
 * and PressSeen tells whether a read has noticed it.
 */
#include "Sdk/Dablo/DabloInstrument.h"

#include "Sdk/Bench/Colorimetry.h"
#include "Sdk/Bench/SerialSeed.h"
#include "Sdk/Dablo/DabloControl.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace Korvel::Sdk::Dablo {

using Bench::Colorimetry;
using Bench::SerialSeed;

namespace {

const QString cAllModes
    = QStringLiteral("SingleReflectance;SingleEmission;SingleAmbientLight;ScanningReflectance");
// The raw row: two dark reference values, the pixels, and the LED temperature reading.
constexpr int cReferenceFirst = 2;
constexpr int cPixelFirst = 6;
// Inclusive, so there are 133 - 6 + 1 = 128 pixels. FillRaw leaves the values at 4 and 5 zero.
constexpr int cPixelLast = 133;
constexpr int cVoltage = 134;
constexpr int cLedTemperature = DABLO_RawValues - 1;
constexpr double cDarkLevel = 400.0;
constexpr double cReferenceLevel = 1200.0;
// Bright pixels at the integration time of this many ticks reach about their full signal.
constexpr double cFullSignalTicks = 30000.0;

std::uint32_t Count(double value)
{
    // Clamped before the conversion, because a negative value would wrap to a huge count: -3
    // becomes 0, and 400.6 becomes 401.
    return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0, 4294967295.0)));
}

} // namespace

DabloInstrument::DabloInstrument(const Bench::UsbInstrument& usb, Bench::BenchControl& control)
    : mUsb(usb)
    , mControl(control)
{
    // The knob is read only here, so changing it later does not move the dial. A position off the
    // scale goes to the nearest end: 7 becomes 3.
    mDial = std::clamp(Knob(cKnobDial, 1).toInt(), 0, 3);
}

const Bench::UsbInstrument& DabloInstrument::Usb() const
{
    return mUsb;
}

QVariant DabloInstrument::Knob(const char* name, const QVariant& fallback) const
{
    return mControl.Knob(mUsb.path, QString::fromLatin1(name), fallback);
}

QString DabloInstrument::Option(const QString& key) const
{
    const QString& s = mUsb.serial;
    // Each option passes its own salt, so the numbers differ from one another but stay fixed for a
    // serial.
    const auto number = [&s](std::uint32_t salt, double low, double high) {
        return QString::number(std::lround(SerialSeed::Uniform(s, salt, low, high)));
    };
    if (key == QLatin1String("SerialNumber"))
        return s;
    if (key == QLatin1String("ChipId"))
        return ChipText(Chip());
    if (key == QLatin1String("Supplier"))
        return QStringLiteral("Korvel");
    if (key == QLatin1String("VersionString"))
        return QStringLiteral("1.07.%1").arg(number(1, 100, 199));
    if (key == QLatin1String("Version"))
        return QStringLiteral("3");
    if (key == QLatin1String("ProductionNumber"))
        return QStringLiteral("P") + number(2, 10000, 99999);
    if (key == QLatin1String("CalibrationIntegrationTime")
        || key == QLatin1String("IntegrationTime"))
        return QStringLiteral("12.8");
    if (key == QLatin1String("IsLirra")) {
        const bool odd = SerialSeed::Number(s) % 2 == 1;
        // The serial's parity only sets the default; a knob text other than "Lirra" answers "no".
        const QString edition
            = Knob(cKnobEdition, odd ? QStringLiteral("Lirra") : QStringLiteral("Marro"))
                  .toString();
        return edition == QLatin1String("Lirra") ? QStringLiteral("yes") : QStringLiteral("no");
    }
    if (key == QLatin1String("AvailableMeasurementModes"))
        return Knob(cKnobModes, cAllModes).toString();
    if (key == QLatin1String("TickDuration"))
        return QStringLiteral("0.5");
    if (key == QLatin1String("MinimalIntegrationTickCount"))
        return QStringLiteral("400");
    if (key == QLatin1String("LEDTemperatureRange"))
        return QStringLiteral("1");
    if (key == QLatin1String("MeasuredLEDTemperature"))
        return number(3, 1500, 2200);
    if (key == QLatin1String("DutyCycle"))
        return number(4, 12, 24);
    if (key == QLatin1String("ADFeedback"))
        return number(5, 3450, 3750);
    return QString();
}

DabloInstrument::ChipBytes DabloInstrument::Chip() const
{
    ChipBytes bytes {};
    const QString text = Knob(cKnobChipId, QString()).toString().remove(QLatin1Char('-'));
    const QByteArray given = QByteArray::fromHex(text.toLatin1());
    // Sixteen hex digits make the eight bytes. An unset knob, or one of another length, falls
    // through to the bytes made from the serial.
    if (given.size() == int(bytes.size())) {
        std::copy(given.cbegin(), given.cend(), bytes.begin());
        return bytes;
    }
    const std::uint32_t high = SerialSeed::Of(mUsb.serial, 20);
    const std::uint32_t low = SerialSeed::Of(mUsb.serial, 21);
    for (int i = 0; i < 4; ++i) {
        // The highest byte comes first: 0x01234567 gives 01, 23, 45, 67.
        bytes[i] = std::uint8_t(high >> (24 - 8 * i));
        bytes[4 + i] = std::uint8_t(low >> (24 - 8 * i));
    }
    return bytes;
}

QString DabloInstrument::ChipText(const ChipBytes& bytes)
{
    const QByteArray hex = QByteArray(reinterpret_cast<const char*>(bytes.data()), 8).toHex();
    // Chip drops the dash again, so this text set as the knob gives back the same bytes.
    return QString::fromLatin1(hex.left(2) + '-' + hex.mid(2));
}

int DabloInstrument::Dial() const
{
    return mDial;
}

void DabloInstrument::TurnDial(int position)
{
    mDial = std::clamp(position, 0, 3);
}

// The pending press is kept apart from the held state, so that a tap released before any read is
// still reported. Each press starts unseen, even if the one before it was read.
void DabloInstrument::Press()
{
    mHeld = true;
    mWasPressed = true;
    mPressSeen = false;
}

void DabloInstrument::Release()
{
    // The pending press is left alone, so the next read still reports it.
    mHeld = false;
}

bool DabloInstrument::PressSeen() const
{
    return mPressSeen;
}

DABLO_ResultType DabloInstrument::ReadButton(bool advanced)
{
    // Must come before the flags are cleared below, or a press consumed by this read would not
    // count as seen.
    mPressSeen = mPressSeen || mHeld || mWasPressed;
    if (advanced && mHeld) {
        // The held report uses up the press; otherwise the first read after the release would
        // report it again.
        mWasPressed = false;
        return DABLO_ButtonIsPressed;
    }
    if (mWasPressed) {
        // Cleared at once, so without the advanced mode a button still held reads as not pressed
        // the second time.
        mWasPressed = false;
        return DABLO_ButtonWasPressed;
    }
    return DABLO_ButtonNotPressed;
}

void DabloInstrument::Calibrate(const QString& mode)
{
    mCalibrated.insert(mode);
}

bool DabloInstrument::IsCalibrated(const QString& mode) const
{
    return mCalibrated.contains(mode);
}

void DabloInstrument::Store(const std::array<double, 3>& values)
{
    mTriStimulus = { float(values[0]), float(values[1]), float(values[2]) };
    mHasMeasurement = true;
    ++mMeasurements;
}

void DabloInstrument::MeasureSpot(const QString& colourSpace)
{
    const QString& s = mUsb.serial;
    // The generator is made anew for each call, so the jitter depends only on the serial, the
    // count so far and the knob.
    std::mt19937 noise(SerialSeed::Of(s, 30) + mMeasurements);
    std::normal_distribution<double> jitter(0.0, Knob(cKnobSpotNoise, 0.02).toDouble());
    const double lightness = SerialSeed::Uniform(s, 31, 93.5, 95.0) + jitter(noise);
    const double a = SerialSeed::Uniform(s, 32, -0.6, 0.2) + jitter(noise);
    const double b = SerialSeed::Uniform(s, 33, 0.8, 2.2) + jitter(noise);
    // Any name other than "CIEXYZ" gets L*, a* and b*, unlike MeasureScreen, which falls back to
    // XYZ.
    if (colourSpace != QLatin1String("CIEXYZ")) {
        Store({ lightness, a, b });
        return;
    }
    // Turns L*, a* and b* back into XYZ under D50: a lightness of 94 gives fy = 110 / 116 = 0.948,
    // and its cube makes Y 0.853 of the white's.
    const double fy = (lightness + 16.0) / 116.0;
    const double fx = fy + a / 500.0;
    const double fz = fy - b / 200.0;
    const Colorimetry::Triple& d50 = Colorimetry::D50;
    Store({ d50[0] * fx * fx * fx, d50[1] * fy * fy * fy, d50[2] * fz * fz * fz });
}

void DabloInstrument::MeasureScreen(const QColor& shown, const QString& colourSpace)
{
    const Colorimetry::Triple xyz = Colorimetry::ScreenXyz(shown);
    // Lab is taken relative to the screen's own white, not to D50 as for a spot.
    Store(colourSpace == QLatin1String("CIELab") ? Colorimetry::Lab(xyz, Colorimetry::ScreenWhite)
                                                 : xyz);
}

void DabloInstrument::Scan(std::uint32_t samples)
{
    mSamples = Knob(cKnobScanSamples, samples).toUInt();
    // One spot in CIELab stands for the whole scan, however many samples it reports.
    MeasureSpot(QStringLiteral("CIELab"));
}

void DabloInstrument::SetTriStimulus(const QVector<float>& values)
{
    mTriStimulus = values;
    // Cut, or padded with zeros, to three values. The count is not advanced, so values set here do
    // not shift the noise of later measurements.
    mTriStimulus.resize(3);
    mHasMeasurement = true;
}

bool DabloInstrument::HasMeasurement() const
{
    return mHasMeasurement;
}

const QVector<float>& DabloInstrument::TriStimulus() const
{
    return mTriStimulus;
}

std::uint32_t DabloInstrument::Samples() const
{
    return mSamples;
}

void DabloInstrument::FillRaw(
    std::uint32_t** rows, std::uint32_t count, bool bright, std::uint32_t ticks)
{
    const QString& s = mUsb.serial;
    // Advances the count itself, since a raw burst does not go through Store and leaves the last
    // measurement untouched.
    std::mt19937 noise(SerialSeed::Of(s, 40) + mMeasurements++);
    std::normal_distribution<double> dark(0.0, Knob(cKnobDarkNoise, 0.7).toDouble());
    std::normal_distribution<double> reference(0.0, Knob(cKnobReferenceNoise, 2.0).toDouble());
    std::normal_distribution<double> led(0.0, Knob(cKnobLedNoise, 1.0).toDouble());
    const double ledStart = Knob(cKnobLedTemperature, 1800).toDouble();
    const double ledRise = Knob(cKnobLedRise, 60).toDouble();
    // Grows with the ticks up to a limit: 15000 give 0.5, and 30000 or more give 1.
    const double exposure = std::min(1.0, ticks / cFullSignalTicks);
    for (std::uint32_t r = 0; r < count; ++r) {
        std::uint32_t* row = rows[r];
        // The caller provides the rows, each with room for DABLO_RawValues values.
        std::fill(row, row + DABLO_RawValues, 0u);
        row[0] = r;
        row[1] = ticks;
        row[cReferenceFirst] = Count(cReferenceLevel + reference(noise));
        row[cReferenceFirst + 1] = Count(cReferenceLevel + 40.0 + reference(noise));
        for (int p = cPixelFirst; p <= cPixelLast; ++p) {
            // Runs from 0 at the first pixel to 1 at the last. At full exposure the signal is an
            // arch: 12000 at the start, about 30000 in the middle and about 12750 at the end, on
            // top of the dark level.
            const double x = double(p - cPixelFirst) / (cPixelLast - cPixelFirst);
            const double signal
                = bright ? exposure * 30000.0 * (0.4 + 0.6 * std::sin(3.1 * x)) : 0.0;
            row[p] = Count(cDarkLevel + signal + dark(noise));
        }
        row[cVoltage] = 3300;
        // The LED warms while it is lit.
        const double warming = bright && count > 1 ? ledRise * r / (count - 1) : 0.0;
        // Over 11 rows with a rise of 60, row 5 is 30 warmer and the last row 60; a single row has
        // no warming, which avoids dividing by zero. A dark burst stays at the start value,
        // without noise.
        row[cLedTemperature] = Count(ledStart + warming + (bright ? led(noise) : 0.0));
    }
}

} // namespace Korvel::Sdk::Dablo
