/*
 * Finds the SDK device that belongs to a path, holds it for the tests, builds the full test list
 * and closes the device at the end. The constructors all lead to the one that calls SetDev, so the
 * device is looked up before SetupSuite creates tests. The M3 and ambient flags start false and
 * are filled in while the suite runs, so a test must read them when it creates its steps, not when
 * it is constructed.
 */
#include "Orvo3/Orvo3Suite.h"

#include "Orvo3/Orvo3SingleTest.h"
#include "Orvo3/Orvo3TestAmbient.h"
#include "Orvo3/Orvo3TestButton.h"
#include "Orvo3/Orvo3TestEmission.h"
#include "Orvo3/Orvo3TestInfo.h"
#include "Orvo3/Orvo3TestLed.h"
#include "Orvo3/Orvo3TestNoise.h"
#include "Orvo3/Orvo3TestOpen.h"
#include "Orvo3/Orvo3TestReflectance.h"
#include "Orvo3/Orvo3TestSensors.h"
#include "Orvo3/Orvo3TestZebra.h"
#include "Sdk/Orvo3/Orvo3SDK.h"
#include "Tests/TestIntro.h"

#include <memory>

namespace {

// Status of a connected device that no program has opened.
constexpr uint32_t cConnectedNotOpen = ORVO3_StatusConnected;

} // namespace

Orvo3Suite::Orvo3Suite(QWidget* parent, const QString& path)
    : Orvo3Suite(tr("Orvo 3 Tests"), "Orvo 3 Tests", tr("Orvo 3"), parent, path)
{
}

Orvo3Suite::Orvo3Suite(
    const QString& userName, const QString& developerName, QWidget* parent, const QString& path)
    : Orvo3Suite(userName, developerName, tr("Orvo 3"), parent, path)
{
}

Orvo3Suite::Orvo3Suite(const QString& userName, const QString& developerName,
    const QString& deviceTypeName, QWidget* parent, const QString& path)
    : TestSuite(userName, developerName, deviceTypeName, parent)
{
    SetDev(path);
}

void Orvo3Suite::SetDev(const QString& path)
{
    ORVO3_Device_** devices = nullptr;
    uint32_t count = 0;
    ORVO3_GetDevices(&devices, &count);
    for (uint32_t i = 0; i < count; ++i) {
        // The first match wins. Without a match mDevice keeps the value it had, so a wrong path is
        // not reported here.
        if (Orvo3SingleTest::GetOption("DevicePath", devices[i]) == path) {
            mDevice = devices[i];
            return;
        }
    }
}

void Orvo3Suite::SetDev(ORVO3_Device_* device)
{
    mDevice = device;
}

ORVO3_Device_*& Orvo3Suite::Dev()
{
    // Returns a reference, so a caller can replace the suite's device as well as read it.
    return mDevice;
}

char Orvo3Suite::DeviceRevision() const
{
    return mDeviceRevision;
}

void Orvo3Suite::SetDeviceRevision(char revision)
{
    mDeviceRevision = revision;
}

bool Orvo3Suite::DeviceM3() const
{
    return mDeviceM3;
}

void Orvo3Suite::SetDeviceM3(bool present)
{
    mDeviceM3 = present;
}

bool Orvo3Suite::DeviceAmbient() const
{
    return mDeviceAmbient;
}

void Orvo3Suite::SetDeviceAmbient(bool present)
{
    mDeviceAmbient = present;
}

void Orvo3Suite::SetupSuite()
{
    // The tests read their titles from the maps when they are made.
    Orvo3TestButton::StoreTitles();
    Orvo3TestReflectance::StoreTitles();
    using Type = Orvo3TestButton::TestType;
    AddTest(std::make_shared<TestIntro>(this));
    AddTest(std::make_shared<Orvo3TestOpen>(this));
    AddTest(std::make_shared<Orvo3TestInfo>(this));
    AddTest(std::make_shared<Orvo3TestButton>(this, Type::Generic));
    // The calibration comes before the button test for the ambient head and the measurement after
    // it. The two reflectance tests likewise follow the button tests for the M3 and the standard
    // head, so moving one entry breaks its pair.
    AddTest(std::make_shared<Orvo3TestAmbient>(this, true));
    AddTest(std::make_shared<Orvo3TestButton>(this, Type::AmbientHead));
    AddTest(std::make_shared<Orvo3TestAmbient>(this, false));
    AddTest(std::make_shared<Orvo3TestButton>(this, Type::M3Head));
    AddTest(std::make_shared<Orvo3TestReflectance>(this, false));
    AddTest(std::make_shared<Orvo3TestButton>(this, Type::StandardHead));
    AddTest(std::make_shared<Orvo3TestReflectance>(this, true));
    AddTest(std::make_shared<Orvo3TestLed>(this));
    AddTest(std::make_shared<Orvo3TestSensors>(this));
    AddTest(std::make_shared<Orvo3TestEmission>(this));
    // A new object, not the earlier generic button test added again; the same goes for the second
    // LED test below.
    AddTest(std::make_shared<Orvo3TestButton>(this, Type::Generic));
    AddTest(std::make_shared<Orvo3TestNoise>(this));
    AddTest(std::make_shared<Orvo3TestLed>(this));
    AddTest(std::make_shared<Orvo3TestZebra>(this));
}

void Orvo3Suite::TearDownSuite()
{
    if (mDevice)
        ORVO3_CloseDevice(mDevice);
    // Cleared after closing, so a second call closes nothing and no test finds the closed handle
    // here.
    mDevice = nullptr;
}

void Orvo3Suite::InitializeSDK()
{
    // The reset stands first so that it cannot undo the option set last.
    ORVO3_SetGlobalOption("Reset", "All");
    ORVO3_RegisterTableExtensions();
    ORVO3_SetGlobalOption("38105", "1");
}

void Orvo3Suite::CleanupSDK()
{
    ORVO3_SetGlobalOption("Reset", "All");
}

QStringList Orvo3Suite::UsbConnectionNames()
{
    QStringList names;
    ORVO3_Device_** devices = nullptr;
    uint32_t count = 0;
    ORVO3_GetDevices(&devices, &count);
    for (uint32_t i = 0; i < count; ++i) {
        // Compares the whole status, not one bit: a device that also has the open bit set is in
        // use and is left out.
        if (ORVO3_GetConnectionStatus(devices[i]) == cConnectedNotOpen)
            names.append(Orvo3SingleTest::GetOption("DevicePath", devices[i]));
    }
    return names;
}

QString Orvo3Suite::SDKVersion()
{
    return Orvo3SingleTest::GetGlobalOption("SDKVersion");
}
