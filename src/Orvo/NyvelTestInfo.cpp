/*
 * Builds the list of log entries for an opened instrument. The steps come partly from the shared
 * HandheldInformation base and partly from this class, which adds the type, CPLD version, dark
 * count and lamp time by reading numeric options.
 */
#include "Orvo/NyvelTestInfo.h"

#include "Orvo/NyvelSuite.h"
#include "Tests/CheckerException.h"

#include <initializer_list>

namespace {

// Numeric option keys of the Orvo's own records.
constexpr int cOptionModel = 3012;
constexpr int cOptionCpld = 3008;
constexpr int cOptionDarkCount = 10005;
constexpr int cOptionLampSeconds = 10004;

} // namespace

NyvelTestInfo::NyvelTestInfo(NyvelSuite* suite)
    : NyvelInformation(tr("Instrument information"), "Instrument information", suite)
{
}

void NyvelTestInfo::CreateTests()
{
    // Checked before any step is queued, since the steps read from the opened instrument.
    if (!IsDevValid())
        throw CheckerException("Device not opened in previous test");
    using Step = bool (NyvelTestInfo::*)();
    // List order is the order in which the steps are added. The pointer is captured by value
    // because the loop variable changes with each round.
    for (Step step : std::initializer_list<Step> { &NyvelTestInfo::DeviceInspection,
             &NyvelTestInfo::SerialStep, &NyvelTestInfo::DeviceTypeId,
             &NyvelTestInfo::DeviceRevisionStep, &NyvelTestInfo::FirmwareVersion,
             &NyvelTestInfo::CPLDVersion, &NyvelTestInfo::DarkMeasurementCount,
             &NyvelTestInfo::LampOnTime, &NyvelTestInfo::SpotCount, &NyvelTestInfo::ScanCount,
             &NyvelTestInfo::FactoryCalibration, &NyvelTestInfo::SpectralModuleId,
             &NyvelTestInfo::DeviceSupplier, &NyvelTestInfo::ReCertification })
        AddStep([this, step] { return (this->*step)(); });
}

QString NyvelTestInfo::DeviceData(const NyvelInspection& inspection, unsigned int serial)
{
    return DeviceDataFileOrvo::CreateDeviceData(inspection.ToData(serial, inspection.memory));
}

// The user sees a name, while the developer text keeps an unknown code: "131" is logged as
// "Unknown" for the user and as "131" for the developer.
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

bool NyvelTestInfo::CPLDVersion()
{
    const QString version = GetOption(cOptionCpld, cBufferSize);
    // An empty answer is logged as "-", so that the entry isn't left blank.
    return ValueStep(QT_TR_NOOP("CPLD version"), version.isEmpty() ? "-" : version);
}

bool NyvelTestInfo::DarkMeasurementCount()
{
    return OptionStep(QT_TR_NOOP("Dark measurement count"), cOptionDarkCount);
}

bool NyvelTestInfo::LampOnTime()
{
    return SecondsStep(QT_TR_NOOP("Lamp burning time"), cOptionLampSeconds);
}
