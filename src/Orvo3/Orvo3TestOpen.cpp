#include "Orvo3/Orvo3TestOpen.h"

#include "Orvo3/Orvo3Inspection.h"
#include "Tests/CheckerException.h"

namespace {

// Numbered options that tell whether the M3 filter head and the ambient light head are there.
constexpr int cOptionM3Head = 32075;
constexpr int cOptionAmbientHead = 32060;
constexpr int cBufferSize = 1024;

} // namespace

Orvo3TestOpen::Orvo3TestOpen(Orvo3Suite* suite)
    : Orvo3SingleTest(tr("Open instrument"), "Open instrument", suite)
{
}

bool Orvo3TestOpen::AllowsRetry() const
{
    return false;
}

QString Orvo3TestOpen::FailTip() const
{
    const QString tip = CustomFailTip();
    return tip.isEmpty() ? DisReconnectMsg() : tip;
}

void Orvo3TestOpen::CreateTests()
{
    AddStep([this] { return Connection(); });
    AddStep([this] { return Open(); });
}

void Orvo3TestOpen::TearDown() { }

bool Orvo3TestOpen::Connection()
{
    SetTitleString(tr("Connection"), "Connection");
    const uint32_t status = ORVO3_GetConnectionStatus(Dev());
    const bool passed
        = status == ORVO3_StatusConnected || status == (ORVO3_StatusConnected | ORVO3_StatusOpen);
    AppendStepResult(passed);
    switch (status) {
    case 0:
        AppendStepString(" (" + tr("Instrument disconnected") + ")", " (Instrument disconnected)");
        break;
    case ORVO3_StatusConnected:
        break;
    case ORVO3_StatusConnected | ORVO3_StatusOpen:
        AppendStepString(QString(), " (Device was already open)");
        ORVO3_CloseDevice(Dev());
        break;
    default:
        AppendStepString(QString(), SdkErrorDetail());
        break;
    }
    return passed;
}

bool Orvo3TestOpen::Open()
{
    SetTitleString(tr("Open instrument"), "Open instrument");
    AppendStepString(QString(), " '" + GetOption("DevicePath") + "'");
    const ORVO3_ResultType result = ORVO3_OpenDevice(Dev());
    if (result == ORVO3_Success) {
        // A revision the program refuses is the step's only verdict.
        const QString revision = GetOption("HWRevision");
        if (revision.size() != 1)
            throw CheckerException("Invalid HW revision: '" + revision + "'");
        AppendStepResult(true);
        Orvo3Suite* suite = GetParentSuite();
        suite->SetDeviceRevision(revision.at(0).toLatin1());
        suite->SetDeviceM3(GetOption(cOptionM3Head, cBufferSize) == "1");
        suite->SetDeviceAmbient(GetOption(cOptionAmbientHead, cBufferSize) == "1");
        return true;
    }

    QString message = LastError();
    QString failure;
    const QString block = DeviceInspection(failure);
    if (block.isEmpty())
        message += "\n  Inspection: " + failure;
    else
        GetParentSuite()->AddDeviceData(block);
    ORVO3_OpenDevice(Dev());

    if (result == ORVO3_DeviceCorrupted) {
        SetCustomFailTip(
            tr("This instrument is corrupted.\nPlease contact Korvel Customer Service."));
        ShowMessage(tr("Instrument corrupted"), CustomFailTip());
    } else if (result == ORVO3_DeviceInUse) {
        SetCustomFailTip(
            tr("This instrument is already in use.\nPlease quit all Orvo 3 applications first."));
        ShowMessage(tr("Instrument is already in use"), CustomFailTip());
    }
    throw CheckerException(message);
}

QString Orvo3TestOpen::DeviceInspection(QString& failure)
{
    Orvo3Inspection inspection;
    try {
        inspection = Orvo3Inspection::Read(Dev());
    } catch (const CheckerException& error) {
        failure = QString::fromUtf8(error.what());
        return QString();
    }
    // Only what the instrument wrote.
    const std::vector<unsigned char> image = inspection.WrittenMemory();
    bool found = false;
    const unsigned int serial = DeviceDataFileOrvo3::ExtractSerialNumber(image, found);
    return DeviceDataFileOrvo3::CreateDeviceData(inspection.ToData(serial, image), failure);
}
