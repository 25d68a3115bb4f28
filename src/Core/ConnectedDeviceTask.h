#pragma once

#include <QRunnable>
#include <functional>
#include <list>
#include <string>
#include <utility>

class DeviceManager;

// Lists the instruments that are connected already, on a pool thread: calls the callback
// with each connected device of each watched (vendor, product) pair. An error ends the walk.
class ConnectedDeviceTask : public QRunnable
{
public:
    using Callback = void (*)(int vendor, int product, const std::string& path, void* userData);

    // ended runs last, also when the walk failed; the owner waits for it before it goes.
    ConnectedDeviceTask(DeviceManager* owner, Callback callback,
        const std::list<std::pair<int, int>>& deviceTypes, std::function<void()> ended);
    ~ConnectedDeviceTask() override;

    void run() override;

private:
    DeviceManager* owner;
    Callback callback;
    std::list<std::pair<int, int>> deviceTypes;
    std::function<void()> ended;
};
