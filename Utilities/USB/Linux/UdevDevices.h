#pragma once

#include <list>
#include <string>
#include <utility>
#include <vector>

// Small queries of the udev device registry, for the USB layer and the simulated instruments.
// Paths are sysfs device paths (udev_device_get_syspath).
namespace Korvel::Utilities::USB {

struct MatchingDevice
{
    int vendorId;
    int productId;
    std::string path;
};

// The connected USB devices (devtype "usb_device") with these ids, sorted by path. Throws
// KorvelException 0x1004002 when the registry cannot be read.
std::vector<std::string> GetMatchingDevices(int vendorId, int productId);
// Those of any of these (vendor id, product id) pairs, from one scan of the registry.
std::vector<MatchingDevice> GetMatchingDevices(const std::list<std::pair<int, int>>& types);
// A sysfs attribute of the device at path, such as "serial"; empty when the device or the
// attribute is missing.
std::string DeviceAttribute(const std::string& path, const std::string& name);
// A hexadecimal attribute ("idVendor", "idProduct") as a number; -1 when it is missing or not
// a number.
int DeviceProperty(const std::string& path, const std::string& key);
// The sysfs path of the nearest USB device above the one at path (its hub); empty when there is
// none. Also answers for a device that has just been removed, as long as its hub is there.
std::string HubPath(const std::string& path);

} // namespace Korvel::Utilities::USB
