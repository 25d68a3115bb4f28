#pragma once

#include "Tests/TestSuite.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class QWidget;

// The suite's hold on its instrument that both handheld families share: the SDK device whose
// "DevicePath" is the chosen path, its revision once the open test learnt it, its closing at
// the end, and the SDK's list of connected instruments. Sdk gives the family SDK's device type
// and calls: GetDevices, GetConnectionStatus, CloseDevice, SetGlobalOption, the status
// StatusConnected (connected and not open), DevicePath and GlobalOption.
template <class Sdk> class HandheldSuite : public TestSuite
{
public:
    using Calls = Sdk;
    using Device = typename Sdk::Device;

    HandheldSuite(const QString& userName, const QString& developerName,
        const QString& deviceTypeName, QWidget* parent, const QString& path)
        : TestSuite(userName, developerName, deviceTypeName, parent)
    {
        SetDev(path);
    }

    // The first listed device whose "DevicePath" is the path; the handle stays otherwise.
    void SetDev(const QString& path)
    {
        for (Device* device : Devices()) {
            if (Sdk::DevicePath(device) == path) {
                mDevice = device;
                return;
            }
        }
    }
    void SetDev(Device* device) { mDevice = device; }
    Device*& Dev() { return mDevice; }
    Device* Dev() const { return mDevice; }

    char DeviceRevision() const { return mDeviceRevision; }
    void SetDeviceRevision(char revision) { mDeviceRevision = revision; }

    void TearDownSuite() override
    {
        if (mDevice)
            Sdk::CloseDevice(mDevice);
        mDevice = nullptr;
    }

    static void CleanupSDK() { Sdk::SetGlobalOption("Reset", "All"); }

    // The paths of the connected instruments that no program holds open, in the SDK's order.
    static QStringList UsbConnectionNames()
    {
        QStringList paths;
        for (Device* device : Devices()) {
            if (Sdk::GetConnectionStatus(device) == Sdk::StatusConnected)
                paths.append(Sdk::DevicePath(device));
        }
        return paths;
    }

    static QString SDKVersion() { return Sdk::GlobalOption("SDKVersion"); }

private:
    // The SDK's device list; empty when the SDK gives none.
    static QList<Device*> Devices()
    {
        Device** devices = nullptr;
        std::uint32_t count = 0;
        Sdk::GetDevices(&devices, &count);
        QList<Device*> list;
        for (std::uint32_t i = 0; devices && i < count; ++i)
            list.append(devices[i]);
        return list;
    }

    Device* mDevice = nullptr;
    char mDeviceRevision = 0;
};
