#pragma once

#include "Utilities/USB/USBNotification.h"

#include <QReadWriteLock>
#include <QSemaphore>
#include <condition_variable>
#include <mutex>
#include <thread>

struct udev_device;

namespace Korvel::Utilities::USB {

// The notifier on a udev monitor (subsystem "usb", devtype "usb_device") that runs on a thread
// of its own and is stopped through an eventfd. The thread owns the monitor and tears it down
// itself, so a Stop during a callback waits for the callback to return.
class USBNotification_Linux : public USBNotification
{
public:
    USBNotification_Linux();
    // Stops; drops any error.
    ~USBNotification_Linux() override;

    void Start(const DeviceTypes& deviceTypes, const Callback& callback) override;
    void Stop() override;
    const DeviceTypes& GetDeviceTypes() const override;
    // Waits while the monitor has an event that the thread has not read, or the thread is
    // reporting one.
    void Flush() override;

protected:
    // The thread body: arms the monitor, releases the start handshake, reports until stopped.
    virtual void RunNotificatorThread();

private:
    void StopNotificatorThread();
    void SetPass(int fd, bool taking);
    void EmitEvent(udev_device* device);
    bool Watched(int vendorId, int productId) const;

    DeviceTypes deviceTypes;
    Callback callback;
    mutable QReadWriteLock lock;
    std::thread thread;
    int stopFd = -1;
    // Released once by the thread when it is armed or has given up.
    QSemaphore armed;
    // The monitor's socket while the thread reads it, and whether it is taking in an event;
    // guarded by passMutex, every change told through passEnded.
    std::mutex passMutex;
    std::condition_variable passEnded;
    int monitorFd = -1;
    bool handling = false;
};

} // namespace Korvel::Utilities::USB
