#include "Orvo/NyvelTestOpen.h"

#include "Orvo/NyvelInspection.h"
#include "Orvo/NyvelSuite.h"
#include "Tests/CheckerException.h"

NyvelTestOpen::NyvelTestOpen(NyvelSuite* suite)
    : NyvelSingleTest(tr("Open instrument"), "Open instrument", suite)
{
}

bool NyvelTestOpen::AllowsRetry() const
{
    return false;
}

QString NyvelTestOpen::FailTip() const
{
    return DefaultFailTip();
}

void NyvelTestOpen::CreateTests()
{
    AddStep([this] { return Connection(); });
    AddStep([this] { return Open(); });
}

void NyvelTestOpen::TearDown() { }

bool NyvelTestOpen::Connection()
{
    SetTitleString(tr("Connection"), "Connection");
    const uint32_t status = NYVEL_GetConnectionStatus(Dev());
    const bool passed = status == NYVEL_STATUS_CONNECTED
        || status == (NYVEL_STATUS_CONNECTED | NYVEL_STATUS_OPEN);
    AppendStepResult(passed);
    switch (status) {
    case 0:
        AppendStepString(" (" + tr("Instrument disconnected") + ")", " (Instrument disconnected)");
        break;
    case NYVEL_STATUS_CONNECTED:
        break;
    case NYVEL_STATUS_CONNECTED | NYVEL_STATUS_OPEN:
        AppendStepString(QString(), " (Device was already open)");
        NYVEL_CloseDevice(Dev());
        break;
    default:
        AppendStepString(QString(), " (" + NyvelInspection::LastError() + ")");
        break;
    }
    return passed;
}

bool NyvelTestOpen::Open()
{
    SetTitleString(tr("Open instrument"), "Open instrument");
    AppendStepString(QString(), " '" + GetOption("DevicePath") + "'");
    const uint32_t result = NYVEL_OpenDevice(Dev());
    if (result == NYVEL_OK) {
        // A revision the program refuses is the step's only verdict.
        CheckRevision();
        AppendStepResult(true);
        return true;
    }

    QString message = NyvelInspection::LastError();
    QString failure;
    const QString block = DeviceInspection(failure);
    if (block.isEmpty())
        message += "\n  Inspection: " + failure;
    else
        GetParentSuite()->AddDeviceData(block);
    NYVEL_OpenDevice(Dev());

    if (result == NYVEL_ERR_CORRUPTED) {
        SetCustomFailTip(
            tr("This instrument is corrupted.\nPlease contact Korvel Customer Service."));
        ShowMessage(tr("Instrument corrupted"), CustomFailTip());
    } else if (result == NYVEL_ERR_IN_USE) {
        SetCustomFailTip(
            tr("This instrument is already in use.\nPlease quit all Nyvel applications first."));
        ShowMessage(tr("Instrument is already in use"), CustomFailTip());
    }
    throw CheckerException(message);
}

void NyvelTestOpen::CheckRevision()
{
    const QString revision = GetOption("HWRevision");
    if (revision.size() != 1)
        throw CheckerException("Invalid HW revision: '" + revision + "'");
    if (revision.toUpper() < QStringLiteral("E")) {
        SetCustomFailTip(tr("This instrument revision '%1' is not supported.").arg(revision));
        ShowMessage(tr("Instrument revision"), CustomFailTip());
        throw CheckerException("\n  Invalid HW revision: '" + revision + "'");
    }
    GetParentSuite()->SetDeviceRevision(revision.at(0).toLatin1());
}

QString NyvelTestOpen::DeviceInspection(QString& failure)
{
    NyvelInspection inspection;
    try {
        inspection = NyvelInspection::Read(Dev());
    } catch (const CheckerException& error) {
        failure = QString::fromUtf8(error.what());
        return QString();
    }
    // Only what the instrument wrote; the directory in the image names the instrument.
    const std::vector<unsigned char> image = inspection.WrittenMemory();
    bool found = false;
    const unsigned int serial = DeviceDataFileOrvo::ExtractSerialNumber(image, found);
    return DeviceDataFileOrvo::CreateDeviceData(inspection.ToData(serial, image), failure);
}
