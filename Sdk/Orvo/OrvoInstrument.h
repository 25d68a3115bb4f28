#pragma once

#include "Sdk/Bench/HandheldInstrument.h"
#include "Sdk/Bench/UsbInstrument.h"
#include "Sdk/Orvo/NyvelSDK.h"

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QVector>

#include <cstdint>

namespace Korvel::Sdk::Orvo {

// One simulated Orvo handheld spectrophotometer, or its emission-only sibling the Vesk.
class OrvoInstrument : public Bench::HandheldInstrument
{
public:
    explicit OrvoInstrument(const Bench::UsbInstrument& usb);

    bool IsVesk() const;
    void Forget() override;
    // Where the instrument is plugged in: a table's path, or empty on its own. Moving it
    // unplugs it, so it forgets.
    void SeatOn(const QString& tablePath);

    // Device options (keys without the table prefix); NYVEL_ERR_INVALID_ARGUMENT for a key
    // the instrument does not know, NYVEL_ERR_NO_DATA for one it cannot tell now.
    std::uint32_t GetOption(const QString& key, QString& value) const;
    std::uint32_t SetOption(const QString& key, const QString& value);
    bool PrecisionCalibration() const;

    std::uint32_t Calibrate();
    // A reflectance measurement of the white tile, lampHours after the instrument was opened.
    void MeasureWhiteTile(double lampDriftPerHour);
    // An emission measurement of the colour the screen shows (invalid: a dark screen).
    void MeasureScreen(const QColor& shown);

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
    QString FixedOption(const QString& key) const override;

    QString mSeat;
    QVector<float> mRulerPositions;
};

} // namespace Korvel::Sdk::Orvo
