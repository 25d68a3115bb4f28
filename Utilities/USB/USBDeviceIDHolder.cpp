#include "Utilities/USB/USBDeviceIDHolder.h"

namespace Korvel::Utilities::USB {

// Built at start-up, before any thread reads it, and read-only afterwards, so lookups need no
// lock. Never freed: it may still be read while statics are torn down.
USBDeviceIDHolder::DeviceIDMap* USBDeviceIDHolder::sUSBDeviceIDMap = nullptr;

USBDeviceIDHolder::USBDeviceIDHolder(int deviceTypeId, int vendorId, int productId)
{
    if (!sUSBDeviceIDMap)
        sUSBDeviceIDMap = new DeviceIDMap;
    sUSBDeviceIDMap->emplace(deviceTypeId, std::make_pair(vendorId, productId));
}

const USBDeviceIDHolder::DeviceIDMap* USBDeviceIDHolder::GetMap()
{
    return sUSBDeviceIDMap;
}

} // namespace Korvel::Utilities::USB
