#pragma once

#include <map>
#include <utility>

namespace Korvel::Utilities::USB {

// Registers one device type with its USB vendor and product id. One static object per model,
// in the source of its family's suite, fills the process-wide table before main runs:
//   static USBDeviceIDHolder sUSBDeviceIDHolder_cUSB_Orvo(cUSB_Orvo,
//       IdentifierOfType(cUSB_Orvo).vendorId, IdentifierOfType(cUSB_Orvo).productId);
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
