/*
 * Builds simulated USB devices in a umockdev testbed and paces the uevents they cause. AddDevice,
 * AddHub and AddModel only choose identifiers, serial and class; Add turns these into sysfs
 * attributes and uevent properties. Whatever sends uevents here first goes through
 * WaitForListeners, which counts them and may block until the monitors have read earlier ones.
 * SetAttribute sends none and does not wait.
 */
#include "UsbTestbed.h"
#include "UeventListeners.h"
#include "Utilities/USB/USBDeviceIDHolder.h"
#include "Utilities/USB/USBIdentifiers.h"

#include <QString>
#include <memory>
#include <umockdev.h>
#include <vector>

using namespace Korvel::Utilities::USB;

namespace {
// Real milliseconds a change of the bus waits at most for the monitors to read earlier ones.
constexpr int cListenerWaitMs = 20000;
// More uevents than any queue holds: the monitors must have read everything before.
constexpr int cAllTheRoom = 1 << 16;
} // namespace

// The listeners need the testbed's root directory, so the testbed must stay declared before them
// in the class: members are initialised in that order, whatever the order here.
UsbTestbed::UsbTestbed()
    : testbed(umockdev_testbed_new())
    , listeners(std::make_unique<UeventListeners>(umockdev_testbed_get_root_dir(testbed)))
{
}

UsbTestbed::~UsbTestbed()
{
    g_object_unref(testbed);
}

std::string UsbTestbed::AddDevice(const std::string& name, const std::string& parent, int vendorId,
    int productId, const std::string& serial, const std::string& deviceType)
{
    return Add(name, parent, vendorId, productId, serial, deviceType, false);
}

std::string UsbTestbed::AddHub(const std::string& name, const std::string& parent)
{
    // A hub of no instrument maker.
    return Add(name, parent, 0x1d6b, 0x0002, std::string(), "usb_device", true);
}

std::string UsbTestbed::AddModel(int deviceType, const std::string& name, const std::string& parent)
{
    // The serial follows from the type, so type 3 gets "1000003". Two devices of one type
    // therefore share a serial.
    const USBIdentifier id = IdentifierOfType(deviceType);
    return Add(name, parent, id.vendorId, id.productId,
        QString::number(1000000 + deviceType).toStdString(), "usb_device", false);
}

std::string UsbTestbed::Add(const std::string& name, const std::string& parent, int vendorId,
    int productId, const std::string& serial, const std::string& deviceType, bool hub)
{
    // The sysfs identifiers are padded to four hex digits, but the PRODUCT property is not:
    // product 2 is "0002" in one and "2" in the other.
    const auto hex4
        = [](int value) { return QString::number(value, 16).rightJustified(4, '0').toStdString(); };
    // These strings need names of their own: the arrays below keep only pointers into them, which
    // must hold until umockdev has been called.
    const std::string vendor = hex4(vendorId);
    const std::string product = hex4(productId);
    const std::string productProperty
        = QString("%1/%2/100").arg(vendorId, 0, 16).arg(productId, 0, 16).toStdString();
    std::vector<const char*> attributes { "idVendor", vendor.c_str(), "idProduct", product.c_str(),
        "bcdDevice", "0100", "bDeviceClass", hub ? "09" : "00" };
    // Without a serial the attribute is absent, not empty.
    if (!serial.empty()) {
        attributes.push_back("serial");
        attributes.push_back(serial.c_str());
    }
    // umockdev reads name and value in turn up to a null pointer, so this must come after the last
    // pair.
    attributes.push_back(nullptr);
    const char* properties[]
        = { "DEVTYPE", deviceType.c_str(), "PRODUCT", productProperty.c_str(), nullptr };
    WaitForListeners(1);
    gchar* path = umockdev_testbed_add_devicev(testbed, "usb", name.c_str(),
        parent.empty() ? nullptr : parent.c_str(), const_cast<gchar**>(attributes.data()),
        const_cast<gchar**>(properties));
    // The path belongs to the caller and is copied before it is freed. A device that could not be
    // added gives an empty string.
    const std::string result = path ? path : "";
    g_free(path);
    return result;
}

void UsbTestbed::SetAttribute(
    const std::string& path, const std::string& name, const std::string& value)
{
    umockdev_testbed_set_attribute(testbed, path.c_str(), name.c_str(), value.c_str());
}

void UsbTestbed::Remove(const std::string& path)
{
    WaitForListeners(1);
    // The uevent goes first, while the device it names still exists in the testbed.
    umockdev_testbed_uevent(testbed, path.c_str(), "remove");
    umockdev_testbed_remove_device(testbed, path.c_str());
}

void UsbTestbed::Announce(const std::string& path, const std::string& action)
{
    WaitForListeners(1);
    umockdev_testbed_uevent(testbed, path.c_str(), action.c_str());
}

void UsbTestbed::ListenersCaughtUp()
{
    listeners->CaughtUp();
}

// The large batch stays in the listeners' count, so the next change also waits for empty queues,
// however few devices the file had, unless ListenersCaughtUp is called in between.
bool UsbTestbed::AddFromFile(const std::string& file)
{
    // The file's devices arrive at once: the monitors start with empty queues.
    WaitForListeners(cAllTheRoom);
    // GLib wants the error pointer null beforehand; if it gets set, the error is the caller's to
    // free.
    GError* error = nullptr;
    const bool added = umockdev_testbed_add_from_file(testbed, file.c_str(), &error);
    if (error)
        g_error_free(error);
    return added;
}

void UsbTestbed::WaitForListeners(int events)
{
    listeners->BeforeSending(events, cListenerWaitMs);
}

void UsbTestbed::RegisterInstrumentModels()
{
    // Static, so the registrations outlast any single testbed and a later call finds the list
    // filled and returns.
    static std::vector<std::unique_ptr<USBDeviceIDHolder>> holders;
    if (!holders.empty())
        return;
    for (const USBIdentifier& id : cUSBIdentifiers)
        holders.push_back(
            std::make_unique<USBDeviceIDHolder>(id.deviceType, id.vendorId, id.productId));
}
