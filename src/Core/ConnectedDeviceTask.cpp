#include "Core/ConnectedDeviceTask.h"
#include "Utilities/USB/USBTopology.h"

ConnectedDeviceTask::ConnectedDeviceTask(DeviceManager* owner, Callback callback,
    const std::list<std::pair<int, int>>& deviceTypes, std::function<void()> ended)
    : owner(owner)
    , callback(callback)
    , deviceTypes(deviceTypes)
    , ended(std::move(ended))
{
}

ConnectedDeviceTask::~ConnectedDeviceTask() = default;

void ConnectedDeviceTask::run()
{
    try {
        for (const auto& [vendor, product] : deviceTypes) {
            for (const std::string& path :
                Korvel::Utilities::USB::USBTopology::GetConnectedDevicePaths(vendor, product))
                callback(vendor, product, path, owner);
        }
    } catch (...) {
        // The registry could not be read: what is listed so far stays.
    }
    if (ended)
        ended();
}
