#include "Sdk/Bench/BusMonitor.h"

#include <QStringList>

#include <libudev.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace Korvel::Sdk::Bench {

namespace {

std::uint16_t HexValue(const char* text)
{
    bool ok = false;
    const std::uint16_t value = QString::fromLatin1(text).trimmed().toUShort(&ok, 16);
    return ok ? value : 0;
}

UsbInstrument FromEvent(udev_device* device)
{
    UsbInstrument instrument;
    instrument.path = QString::fromLatin1(udev_device_get_syspath(device));
    instrument.serial
        = QString::fromLatin1(udev_device_get_sysattr_value(device, "serial")).trimmed();
    instrument.vendorId = HexValue(udev_device_get_sysattr_value(device, "idVendor"));
    instrument.productId = HexValue(udev_device_get_sysattr_value(device, "idProduct"));
    if (instrument.vendorId == 0) {
        // On removal the attributes may be gone; PRODUCT is "vendor/product/release".
        const QStringList product
            = QString::fromLatin1(udev_device_get_property_value(device, "PRODUCT"))
                  .split(QLatin1Char('/'));
        if (product.size() >= 2) {
            instrument.vendorId = HexValue(product.at(0).toLatin1().constData());
            instrument.productId = HexValue(product.at(1).toLatin1().constData());
        }
    }
    if (udev_device* hub
        = udev_device_get_parent_with_subsystem_devtype(device, "usb", "usb_device"))
        instrument.hubPath = QString::fromLatin1(udev_device_get_syspath(hub));
    return instrument;
}

} // namespace

BusMonitor::BusMonitor(Handler handler)
    : mHandler(std::move(handler))
    , mStopFd(eventfd(0, EFD_CLOEXEC))
{
    // The monitor listens before the constructor returns, so no arrival after it is missed.
    int ready[2] = { -1, -1 };
    if (pipe(ready) != 0)
        return;
    mThread = std::thread([this, fd = ready[1]] { Run(fd); });
    char byte = 0;
    while (read(ready[0], &byte, 1) < 0 && errno == EINTR) { }
    close(ready[0]);
}

BusMonitor::~BusMonitor()
{
    if (mStopFd >= 0) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(mStopFd, &one, sizeof one);
    }
    if (mThread.joinable())
        mThread.join();
    if (mStopFd >= 0)
        close(mStopFd);
}

void BusMonitor::Run(int readyFd)
{
    udev* context = udev_new();
    udev_monitor* monitor = context ? udev_monitor_new_from_netlink(context, "udev") : nullptr;
    if (monitor) {
        udev_monitor_filter_add_match_subsystem_devtype(monitor, "usb", "usb_device");
        udev_monitor_enable_receiving(monitor);
    }
    const char ready = 1;
    [[maybe_unused]] const ssize_t written = write(readyFd, &ready, 1);
    close(readyFd);
    while (monitor) {
        pollfd fds[2] = { { udev_monitor_get_fd(monitor), POLLIN, 0 }, { mStopFd, POLLIN, 0 } };
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (fds[1].revents & POLLIN)
            break;
        if (!(fds[0].revents & POLLIN))
            continue;
        udev_device* device = udev_monitor_receive_device(monitor);
        if (!device)
            continue;
        const char* action = udev_device_get_action(device);
        if (action && (std::strcmp(action, "add") == 0 || std::strcmp(action, "remove") == 0))
            mHandler(FromEvent(device), std::strcmp(action, "add") == 0);
        udev_device_unref(device);
    }
    if (monitor)
        udev_monitor_unref(monitor);
    if (context)
        udev_unref(context);
}

} // namespace Korvel::Sdk::Bench
