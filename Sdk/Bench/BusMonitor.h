#pragma once

#include "Sdk/Bench/UsbInstrument.h"

#include <functional>
#include <thread>

namespace Korvel::Sdk::Bench {

// Watches the USB bus for arrivals and removals of usb_devices on a thread of its own, so that a
// stand-in can report them as device events. Stopped through an eventfd by the destructor.
class BusMonitor
{
public:
    // arrived is false for a removal; a removed device's ids come from its event properties.
    using Handler = std::function<void(const UsbInstrument& instrument, bool arrived)>;

    explicit BusMonitor(Handler handler);
    ~BusMonitor();
    BusMonitor(const BusMonitor&) = delete;
    BusMonitor& operator=(const BusMonitor&) = delete;

private:
    void Run(int readyFd);

    Handler mHandler;
    int mStopFd = -1;
    std::thread mThread;
};

} // namespace Korvel::Sdk::Bench
