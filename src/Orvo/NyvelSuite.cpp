/*
 * Ties a suite to one SDK device and lists the tests to run on it. The constructors here end in
 * the last one, which looks the device up by its path; TearDownSuite closes it and drops the
 * handle. The static functions need no suite and work on the SDK as a whole or on its device list.
 */
#include "Orvo/NyvelSuite.h"

#include "Orvo/NyvelSingleTest.h"
#include "Orvo/NyvelTestButton.h"
#include "Orvo/NyvelTestEmission.h"
#include "Orvo/NyvelTestInfo.h"
#include "Orvo/NyvelTestNoise.h"
#include "Orvo/NyvelTestOpen.h"
#include "Orvo/NyvelTestReflectance.h"
#include "Orvo/NyvelTestZebra.h"
#include "Tests/TestIntro.h"

namespace {

// The SDK's device list; empty when the SDK cannot give one.
QList<NYVEL_Device_*> Devices()
{
    // The call's result is not checked; if it sets nothing, the null pointer and zero count make
    // the list empty.
    NYVEL_Device_** devices = nullptr;
    std::uint32_t count = 0;
    NYVEL_GetDevices(&devices, &count);
    QList<NYVEL_Device_*> list;
    for (std::uint32_t i = 0; devices && i < count; ++i)
        list.append(devices[i]);
    return list;
}

} // namespace

NyvelSuite::NyvelSuite(QWidget* parent, const QString& path)
    : NyvelSuite(tr("Orvo Tests"), QStringLiteral("Orvo Tests"), tr("Orvo"), parent, path)
{
}

NyvelSuite::NyvelSuite(
    const QString& userName, const QString& developerName, QWidget* parent, const QString& path)
    : NyvelSuite(userName, developerName, tr("Orvo"), parent, path)
{
}

NyvelSuite::NyvelSuite(const QString& userName, const QString& developerName,
    const QString& deviceTypeName, QWidget* parent, const QString& path)
    : TestSuite(userName, developerName, deviceTypeName, parent)
{
    SetDev(path);
}

void NyvelSuite::SetDev(const QString& path)
{
    // The path is compared with each device's "DevicePath" option, the same text that
    // UsbConnectionNames lists. Without a match mDevice keeps the value it had.
    for (NYVEL_Device_* device : Devices()) {
        if (NyvelSingleTest::GetOption("DevicePath", device) == path) {
            mDevice = device;
            return;
        }
    }
}

void NyvelSuite::SetDev(NYVEL_Device_* device)
{
    mDevice = device;
}

NYVEL_Device_*& NyvelSuite::Dev()
{
    // Returned by reference, so a caller can replace the suite's handle through it.
    return mDevice;
}

NYVEL_Device_* NyvelSuite::Dev() const
{
    return mDevice;
}

char NyvelSuite::DeviceRevision() const
{
    return mDeviceRevision;
}

void NyvelSuite::SetDeviceRevision(char revision)
{
    mDeviceRevision = revision;
}

void NyvelSuite::SetupSuite()
{
    // Tests are added in run order, so moving a line changes the sequence.
    AddTest(std::make_shared<TestIntro>(this));
    // The Orvo tests join here in run order as they are built.
    AddTest(std::make_shared<NyvelTestOpen>(this));
    AddTest(std::make_shared<NyvelTestInfo>(this));
    AddTest(std::make_shared<NyvelTestButton>(this));
    AddTest(std::make_shared<NyvelTestEmission>(this));
    // The button once more, after the emission test.
    AddTest(std::make_shared<NyvelTestButton>(this));
    AddTest(std::make_shared<NyvelTestNoise>(this));
    AddTest(std::make_shared<NyvelTestReflectance>(this));
    AddTest(std::make_shared<NyvelTestZebra>(this));
}

void NyvelSuite::TearDownSuite()
{
    if (mDevice)
        NYVEL_CloseDevice(mDevice);
    // Clearing the handle keeps a second teardown from closing the same device again.
    mDevice = nullptr;
}

void NyvelSuite::InitializeSDK()
{
    NYVEL_SetGlobalOption("Reset", "All");
    NYVEL_RegisterTableExtensions();
}

void NyvelSuite::CleanupSDK()
{
    NYVEL_SetGlobalOption("Reset", "All");
}

QStringList NyvelSuite::UsbConnectionNames()
{
    QStringList paths;
    for (NYVEL_Device_* device : Devices()) {
        // The comparison is exact: a device that also has the NYVEL_STATUS_OPEN bit set is left
        // out, unlike in IsOrvoOpen, where either bit will do.
        if (NYVEL_GetConnectionStatus(device) == NYVEL_STATUS_CONNECTED)
            paths.append(NyvelSingleTest::GetOption("DevicePath", device));
    }
    return paths;
}

QString NyvelSuite::SDKVersion()
{
    return NyvelSingleTest::GetGlobalOption("SDKVersion");
}
