/*
 * Reads the udev registry for the rest of the USB code. Listing goes from an enumeration of whole
 * USB devices, through opening each path, to a comparison of its hexadecimal ids with the wanted
 * pairs. Single lookups open the device at a path and read one attribute. GetMatchingDevices
 * throws when no enumeration can be made; the other functions report failure as null, -1, false or
 * an empty string.
 */
#include "Utilities/USB/Linux/UdevDevices.h"
#include "Utilities/System/KorvelException.h"
#include "Utilities/USB/Linux/UdevHandles.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace Korvel::Utilities::USB {

namespace {

constexpr int cTopologyError = 0x1004002;

} // namespace

bool IsUsbDevice(udev_device* device)
{
    // udev may give null for either string, and strcmp must not see one. The interfaces of a
    // device share its subsystem but have another devtype.
    const char* subsystem = udev_device_get_subsystem(device);
    const char* type = udev_device_get_devtype(device);
    return subsystem && type && std::strcmp(subsystem, "usb") == 0
        && std::strcmp(type, "usb_device") == 0;
}

UdevDevicePtr DeviceAt(udev* context, const std::string& path)
{
    return UdevDevicePtr(context ? udev_device_new_from_syspath(context, path.c_str()) : nullptr);
}

int HexAttribute(udev_device* device, const char* name)
{
    const char* text = udev_device_get_sysattr_value(device, name);
    if (!text || !*text)
        return -1;
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 16);
    // sysfs values often end in a newline, which is skipped: "f1e0" and a newline give 0xF1E0, or
    // 61920. Other trailing characters, as in "12zz", and values above 16 bits, such as "10000",
    // give -1.
    while (*end == '\n' || *end == ' ')
        ++end;
    if (*end || errno || value < 0 || value > 0xFFFF)
        return -1;
    return static_cast<int>(value);
}

UdevEnumeratePtr EnumerateUsbDevices(udev* context, udev_device* parent)
{
    UdevEnumeratePtr enumerate(context ? udev_enumerate_new(context) : nullptr);
    // The matches must be set before the scan, which applies them. The chain stops at the first
    // failure, and the owning handle then releases the enumeration.
    if (!enumerate || udev_enumerate_add_match_subsystem(enumerate.get(), "usb") < 0
        || udev_enumerate_add_match_property(enumerate.get(), "DEVTYPE", "usb_device") < 0
        || (parent && udev_enumerate_add_match_parent(enumerate.get(), parent) < 0)
        || udev_enumerate_scan_devices(enumerate.get()) < 0)
        return nullptr;
    return enumerate;
}

std::vector<MatchingDevice> GetMatchingDevices(const std::list<std::pair<int, int>>& types)
{
    UdevPtr context(udev_new());
    UdevEnumeratePtr enumerate = EnumerateUsbDevices(context.get(), nullptr);
    if (!enumerate)
        throw KorvelException(cTopologyError, "Can't create a USB matching dictionary");
    std::vector<MatchingDevice> found;
    udev_list_entry* entry;
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(enumerate.get()))
    {
        const std::string path = udev_list_entry_get_name(entry);
        UdevDevicePtr device = DeviceAt(context.get(), path);
        // A device can be unplugged between the scan and this open; it is then left out.
        if (!device)
            continue;
        const std::pair<int, int> ids { HexAttribute(device.get(), "idVendor"),
            HexAttribute(device.get(), "idProduct") };
        // Each device is added at most once, even when types holds a pair twice.
        if (std::find(types.begin(), types.end(), ids) != types.end())
            found.push_back({ ids.first, ids.second, path });
    }
    std::sort(found.begin(), found.end(),
        [](const MatchingDevice& a, const MatchingDevice& b) { return a.path < b.path; });
    return found;
}

std::vector<std::string> GetMatchingDevices(int vendorId, int productId)
{
    std::vector<std::string> paths;
    for (const MatchingDevice& device : GetMatchingDevices({ { vendorId, productId } }))
        paths.push_back(device.path);
    return paths;
}

std::string DeviceAttribute(const std::string& path, const std::string& name)
{
    UdevPtr context(udev_new());
    UdevDevicePtr device = DeviceAt(context.get(), path);
    const char* value
        = device ? udev_device_get_sysattr_value(device.get(), name.c_str()) : nullptr;
    return value ? value : "";
}

int DeviceProperty(const std::string& path, const std::string& key)
{
    UdevPtr context(udev_new());
    UdevDevicePtr device = DeviceAt(context.get(), path);
    return device ? HexAttribute(device.get(), key.c_str()) : -1;
}

std::string HubPath(const std::string& path)
{
    // The folders above a device's sysfs path are its parents; walking them, rather than asking
    // udev for the device's parent, works after the device itself has gone.
    UdevPtr context(udev_new());
    // For ".../usb1/1-2/1-2.3" the first folder tried is ".../usb1/1-2", then ".../usb1". Stopping
    // at end 0 avoids an empty path and a wrap of end - 1.
    for (auto end = path.rfind('/'); end != std::string::npos && end > 0;
         end = path.rfind('/', end - 1)) {
        UdevDevicePtr above = DeviceAt(context.get(), path.substr(0, end));
        if (above && IsUsbDevice(above.get()))
            return udev_device_get_syspath(above.get());
    }
    return std::string();
}

} // namespace Korvel::Utilities::USB
