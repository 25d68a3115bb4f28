#pragma once

#include <list>
#include <utility>

namespace Korvel::Utilities::USB {

// Device type ids of the instrument models. 4 (a Travo carrying its Orvo) and 11 (a Travo3
// carrying its Orvo3) are never registered: the device manager gives them to merged entries.
inline constexpr int cUSB_Orvo = 1;
inline constexpr int cUSB_Vesk = 2;
inline constexpr int cUSB_Travo = 3;
inline constexpr int cUSB_TravoWithOrvo = 4;
inline constexpr int cUSB_Dablo = 5;
inline constexpr int cUSB_Strel = 6;
inline constexpr int cUSB_Glimo2 = 7;
inline constexpr int cUSB_Orvo3 = 8;
inline constexpr int cUSB_Travo3 = 10;
inline constexpr int cUSB_Travo3WithOrvo3 = 11;

// Lookups in the table that the USBDeviceIDHolder registrations fill at start-up.
class USBDeviceType
{
public:
    USBDeviceType() = delete;

    // 0 for an id that is not registered.
    static int GetVendorID(int deviceTypeId);
    static int GetProductID(int deviceTypeId);
    // The smallest registered id with both ids; 0 when none has them.
    static int GetDeviceID(int vendorId, int productId);
    // Ascending.
    static std::list<int> RegisteredDeviceIDs();
    // One (vendor, product) pair per id, in the order given; (0, 0) for an unregistered id.
    static std::list<std::pair<int, int>> USBDeviceId2VidPidList(const std::list<int>& ids);
};

} // namespace Korvel::Utilities::USB
