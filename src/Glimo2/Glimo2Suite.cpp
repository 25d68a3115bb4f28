/*
 * Fills the Glimo suite with its tests and holds the colorimeter they share. SetupSuite creates
 * the colorimeter and then the tests, and TearDownSuite lets go of it; the SDK version and the USB
 * paths can be asked for without a suite object.
 */
#include "Glimo2/Glimo2Suite.h"

#include "Glimo2/Glimo2.h"
#include "Glimo2/Glimo2DeviceInfo.h"
#include "Glimo2/Glimo2Emission.h"
#include "Tests/ConnectedDevicePaths.h"
#include "Tests/TestIntro.h"
#include "Utilities/USB/USBDeviceType.h"

using namespace Korvel::Utilities::USB;

Glimo2Suite::Glimo2Suite(QWidget* uiReceiver, const QString& /*path*/)
    : TestSuite(tr("Glimo Tests"), "Glimo Tests", tr("Glimo"), uiReceiver)
{
}

Glimo2Suite::~Glimo2Suite()
{
    mGlimo2.reset();
}

void Glimo2Suite::SetupSuite()
{
    // Set before the tests are made, so that a test already finds it through GetGlimo2.
    SetGlimo2(std::make_shared<Glimo2>());
    AddTest(std::make_shared<TestIntro>(this));
    AddTest(std::make_shared<Glimo2DeviceInfo>(this));
    AddTest(std::make_shared<Glimo2Emission>(this));
}

void Glimo2Suite::TearDownSuite()
{
    SetGlimo2(nullptr);
}

std::shared_ptr<Glimo2> Glimo2Suite::GetGlimo2() const
{
    return mGlimo2;
}

void Glimo2Suite::SetGlimo2(std::shared_ptr<Glimo2> glimo2)
{
    mGlimo2 = std::move(glimo2);
}

void Glimo2Suite::InitializeSDK() { }

void Glimo2Suite::CleanupSDK() { }

QString Glimo2Suite::SDKVersion()
{
    return Glimo2::SDKVersion();
}

QStringList Glimo2Suite::UsbConnectionNames()
{
    return ConnectedDevicePaths(cUSB_Glimo2);
}
