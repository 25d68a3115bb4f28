/*
 * Puts the Strel run together from the intro, the information test and the hardware test, and
 * offers the SDK's reset and version and the list of connected instruments without needing a suite
 * object.
 */
#include "Strel/StrelSuite.h"

#include "Sdk/Strel/StrelSDK.h"
#include "Strel/StrelSingleTest.h"
#include "Strel/StrelTestHardware.h"
#include "Strel/StrelTestInfo.h"
#include "Tests/ConnectedDevicePaths.h"
#include "Tests/TestIntro.h"
#include "Utilities/USB/USBDeviceType.h"

#include <memory>

using namespace Korvel::Utilities::USB;

StrelSuite::StrelSuite(QWidget* uiReceiver, const QString& path)
    : StrelSuite(tr("Strel Tests"), "Strel Tests", uiReceiver, path)
{
}

StrelSuite::StrelSuite(const QString& userName, const QString& developerName, QWidget* uiReceiver,
    const QString& /*path*/)
    : TestSuite(userName, developerName, tr("Strel"), uiReceiver)
{
}

void StrelSuite::SetupSuite()
{
    AddTest(std::make_shared<TestIntro>(this));
    // The information test, with its power check, is added before the hardware test, which works
    // the mechanics and sensors.
    AddTest(std::make_shared<StrelTestInfo>(this));
    AddTest(std::make_shared<StrelTestHardware>(this));
}

void StrelSuite::TearDownSuite() { }

void StrelSuite::InitializeSDK()
{
    STREL_SetOption("Reset", "All");
}

void StrelSuite::CleanupSDK()
{
    STREL_SetOption("Reset", "All");
}

QString StrelSuite::SDKVersion()
{
    return QString("%1.%2.%3.%4")
        .arg(StrelSingleTest::GetOption("VersionMajor"), StrelSingleTest::GetOption("VersionMinor"),
            StrelSingleTest::GetOption("VersionRevision"),
            StrelSingleTest::GetOption("VersionBuild"));
}

QStringList StrelSuite::UsbConnectionNames()
{
    // A bus that cannot be read gives an empty list here, not an exception.
    return ConnectedDevicePaths(cUSB_Strel);
}
