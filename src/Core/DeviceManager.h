#pragma once

#include <QList>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>
#include <QWaitCondition>
#include <map>
#include <memory>
#include <string>

namespace Korvel::Utilities::USB {
class USBNotification;
}

// The instruments connected now. While listening, the USB notifier reports arrivals and
// removals and a pool task lists what was connected before; a scanning table and the
// spectrophotometer on its hub become one entry. DeviceEvent follows each change and reaches
// receivers on other threads queued.
class DeviceManager : public QObject
{
    Q_OBJECT

public:
    struct Device
    {
        int deviceType = 0; // 4 or 11 for a table carrying its spectrophotometer
        QString usbPath; // sysfs path; the table's for a merged entry
        QString description;
        QString orvoPath; // the merged Orvo of a type 4 entry
        QString orvo3Path; // the merged Orvo3 of a type 11 entry
    };

    explicit DeviceManager(QObject* parent = nullptr);
    // Stops listening and waits for a running enumeration.
    ~DeviceManager() override;

    // Empties the list and rebuilds it from what is connected now. GUI thread.
    Q_INVOKABLE void StartListening();
    // No more reports; the list stays.
    void StopListening();
    QList<Device> DeviceCache() const;

    // The translated text under the tile of a device type; empty for a type without one.
    static QString GetDeviceDescription(int type);
    // Gives a device type its text, untranslated, in the manager's translation context. The
    // program registers every model's at start-up, before any manager lists a device; the first
    // text of a type stays.
    static void RegisterDescription(int type, const char* source);

Q_SIGNALS:
    void DeviceEvent();

public Q_SLOTS:
    // Debug helpers: list a made-up entry, unlist the last one.
    void AddArtificialDevice();
    void RemoveArtificialDevice();

protected Q_SLOTS:
    void Arrival(int xDeviceType, QString xUsbPath);
    void Departure(int xDeviceType, QString xUsbPath);

protected:
    void USBEvent(int vendor, int product, int event, const std::string& path);
    static void SlotDeviceArrival(int vendor, int product, const std::string& path, void* userData);
    void CheckConnections();

    void AddDeviceToCache(int type, const QString& path, const QString& description);
    void AddDevicesToCache(int type, const QStringList& paths);
    bool HandleOrvoTravoArrival(
        int type, const QString& path, const QString& description, const QString& sibling);
    bool HandleOrvo3Travo3Arrival(
        int type, const QString& path, const QString& description, const QString& sibling);
    bool HandleOrvoTravoDeparture(int type, const QString& path);
    bool HandleOrvo3Travo3Departure(int type, const QString& path);

    void AddingDevice(bool adding);
    bool AddingDevice() const;

    // The registry lookup for an arriving device, made without the list's lock: the path of
    // the first device of the partner type on its hub when the list holds one there, else
    // empty after checking that the device is still there. Throws for a vanished device.
    virtual QString LookUpPartner(const QString& path, int partner, bool partnerListed) const;

private:
    // Whether an arrival is an enumeration's report, made from a reading that a departure may
    // have overtaken.
    enum class Source { Notifier, Enumeration };
    void ListArrival(int type, const QString& path, Source source);
    void AddToCache(int type, const QString& path, const QString& description, Source source);

    static std::map<int, const char*>& Descriptions();

    struct Family;
    static const Family cOrvoFamily;
    static const Family cOrvo3Family;
    static const Family* FamilyOf(int type);
    static int PartnerOf(const Family& family, int type);
    bool HandleTableArrival(const Family& family, int type, const QString& path,
        const QString& description, const QString& sibling);
    bool HandleTableDeparture(const Family& family, int type, const QString& path);
    void WaitForEnumeration();
    void EnumerationEnded();

    std::shared_ptr<Korvel::Utilities::USB::USBNotification> usbNotification;
    QList<Device> deviceCache;
    bool addingDevice = false;
    // Paths that left since the enumeration began.
    QSet<QString> departedPaths;
    mutable QMutex deviceCacheMutex;
    // One arrival at a time, across its lookup, so that arrivals are listed in report order.
    // Never taken on the GUI thread.
    QMutex arrivalMutex;

    // Enumeration tasks still running; the destructor and StartListening wait for them.
    QMutex taskMutex;
    QWaitCondition taskEnded;
    int runningTasks = 0;
    bool closing = false;
};

Q_DECLARE_METATYPE(DeviceManager::Device)
