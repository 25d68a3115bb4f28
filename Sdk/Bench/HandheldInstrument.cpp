/*
 * Keeps the state of a simulated handheld instrument and answers its option queries from it. The
 * settings hold the measurement mode, which CalibrateMode and IsCalibrated use as the key for
 * calibration, and the colour space that Store converts to. Option tries the calibration
 * countdown, then the settings with their defaults, then the family's FixedOption.
 */
#include "Sdk/Bench/HandheldInstrument.h"

#include "Sdk/Bench/Colorimetry.h"
#include "Sdk/Bench/OptionDefaults.h"
#include "Sdk/Bench/SerialSeed.h"
#include "Utilities/System/Timing.h"

#include <algorithm>
#include <cmath>

namespace Korvel::Sdk::Bench {

using Korvel::Utilities::Time::Timing;

namespace {

constexpr std::int64_t cCalibrationSeconds = 1800;

} // namespace

HandheldInstrument::HandheldInstrument(const UsbInstrument& usb, int spectrumValues)
    : mSpectrumValues(spectrumValues)
    , mUsb(usb)
{
}

void HandheldInstrument::SetOpen(bool open)
{
    // Opening an instrument that is already open must not restart the time LampHours counts from.
    if (open && !mOpen)
        mOpenTime = Timing::NowMicroseconds();
    mOpen = open;
}

void HandheldInstrument::Forget()
{
    mOpen = false;
    mSettings.clear();
    // The mode itself went with the settings; mMeasurements is kept, so the count runs on.
    mCalibratedModes.clear();
    mHasMeasurement = false;
    mTriStimulus.clear();
    mSpectrum.clear();
}

bool HandheldInstrument::IsCalibrated() const
{
    return mCalibratedModes.contains(Mode());
}

void HandheldInstrument::SetTriStimulus(const QVector<float>& values)
{
    mTriStimulus = values;
    // Missing values become zero and extra ones are dropped, so readers can rely on three.
    mTriStimulus.resize(3);
    mHasMeasurement = true;
}

void HandheldInstrument::SetSpectrum(const QVector<float>& values)
{
    mSpectrum = values;
    mSpectrum.resize(mSpectrumValues);
    mHasMeasurement = true;
}

std::optional<QString> HandheldInstrument::Option(
    const QString& key, const OptionDefaults& defaults) const
{
    if (key == QLatin1String("TimeUntilCalibrationExpire")) {
        std::int64_t left = 0;
        // One time serves all calibrated modes: 600000 ms after the latest calibration, 1800 - 600
        // leaves 1200 seconds.
        if (IsCalibrated())
            left = cCalibrationSeconds - Timing::MillisecondsSince(mCalibrationTime) / 1000;
        return QString::number(std::max<std::int64_t>(0, left));
    }
    if (const auto set = defaults.Value(mSettings, key))
        return set;
    const QString fixed = FixedOption(key);
    if (fixed.isEmpty())
        return std::nullopt;
    return fixed;
}

void HandheldInstrument::CalibrateMode()
{
    mCalibratedModes.insert(Mode());
    mCalibrationTime = Timing::NowMicroseconds();
}

double HandheldInstrument::LampHours() const
{
    // The time is unset until the first opening; after that, 5400000 ms gives 1.5 hours.
    return mOpenTime.is_not_a_date_time() ? 0.0 : Timing::MillisecondsSince(mOpenTime) / 3600000.0;
}

qint64 HandheldInstrument::Seeded(std::uint32_t salt, double low, double high) const
{
    return static_cast<qint64>(std::llround(SerialSeed::Uniform(mUsb.serial, salt, low, high)));
}

void HandheldInstrument::Store(double x, double y, double z, double whiteY)
{
    // Read without the defaults: an unset type is empty and so takes the Lab branch.
    const QString space = mSettings.value(QStringLiteral("ColorSpaceDescription.Type"));
    if (space == QLatin1String("CIEXYZ")) {
        mTriStimulus = { float(x), float(y), float(z) };
    } else {
        const Colorimetry::Triple lab = Colorimetry::Lab({ x, y, z }, whiteY);
        mTriStimulus = { float(lab[0]), float(lab[1]), float(lab[2]) };
    }
    mHasMeasurement = true;
    ++mMeasurements;
}

} // namespace Korvel::Sdk::Bench
