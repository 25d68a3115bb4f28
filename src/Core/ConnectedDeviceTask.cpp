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
        // One reading of the registry for every type, reported in the order the types are watched.
        const auto connected
            = Korvel::Utilities::USB::USBTopology::GetConnectedDevicePaths(deviceTypes);
        for (const std::pair<int, int>& type : deviceTypes) {
            const auto paths = connected.find(type);
            if (paths == connected.end())
                continue;
            for (const std::string& path : paths->second)
                callback(type.first, type.second, path, owner);
        }
    } catch (...) {
        // The registry could not be read: what is listed so far stays.
    }
    if (ended)
        ended();
}
