#pragma once

#include "Sdk/Bench/UsbInstrument.h"

#include <functional>
#include <list>
#include <memory>
#include <utility>

namespace Korvel::Utilities::USB {
class USBNotification;
}

namespace Korvel::Sdk::Bench {

// Reports arrivals and removals of the watched instruments on the program's USB notifier, whose
// thread of its own calls the handler, so that a stand-in can report them as device events.
// Listening when the constructor returns; stopped by the destructor.
class BusMonitor
{
public:
    // (vendor id, product id) pairs, as the notifier takes them
    using Watched = std::list<std::pair<int, int>>;
    // arrived is false for a removal.
    using Handler = std::function<void(const UsbInstrument& instrument, bool arrived)>;

    BusMonitor(const Watched& watched, Handler handler);
    ~BusMonitor();
    BusMonitor(const BusMonitor&) = delete;
    BusMonitor& operator=(const BusMonitor&) = delete;

private:
    std::shared_ptr<Utilities::USB::USBNotification> mNotification;
};

} // namespace Korvel::Sdk::Bench
