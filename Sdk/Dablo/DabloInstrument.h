#pragma once

#include "Sdk/Bench/BenchControl.h"
#include "Sdk/Bench/UsbInstrument.h"
#include "Sdk/Dablo/DabloSDK.h"

#include <QColor>
#include <QSet>
#include <QString>
#include <QVector>

#include <array>
#include <cstdint>

namespace Korvel::Sdk::Dablo {

// One simulated Dablo: its identity and parameters, derived from its serial number, where its
// dial stands and whether its button is down, its calibrations and its last measurement. Not
// thread-safe: the simulator serialises every use.
class DabloInstrument
{
public:
    using ChipBytes = std::array<std::uint8_t, 8>;

    DabloInstrument(const Bench::UsbInstrument& usb, Bench::BenchControl& control);

    const Bench::UsbInstrument& Usb() const;
    // The instrument's own option text; a null text for a key it does not know.
    QString Option(const QString& key) const;
    ChipBytes Chip() const;
    // The bytes as the "ChipId" option shows them: "01-23456789abcdef".
    static QString ChipText(const ChipBytes& bytes);

    int Dial() const;
    void TurnDial(int position);
    void Press();
    void Release();
    // Whether the button was read since it went down.
    bool PressSeen() const;
    // In the advanced mode a held button reads as pressed; otherwise a press reads once as
    // "was pressed", at the first read after it.
    DABLO_ResultType ReadButton(bool advanced);

    void Calibrate(const QString& mode);
    bool IsCalibrated(const QString& mode) const;
    // The white tile (or whatever the dial puts under the aperture) in the colour space.
    void MeasureSpot(const QString& colourSpace);
    void MeasureScreen(const QColor& shown, const QString& colourSpace);
    void Scan(std::uint32_t samples);
    void SetTriStimulus(const QVector<float>& values);
    bool HasMeasurement() const;
    const QVector<float>& TriStimulus() const;
    std::uint32_t Samples() const;
    // A burst of raw rows of DABLO_RawValues values, the lamp lit for a bright one.
    void FillRaw(std::uint32_t** rows, std::uint32_t count, bool bright, std::uint32_t ticks);

private:
    QVariant Knob(const char* name, const QVariant& fallback) const;
    void Store(const std::array<double, 3>& values);

    Bench::UsbInstrument mUsb;
    Bench::BenchControl& mControl;
    int mDial;
    bool mHeld = false;
    bool mWasPressed = false;
    bool mPressSeen = false;
    QSet<QString> mCalibrated;
    QVector<float> mTriStimulus;
    bool mHasMeasurement = false;
    std::uint32_t mSamples = 0;
    std::uint32_t mMeasurements = 0;
};

} // namespace Korvel::Sdk::Dablo
