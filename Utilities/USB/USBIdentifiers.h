#pragma once

#include <cstdint>

namespace Korvel::Utilities::USB {

// USB vendor and product identifiers of every instrument model, by device type id. The device
// type registry, the benches and the simulated instruments all read this one table.
struct USBIdentifier
{
    int deviceType;
    std::uint16_t vendorId;
    std::uint16_t productId;
};

inline constexpr std::uint16_t cVendorKorvel = 0xF1E0;
inline constexpr std::uint16_t cVendorKorvel3 = 0xF1E1;

inline constexpr USBIdentifier cUSBIdentifiers[] = {
    { 1, cVendorKorvel, 0x0001 }, // Orvo
    { 2, cVendorKorvel, 0x0002 }, // Vesk
    { 3, cVendorKorvel, 0x0003 }, // Travo
    { 5, cVendorKorvel, 0x0005 }, // Dablo
    { 6, cVendorKorvel, 0x0006 }, // Strel
    { 7, cVendorKorvel, 0x0007 }, // Glimo
    { 8, cVendorKorvel3, 0x0008 }, // Orvo3
    { 10, cVendorKorvel3, 0x000A }, // Travo3
};

// The identifiers of a device type; vendor and product 0 for a type without USB identity.
constexpr USBIdentifier IdentifierOfType(int deviceType)
{
    for (const USBIdentifier& id : cUSBIdentifiers) {
        if (id.deviceType == deviceType)
            return id;
    }
    return { deviceType, 0, 0 };
}

} // namespace Korvel::Utilities::USB
