/*
 * Answers questions about the USB devices connected now through libudev. The two path lists come
 * from GetMatchingDevices, while the sibling search and the id lookup open the device at the given
 * path themselves. Nothing is kept between calls: each of those two makes its own udev context and
 * drops it on return. A device that cannot be opened or an enumeration that cannot be made ends in
 * a KorvelException whose text tells the cases apart.
 */
#include "Utilities/USB/USBTopology.h"
#include "Utilities/System/KorvelException.h"
#include "Utilities/USB/Linux/UdevDevices.h"
#include "Utilities/USB/Linux/UdevHandles.h"

#include <algorithm>

namespace Korvel::Utilities::USB {

namespace {

constexpr int cTopologyError = 0x1004002;

// The nearest USB device above device: its hub.
udev_device* UsbParent(udev_device* device)
{
    return udev_device_get_parent_with_subsystem_devtype(device, "usb", "usb_device");
}

} // namespace

std::vector<std::string> USBTopology::GetConnectedDevicePaths(int vendorId, int productId)
{
    return GetMatchingDevices(vendorId, productId);
}

std::map<std::pair<int, int>, std::vector<std::string>> USBTopology::GetConnectedDevicePaths(
    const std::list<std::pair<int, int>>& types)
{
    std::map<std::pair<int, int>, std::vector<std::string>> paths;
    // In path order already: each pair's paths stay so.
    for (const MatchingDevice& device : GetMatchingDevices(types))
        paths[{ device.vendorId, device.productId }].push_back(device.path);
    return paths;
}

std::string USBTopology::GetFirstSiblingDevicePath(
    const std::string& path, int vendorId, int productId)
{
    UdevPtr context(udev_new());
    UdevDevicePtr device = DeviceAt(context.get(), path);
    if (!device || !IsUsbDevice(device.get()))
        throw KorvelException(cTopologyError, "Inexistent device path");
    // Owned by device.
    udev_device* parent = UsbParent(device.get());
    if (!parent)
        throw KorvelException(cTopologyError, "No parent");
    const std::string parentPath = udev_device_get_syspath(parent);
    UdevEnumeratePtr below = EnumerateUsbDevices(context.get(), parent);
    if (!below)
        throw KorvelException(cTopologyError, "Child iterator");

    std::vector<std::string> siblings;
    udev_list_entry* entry;
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(below.get()))
    {
        const std::string childPath = udev_list_entry_get_name(entry);
        UdevDevicePtr child = DeviceAt(context.get(), childPath);
        udev_device* hub = child ? UsbParent(child.get()) : nullptr;
        // The enumeration covers the parent itself and everything below it, also devices behind
        // further hubs. Only a child whose nearest USB device is the parent sits on the same hub,
        // hence the path comparison.
        if (hub && udev_device_get_syspath(hub) == parentPath
            && HexAttribute(child.get(), "idVendor") == vendorId
            && HexAttribute(child.get(), "idProduct") == productId)
            siblings.push_back(childPath);
    }
    // The order of the enumeration is not relied on: the smallest path as text wins, so
    // ".../1-1.10" comes before ".../1-1.2".
    return siblings.empty() ? std::string() : *std::min_element(siblings.begin(), siblings.end());
}

bool USBTopology::GetDeviceIdentificationFromDevicePath(
    const std::string& path, int& vendorId, int& productId)
{
    UdevPtr context(udev_new());
    UdevDevicePtr device = DeviceAt(context.get(), path);
    if (!device)
        throw KorvelException(cTopologyError, "Invalid path for vid/pid");
    // A missing attribute gives -1 here, not an exception. Only a path that cannot be opened
    // throws, and then both outputs stay untouched.
    vendorId = HexAttribute(device.get(), "idVendor");
    productId = HexAttribute(device.get(), "idProduct");
    return true;
}

} // namespace Korvel::Utilities::USB
