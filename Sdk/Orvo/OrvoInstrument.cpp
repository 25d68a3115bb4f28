/*
 * Simulates the readings, options and memory of one instrument, with the USB serial as the seed of
 * nearly everything that varies between units. The same serial therefore gives the same unit in
 * each run, while noise also depends on the measurement count. A mode is set through SetOption
 * before Calibrate accepts the call; the measuring methods then fill the spectrum and hand the
 * colour values to Store. Moving the instrument to another seat makes it forget its state.
 */
#include "Sdk/Orvo/OrvoInstrument.h"

#include "Sdk/Bench/Colorimetry.h"
#include "Sdk/Bench/OptionDefaults.h"
#include "Sdk/Bench/SerialSeed.h"
#include "Utilities/USB/USBIdentifiers.h"

#include <QDate>
#include <QtEndian>

#include <cmath>
#include <random>

namespace Korvel::Sdk::Orvo {

using Bench::Colorimetry;
using Bench::SerialSeed;

namespace {

constexpr double cPi = 3.14159265358979323846;
const QString cModes = QStringLiteral(
    "ReflectanceSpot;ReflectanceScan;DualReflectanceSpot;DualReflectanceScan;EmissionSpot");
const QString cVeskModes = QStringLiteral("EmissionSpot");
// Missing from both mode lists, so AvailableMeasurementModes does not show it, yet SetOption
// accepts it on either model.
const QString cLampDrift = QStringLiteral("LampDrift");

// The instrument's memory directory: version, length, entries of tag and address.
constexpr int cDirectory = 0x1000;
// The tables fill the space from here up to the directory. The serial number's address lies below,
// so the fill does not touch it.
constexpr int cCalibrationTables = 0x0400;
constexpr std::uint16_t cDirectoryLength = 300;
constexpr std::uint16_t cSerialTag = 1211;
constexpr std::uint32_t cSerialAddress = 0x0200;

} // namespace

OrvoInstrument::OrvoInstrument(const Bench::UsbInstrument& usb)
    : HandheldInstrument(usb, NYVEL_SPECTRUM_VALUES)
{
}

// Compares the product identifier alone and relies on the bench having matched the vendor.
bool OrvoInstrument::IsVesk() const
{
    return Usb().productId == Korvel::Utilities::USB::IdentifierOfType(2).productId;
}

// The ruler positions are kept in this class, so they have to be cleared in addition to the base
// state.
void OrvoInstrument::Forget()
{
    HandheldInstrument::Forget();
    mRulerPositions.clear();
}

// The bench calls this at each look at a present Orvo. Only a changed seat may forget, or every
// look would wipe the mode and the measurements.
void OrvoInstrument::SeatOn(const QString& tablePath)
{
    if (tablePath != mSeat)
        Forget();
    mSeat = tablePath;
}

std::uint32_t OrvoInstrument::SerialNumber() const
{
    return SerialSeed::Number(Usb().serial);
}

// Each seeded value has its own salt, which keeps the values independent of each other; reusing or
// changing a salt alters what existing serials report. A key that is not handled here gives an
// empty string.
QString OrvoInstrument::FixedOption(const QString& key) const
{
    const QString& s = Usb().serial;
    if (key == QLatin1String("SerialNumber"))
        return s;
    if (key == QLatin1String("DevicePath"))
        return Usb().path;
    // The seeded number is an offset from 'E': 0 gives "E" and 1 gives "F".
    if (key == QLatin1String("HWRevision"))
        return QString(QChar('E' + static_cast<char>(Seeded(1, 0, 2))));
    if (key == QLatin1String("3012"))
        return IsVesk() ? QStringLiteral("129") : QStringLiteral("128");
    if (key == QLatin1String("28001"))
        return QStringLiteral("2.%1.%2").arg(Seeded(2, 19, 24)).arg(Seeded(3, 0, 9));
    if (key == QLatin1String("3008"))
        return QStringLiteral("1.%1").arg(Seeded(4, 2, 6));
    // The seeded part is the unit's starting value, and the measurement count is added so that the
    // value grows with use. Option 10002 works the same way.
    if (key == QLatin1String("10005"))
        return QString::number(Seeded(5, 200, 9000) + mMeasurements);
    if (key == QLatin1String("10004"))
        return QString::number(SerialSeed::Uniform(s, 6, 20000.0, 300000.0), 'f', 1);
    if (key == QLatin1String("10002"))
        return QString::number(Seeded(7, 1000, 90000) + mMeasurements);
    if (key == QLatin1String("10003"))
        return QString::number(Seeded(8, 100, 20000));
    if (key == QLatin1String("3007"))
        return QDate(2012, 1, 1).addDays(Seeded(9, 0, 1500)).toString(QStringLiteral("yyyyMMdd"));
    if (key == QLatin1String("28042"))
        return QString::number(Seeded(10, 100000, 999999));
    if (key == QLatin1String("SupplierName"))
        return QStringLiteral("Korvel");
    if (key == QLatin1String("13001"))
        return QString::number(Seeded(11, 1330000000, 1450000000));
    // This range starts above the end of the range of 13001, so 13002 is the larger of the two for
    // any serial.
    if (key == QLatin1String("13002"))
        return QString::number(Seeded(12, 1500000000, 1700000000));
    if (key == QLatin1String("AvailableMeasurementModes"))
        return IsVesk() ? cVeskModes : cModes;
    if (key == QLatin1String("HasZebraRulerSensor"))
        return IsVesk() ? QStringLiteral("0") : QStringLiteral("1");
    if (key == QLatin1String("HasWavelengthLed"))
        return IsVesk() ? QStringLiteral("0") : QStringLiteral("1");
    if (key == QLatin1String("28050"))
        return QString::number(SerialSeed::Uniform(s, 13, -0.3, 0.3), 'f', 2);
    if (key == QLatin1String("29132"))
        return QStringLiteral("0.02");
    // The lamp: the current integration ticks stay well below the limit the lamp's age allows.
    const qint64 cit = Seeded(14, 900, 1100);
    if (key == QLatin1String("3014"))
        return QString::number(cit);
    // Built on the same cit as option 3014, so it cannot fall below it: with cit 1000, the
    // addition is drawn from 0 to 125.
    if (key == QLatin1String("30002"))
        return QString::number(cit + Seeded(15, 0, cit / 8));
    // The comparison adds 0 or 1 to the salt: 59001 uses 16 and 59002 uses 17.
    if (key == QLatin1String("59001") || key == QLatin1String("59002"))
        return QString::number(
            SerialSeed::Uniform(s, 16 + (key == QLatin1String("59002")), 0.1, 0.4), 'f', 3);
    // The last digit picks the salt, so 29140 uses 18 and 29149 uses 27.
    if (key.startsWith(QLatin1String("2914")) && key.size() == 5)
        return QString::number(Seeded(18 + key.at(4).digitValue(), 400, 4000));
    return QString();
}

// Outside the lamp-drift mode the two slope keys return before value is written. An unknown key,
// in contrast, leaves value empty and returns an error.
std::uint32_t OrvoInstrument::GetOption(const QString& key, QString& value) const
{
    if (key == QLatin1String("30253") || key == QLatin1String("30254")) {
        // The lamp's drift slopes exist only in the lamp-drift mode.
        if (Mode() != cLampDrift)
            return NYVEL_ERR_NO_DATA;
        const std::uint32_t salt = key == QLatin1String("30253") ? 30 : 31;
        value = QString::number(SerialSeed::Uniform(Usb().serial, salt, -0.002, 0.002), 'f', 5);
        return NYVEL_OK;
    }
    static const Bench::OptionDefaults cDefaults;
    const auto known = Option(key, cDefaults);
    value = known.value_or(QString());
    return known ? NYVEL_OK : NYVEL_ERR_INVALID_ARGUMENT;
}

// A mode must be in the model's own list or be the lamp-drift mode, so a Vesk refuses
// "ReflectanceSpot". Nothing is stored when the call fails.
std::uint32_t OrvoInstrument::SetOption(const QString& key, const QString& value)
{
    if (key == QLatin1String("MeasurementMode")) {
        const QStringList modes = (IsVesk() ? cVeskModes : cModes).split(QLatin1Char(';'));
        if (!modes.contains(value) && value != cLampDrift)
            return NYVEL_ERR_INVALID_ARGUMENT;
    } else if (!Settable(key)) {
        return NYVEL_ERR_INVALID_ARGUMENT;
    }
    Set(key, value);
    return NYVEL_OK;
}

// Only the exact text "1" turns it on; an unset option or "true" does not.
bool OrvoInstrument::PrecisionCalibration() const
{
    return Setting(QStringLiteral("PrecisionCalibration")) == QLatin1String("1");
}

std::uint32_t OrvoInstrument::Calibrate()
{
    // The lamp-drift mode is refused with the same error as a mode that was not set.
    if (Mode().isEmpty() || Mode() == cLampDrift)
        return NYVEL_ERR_NO_MEASUREMODE;
    CalibrateMode();
    return NYVEL_OK;
}

void OrvoInstrument::MeasureWhiteTile(double lampDriftPerHour)
{
    const QString& s = Usb().serial;
    const double base = SerialSeed::Uniform(s, 40, 0.84, 0.90);
    const double tilt = SerialSeed::Uniform(s, 41, 0.0, 0.03);
    // Serial and count together seed the noise, so equal counts repeat a reading exactly. The
    // draws below share this generator, and changing their order would change the results.
    std::mt19937 noise(SerialSeed::Of(s, 42) + mMeasurements);
    std::normal_distribution<double> jitter(0.0, 0.0004);
    std::normal_distribution<double> tint(0.0, 0.0001);
    // With a drift of 0.3 and 2 hours, the tile is dimmed by 0.027 * 0.3 * 2 = 0.0162, to 0.9838
    // before jitter, which is a drop of about 0.6 in L*.
    const double hours = LampHours();
    // A lamp that ages dims the tile a little: L* drops by about lampDriftPerHour per hour.
    const double dim = 1.0 - 0.027 * lampDriftPerHour * hours + jitter(noise);
    mSpectrum.resize(NYVEL_SPECTRUM_VALUES);
    double sum = 0.0;
    for (int i = 0; i < NYVEL_SPECTRUM_VALUES; ++i) {
        // The dip fades quickly: 0.06 at index 0, about 0.001 at index 10.
        const double blueDip = 0.06 * std::exp(-i / 2.5);
        mSpectrum[i] = float((base + tilt * i / 35.0 - blueDip) * dim);
        sum += mSpectrum[i];
    }
    // Y is the plain mean of the spectrum in percent, so a mean of 0.85 gives 85. It is not
    // weighted by an observer curve.
    const double y = 100.0 * sum / NYVEL_SPECTRUM_VALUES;
    const double a = SerialSeed::Uniform(s, 43, -0.004, 0.002) + tint(noise);
    // A steeper tilt lowers Z further: a tilt of 0.03 gives 0.024, so Z ends about 2.4 percent
    // below the neutral value.
    const double b = 0.012 + tilt * 0.4 + tint(noise);
    Store(y * Colorimetry::D50[0] / 100.0 * (1.0 + a), y,
        y * Colorimetry::D50[2] / 100.0 * (1.0 - b), 100.0);
}

// The spectrum is flat and carries only the luminance; the hue is in the XYZ values alone. A Y of
// 0.3 gives a spectrum of zeros.
void OrvoInstrument::MeasureScreen(const QColor& shown)
{
    const Colorimetry::Triple xyz = Colorimetry::ScreenXyz(shown);
    mSpectrum.fill(float((xyz[1] - 0.3) / Colorimetry::ScreenWhite), NYVEL_SPECTRUM_VALUES);
    Store(xyz[0], xyz[1], xyz[2], Colorimetry::ScreenWhite);
}

void OrvoInstrument::RecordRulerScan(double distance)
{
    // Out along the ruler and back, sampled while the button was held; the sensor's last sample
    // is taken as the button is released and lies off the track.
    constexpr int cSamples = 160;
    // With start 0.02 and distance 0.45, the positions rise to about 0.47 halfway, return to 0.02
    // at sample 159, and the extra last sample is 0.92.
    const double start = SerialSeed::Uniform(Usb().serial, 50, 0.01, 0.03);
    mRulerPositions.resize(cSamples + 1);
    for (int i = 0; i < cSamples; ++i)
        mRulerPositions[i] = float(start + distance * std::sin(cPi * i / (cSamples - 1)));
    mRulerPositions[cSamples] = float(start + 2.0 * distance);
}

QVector<std::int32_t> OrvoInstrument::RawReadout()
{
    // The count is raised after it has seeded the noise, so the next readout differs.
    std::mt19937 noise(SerialSeed::Of(Usb().serial, 60) + mMeasurements++);
    std::normal_distribution<double> electronic(0.0, 2.5);
    QVector<std::int32_t> raw(NYVEL_RAW_PIXELS);
    for (int p = 0; p < NYVEL_RAW_PIXELS; ++p) {
        // The offset depends on serial and pixel only, so this pattern between 72 and 120 stays
        // the same across readouts while the electronic noise changes.
        const double dark = 96.0 + 24.0 * SerialSeed::Uniform(Usb().serial, 1000 + p, -1.0, 1.0);
        raw[p] = static_cast<std::int32_t>(std::lround(dark + electronic(noise)));
    }
    return raw;
}

void OrvoInstrument::FillInformation(
    NYVEL_PRI_Information& information, std::uint32_t memorySize) const
{
    // Uses the salt and range of the middle part of option 28001. The cast drops the fraction: a
    // draw of 21.7 gives 0x0215.
    FillIdentity(information,
        static_cast<std::uint16_t>(0x0200 + SerialSeed::Uniform(Usb().serial, 2, 19, 24)),
        memorySize);
    information.tickDuration = 25;
    information.darkPixels = 6;
    information.brightPixels = 128;
    information.minimalIntegrationTickCount = 40;
}

// The measurement count plays no part, so repeated reads of the same size return identical bytes.
QByteArray OrvoInstrument::MemoryImage(int size) const
{
    // Erased memory, with the instrument's calibration tables and its directory.
    QByteArray image(size, '\xFF');
    std::mt19937 fill(SerialSeed::Of(Usb().serial, 80));
    // Bounded by size as well, so a small image gets only part of the tables, or none at 0x0400
    // bytes or fewer.
    for (int offset = cCalibrationTables; offset < std::min(size, cDirectory); ++offset)
        image[offset] = static_cast<char>(fill() & 0xFF);
    // Below 0x1000 + 300 = 4396 bytes the directory does not fit, and the serial number is left
    // out with it.
    if (size < cDirectory + cDirectoryLength)
        return image;
    uchar* data = reinterpret_cast<uchar*>(image.data());
    qToBigEndian<quint16>(1, data + cDirectory);
    qToBigEndian<quint16>(cDirectoryLength, data + cDirectory + 2);
    // A few entries, the serial number's among them; the rest of the directory is unused.
    const quint16 tags[] = { 1001, 1100, cSerialTag, 1300 };
    const quint32 addresses[] = { 0x0100, 0x0180, cSerialAddress, 0x0300 };
    for (int i = 0; i < 4; ++i) {
        // Each entry takes six bytes after the four-byte header, a two-byte tag and a four-byte
        // address. Entry 2, the serial number's, has its tag at 0x1010 and its address at 0x1012.
        qToBigEndian<quint16>(tags[i], data + cDirectory + 4 + 6 * i);
        qToBigEndian<quint32>(addresses[i], data + cDirectory + 6 + 6 * i);
    }
    // Zeroes from 0x101C up to 0x112C, so that the unused entries do not keep the 0xFF of erased
    // memory.
    for (int offset = cDirectory + 4 + 6 * 4; offset < cDirectory + cDirectoryLength; ++offset)
        data[offset] = 0;
    // Written where the serial entry's address points, big-endian like the directory. The size
    // check above guarantees that it fits.
    qToBigEndian<quint32>(SerialNumber(), data + cSerialAddress);
    return image;
}

} // namespace Korvel::Sdk::Orvo
