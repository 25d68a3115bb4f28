#pragma once

#include <QString>

#include <cstdint>

namespace Korvel::Sdk::Bench {

// A simulated instrument as the USB bus shows it.
struct UsbInstrument
{
    QString path; // sysfs path of the usb_device, the stand-ins' "DevicePath"
    QString serial; // sysfs attribute "serial"
    QString hubPath; // sysfs path of the nearest usb_device above it; empty at a root port
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
};

} // namespace Korvel::Sdk::Bench
