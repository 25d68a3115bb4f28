/*
 * Answers options, calibrates and measures for one simulated Orvo3. Its identity and readings are
 * drawn from the serial number, so the same instrument gives the same values in each run, and
 * knobs at its path replace some of them. The heads decide which modes exist, and SetOption,
 * Calibrate and Measure check the mode against them. Measure also needs a calibration first, then
 * leaves a spectrum and XYZ values in the state kept by the base class.
 */
#include "Sdk/Orvo3/Orvo3Instrument.h"

#include "Sdk/Bench/Colorimetry.h"
#include "Sdk/Bench/OptionDefaults.h"
#include "Sdk/Bench/SerialSeed.h"
#include "Sdk/Orvo3/Orvo3Control.h"
#include "Sdk/Orvo3/Orvo3RawKnobs.h"

#include <QDate>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <random>

namespace Korvel::Sdk::Orvo3 {

using Bench::Colorimetry;
using Bench::SerialSeed;

namespace {

// Each string may hold several modes joined by semicolons, the same separator that Modes uses, so
// the joined result splits into single modes.
const QString cStandardModes = QStringLiteral("ReflectanceSpot;ReflectanceScan;EmissionSpot");
const QString cM3Modes = QStringLiteral("ReflectanceM3Spot;ReflectanceM3Scan");
const QString cAmbientMode = QStringLiteral("AmbientLightSpot");
// Where the image keeps the instrument's serial number (big-endian) and its calibration data.
constexpr int cSerialAddress = 0x0100;
constexpr int cCalibrationStart = 0x0200;
// The end is exclusive: the block is 0x0A00 bytes, or 2560, long.
constexpr int cCalibrationEnd = 0x0C00;

} // namespace

// The control is kept by reference and must outlive the instrument.
Orvo3Instrument::Orvo3Instrument(
    const Bench::UsbInstrument& usb, const Bench::BenchControl& control)
    : HandheldInstrument(usb, ORVO3_SpectrumValues)
    , mControl(control)
{
}

// The serial number only sets the default: an Orvo3 with serial number 39123 has no M3 head unless
// the knob is set to true.
bool Orvo3Instrument::HasM3Head() const
{
    const bool standardOnly = Usb().serial.startsWith(QLatin1String(cStandardOnlySerialPrefix));
    return mControl.Knob(Usb().path, cKnobM3Head, !standardOnly).toBool();
}

bool Orvo3Instrument::HasAmbientHead() const
{
    const bool standardOnly = Usb().serial.startsWith(QLatin1String(cStandardOnlySerialPrefix));
    return mControl.Knob(Usb().path, cKnobAmbientHead, !standardOnly).toBool();
}

QString Orvo3Instrument::Modes() const
{
    QStringList modes { cStandardModes };
    if (HasM3Head())
        modes.append(cM3Modes);
    if (HasAmbientHead())
        modes.append(cAmbientMode);
    return modes.join(QLatin1Char(';'));
}

// Splitting first makes this a match of whole names: "Reflectance" is no mode although several
// begin with it. An empty mode never matches.
bool Orvo3Instrument::HeadFor(const QString& mode) const
{
    return Modes().split(QLatin1Char(';')).contains(mode);
}

// Draws each seeded value with its own number, so adding an option with a fresh number leaves the
// others as they were. An unknown key gives a null string.
QString Orvo3Instrument::FixedOption(const QString& key) const
{
    const QString& s = Usb().serial;
    // A switch cannot take strings, so the table turns each key into a case number; the two must
    // be changed together. A key not found becomes -1 and falls to the default.
    static const QHash<QString, int> cKeys = { { QStringLiteral("SerialNumber"), 0 },
        { QStringLiteral("HWRevision"), 1 }, { QStringLiteral("DeviceTypeKey"), 2 },
        { QStringLiteral("28001"), 3 }, { QStringLiteral("10004"), 4 },
        { QStringLiteral("10002"), 5 }, { QStringLiteral("10003"), 6 },
        { QStringLiteral("10006"), 7 }, { QStringLiteral("10007"), 8 },
        { QStringLiteral("3007"), 9 }, { QStringLiteral("28042"), 10 },
        { QStringLiteral("SupplierName"), 11 }, { QStringLiteral("13001"), 12 },
        { QStringLiteral("13002"), 13 }, { QStringLiteral("32075"), 14 },
        { QStringLiteral("32060"), 15 }, { QStringLiteral("AvailableMeasurementModes"), 16 },
        { QStringLiteral("HasWavelengthLed"), 17 }, { QStringLiteral("28050"), 18 },
        { QStringLiteral("30002"), 19 }, { QStringLiteral("29132"), 20 },
        { QStringLiteral("HasZebraRulerSensor"), 21 } };
    switch (cKeys.value(key, -1)) {
    case 0:
        return s;
    case 1:
        return QString(QChar('B' + static_cast<char>(Seeded(101, 0, 2))));
    case 2:
        return QStringLiteral("Orvo3");
    case 3:
        return QStringLiteral("3.%1.%2").arg(Seeded(102, 4, 9)).arg(Seeded(103, 0, 40));
    case 4:
        return QString::number(SerialSeed::Uniform(s, 104, 5000.0, 200000.0), 'f', 2);
    case 5:
        // Adds the measurements taken to a seeded base: a base of 1200 reads 1203 after three
        // measurements.
        return QString::number(Seeded(105, 500, 60000) + mMeasurements);
    case 6:
        return QString::number(Seeded(106, 50, 9000));
    case 7:
        return QString::number(Seeded(107, 10, 3000));
    case 8:
        return QString::number(Seeded(108, 0, 800));
    case 9:
        // A draw of 31 days gives 20180401.
        return QDate(2018, 3, 1).addDays(Seeded(109, 0, 1800)).toString(QStringLiteral("yyyyMMdd"));
    case 10:
        return QStringLiteral("SM3-%1").arg(Seeded(110, 10000, 99999));
    case 11:
        return QStringLiteral("Korvel");
    case 12:
        return QString::number(Seeded(111, 1520000000, 1650000000));
    case 13:
        return QString::number(Seeded(112, 1660000000, 1780000000));
    case 14:
        return HasM3Head() ? QStringLiteral("1") : QStringLiteral("0");
    case 15:
        return HasAmbientHead() ? QStringLiteral("1") : QStringLiteral("0");
    case 16:
        return Modes();
    case 17:
        return QStringLiteral("1");
    case 18:
        return QString::number(SerialSeed::Uniform(s, 113, -0.25, 0.25), 'f', 2);
    case 19:
        return QString::number(Seeded(114, 700, 1200));
    case 20: // seconds the sensor integrates for a reading of its on-board sensors
        return QStringLiteral("0.03");
    case 21:
        return QStringLiteral("1");
    default:
        return QString();
    }
}

// Success depends on whether the key is known, not on the text: a known option may be empty, while
// an unknown one clears value and fails.
ORVO3_ResultType Orvo3Instrument::GetOption(const QString& key, QString& value) const
{
    static const Bench::OptionDefaults cDefaults {
        // readouts thrown away before a scan
        { "30013", "2" },
        { "LastError", "" },
    };
    const auto known = Option(key, cDefaults);
    value = known.value_or(QString());
    return known ? ORVO3_Success : ORVO3_InvalidArgument;
}

ORVO3_ResultType Orvo3Instrument::SetOption(const QString& key, const QString& value)
{
    // The mode is checked against the heads instead of Settable. An empty value skips that check,
    // and a missing ambient head has its own result code.
    if (key == QLatin1String("MeasurementMode")) {
        if (!value.isEmpty() && !HeadFor(value))
            return value == cAmbientMode ? ORVO3_AmbientHeadMissing : ORVO3_InvalidArgument;
    } else if (!Settable(key)) {
        return ORVO3_InvalidArgument;
    }
    Set(key, value);
    return ORVO3_Success;
}

ORVO3_ResultType Orvo3Instrument::Calibrate()
{
    if (Mode().isEmpty())
        return ORVO3_NoMeasureModeSet;
    // The head knobs are read at each call, so a head may have gone since the mode was set.
    if (!HeadFor(Mode()))
        return Mode() == cAmbientMode ? ORVO3_AmbientHeadMissing : ORVO3_InvalidArgument;
    CalibrateMode();
    return ORVO3_Success;
}

bool Orvo3Instrument::IsEmissionMode() const
{
    return Mode() == QLatin1String("EmissionSpot");
}

// The checks run in the order mode, head, calibration, and the first that fails gives the result.
// On failure no reading is stored, so the previous one stays.
ORVO3_ResultType Orvo3Instrument::Measure(const QColor& shown)
{
    if (Mode().isEmpty())
        return ORVO3_NoMeasureModeSet;
    if (!HeadFor(Mode()))
        return Mode() == cAmbientMode ? ORVO3_AmbientHeadMissing : ORVO3_InvalidArgument;
    if (!IsCalibrated())
        return ORVO3_DeviceNotCalibrated;
    if (IsEmissionMode()) {
        // The spectrum is flat at the screen's Y relative to ScreenWhite, so a colour with Y equal
        // to ScreenWhite fills it with 1.0.
        const Colorimetry::Triple xyz = Colorimetry::ScreenXyz(shown);
        mSpectrum.fill(float(xyz[1] / Colorimetry::ScreenWhite), ORVO3_SpectrumValues);
        Store(xyz[0], xyz[1], xyz[2], Colorimetry::ScreenWhite);
    } else if (Mode() == cAmbientMode) {
        // A room lit by a warm lamp of about 400 lx.
        const double lux = mControl
                               .Knob(Usb().path, cKnobAmbientLux,
                                   SerialSeed::Uniform(Usb().serial, 120, 380.0, 420.0))
                               .toDouble();
        // At 400 lx the spectrum is 4.0 throughout and X, Y and Z are 436, 400 and 144; the low Z
        // makes the light warm.
        mSpectrum.fill(float(lux / 100.0), ORVO3_SpectrumValues);
        Store(lux * 1.09, lux, lux * 0.36, 100.0);
    } else {
        MeasureWhiteTile();
    }
    return ORVO3_Success;
}

void Orvo3Instrument::MeasureWhiteTile()
{
    const QString& s = Usb().serial;
    const QString& p = Usb().path;
    const double reflectance = SerialSeed::Uniform(s, 130, 0.86, 0.90);
    const double brightness = mControl.Knob(p, cKnobLampBrightness, 1.0).toDouble();
    const double driftPerHour = mControl.Knob(p, cKnobLampDriftPerHour, 0.3).toDouble();
    // Adding mMeasurements to the seed varies the noise from one reading to the next, yet repeats
    // the same series for the same serial number.
    std::mt19937 random(SerialSeed::Of(s, 131) + mMeasurements);
    std::normal_distribution<double> noise(
        0.0, mControl.Knob(p, cKnobReadingNoise, 0.0004).toDouble());
    // With reflectance 0.88, brightness 1, drift 0.3, one hour and no noise, y falls from 88 to 88
    // * (1 - 0.0081), about 87.29, which is L* 95.16 down to 94.86.
    const double hours = LampHours();
    // An ageing lamp dims the tile: L* drops by about driftPerHour per hour.
    const double y = 100.0 * reflectance * brightness * (1.0 - 0.027 * driftPerHour * hours)
        * (1.0 + noise(random));
    mSpectrum.resize(ORVO3_SpectrumValues);
    // The spectrum rises slightly with wavelength, from 0.97 to 1.02 times y / 100; a y of 88 runs
    // from 0.8536 to 0.8976.
    for (int i = 0; i < ORVO3_SpectrumValues; ++i)
        mSpectrum[i] = float(y / 100.0 * (0.97 + 0.05 * i / (ORVO3_SpectrumValues - 1.0)));
    // Takes the second draw from the same noise, so it must stay after y to keep the readings
    // repeatable. A yellowness of 0.015 puts Z 1.5 percent below that of a neutral tile.
    const double yellowness = SerialSeed::Uniform(s, 132, 0.01, 0.02) + noise(random) / 4.0;
    Store(y * Colorimetry::D50[0] / 100.0, y, y * Colorimetry::D50[2] / 100.0 * (1.0 - yellowness),
        100.0);
}

// The version draws number 102 over 4 to 9, as option 28001 does, so change both together. The
// cast drops the fraction: 6.7 gives 0x0306.
void Orvo3Instrument::FillInformation(
    ORVO3_PRI_Information& information, std::uint32_t memorySize) const
{
    FillIdentity(information,
        static_cast<std::uint16_t>(0x0300 + SerialSeed::Uniform(Usb().serial, 102, 4, 9)),
        memorySize);
    information.tickDuration = 20;
    information.minimalIntegrationTickCount = 32;
}

QByteArray Orvo3Instrument::MemoryImage(int size) const
{
    // Erased memory with the serial number and the instrument's calibration data.
    QByteArray image(size, '\xFF');
    // The serial number takes four bytes, so an image shorter than 260 bytes goes without it.
    if (size >= cSerialAddress + 4)
        qToBigEndian<quint32>(SerialSeed::Number(Usb().serial),
            reinterpret_cast<uchar*>(image.data()) + cSerialAddress);
    std::mt19937 fill(SerialSeed::Of(Usb().serial, 140));
    // The fill starts from the same seed each time, so a shorter image equals the start of a
    // longer one. A size of 1024 gets 512 calibration bytes, and one of 512 or less gets none.
    for (int offset = cCalibrationStart; offset < std::min(size, cCalibrationEnd); ++offset)
        image[offset] = static_cast<char>(fill() & 0xFF);
    return image;
}

} // namespace Korvel::Sdk::Orvo3
