#include "Sdk/Bench/UsbBus.h"

#include <libudev.h>

#include <memory>

namespace Korvel::Sdk::Bench {

namespace {

struct UdevDeleter
{
    void operator()(udev* context) const { udev_unref(context); }
    void operator()(udev_enumerate* enumerate) const { udev_enumerate_unref(enumerate); }
    void operator()(udev_device* device) const { udev_device_unref(device); }
};
using Udev = std::unique_ptr<udev, UdevDeleter>;
using UdevEnumerate = std::unique_ptr<udev_enumerate, UdevDeleter>;
using UdevDevice = std::unique_ptr<udev_device, UdevDeleter>;

QString Attribute(udev_device* device, const char* name)
{
    return QString::fromLatin1(udev_device_get_sysattr_value(device, name)).trimmed();
}

std::optional<UsbInstrument> FromDevice(udev_device* device)
{
    const char* type = udev_device_get_devtype(device);
    if (!type || qstrcmp(type, "usb_device") != 0)
        return std::nullopt;
    UsbInstrument instrument;
    instrument.path = QString::fromLatin1(udev_device_get_syspath(device));
    instrument.serial = Attribute(device, "serial");
    bool ok = false;
    instrument.vendorId = Attribute(device, "idVendor").toUShort(&ok, 16);
    instrument.productId = Attribute(device, "idProduct").toUShort(&ok, 16);
    // The parent belongs to the child; it must not be unreferenced.
    if (udev_device* hub
        = udev_device_get_parent_with_subsystem_devtype(device, "usb", "usb_device"))
        instrument.hubPath = QString::fromLatin1(udev_device_get_syspath(hub));
    return instrument;
}

} // namespace

QList<UsbInstrument> UsbBus::Find(std::uint16_t vendorId, std::uint16_t productId)
{
    QList<UsbInstrument> found;
    Udev context(udev_new());
    if (!context)
        return found;
    UdevEnumerate enumerate(udev_enumerate_new(context.get()));
    if (!enumerate)
        return found;
    const QByteArray vendor = QByteArray::number(vendorId, 16).rightJustified(4, '0');
    const QByteArray product = QByteArray::number(productId, 16).rightJustified(4, '0');
    udev_enumerate_add_match_subsystem(enumerate.get(), "usb");
    udev_enumerate_add_match_sysattr(enumerate.get(), "idVendor", vendor.constData());
    udev_enumerate_add_match_sysattr(enumerate.get(), "idProduct", product.constData());
    udev_enumerate_scan_devices(enumerate.get());
    udev_list_entry* entry = nullptr;
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(enumerate.get()))
    {
        UdevDevice device(
            udev_device_new_from_syspath(context.get(), udev_list_entry_get_name(entry)));
        if (!device)
            continue;
        if (const auto instrument = FromDevice(device.get()))
            found.append(*instrument);
    }
    return found;
}

std::optional<UsbInstrument> UsbBus::Lookup(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    Udev context(udev_new());
    if (!context)
        return std::nullopt;
    UdevDevice device(udev_device_new_from_syspath(context.get(), path.toLocal8Bit().constData()));
    if (!device)
        return std::nullopt;
    return FromDevice(device.get());
}

bool UsbBus::IsPresent(const QString& path)
{
    return Lookup(path).has_value();
}

} // namespace Korvel::Sdk::Bench
