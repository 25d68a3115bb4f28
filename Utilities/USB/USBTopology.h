#pragma once

#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Korvel::Utilities::USB {

// The USB devices connected now, read from the system's device registry at each call. Paths
// are sysfs device paths, the form the notifier reports. Failures throw KorvelException
// 0x1004002.
class USBTopology
{
public:
    USBTopology() = delete;

    // In a stable order, the same at each call.
    static std::vector<std::string> GetConnectedDevicePaths(int vendorId, int productId);
    // The same for each of these (vendor id, product id) pairs, from one reading of the
    // registry; a pair with no device connected has no entry.
    static std::map<std::pair<int, int>, std::vector<std::string>> GetConnectedDevicePaths(
        const std::list<std::pair<int, int>>& types);
    // The first device with these ids among the USB devices on the hub of the device at path;
    // empty when there is none.
    static std::string GetFirstSiblingDevicePath(
        const std::string& path, int vendorId, int productId);
    // The ids of the device at path, -1 for one that cannot be read; true when it returns.
    static bool GetDeviceIdentificationFromDevicePath(
        const std::string& path, int& vendorId, int& productId);
};

} // namespace Korvel::Utilities::USB
