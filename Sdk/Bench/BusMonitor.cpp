/*
 * Subscribes to the shared USB notifier for the object's lifetime, turning each raw notification
 * into a described instrument and an arrived flag for the handler.
 */
#include "Sdk/Bench/BusMonitor.h"

#include "Sdk/Bench/UsbBus.h"
#include "Utilities/USB/USBNotification.h"

namespace Korvel::Sdk::Bench {

using Korvel::Utilities::USB::USBNotification;

BusMonitor::BusMonitor(const Watched& watched, Handler handler)
    : mNotification(USBNotification::Instance())
{
    mNotification->Start(watched,
        [handler = std::move(handler)](
            int vendorId, int productId, int event, const std::string& path) {
            // Any event other than cConnected reaches the handler as a removal.
            handler(UsbBus::Describe(QString::fromStdString(path), vendorId, productId),
                event == USBNotification::cConnected);
        });
}

BusMonitor::~BusMonitor()
{
    mNotification->Stop();
}

} // namespace Korvel::Sdk::Bench
