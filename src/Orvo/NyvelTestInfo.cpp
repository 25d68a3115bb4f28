#include "Orvo/NyvelTestInfo.h"

#include "Orvo/NyvelInspection.h"
#include "Orvo/NyvelSuite.h"
#include "Tests/CheckerException.h"
#include "Tests/UnusableAnswer.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

namespace {

// Numeric option keys of the instrument's records.
constexpr int cOptionModel = 3012;
constexpr int cOptionFirmware = 28001;
constexpr int cOptionCpld = 3008;
constexpr int cOptionDarkCount = 10005;
constexpr int cOptionLampSeconds = 10004;
constexpr int cOptionSpotCount = 10002;
constexpr int cOptionScanCount = 10003;
constexpr int cOptionFactoryCalibration = 3007;
constexpr int cOptionSpectralModule = 28042;
constexpr int cOptionRecertification = 13002;
constexpr int cOptionWarranty = 13001;
constexpr int cBufferSize = 1024;

} // namespace

NyvelTestInfo::NyvelTestInfo(NyvelSuite* suite)
    : NyvelSingleTest(tr("Instrument information"), "Instrument information", suite)
{
}

bool NyvelTestInfo::AllowsRetry() const
{
    return false;
}

void NyvelTestInfo::CreateTests()
{
    if (!IsDevValid())
        throw CheckerException("Device not opened in previous test");
    for (bool (NyvelTestInfo::*step)() : { &NyvelTestInfo::DeviceInspection,
             &NyvelTestInfo::SerialStep, &NyvelTestInfo::DeviceTypeId,
             &NyvelTestInfo::DeviceRevisionStep, &NyvelTestInfo::FirmwareVersion,
             &NyvelTestInfo::CPLDVersion, &NyvelTestInfo::DarkMeasurementCount,
             &NyvelTestInfo::LampOnTime, &NyvelTestInfo::SpotCount, &NyvelTestInfo::ScanCount,
             &NyvelTestInfo::FactoryCalibration, &NyvelTestInfo::SpectralModuleId,
             &NyvelTestInfo::DeviceSupplier, &NyvelTestInfo::ReCertification })
        AddStep([this, step] { return (this->*step)(); });
}

void NyvelTestInfo::TearDown() { }

bool NyvelTestInfo::DeviceInspection()
{
    SetTitleString(tr("Instrument inspection"), "Instrument inspection");
    try {
        const NyvelInspection inspection = NyvelInspection::Read(Dev());
        const unsigned int serial = GetOption("SerialNumber").toUInt();
        // The whole memory, whatever the instrument says it wrote.
        GetParentSuite()->AddDeviceData(
            DeviceDataFileOrvo::CreateDeviceData(inspection.ToData(serial, inspection.memory)));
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

bool NyvelTestInfo::UnusableInspection(const std::exception& error)
{
    AppendStepResult(false);
    AppendStepString(QString(), " (" + QString::fromUtf8(error.what()) + ")");
    return false;
}

bool NyvelTestInfo::ValueStep(const QString& userTitle, const char* title, const QString& value)
{
    SetTitleString(userTitle, title);
    AppendStepString(tr(": ") + value, ": " + value);
    return true;
}

bool NyvelTestInfo::SerialStep()
{
    const QString serial = GetOption("SerialNumber");
    GetParentSuite()->SetSerial(serial);
    return ValueStep(tr("Serial number Orvo"), "Serial number Orvo", serial);
}

bool NyvelTestInfo::DeviceTypeId()
{
    SetTitleString(tr("Type"), "Type");
    AppendStepString(tr(": "), ": ");
    const QString model = GetOption(cOptionModel, cBufferSize);
    if (model == "128")
        AppendStepString(tr("Orvo"), "Orvo");
    else if (model == "129")
        AppendStepString(tr("Vesk"), "Vesk");
    else if (model == "130")
        AppendStepString(tr("Orvo (M2 only)"), "Orvo (M2 only)");
    else
        AppendStepString(tr("Unknown"), model);
    return true;
}

bool NyvelTestInfo::DeviceRevisionStep()
{
    return ValueStep(tr("Revision"), "Revision", GetOption("HWRevision"));
}

bool NyvelTestInfo::FirmwareVersion()
{
    return ValueStep(
        tr("Firmware version"), "Firmware version", GetOption(cOptionFirmware, cBufferSize));
}

bool NyvelTestInfo::CPLDVersion()
{
    const QString version = GetOption(cOptionCpld, cBufferSize);
    return ValueStep(tr("CPLD version"), "CPLD version", version.isEmpty() ? "-" : version);
}

bool NyvelTestInfo::DarkMeasurementCount()
{
    return ValueStep(tr("Dark measurement count"), "Dark measurement count",
        GetOption(cOptionDarkCount, cBufferSize));
}

bool NyvelTestInfo::LampOnTime()
{
    SetTitleString(tr("Lamp burning time"), "Lamp burning time");
    const float seconds = GetOption(cOptionLampSeconds, cBufferSize).toFloat();
    const QString text = QString::number(seconds, 'f', 1);
    AppendStepString(tr(": ") + tr("%1 seconds", "time in seconds, eg. 354 seconds").arg(text),
        ": " + text + " seconds");
    return true;
}

bool NyvelTestInfo::SpotCount()
{
    return ValueStep(tr("Spot measurement count"), "Spot measurement count",
        GetOption(cOptionSpotCount, cBufferSize));
}

bool NyvelTestInfo::ScanCount()
{
    return ValueStep(tr("Scan measurement count"), "Scan measurement count",
        GetOption(cOptionScanCount, cBufferSize));
}

bool NyvelTestInfo::FactoryCalibration()
{
    SetTitleString(tr("Factory calibration"), "Factory calibration");
    const QString raw = GetOption(cOptionFactoryCalibration, cBufferSize);
    const unsigned int n = raw.toUInt();
    const QDate date((n / 10000) % 10000, (n / 100) % 100, n % 100);
    AppendStepString(tr(": ") + QLocale::system().toString(date, QLocale::ShortFormat),
        ": " + date.toString(Qt::ISODate) + (date.isValid() ? QString() : raw));
    return true;
}

bool NyvelTestInfo::SpectralModuleId()
{
    return ValueStep(tr("Spectral Module ID"), "Spectral Module ID",
        GetOption(cOptionSpectralModule, cBufferSize));
}

bool NyvelTestInfo::DeviceSupplier()
{
    const QString supplier = GetOption("SupplierName");
    SetTitleString(tr("Supplier"), "Supplier");
    AppendStepString(tr(": ") + "'" + supplier + "'", ": '" + supplier + "'");
    return true;
}

bool NyvelTestInfo::ReCertification()
{
    SetTitleString(tr("Recertification date"), "Recertification date");
    const QString seconds = GetOption(cOptionRecertification, cBufferSize);
    if (seconds.isEmpty() || seconds == "0")
        AppendStepString(tr(": ") + "-", ": -");
    else
        AppendMoment(seconds);
    return true;
}

bool NyvelTestInfo::WarrantyBegin()
{
    SetTitleString(tr("Warranty start date"), "Warranty start date");
    AppendMoment(GetOption(cOptionWarranty, cBufferSize));
    return true;
}

void NyvelTestInfo::AppendMoment(const QString& seconds)
{
    const QDateTime moment = QDateTime::fromSecsSinceEpoch(seconds.toUInt(), Qt::UTC).toLocalTime();
    AppendStepString(tr(": ") + QLocale::system().toString(moment, QLocale::ShortFormat),
        ": " + moment.toString(Qt::ISODate));
}
