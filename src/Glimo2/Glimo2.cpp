/*
 * Wraps the colorimeter SDK: refused opening, calibration and measurement become a
 * CheckerException, and character buffers become QString. Open has to succeed before the
 * instrument is used; it also stores the firmware text and the edition, which their getters return
 * without another SDK call. Calibrate prepares the instrument for the screen type, and
 * TriggerMeasurement converts a reading to X, Y, Z. The SDK calls carry no handle, so the open
 * instrument is state of the SDK and not of this object.
 */
#include "Glimo2/Glimo2.h"

#include "Sdk/Cadro/CadroSDK.h"
#include "Tests/CheckerException.h"
#include "Utilities/USB/USBDeviceType.h"
#include "Utilities/USB/USBIdentifiers.h"

#include <QByteArray>
#include <QSettings>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int cAccessCodeLength = 4;
constexpr std::size_t cFirmwareSize = 8;
constexpr std::size_t cDevicePathSize = 4096;
constexpr std::size_t cToolkitRevSize = 128;
constexpr int cRefreshRatePeriods = 100;

// Used while the settings hold no valid code.
const char* const cDefaultAccessCode = "Qk7w";
const char* const cDefaultNimoAccessCode = "Nm3x";

// The code as the SDK takes it: exactly four bytes; a setting of another form is not a code.
QByteArray AccessCode(const char* setting, const char* fallback)
{
    const QString value = QSettings().value(setting).toString();
    // Characters outside Latin-1 do not survive this conversion. A setting of three digits and a
    // euro sign has four characters, but it does not convert back to the same text, so the
    // fallback is used.
    const QByteArray code = value.toLatin1();
    if (code.size() == cAccessCodeLength && QString::fromLatin1(code) == value)
        return code;
    return QByteArray(fallback);
}

// A text that fills the whole buffer has no closing zero; the size limit stops the read at the
// buffer's end.
QString TextOf(const char* buffer, std::size_t size)
{
    return QString::fromLatin1(buffer, qstrnlen(buffer, size));
}

} // namespace

const char* const Glimo2::cAccessCodeSetting = "Glimo2/AccessCode";
const char* const Glimo2::cNimoAccessCodeSetting = "Glimo2/NimoAccessCode";

Glimo2::Glimo2() = default;

Glimo2::~Glimo2()
{
    Close();
}

void Glimo2::Open()
{
    char firmware[cFirmwareSize] = {};
    const auto id = Korvel::Utilities::USB::IdentifierOfType(Korvel::Utilities::USB::cUSB_Glimo2);
    cadroSetVendorProduct(id.vendorId, id.productId);
    // The second code is tried only when the first is refused, and its success is what marks the
    // Nimo edition. The temporary QByteArray lives until the call returns, so the pointer stays
    // valid.
    if (cadroOpenUSBChromaPW(
            firmware, AccessCode(cAccessCodeSetting, cDefaultAccessCode).constData())
        != 0) {
        const int64_t result = cadroOpenUSBChromaPW(
            firmware, AccessCode(cNimoAccessCodeSetting, cDefaultNimoAccessCode).constData());
        if (result != 0)
            throw CheckerException(QString("Can't open Glimo2 (code %1)").arg(result));
        mNimoDevice = true;
    }
    mFirmware = TextOf(firmware, cFirmwareSize);
}

void Glimo2::Close()
{
    cadroCloseCalibrator();
}

QString Glimo2::GetDevicePath()
{
    std::vector<char> buffer(cDevicePathSize, 0);
    cadroGetDevicePath(buffer.data(), buffer.size());
    return TextOf(buffer.data(), buffer.size());
}

QString Glimo2::GetSerial()
{
    return QString::number(cadroGetCalibratorSerialNumber());
}

bool Glimo2::SupportsAmbient()
{
    return cadroSupportsFunction(cadroFunctionAmbient) != 0;
}

// Selects the screen type, then takes at most one further step: dark current where it is
// supported, otherwise the refresh rate on a CRT. An LCD on an instrument without dark current
// support gets the selection only.
void Glimo2::Calibrate(bool lcd)
{
    int64_t result = cadroSelectCalibration(lcd ? 1 : 0);
    if (result != 0)
        throw CheckerException(QString("ScreenType (code %1)").arg(result));
    if (cadroSupportsFunction(cadroFunctionDarkCurrent) != 0) {
        result = cadroSetDarkCurrentEx();
        if (result != 0)
            throw CheckerException(QString("calibration failed with code %1").arg(result));
    } else if (cadroSupportsFunction(cadroFunctionRefreshRate) != 0 && !lcd) {
        int64_t refreshRate = 0;
        result = cadroMeasMonFreqAndSetIntTime(cRefreshRatePeriods, &refreshRate);
        if (result == cadroErrorRefreshRate)
            throw CheckerException("could not measure refresh rate of CRT");
        if (result != 0)
            throw CheckerException(QString("calibration failed with code %1").arg(result));
    }
}

QVector<float> Glimo2::TriggerMeasurement()
{
    double Yxy[3] = {};
    const int64_t result = cadroAutoMeasureYxy(1, Yxy);
    if (result != 0)
        throw CheckerException(QString("Measurement failed with code %1").arg(result));
    const double Y = Yxy[0];
    const double x = Yxy[1];
    const double y = Yxy[2];
    // Y / y is the sum X + Y + Z. For Y=100, x=0.25, y=0.5 it is 200, which gives X=50, Y=100,
    // Z=50. A zero y yields infinity or NaN here, and the check that follows throws before such
    // values are returned.
    const QVector<float> xyz = { float(x * (Y / y)), float(Y), float((1.0 - x - y) * (Y / y)) };
    // Without y there is no colour: such a measurement must not reach the colour check.
    if (y == 0.0
        || !std::all_of(xyz.cbegin(), xyz.cend(), [](float v) { return std::isfinite(v); }))
        throw CheckerException(
            QString("Measurement failed: no colour in Y=%1 x=%2 y=%3").arg(Y).arg(x).arg(y));
    return xyz;
}

QString Glimo2::SDKVersion()
{
    char buffer[cToolkitRevSize] = {};
    cadroGetToolkitRev(buffer);
    return TextOf(buffer, cToolkitRevSize);
}

QString Glimo2::GetFirmware() const
{
    return mFirmware;
}

bool Glimo2::IsNimoDevice() const
{
    return mNimoDevice;
}
