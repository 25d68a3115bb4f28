#pragma once

#include <map>
#include <utility>

namespace Korvel::Utilities::USB {

// Registers one device type with its USB vendor and product id in the process-wide table. The
// program registers every model at start-up, before any thread reads the table; a registration
// made by a static object could be dropped with its object file by a static library's link.
class USBDeviceIDHolder
{
public:
    using DeviceIDMap = std::map<int, std::pair<int, int>>;

    // An id that is registered already keeps its first pair.
    USBDeviceIDHolder(int deviceTypeId, int vendorId, int productId);

    // Null before the first registration.
    static const DeviceIDMap* GetMap();

private:
    static DeviceIDMap* sUSBDeviceIDMap;
};

} // namespace Korvel::Utilities::USB
