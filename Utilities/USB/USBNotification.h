#pragma once

#include "Utilities/Logging/Loggable.h"

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <utility>

namespace Korvel::Utilities::USB {

// Tells its owner when a USB device of a watched (vendor id, product id) pair is connected or
// removed. Reports come on a thread of the notifier's own; devices connected before the
// notifier is armed are not reported.
class USBNotification : public Logging::Loggable
{
public:
    using DeviceTypes = std::list<std::pair<int, int>>;
    // vendor id, product id, event (1 connected, 0 removed), the device's sysfs path
    using Callback = std::function<void(int, int, int, const std::string&)>;

    static constexpr int cRemoved = 0;
    static constexpr int cConnected = 1;

    USBNotification();
    ~USBNotification() override;

    // Returns once the notifier is armed or has given up. Ignored while the notifier runs, and
    // for an empty list or callback. The callback must not call Start or Stop.
    virtual void Start(const DeviceTypes& deviceTypes, const Callback& callback) = 0;
    // Stops and joins the notifier thread; Start may follow. Not from the callback.
    virtual void Stop() = 0;
    virtual const DeviceTypes& GetDeviceTypes() const = 0;
    // Returns when every event that had reached the notifier before the call has been reported
    // (at once when it is not running, or from the callback), so that a caller that keeps what
    // the events told is up to date with the bus.
    virtual void Flush() = 0;

    // A new notifier for this platform on every call.
    static std::shared_ptr<USBNotification> Instance();
};

} // namespace Korvel::Utilities::USB
