#pragma once

#include "Sdk/Bench/BenchControl.h"
#include "Sdk/Bench/UsbInstrument.h"

#include <QByteArray>
#include <QColor>
#include <QPoint>

#include <array>
#include <cstdint>

namespace Korvel::Sdk::Cadro {

// A simulated colorimeter as its serial and the test's knobs make it (CadroControl.h).
class CadroInstrument
{
public:
    CadroInstrument(const Bench::UsbInstrument& usb, const Bench::BenchControl& control);

    const Bench::UsbInstrument& Usb() const;
    bool IsNimo() const;
    bool Supports(int function) const;
    QByteArray Firmware() const;
    std::uint64_t SerialNumber() const;
    QPoint MeasuringSpot() const;
    int RefreshRate() const;
    bool SensorLight() const;
    unsigned long CalibrationMilliseconds() const;
    unsigned long MeasurementMilliseconds() const;

    // Y (cd/m²), x, y of the light that the shown colour gives off (invalid: a dark screen).
    static std::array<double, 3> Yxy(const QColor& shown);
    // Whether the shown colour is bright enough to measure the screen's refresh rate.
    static bool Flickers(const QColor& shown);

private:
    QVariant Knob(const char* name, const QVariant& fallback) const;
    bool VersionTwoBySerial() const;

    Bench::UsbInstrument mUsb;
    const Bench::BenchControl& mControl;
};

} // namespace Korvel::Sdk::Cadro
