#pragma once

#include "Sdk/Bench/BenchControl.h"
#include "Sdk/Bench/UsbInstrument.h"
#include "Sdk/Orvo3/Orvo3SDK.h"

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QSet>
#include <QString>
#include <QVector>

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <cstdint>

namespace Korvel::Sdk::Orvo3 {

// One simulated Orvo3 with its measuring heads: healthy, and the same on every run for its
// serial number. Holds what the program set and what it measured last; the simulator
// serialises every call. Knobs and options of the control interface are read at the
// instrument's own path.
class Orvo3Instrument
{
public:
    Orvo3Instrument(const Bench::UsbInstrument& usb, const Bench::BenchControl& control);

    const Bench::UsbInstrument& Usb() const { return mUsb; }
    void SetUsb(const Bench::UsbInstrument& usb) { mUsb = usb; }
    bool IsOpen() const { return mOpen; }
    void SetOpen(bool open);
    // Everything the program set or measured is gone (SDK reset, instrument unplugged).
    void Forget();

    bool HasM3Head() const;
    bool HasAmbientHead() const;

    // Device options; ORVO3_InvalidArgument for a key the instrument does not know.
    ORVO3_ResultType GetOption(const QString& key, QString& value) const;
    ORVO3_ResultType SetOption(const QString& key, const QString& value);
    QString Mode() const { return mSettings.value(QStringLiteral("MeasurementMode")); }

    ORVO3_ResultType Calibrate();
    bool IsCalibrated() const;
    // A measurement in the current mode; emission modes measure the colour the screen shows.
    ORVO3_ResultType Measure(const QColor& shown);
    bool IsEmissionMode() const;
    void SetTriStimulus(const QVector<float>& values);
    void SetSpectrum(const QVector<float>& values);
    bool HasMeasurement() const { return mHasMeasurement; }
    const QVector<float>& TriStimulus() const { return mTriStimulus; }
    const QVector<float>& Spectrum() const { return mSpectrum; }

    void FillInformation(ORVO3_PRI_Information& information, std::uint32_t memorySize) const;
    QByteArray MemoryImage(int size) const;

private:
    QString FixedOption(const QString& key) const;
    QString Modes() const;
    bool HeadFor(const QString& mode) const;
    void MeasureWhiteTile();
    void Store(double x, double y, double z, double whiteY);

    Bench::UsbInstrument mUsb;
    const Bench::BenchControl& mControl;
    bool mOpen = false;
    QHash<QString, QString> mSettings;
    QSet<QString> mCalibratedModes;
    boost::posix_time::ptime mCalibrationTime;
    boost::posix_time::ptime mOpenTime;
    bool mHasMeasurement = false;
    QVector<float> mTriStimulus;
    QVector<float> mSpectrum;
    std::uint32_t mMeasurements = 0;
};

} // namespace Korvel::Sdk::Orvo3
