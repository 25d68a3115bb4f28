#pragma once

#include "Sdk/Bench/UsbInstrument.h"
#include "Sdk/Orvo/NyvelSDK.h"

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QSet>
#include <QString>
#include <QVector>

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <cstdint>

namespace Korvel::Sdk::Orvo {

// One simulated Orvo handheld spectrophotometer: healthy, and the same on every run for its
// serial number. Holds what the program set and what the instrument measured last; the
// simulator serialises every call.
class OrvoInstrument
{
public:
    explicit OrvoInstrument(const Bench::UsbInstrument& usb);

    const Bench::UsbInstrument& Usb() const { return mUsb; }
    void SetUsb(const Bench::UsbInstrument& usb) { mUsb = usb; }
    bool IsVesk() const;
    bool IsOpen() const { return mOpen; }
    void SetOpen(bool open);
    // Everything the program set or measured is gone (SDK reset, instrument unplugged).
    void Forget();
    // Where the instrument is plugged in: a table's path, or empty on its own. Moving it
    // unplugs it, so it forgets.
    void SeatOn(const QString& tablePath);

    // Device options (keys without the table prefix); NYVEL_ERR_INVALID_ARGUMENT for a key
    // the instrument does not know, NYVEL_ERR_NO_DATA for one it cannot tell now.
    std::uint32_t GetOption(const QString& key, QString& value) const;
    std::uint32_t SetOption(const QString& key, const QString& value);
    QString Mode() const { return mSettings.value(QStringLiteral("MeasurementMode")); }
    bool PrecisionCalibration() const;

    std::uint32_t Calibrate();
    bool IsCalibrated() const;
    // A reflectance measurement of the white tile, lampHours after the instrument was opened.
    void MeasureWhiteTile(double lampDriftPerHour);
    // An emission measurement of the colour the screen shows (invalid: a dark screen).
    void MeasureScreen(const QColor& shown);
    void SetTriStimulus(const QVector<float>& values);
    void SetSpectrum(const QVector<float>& values);
    bool HasMeasurement() const { return mHasMeasurement; }
    const QVector<float>& TriStimulus() const { return mTriStimulus; }
    const QVector<float>& Spectrum() const { return mSpectrum; }

    // The slide along the ruler made while the button was held in a ruler scan mode.
    void RecordRulerScan(double distance);
    void SetRulerPositions(const QVector<float>& positions) { mRulerPositions = positions; }
    const QVector<float>& RulerPositions() const { return mRulerPositions; }
    // One raw sensor readout of NYVEL_RAW_PIXELS values.
    QVector<std::int32_t> RawReadout();

    void FillInformation(NYVEL_PRI_Information& information, std::uint32_t memorySize) const;
    QByteArray MemoryImage(int size) const;

private:
    std::uint32_t SerialNumber() const;
    QString FixedOption(const QString& key) const;
    void StoreXyz(double x, double y, double z, double whiteY);

    Bench::UsbInstrument mUsb;
    bool mOpen = false;
    QString mSeat;
    QHash<QString, QString> mSettings;
    QSet<QString> mCalibratedModes;
    boost::posix_time::ptime mCalibrationTime;
    boost::posix_time::ptime mOpenTime;
    bool mHasMeasurement = false;
    QVector<float> mTriStimulus;
    QVector<float> mSpectrum;
    QVector<float> mRulerPositions;
    std::uint32_t mMeasurements = 0;
};

} // namespace Korvel::Sdk::Orvo
