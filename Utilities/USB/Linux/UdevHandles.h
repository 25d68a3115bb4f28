#pragma once

#include <libudev.h>
#include <memory>
#include <string>

namespace Korvel::Utilities::USB {

// Owning handles of libudev objects; each drops its reference when it goes.
struct UdevUnref
{
    void operator()(udev* object) const { udev_unref(object); }
    void operator()(udev_device* object) const { udev_device_unref(object); }
    void operator()(udev_enumerate* object) const { udev_enumerate_unref(object); }
    void operator()(udev_monitor* object) const { udev_monitor_unref(object); }
};

using UdevPtr = std::unique_ptr<udev, UdevUnref>;
using UdevDevicePtr = std::unique_ptr<udev_device, UdevUnref>;
using UdevEnumeratePtr = std::unique_ptr<udev_enumerate, UdevUnref>;
using UdevMonitorPtr = std::unique_ptr<udev_monitor, UdevUnref>;

// Whether the device is a whole USB device (subsystem "usb", devtype "usb_device").
bool IsUsbDevice(udev_device* device);
// The device at a sysfs path; null when there is none (or no context).
UdevDevicePtr DeviceAt(udev* context, const std::string& path);
// A hexadecimal sysfs attribute as a number; -1 when it is missing or not a number.
int HexAttribute(udev_device* device, const char* name);
// The USB devices (devtype "usb_device") below parent, or all of them with a null parent;
// null when the enumeration cannot be made.
UdevEnumeratePtr EnumerateUsbDevices(udev* context, udev_device* parent);

} // namespace Korvel::Utilities::USB
