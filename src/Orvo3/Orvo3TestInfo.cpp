#include "Orvo3/Orvo3TestInfo.h"

#include "Orvo3/Orvo3Inspection.h"
#include "Tests/CheckerException.h"
#include "Tests/UnusableAnswer.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

namespace {

// Numeric option keys of the instrument's records.
constexpr int cOptionFirmware = 28001;
constexpr int cOptionLedSeconds = 10004;
constexpr int cOptionSpotCount = 10002;
constexpr int cOptionScanCount = 10003;
constexpr int cOptionEmissionSpotCount = 10006;
constexpr int cOptionEmissionScanCount = 10007;
constexpr int cOptionFactoryCalibration = 3007;
constexpr int cOptionSpectralModule = 28042;
constexpr int cOptionRecertification = 13002;
constexpr int cOptionWarranty = 13001;
constexpr int cBufferSize = 1024;

} // namespace

Orvo3TestInfo::Orvo3TestInfo(Orvo3Suite* suite)
    : Orvo3SingleTest(tr("Instrument information"), "Instrument information", suite)
{
}

bool Orvo3TestInfo::AllowsRetry() const
{
    return false;
}

void Orvo3TestInfo::CreateTests()
{
    if (!IsDevValid())
        throw CheckerException("Device not opened in previous test");
    for (bool (Orvo3TestInfo::*step)() : { &Orvo3TestInfo::DeviceInspection,
             &Orvo3TestInfo::SerialStep, &Orvo3TestInfo::DeviceTypeId,
             &Orvo3TestInfo::DeviceRevisionStep, &Orvo3TestInfo::FirmwareVersion,
             &Orvo3TestInfo::LedOnTime, &Orvo3TestInfo::SpotCount, &Orvo3TestInfo::ScanCount,
             &Orvo3TestInfo::EmissionSpotCount, &Orvo3TestInfo::EmissionScanCount,
             &Orvo3TestInfo::FactoryCalibration, &Orvo3TestInfo::SpectralModuleId,
             &Orvo3TestInfo::DeviceSupplier, &Orvo3TestInfo::ReCertification })
        AddStep([this, step] { return (this->*step)(); });
}

void Orvo3TestInfo::TearDown() { }

bool Orvo3TestInfo::DeviceInspection()
{
    SetTitleString(tr("Instrument inspection"), "Instrument inspection");
    try {
        const Orvo3Inspection inspection = Orvo3Inspection::Read(Dev());
        const unsigned int serial = GetOption("SerialNumber").toUInt();
        // Only what the instrument wrote, as the open test keeps it.
        GetParentSuite()->AddDeviceData(DeviceDataFileOrvo3::CreateDeviceData(
            inspection.ToData(serial, inspection.WrittenMemory())));
        AppendStepResult(true);
    } catch (const UnusableAnswer& error) {
        return UnusableInspection(error);
    } catch (const CheckerException& error) {
        // A refused record leaves the entry without a verdict.
        AppendStepString(QString(), ": (" + QString::fromUtf8(error.what()) + ")");
    } catch (const std::exception& error) {
        // The packer refused what the instrument gave.
        return UnusableInspection(error);
    } catch (...) {
        AppendStepString(QString(), ": (Unknown error)");
    }
    return true;
}

bool Orvo3TestInfo::UnusableInspection(const std::exception& error)
{
    AppendStepResult(false);
    AppendStepString(QString(), " (" + QString::fromUtf8(error.what()) + ")");
    return false;
}

bool Orvo3TestInfo::ValueStep(const QString& userTitle, const char* title, const QString& value)
{
    SetTitleString(userTitle, title);
    AppendStepString(tr(": ") + value, ": " + value);
    return true;
}

bool Orvo3TestInfo::SerialStep()
{
    const QString serial = GetOption("SerialNumber");
    GetParentSuite()->SetSerial(serial);
    return ValueStep(tr("Serial number Orvo 3"), "Serial number Orvo 3", serial);
}

bool Orvo3TestInfo::DeviceTypeId()
{
    SetTitleString(tr("Type"), "Type");
    AppendStepString(tr(": "), ": ");
    const QString type = GetOption("DeviceTypeKey");
    AppendStepString(type, type);
    return true;
}

bool Orvo3TestInfo::DeviceRevisionStep()
{
    return ValueStep(tr("Revision"), "Revision", GetOption("HWRevision"));
}

bool Orvo3TestInfo::FirmwareVersion()
{
    return ValueStep(
        tr("Firmware version"), "Firmware version", GetOption(cOptionFirmware, cBufferSize));
}

bool Orvo3TestInfo::LedOnTime()
{
    SetTitleString(tr("LED usage time"), "LED usage time");
    const float seconds = GetOption(cOptionLedSeconds, cBufferSize).toFloat();
    const QString text = QString::number(seconds, 'f', 1);
    AppendStepString(tr(": ") + tr("%1 seconds", "time in seconds, eg. 354 seconds").arg(text),
        ": " + text + " seconds");
    return true;
}

bool Orvo3TestInfo::SpotCount()
{
    return ValueStep(tr("Reflectance spot measurement count"), "Reflectance spot measurement count",
        GetOption(cOptionSpotCount, cBufferSize));
}

bool Orvo3TestInfo::ScanCount()
{
    return ValueStep(tr("Reflectance scan measurement count"), "Reflectance scan measurement count",
        GetOption(cOptionScanCount, cBufferSize));
}

bool Orvo3TestInfo::EmissionSpotCount()
{
    return ValueStep(tr("Emission spot measurement count"), "Emission spot measurement count",
        GetOption(cOptionEmissionSpotCount, cBufferSize));
}

bool Orvo3TestInfo::EmissionScanCount()
{
    return ValueStep(tr("Emission scan measurement count"), "Emission scan measurement count",
        GetOption(cOptionEmissionScanCount, cBufferSize));
}

bool Orvo3TestInfo::FactoryCalibration()
{
    SetTitleString(tr("Factory calibration"), "Factory calibration");
    const QString raw = GetOption(cOptionFactoryCalibration, cBufferSize);
    const unsigned int n = raw.toUInt();
    const QDate date((n / 10000) % 10000, (n / 100) % 100, n % 100);
    AppendStepString(tr(": ") + QLocale::system().toString(date, QLocale::ShortFormat),
        ": " + date.toString(Qt::ISODate) + (date.isValid() ? QString() : raw));
    return true;
}

bool Orvo3TestInfo::SpectralModuleId()
{
    return ValueStep(tr("Spectral Module ID"), "Spectral Module ID",
        GetOption(cOptionSpectralModule, cBufferSize));
}

bool Orvo3TestInfo::DeviceSupplier()
{
    const QString supplier = GetOption("SupplierName");
    SetTitleString(tr("Supplier"), "Supplier");
    AppendStepString(tr(": ") + "'" + supplier + "'", ": '" + supplier + "'");
    return true;
}

bool Orvo3TestInfo::ReCertification()
{
    SetTitleString(tr("Recertification date"), "Recertification date");
    const QString seconds = GetOption(cOptionRecertification, cBufferSize);
    if (seconds.isEmpty() || seconds == "0")
        AppendStepString(tr(": ") + "-", ": -");
    else
        AppendMoment(seconds);
    return true;
}

bool Orvo3TestInfo::WarrantyBegin()
{
    SetTitleString(tr("Warranty start date"), "Warranty start date");
    AppendMoment(GetOption(cOptionWarranty, cBufferSize));
    return true;
}

void Orvo3TestInfo::AppendMoment(const QString& seconds)
{
    const QDateTime moment = QDateTime::fromSecsSinceEpoch(seconds.toUInt(), Qt::UTC).toLocalTime();
    AppendStepString(tr(": ") + QLocale::system().toString(moment, QLocale::ShortFormat),
        ": " + moment.toString(Qt::ISODate));
}
