/*
 * Builds the list of Dablo tests and wraps the SDK's text options for them. The SDK calls take no
 * instrument handle, so the static helpers work without a suite object. SetupSuite reads the
 * instrument's mode list to choose the optional tests, so the instrument has to answer by then.
 * The chip identifier and the housing colour are only stored here, for the tests to set and read.
 */
#include "Dablo/DabloSuite.h"

#include "Dablo/DabloButtonPosition.h"
#include "Dablo/DabloCalibration.h"
#include "Dablo/DabloDeviceInfo.h"
#include "Dablo/DabloEmission.h"
#include "Dablo/DabloMeasurements.h"
#include "Dablo/DabloReflectance.h"

#include "Sdk/Dablo/DabloSDK.h"
#include "Tests/ConnectedDevicePaths.h"
#include "Tests/SingleTest.h"
#include "Tests/TestIntro.h"
#include "Utilities/USB/USBDeviceType.h"

#include <memory>

using namespace Korvel::Utilities::USB;

DabloSuite::DabloSuite(QWidget* uiReceiver, const QString& /*path*/)
    : TestSuite(tr("Dablo Tests"), "Dablo Tests", tr("Dablo"), uiReceiver)
{
}

void DabloSuite::SetupSuite()
{
    AddTest(std::make_shared<TestIntro>(this));
    AddTest(std::make_shared<DabloDeviceInfo>(this));
    AddTest(std::make_shared<DabloButtonPosition>(this));
    AddTest(std::make_shared<DabloMeasurements>(this));
    AddTest(std::make_shared<DabloCalibration>(this));
    // An instrument has the tests of the modes it lists.
    const QString modes = Option("AvailableMeasurementModes");
    // A list with SingleReflectance but without SingleEmission gives six tests: the five fixed
    // ones and the reflectance test.
    if (modes.contains(QLatin1String("SingleReflectance")))
        AddTest(std::make_shared<DabloReflectance>(this));
    if (modes.contains(QLatin1String("SingleEmission")))
        AddTest(std::make_shared<DabloEmission>(this));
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
    return Option("SDKVersion");
}

DabloSuite* DabloSuite::Of(const SingleTest& test)
{
    return qobject_cast<DabloSuite*>(test.GetParentSuite());
}

QString DabloSuite::Option(const char* key)
{
    return QString::fromUtf8(DABLO_GetOption(key));
}

// Looks for the name anywhere in the option's text, so pass a full mode name: "Scanning" alone
// would already match ScanningReflectance.
bool DabloSuite::HasMode(const char* mode)
{
    return Option("AvailableMeasurementModes").contains(QLatin1String(mode));
}

QString DabloSuite::ErrorSuffix()
{
    return QStringLiteral(" (") + Option("LastErrorText") + QLatin1Char(')');
}
