#include "Dablo/DabloSuite.h"

#include "Sdk/Dablo/DabloSDK.h"
#include "Tests/ConnectedDevicePaths.h"
#include "Tests/TestIntro.h"
#include "Utilities/USB/USBDeviceIDHolder.h"
#include "Utilities/USB/USBDeviceType.h"
#include "Utilities/USB/USBIdentifiers.h"

#include <memory>

using namespace Korvel::Utilities::USB;

namespace {

USBDeviceIDHolder sUSBDeviceIDHolder_cUSB_Dablo(
    cUSB_Dablo, IdentifierOfType(cUSB_Dablo).vendorId, IdentifierOfType(cUSB_Dablo).productId);

} // namespace

DabloSuite::DabloSuite(QWidget* uiReceiver, const QString& /*path*/)
    : TestSuite(tr("Dablo Tests"), "Dablo Tests", tr("Dablo"), uiReceiver)
{
}

void DabloSuite::SetupSuite()
{
    AddTest(std::make_shared<TestIntro>(this));
}

void DabloSuite::TearDownSuite()
{
    DABLO_SetOption("Reset", "All");
}

QString DabloSuite::GetChipID() const
{
    return mChipId;
}

void DabloSuite::SetChipID(const QString& chipId)
{
    mChipId = chipId;
}

bool DabloSuite::IsWhiteDevice() const
{
    return mWhiteDevice;
}

void DabloSuite::SetWhiteDevice(bool white)
{
    mWhiteDevice = white;
}

unsigned int DabloSuite::InitializeSDK()
{
    return DABLO_SetOption("Reset", "All");
}

void DabloSuite::CleanupSDK()
{
    DABLO_SetOption("Reset", "All");
}

QStringList DabloSuite::UsbConnectionNames()
{
    return ConnectedDevicePaths(cUSB_Dablo);
}

QString DabloSuite::SDKVersion()
{
    return QString::fromUtf8(DABLO_GetOption("SDKVersion"));
}
