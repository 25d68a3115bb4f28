#pragma once

#include "Sdk/Bench/UsbInstrument.h"

#include <QList>

#include <cstdint>
#include <optional>

namespace Korvel::Sdk::Bench {

// Finds the simulated instruments on the USB bus through the program's udev queries, as a real
// SDK would: by vendor and product id, in the order of their paths. A table and an instrument
// on one hub share their hubPath. Instruments of the registered types come from UsbRegistry,
// which the bus's events keep up to date; others are looked up on the bus at each call.
class UsbBus
{
public:
    static QList<UsbInstrument> Find(std::uint16_t vendorId, std::uint16_t productId);
    // The instrument at the path, when a usb_device is there now.
    static std::optional<UsbInstrument> Lookup(const QString& path);
    static bool IsPresent(const QString& path);
    // The instrument with these ids at the path, with what the bus still shows of it: a removed
    // instrument keeps its hub but has lost its serial number.
    static UsbInstrument Describe(
        const QString& path, std::uint16_t vendorId, std::uint16_t productId);
};

} // namespace Korvel::Sdk::Bench
