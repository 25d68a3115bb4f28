/*
 * Lists the information steps in order and supplies the entries that are not inherited: the type
 * and three usage figures read by numeric option. CreateTests needs an instrument opened by an
 * earlier test and throws before adding a step without one. DeviceData turns an inspection into
 * the text of the device-data block.
 */
#include "Orvo3/Orvo3TestInfo.h"

#include "Tests/CheckerException.h"

#include <initializer_list>

namespace {

// Numeric option keys of the Orvo3's own records.
constexpr int cOptionLedSeconds = 10004;
constexpr int cOptionEmissionSpotCount = 10006;
constexpr int cOptionEmissionScanCount = 10007;

} // namespace

Orvo3TestInfo::Orvo3TestInfo(Orvo3Suite* suite)
    : Orvo3Information(tr("Instrument information"), "Instrument information", suite)
{
}

void Orvo3TestInfo::CreateTests()
{
    if (!IsDevValid())
        throw CheckerException("Device not opened in previous test");
    using Step = bool (Orvo3TestInfo::*)();
    // Inherited methods convert to pointers to members of this class, so they share one list with
    // its own. The lambda copies the pointer, since the loop variable is gone by the time a stored
    // step runs.
    for (Step step : std::initializer_list<Step> { &Orvo3TestInfo::DeviceInspection,
             &Orvo3TestInfo::SerialStep, &Orvo3TestInfo::DeviceTypeId,
             &Orvo3TestInfo::DeviceRevisionStep, &Orvo3TestInfo::FirmwareVersion,
             &Orvo3TestInfo::LedOnTime, &Orvo3TestInfo::SpotCount, &Orvo3TestInfo::ScanCount,
             &Orvo3TestInfo::EmissionSpotCount, &Orvo3TestInfo::EmissionScanCount,
             &Orvo3TestInfo::FactoryCalibration, &Orvo3TestInfo::SpectralModuleId,
             &Orvo3TestInfo::DeviceSupplier, &Orvo3TestInfo::ReCertification })
        AddStep([this, step] { return (this->*step)(); });
}

QString Orvo3TestInfo::DeviceData(const Orvo3Inspection& inspection, unsigned int serial)
{
    return DeviceDataFileOrvo3::CreateDeviceData(
        inspection.ToData(serial, inspection.WrittenMemory()));
}

bool Orvo3TestInfo::DeviceTypeId()
{
    SetTitleString(tr("Type"), "Type");
    AppendStepString(tr(": "), ": ");
    // The instrument's answer is not translated, so both logs get the same text.
    const QString type = GetOption("DeviceTypeKey");
    AppendStepString(type, type);
    return true;
}

bool Orvo3TestInfo::LedOnTime()
{
    // QT_TR_NOOP only marks the title for translation; the step receives the English text.
    return SecondsStep(QT_TR_NOOP("LED usage time"), cOptionLedSeconds);
}

bool Orvo3TestInfo::EmissionSpotCount()
{
    return OptionStep(QT_TR_NOOP("Emission spot measurement count"), cOptionEmissionSpotCount);
}

bool Orvo3TestInfo::EmissionScanCount()
{
    return OptionStep(QT_TR_NOOP("Emission scan measurement count"), cOptionEmissionScanCount);
}
