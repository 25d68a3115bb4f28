#include "Tests/ConnectedDevicePaths.h"

#include "Utilities/USB/USBDeviceType.h"
#include "Utilities/USB/USBTopology.h"

#include <QtGlobal>
#include <exception>

using namespace Korvel::Utilities::USB;

QStringList ConnectedDevicePaths(int deviceType)
{
    QStringList names;
    try {
        const auto paths = USBTopology::GetConnectedDevicePaths(
            USBDeviceType::GetVendorID(deviceType), USBDeviceType::GetProductID(deviceType));
        for (const std::string& path : paths)
            names.append(QString::fromStdString(path));
    } catch (const std::exception& error) {
        // An unreadable bus lists nothing: the run then reports the instrument as missing
        // instead of ending in an exception out of a start slot.
        qWarning("Connected devices of type %d not listed: %s", deviceType, error.what());
    }
    return names;
}
