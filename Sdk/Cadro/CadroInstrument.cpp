/*
 * Gives a simulated colorimeter its traits. The last digit of the serial picks the defaults for
 * edition, functions and firmware, other settings have fixed defaults, and a knob set for the
 * instrument's path overrides either. Knobs are read again at each query, so a change made by a
 * test shows at once. The control is held by reference and must outlive the instrument.
 */
#include "Sdk/Cadro/CadroInstrument.h"

#include "Sdk/Bench/Colorimetry.h"
#include "Sdk/Bench/SerialSeed.h"
#include "Sdk/Cadro/CadroControl.h"

#include <QStringList>

namespace Korvel::Sdk::Cadro {

namespace {

// The least luminance whose flicker the colorimeter can time.
constexpr double cLeastFlickerLuminance = 20.0;

int LastDigit(const QString& serial)
{
    // An empty serial, or one that ends in a letter, counts as digit 0 and so gets the defaults of
    // a standard version 2.
    return serial.isEmpty() || !serial.back().isDigit() ? 0 : serial.back().digitValue();
}

} // namespace

CadroInstrument::CadroInstrument(
    const Bench::UsbInstrument& usb, const Bench::BenchControl& control)
    : mUsb(usb)
    , mControl(control)
{
}

const Bench::UsbInstrument& CadroInstrument::Usb() const
{
    return mUsb;
}

bool CadroInstrument::IsNimo() const
{
    const QString bySerial = LastDigit(mUsb.serial) >= 8 ? "Nimo" : "Standard";
    return Knob(cKnobEdition, bySerial).toString() == QLatin1String("Nimo");
}

bool CadroInstrument::Supports(int function) const
{
    const QString bySerial = VersionTwoBySerial() ? "3,4" : "1";
    // Whole entries are compared, so "3,4" supports 3 and 4 but not 34. A space after the comma
    // would become part of the entry and prevent a match.
    return Knob(cKnobFunctions, bySerial)
        .toString()
        .split(QLatin1Char(','))
        .contains(QString::number(function));
}

QByteArray CadroInstrument::Firmware() const
{
    const QString bySerial = VersionTwoBySerial() ? "2.10" : "1.07";
    return Knob(cKnobFirmware, bySerial).toString().toLatin1();
}

std::uint64_t CadroInstrument::SerialNumber() const
{
    return Bench::SerialSeed::Number(mUsb.serial);
}

QPoint CadroInstrument::MeasuringSpot() const
{
    return Knob(cKnobMeasuringSpot, QPoint(250, 299)).toPoint();
}

int CadroInstrument::RefreshRate() const
{
    return Knob(cKnobRefreshRate, 85).toInt();
}

bool CadroInstrument::SensorLight() const
{
    return Knob(cKnobSensorLight, false).toBool();
}

unsigned long CadroInstrument::CalibrationMilliseconds() const
{
    return Knob(cKnobCalibrationMilliseconds, 300).toUInt();
}

unsigned long CadroInstrument::MeasurementMilliseconds() const
{
    return Knob(cKnobMeasurementMilliseconds, 100).toUInt();
}

std::array<double, 3> CadroInstrument::Yxy(const QColor& shown)
{
    const auto xyz = Bench::Colorimetry::ScreenXyz(shown);
    const double sum = xyz[0] + xyz[1] + xyz[2];
    // The chromaticities are shares of the sum: X, Y and Z of 50 each give Y = 50 and x = y = 1/3.
    return { xyz[1], xyz[0] / sum, xyz[1] / sum };
}

bool CadroInstrument::Flickers(const QColor& shown)
{
    // The first element is the luminance; exactly 20 is already enough.
    return Yxy(shown)[0] >= cLeastFlickerLuminance;
}

QVariant CadroInstrument::Knob(const char* name, const QVariant& fallback) const
{
    return mControl.Knob(mUsb.path, QString::fromLatin1(name), fallback);
}

bool CadroInstrument::VersionTwoBySerial() const
{
    const int digit = LastDigit(mUsb.serial);
    // Digit 9 is both a Nimo and a version 2: it gets functions "3,4" and firmware "2.10", while
    // digit 8 gets "1" and "1.07".
    return digit <= 4 || digit == 9;
}

} // namespace Korvel::Sdk::Cadro
