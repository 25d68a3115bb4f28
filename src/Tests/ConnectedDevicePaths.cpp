#include "Tests/ConnectedDevicePaths.h"

#include "Utilities/USB/USBDeviceType.h"
#include "Utilities/USB/USBTopology.h"

#include <QtGlobal>
#include <exception>
#include <string>
#include <vector>

using namespace Korvel::Utilities::USB;

namespace {

std::vector<std::string> Paths(int deviceType)
{
    return USBTopology::GetConnectedDevicePaths(
        USBDeviceType::GetVendorID(deviceType), USBDeviceType::GetProductID(deviceType));
}

} // namespace

QStringList ConnectedDevicePaths(int deviceType)
{
    QStringList names;
    try {
        for (const std::string& path : Paths(deviceType))
            names.append(QString::fromStdString(path));
    } catch (const std::exception& error) {
        // An unreadable bus lists nothing: the run then reports the instrument as missing
        // instead of ending in an exception out of a start slot.
        qWarning("Connected devices of type %d not listed: %s", deviceType, error.what());
    }
    return names;
}

bool AnyConnected(int deviceType)
{
    try {
        return !Paths(deviceType).empty();
    } catch (const std::exception& error) {
        qWarning("Connection of type %d not checked: %s", deviceType, error.what());
        return true;
    }
}
