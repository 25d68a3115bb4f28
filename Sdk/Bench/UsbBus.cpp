/*
 * Answers queries for instruments from UsbRegistry where it can and from udev otherwise. Both
 * routes yield the same kind of record, because Describe builds it for this class and for the
 * registry alike. Nothing is cached here, so a query the registry does not answer reads the bus
 * anew.
 */
#include "Sdk/Bench/UsbBus.h"

#include "Sdk/Bench/UsbRegistry.h"
#include "Utilities/System/KorvelException.h"
#include "Utilities/USB/Linux/UdevDevices.h"

namespace Korvel::Sdk::Bench {

namespace USB = Korvel::Utilities::USB;

QList<UsbInstrument> UsbBus::Find(std::uint16_t vendorId, std::uint16_t productId)
{
    // An empty list is a full answer: the type is registered but no instrument is connected. Only
    // nullopt leads on to the scan.
    if (std::optional<QList<UsbInstrument>> kept
        = UsbRegistry::Instance().Find(vendorId, productId))
        return *kept;
    QList<UsbInstrument> found;
    try {
        for (const std::string& path : USB::GetMatchingDevices(vendorId, productId))
            found.append(Describe(QString::fromStdString(path), vendorId, productId));
    } catch (const Korvel::Utilities::KorvelException&) {
        // An unreadable bus shows no instruments.
    }
    return found;
}

std::optional<UsbInstrument> UsbBus::Lookup(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    if (std::optional<UsbInstrument> kept = UsbRegistry::Instance().Lookup(path))
        return kept;
    // Not an instrument of a registered type, or one that has left: the bus answers.
    const std::string syspath = path.toStdString();
    // The ids stay int until the check for negative values, since a uint16_t would turn -1 into
    // 65535 and hide a missing property.
    const int vendorId = USB::DeviceProperty(syspath, "idVendor");
    const int productId = USB::DeviceProperty(syspath, "idProduct");
    if (vendorId < 0 || productId < 0)
        return std::nullopt;
    return Describe(path, vendorId, productId);
}

bool UsbBus::IsPresent(const QString& path)
{
    return Lookup(path).has_value();
}

UsbInstrument UsbBus::Describe(const QString& path, std::uint16_t vendorId, std::uint16_t productId)
{
    const std::string syspath = path.toStdString();
    UsbInstrument instrument;
    instrument.path = path;
    instrument.vendorId = vendorId;
    instrument.productId = productId;
    // Whitespace left on the serial would change the hash and the last digit by which a simulated
    // instrument gets its traits.
    instrument.serial = QString::fromStdString(USB::DeviceAttribute(syspath, "serial")).trimmed();
    instrument.hubPath = QString::fromStdString(USB::HubPath(syspath));
    return instrument;
}

} // namespace Korvel::Sdk::Bench
