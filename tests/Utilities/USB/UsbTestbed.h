#pragma once

#include <memory>
#include <string>

typedef struct _UMockdevTestbed UMockdevTestbed;
class UeventListeners;

// Simulated USB devices for tests run under umockdev-wrapper: each device gets the sysfs
// attributes and uevent properties the kernel gives a USB device, and its add and remove
// uevents reach every udev monitor of the process.
class UsbTestbed
{
public:
    UsbTestbed();
    ~UsbTestbed();
    UsbTestbed(const UsbTestbed&) = delete;
    UsbTestbed& operator=(const UsbTestbed&) = delete;

    // A USB device named name (e.g. "1-1.2") below the device at parent ("" for the top);
    // returns its sysfs path.
    std::string AddDevice(const std::string& name, const std::string& parent, int vendorId,
        int productId, const std::string& serial = std::string(),
        const std::string& deviceType = "usb_device");
    // A hub: a USB device of the hub class.
    std::string AddHub(const std::string& name, const std::string& parent);
    // A device of a registered model, with the identifiers of its type.
    std::string AddModel(int deviceType, const std::string& name, const std::string& parent);
    void SetAttribute(const std::string& path, const std::string& name, const std::string& value);
    // Sends the "remove" uevent, then takes the device away.
    void Remove(const std::string& path);
    // Sends a uevent ("add", "remove") for the device at path and leaves the device as it is:
    // the monitors hear of a change the bus does not make.
    void Announce(const std::string& path, const std::string& action);
    // The caller has seen every monitor take in every uevent sent so far: the next ones go out
    // without looking at the monitors' queues first.
    void ListenersCaughtUp();
    // Adds the devices of a umockdev device tree file; false when it cannot be read.
    bool AddFromFile(const std::string& file);

    // Registers every instrument model's USB identifiers, as the program does at start-up;
    // idempotent.
    static void RegisterInstrumentModels();

private:
    std::string Add(const std::string& name, const std::string& parent, int vendorId, int productId,
        const std::string& serial, const std::string& deviceType, bool hub);
    // Before sending uevents: lets the udev monitors read what they have not read yet.
    void WaitForListeners(int events);

    UMockdevTestbed* testbed;
    std::unique_ptr<UeventListeners> listeners;
};
