/*
 * Turns udev events for USB devices into calls of the owner's callback. Start stores the device
 * list and callback, opens the stop eventfd and launches the thread, then waits until that thread
 * has armed its monitor or given up. The thread polls monitor and eventfd together and passes what
 * it receives to EmitEvent, which filters by action and ids. SetPass publishes where the thread
 * stands, and Flush waits on that.
 */
#include "Utilities/USB/Linux/USBNotification_Linux.h"
#include "Utilities/System/KorvelException.h"
#include "Utilities/USB/Linux/UdevHandles.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <sys/eventfd.h>
#include <system_error>
#include <unistd.h>

namespace Korvel::Utilities::USB {

namespace {

constexpr int cNotificationError = 0x1004001;

// The ids of a "PRODUCT=vid/pid/bcd" property (hexadecimal), which an event still carries when
// the device's sysfs attributes are gone.
std::pair<int, int> IdsFromProductProperty(udev_device* device)
{
    unsigned vendor = 0;
    unsigned product = 0;
    const char* text = udev_device_get_property_value(device, "PRODUCT");
    // 12ab/34/100 gives 0x12ab and 0x34; a missing or malformed property gives 0 and 0.
    if (!text || std::sscanf(text, "%x/%x/", &vendor, &product) != 2)
        return { 0, 0 };
    return { static_cast<int>(vendor), static_cast<int>(product) };
}

} // namespace

std::shared_ptr<USBNotification> USBNotification::Instance()
{
    return std::make_shared<USBNotification_Linux>();
}

USBNotification_Linux::USBNotification_Linux() = default;

USBNotification_Linux::~USBNotification_Linux()
{
    try {
        // A std::thread destroyed while joinable ends the program, so it is joined first.
        StopNotificatorThread();
    } catch (...) {
    }
}

void USBNotification_Linux::Start(const DeviceTypes& newDeviceTypes, const Callback& newCallback)
{
    // A thread that gave up is still joinable, so a new Start needs a Stop before it.
    if (thread.joinable() || newDeviceTypes.empty() || !newCallback)
        return;
    {
        QWriteLocker locker(&lock);
        deviceTypes = newDeviceTypes;
        callback = newCallback;
    }
    // Opened before the thread exists, because the thread reads stopFd without a lock; on failure
    // it is negative and the thread gives up.
    stopFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    try {
        thread = std::thread(&USBNotification_Linux::RunNotificatorThread, this);
    } catch (const std::system_error&) {
        // No thread runs, so this only closes the eventfd. Going on to acquire would block
        // forever.
        StopNotificatorThread();
        return;
    }
    armed.acquire();
}

void USBNotification_Linux::Stop()
{
    StopNotificatorThread();
}

const USBNotification::DeviceTypes& USBNotification_Linux::GetDeviceTypes() const
{
    return deviceTypes;
}

void USBNotification_Linux::RunNotificatorThread()
{
    bool released = false;
    const auto releaseStart = [&] {
        // Without a release Start would hang; a second one would let the next Start return before
        // its thread is armed.
        if (!released)
            armed.release();
        released = true;
    };
    try {
        if (stopFd < 0)
            throw KorvelException(cNotificationError, "Can't create a USB notification port");
        UdevPtr context(udev_new());
        UdevMonitorPtr monitor(
            context ? udev_monitor_new_from_netlink(context.get(), "udev") : nullptr);
        if (!monitor)
            throw KorvelException(cNotificationError, "Can't create a USB notification port");
        if (udev_monitor_filter_add_match_subsystem_devtype(monitor.get(), "usb", "usb_device") < 0)
            throw KorvelException(cNotificationError, "Can't create a USB matching dictionary");
        if (udev_monitor_enable_receiving(monitor.get()) < 0)
            throw KorvelException(cNotificationError, "Can't create arrival callback");
        const int fd = udev_monitor_get_fd(monitor.get());
        // Published before Start is let go, so a Flush right after it sees the socket and not -1.
        SetPass(fd, false);
        releaseStart();

        pollfd watched[] = { { fd, POLLIN, 0 }, { stopFd, POLLIN, 0 } };
        for (;;) {
            if (poll(watched, 2, -1) < 0) {
                if (errno == EINTR)
                    continue;
                break;
            }
            // Stop is checked first, so events still queued at that moment are not reported.
            if (watched[1].revents)
                break;
            if (watched[0].revents & POLLIN) {
                // Set before the event is read: otherwise the socket could look empty with the
                // callback still to run, and Flush would return too early.
                SetPass(fd, true);
                if (UdevDevicePtr device { udev_monitor_receive_device(monitor.get()) })
                    EmitEvent(device.get());
                SetPass(fd, false);
            } else if (watched[0].revents) {
                break;
            }
        }
        // Lets waiting Flush calls go while the monitor is still open, so none polls a closed
        // descriptor.
        SetPass(-1, false);
    } catch (...) {
        // An arming failure: this notifier reports nothing.
        SetPass(-1, false);
    }
    releaseStart();
}

void USBNotification_Linux::SetPass(int fd, bool taking)
{
    {
        std::lock_guard<std::mutex> locker(passMutex);
        monitorFd = fd;
        handling = taking;
    }
    passEnded.notify_all();
}

void USBNotification_Linux::Flush()
{
    // Called from the callback, Flush would wait for its own thread to finish.
    if (std::this_thread::get_id() == thread.get_id())
        return;
    const auto unread = [this] {
        pollfd waiting { monitorFd, POLLIN, 0 };
        // The zero time-out makes this a mere query, so passMutex is not held through a blocking
        // poll.
        return poll(&waiting, 1, 0) > 0 && (waiting.revents & POLLIN);
    };
    std::unique_lock<std::mutex> locker(passMutex);
    passEnded.wait(locker, [&] { return monitorFd < 0 || (!handling && !unread()); });
}

void USBNotification_Linux::StopNotificatorThread()
{
    if (thread.joinable()) {
        const std::uint64_t wake = 1;
        [[maybe_unused]] const ssize_t written = write(stopFd, &wake, sizeof wake);
        thread.join();
    }
    // Closed only after the join, since the thread polls this descriptor until it ends.
    if (stopFd >= 0)
        close(stopFd);
    stopFd = -1;
}

void USBNotification_Linux::EmitEvent(udev_device* device)
{
    const char* action = udev_device_get_action(device);
    int event;
    if (action && std::strcmp(action, "add") == 0)
        event = cConnected;
    else if (action && std::strcmp(action, "remove") == 0)
        event = cRemoved;
    else
        return;

    // -1 marks ids not read: a removal goes straight to the PRODUCT property, an arrival only when
    // an attribute came back negative.
    std::pair<int, int> ids { -1, -1 };
    if (event == cConnected)
        ids = { HexAttribute(device, "idVendor"), HexAttribute(device, "idProduct") };
    if (ids.first < 0 || ids.second < 0)
        ids = IdsFromProductProperty(device);
    const char* syspath = udev_device_get_syspath(device);
    const std::string path = syspath ? syspath : "";

    // Held through the callback, so no writer can replace the function while it runs.
    QReadLocker locker(&lock);
    if (!callback || !Watched(ids.first, ids.second))
        return;
    try {
        callback(ids.first, ids.second, event, path);
    } catch (...) {
        // The owner's failure is its own; the next event is still reported.
    }
}

bool USBNotification_Linux::Watched(int vendorId, int productId) const
{
    // Both ids must match one listed pair exactly; there are no wildcards.
    return std::find(deviceTypes.begin(), deviceTypes.end(), std::make_pair(vendorId, productId))
        != deviceTypes.end();
}

} // namespace Korvel::Utilities::USB
