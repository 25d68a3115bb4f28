#pragma once

#include "Sdk/Bench/ChipIdentifier.h"
#include "Sdk/Bench/UsbInstrument.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QVector>

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace Korvel::Sdk::Bench {

class OptionDefaults;

// What a simulated handheld spectrophotometer keeps the same in every family: its place on the
// bus, whether it is open, what the program set, which modes it calibrated and what it measured
// last. Healthy, and the same on every run for its serial number; the simulator serialises
// every call.
class HandheldInstrument
{
public:
    virtual ~HandheldInstrument() = default;

    const UsbInstrument& Usb() const { return mUsb; }
    void SetUsb(const UsbInstrument& usb) { mUsb = usb; }
    bool IsOpen() const { return mOpen; }
    void SetOpen(bool open);
    // Everything the program set or measured is gone (SDK reset, instrument unplugged).
    virtual void Forget();

    QString Mode() const { return Setting(QStringLiteral("MeasurementMode")); }
    bool IsCalibrated() const;
    void SetTriStimulus(const QVector<float>& values);
    void SetSpectrum(const QVector<float>& values);
    bool HasMeasurement() const { return mHasMeasurement; }
    const QVector<float>& TriStimulus() const { return mTriStimulus; }
    const QVector<float>& Spectrum() const { return mSpectrum; }

protected:
    HandheldInstrument(const UsbInstrument& usb, int spectrumValues);

    // The identity, counters and heads the instrument tells and the program cannot set; empty
    // for a key it does not know.
    virtual QString FixedOption(const QString& key) const = 0;
    // The time the current mode's calibration has left, what the program set or its default,
    // else the fixed option; nothing for a key the instrument does not know.
    std::optional<QString> Option(const QString& key, const OptionDefaults& defaults) const;
    // The program may set every option but the fixed ones; the mode is checked by the family.
    bool Settable(const QString& key) const { return FixedOption(key).isEmpty(); }
    void Set(const QString& key, const QString& value) { mSettings.insert(key, value); }
    // What the program set for the key; empty when it set nothing.
    QString Setting(const QString& key) const { return mSettings.value(key); }

    // The current mode is calibrated from now on.
    void CalibrateMode();
    // Hours the lamp has been on since the program opened the instrument.
    double LampHours() const;
    // A whole number in [low, high], the same on every run for the serial number and the salt.
    qint64 Seeded(std::uint32_t salt, double low, double high) const;
    // The identity in the private information record: firmware version, chip and memory size.
    template <typename Information>
    void FillIdentity(
        Information& information, std::uint16_t firmwareVersion, std::uint32_t memorySize) const
    {
        information.firmwareVersion = firmwareVersion;
        const auto chipId = ChipIdentifier::Of(mUsb.serial);
        std::copy(chipId.cbegin(), chipId.cend(), information.chipId);
        information.memorySize = memorySize;
    }
    // A measurement as tri-stimulus values in the colour space the program set (XYZ or Lab
    // against the white's Y).
    void Store(double x, double y, double z, double whiteY);

    const int mSpectrumValues;
    QVector<float> mSpectrum;
    // Measurements taken so far; the counters and the noise follow them.
    std::uint32_t mMeasurements = 0;

private:
    UsbInstrument mUsb;
    bool mOpen = false;
    QHash<QString, QString> mSettings;
    QSet<QString> mCalibratedModes;
    boost::posix_time::ptime mCalibrationTime;
    boost::posix_time::ptime mOpenTime;
    bool mHasMeasurement = false;
    QVector<float> mTriStimulus;
};

} // namespace Korvel::Sdk::Bench
