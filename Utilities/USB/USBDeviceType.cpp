/*
 * Translates between device type ids and USB (vendor, product) pairs by reading the table of
 * USBDeviceIDHolder, without changing it. Lookups by type id go through IdsOf; the reverse one
 * walks the table. A table that does not exist yet counts as empty.
 */
#include "Utilities/USB/USBDeviceType.h"
#include "Utilities/USB/USBDeviceIDHolder.h"

namespace Korvel::Utilities::USB {

namespace {

std::pair<int, int> IdsOf(int deviceTypeId)
{
    const auto* map = USBDeviceIDHolder::GetMap();
    if (!map)
        return { 0, 0 };
    const auto it = map->find(deviceTypeId);
    return it == map->end() ? std::make_pair(0, 0) : it->second;
}

} // namespace

int USBDeviceType::GetVendorID(int deviceTypeId)
{
    return IdsOf(deviceTypeId).first;
}

int USBDeviceType::GetProductID(int deviceTypeId)
{
    return IdsOf(deviceTypeId).second;
}

int USBDeviceType::GetDeviceID(int vendorId, int productId)
{
    if (const auto* map = USBDeviceIDHolder::GetMap()) {
        for (const auto& [id, ids] : *map) {
            // The map is walked in ascending id order, so the first match is the smallest id: a
            // pair registered for 3 and 7 gives 3.
            if (ids == std::make_pair(vendorId, productId))
                return id;
        }
    }
    return 0;
}

std::list<int> USBDeviceType::RegisteredDeviceIDs()
{
    std::list<int> ids;
    if (const auto* map = USBDeviceIDHolder::GetMap()) {
        for (const auto& entry : *map)
            ids.push_back(entry.first);
    }
    return ids;
}

std::list<std::pair<int, int>> USBDeviceType::USBDeviceId2VidPidList(const std::list<int>& ids)
{
    std::list<std::pair<int, int>> pairs;
    for (int id : ids)
        pairs.emplace_back(GetVendorID(id), GetProductID(id));
    return pairs;
}

} // namespace Korvel::Utilities::USB
