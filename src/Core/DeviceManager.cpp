/*
 * Keeps the list of connected instruments current from two sources: notifier events on the
 * notifier's thread, and an enumeration task on the thread pool. Both end in AddToCache, which
 * merges a table and a spectrophotometer on one hub into a single entry; Departure removes entries
 * or undoes a merge. deviceCacheMutex guards the list and departedPaths, and taskMutex guards
 * closing and the task count. arrivalMutex lets one arrival in at a time and is taken before
 * deviceCacheMutex. DeviceEvent is emitted with none of them held, so a directly connected slot
 * can call DeviceCache.
 */
#include "Core/DeviceManager.h"
#include "Core/ConnectedDeviceTask.h"
#include "Utilities/USB/USBDeviceType.h"
#include "Utilities/USB/USBNotification.h"
#include "Utilities/USB/USBTopology.h"

#include <QThreadPool>
#include <algorithm>

using Korvel::Utilities::USB::USBDeviceType;
using Korvel::Utilities::USB::USBNotification;
using Korvel::Utilities::USB::USBTopology;
namespace USB = Korvel::Utilities::USB;

// A scanning table, the spectrophotometer it carries, and their merged entry.
struct DeviceManager::Family
{
    int spectrophotometer;
    int table;
    int merged;
    // Names the Device member that holds the carried spectrophotometer's path, so one pair of
    // handlers serves both families.
    QString Device::*mergedPath;
};

namespace {

using DeviceList = QList<DeviceManager::Device>;

template <typename Predicate> DeviceList::iterator FindEntry(DeviceList& list, Predicate predicate)
{
    return std::find_if(list.begin(), list.end(), predicate);
}

DeviceList::iterator FindPath(DeviceList& list, const QString& path)
{
    return FindEntry(
        list, [&](const DeviceManager::Device& device) { return device.usbPath == path; });
}

// Whether the list holds a device of one of the types on the hub of the device at path (its
// sysfs folder is the hub's).
bool ListsOnSameHub(const DeviceList& list, int type, int otherType, const QString& path)
{
    // Compares text only, without asking the registry: ".../1-2/1-2.3" and ".../1-2/1-2.4" both
    // have the folder ".../1-2" and so share a hub.
    const QStringView hub = QStringView(path).left(path.lastIndexOf(QLatin1Char('/')));
    return std::any_of(list.begin(), list.end(), [&](const DeviceManager::Device& device) {
        return (device.deviceType == type || device.deviceType == otherType)
            && QStringView(device.usbPath).left(device.usbPath.lastIndexOf(QLatin1Char('/')))
            == hub;
    });
}

} // namespace

const DeviceManager::Family DeviceManager::cOrvoFamily
    = { USB::cUSB_Orvo, USB::cUSB_Travo, USB::cUSB_TravoWithOrvo, &Device::orvoPath };
const DeviceManager::Family DeviceManager::cOrvo3Family
    = { USB::cUSB_Orvo3, USB::cUSB_Travo3, USB::cUSB_Travo3WithOrvo3, &Device::orvo3Path };

DeviceManager::DeviceManager(QObject* parent)
    : QObject(parent)
{
}

DeviceManager::~DeviceManager()
{
    {
        QMutexLocker locker(&taskMutex);
        // Set first, so that an enumeration still running skips its remaining devices and the wait
        // at the end stays short.
        closing = true;
    }
    // Not under a lock: releasing the notifier joins its thread, which may wait in Arrival.
    usbNotification.reset();
    // The task holds a bare pointer to this manager, so it must have ended before the members go.
    WaitForEnumeration();
}

void DeviceManager::StartListening()
{
    // One enumeration at a time: the reports of an older one may be out of date.
    WaitForEnumeration();
    {
        QMutexLocker locker(&deviceCacheMutex);
        AddingDevice(false);
        deviceCache.clear();
        // Departures noted earlier must not hide a device that has been plugged in again since, as
        // the new enumeration would treat its path as stale.
        departedPaths.clear();
    }
    if (!usbNotification)
        usbNotification = USBNotification::Instance();
    // The notifier is armed before the enumeration starts. A device plugged in between is then
    // seen by at least one of them, and AddToCache drops the second report by its path; in the
    // reverse order it could be missed by both.
    usbNotification->Start(
        USBDeviceType::USBDeviceId2VidPidList(USBDeviceType::RegisteredDeviceIDs()),
        [this](int vendor, int product, int event, const std::string& path) {
            USBEvent(vendor, product, event, path);
        });
    CheckConnections();
}

void DeviceManager::StopListening()
{
    // Ends the events only: the list keeps its entries, and an enumeration already running may
    // still add to it.
    usbNotification.reset();
}

QList<DeviceManager::Device> DeviceManager::DeviceCache() const
{
    // The caller gets a copy made under the lock and can walk it while other threads change the
    // list.
    QMutexLocker locker(&deviceCacheMutex);
    return deviceCache;
}

QString DeviceManager::GetDeviceDescription(int type)
{
    const auto it = Descriptions().find(type);
    // The table holds the untranslated text; translating at each lookup lets a change of language
    // take effect.
    return it == Descriptions().end() ? QString() : tr(it->second);
}

void DeviceManager::RegisterDescription(int type, const char* source)
{
    // Only the pointer is stored, so source must live as long as the program, as a string literal
    // does. A second registration of a type is ignored.
    Descriptions().emplace(type, source);
}

std::map<int, const char*>& DeviceManager::Descriptions()
{
    // Written at start-up only, before any thread reads it, so lookups need no lock.
    static std::map<int, const char*> descriptions;
    return descriptions;
}

void DeviceManager::USBEvent(int vendor, int product, int event, const std::string& path)
{
    if (path.empty())
        return;
    // Runs on the notifier's thread, which an exception must not reach. A pair without a
    // registered type is passed on as type 0, and event values other than the two known ones are
    // ignored.
    try {
        const int type = USBDeviceType::GetDeviceID(vendor, product);
        const QString usbPath = QString::fromStdString(path);
        if (event == USBNotification::cConnected)
            Arrival(type, usbPath);
        else if (event == USBNotification::cRemoved)
            Departure(type, usbPath);
    } catch (...) {
    }
}

void DeviceManager::SlotDeviceArrival(
    int vendor, int product, const std::string& path, void* userData)
{
    // The task takes a plain function pointer, so this method is static and gets its manager back
    // from userData.
    auto* owner = static_cast<DeviceManager*>(userData);
    try {
        {
            // The lock covers only the check: held during the listing, it would keep the
            // destructor from setting closing.
            QMutexLocker locker(&owner->taskMutex);
            if (owner->closing)
                return;
        }
        owner->ListArrival(USBDeviceType::GetDeviceID(vendor, product),
            QString::fromStdString(path), Source::Enumeration);
    } catch (...) {
    }
}

void DeviceManager::CheckConnections()
{
    if (!usbNotification)
        return;
    {
        QMutexLocker locker(&taskMutex);
        if (closing)
            return;
        // Counted before the task is queued, so that WaitForEnumeration also waits for a task that
        // no pool thread has picked up yet.
        ++runningTasks;
    }
    QThreadPool::globalInstance()->start(
        new ConnectedDeviceTask(this, &DeviceManager::SlotDeviceArrival,
            usbNotification->GetDeviceTypes(), [this] { EnumerationEnded(); }),
        0);
}

void DeviceManager::WaitForEnumeration()
{
    QMutexLocker locker(&taskMutex);
    // The wait gives up taskMutex while it sleeps, which lets EnumerationEnded in. The count is
    // tested again after each wake-up, since a wake-up alone does not prove that it is zero.
    while (runningTasks > 0)
        taskEnded.wait(&taskMutex);
}

void DeviceManager::EnumerationEnded()
{
    // Count and wake-up stay under one lock. The waiter may be the destructor, which could
    // otherwise see zero and destroy taskEnded while wakeAll still uses it.
    QMutexLocker locker(&taskMutex);
    --runningTasks;
    taskEnded.wakeAll();
}

void DeviceManager::Arrival(int xDeviceType, QString xUsbPath)
{
    ListArrival(xDeviceType, xUsbPath, Source::Notifier);
}

void DeviceManager::ListArrival(int type, const QString& path, Source source)
{
    // An arrival that comes while another is being added waits for it on the arrival mutex.
    try {
        AddToCache(type, path, GetDeviceDescription(type), source);
        // Also emitted when AddToCache found the device listed already and changed nothing.
        Q_EMIT DeviceEvent();
    } catch (...) {
        // A device whose merge lookup failed (it vanished meanwhile) is not listed.
    }
}

void DeviceManager::Departure(int xDeviceType, QString xUsbPath)
{
    try {
        {
            QMutexLocker locker(&deviceCacheMutex);
            // A merged entry is listed under its table's path, so the table's departure removes it
            // whole. The path of a merged spectrophotometer matches no entry here; the family
            // handlers below find it.
            const auto entry = FindPath(deviceCache, xUsbPath);
            if (entry != deviceCache.end())
                deviceCache.erase(entry);
            // Noted even when nothing was listed: the enumeration may have read the device but not
            // reported it yet.
            departedPaths.insert(xUsbPath);
            HandleOrvoTravoDeparture(xDeviceType, xUsbPath);
            HandleOrvo3Travo3Departure(xDeviceType, xUsbPath);
        }
        Q_EMIT DeviceEvent();
    } catch (...) {
    }
}

void DeviceManager::AddDeviceToCache(int type, const QString& path, const QString& description)
{
    // Counts as a notifier report, so an earlier departure of the same path does not block it.
    AddToCache(type, path, description, Source::Notifier);
}

void DeviceManager::AddToCache(
    int type, const QString& path, const QString& description, Source source)
{
    // Held over the whole arrival, including the registry lookup. Without it a table and its
    // spectrophotometer arriving together could each find the other unlisted and end up as two
    // entries.
    QMutexLocker arrival(&arrivalMutex);
    // A device that left after the enumeration read it would stay listed for good.
    const auto stale = [&] {
        // departedPaths counts only for the enumeration, whose reading may be old. A notifier
        // arrival after a departure is a device plugged in again, often at the same path, and must
        // be listed. Call this with deviceCacheMutex held.
        return (source == Source::Enumeration && departedPaths.contains(path))
            || FindPath(deviceCache, path) != deviceCache.end();
    };
    const Family* family = FamilyOf(type);
    bool partnerListed = false;
    {
        QMutexLocker locker(&deviceCacheMutex);
        if (stale())
            return;
        AddingDevice(true);
        if (family)
            partnerListed
                = ListsOnSameHub(deviceCache, PartnerOf(*family, type), family->merged, path);
    }
    // The registry lookup is slow; the GUI and departures must not wait for it.
    QString sibling;
    try {
        if (family)
            sibling = LookUpPartner(path, PartnerOf(*family, type), partnerListed);
    } catch (...) {
        // The flag must be lowered on this way out too, or AddingDevice() would go on reporting an
        // arrival that has failed.
        QMutexLocker locker(&deviceCacheMutex);
        AddingDevice(false);
        throw;
    }
    QMutexLocker locker(&deviceCacheMutex);
    AddingDevice(false);
    // The device may have left during the lookup; a partner that left is not found below.
    if (!stale() && !HandleOrvoTravoArrival(type, path, description, sibling)
        && !HandleOrvo3Travo3Arrival(type, path, description, sibling))
        deviceCache.append({ type, path, description, QString(), QString() });
}

QString DeviceManager::LookUpPartner(const QString& path, int partner, bool partnerListed) const
{
    const std::string devicePath = path.toStdString();
    // Only a listed partner can merge. Asking the registry for the hub's devices at every
    // arrival would make listing many instruments on one hub take quadratic time; a device that
    // has vanished meanwhile still fails its lookup.
    if (!partnerListed) {
        int vendor;
        int product;
        // The ids are dropped. What counts is the exception for a path that no longer opens, which
        // AddToCache passes on after its clean-up.
        USBTopology::GetDeviceIdentificationFromDevicePath(devicePath, vendor, product);
        return QString();
    }
    return QString::fromStdString(USBTopology::GetFirstSiblingDevicePath(
        devicePath, USBDeviceType::GetVendorID(partner), USBDeviceType::GetProductID(partner)));
}

void DeviceManager::AddDevicesToCache(int type, const QStringList& paths)
{
    // Each path is a separate arrival with an empty description, and no DeviceEvent is emitted. A
    // lookup that throws leaves the remaining paths unadded.
    for (const QString& path : paths)
        AddDeviceToCache(type, path, QString());
}

bool DeviceManager::HandleOrvoTravoArrival(
    int type, const QString& path, const QString& description, const QString& sibling)
{
    return HandleTableArrival(cOrvoFamily, type, path, description, sibling);
}

bool DeviceManager::HandleOrvo3Travo3Arrival(
    int type, const QString& path, const QString& description, const QString& sibling)
{
    return HandleTableArrival(cOrvo3Family, type, path, description, sibling);
}

bool DeviceManager::HandleOrvoTravoDeparture(int type, const QString& path)
{
    return HandleTableDeparture(cOrvoFamily, type, path);
}

bool DeviceManager::HandleOrvo3Travo3Departure(int type, const QString& path)
{
    return HandleTableDeparture(cOrvo3Family, type, path);
}

const DeviceManager::Family* DeviceManager::FamilyOf(int type)
{
    // The merged types 4 and 11 belong to no family here, so an entry added with one of them is
    // never merged again.
    for (const Family* family : { &cOrvoFamily, &cOrvo3Family }) {
        if (type == family->spectrophotometer || type == family->table)
            return family;
    }
    return nullptr;
}

int DeviceManager::PartnerOf(const Family& family, int type)
{
    // type must be one of the family's two: in the Orvo family 1 gives 3, and any other value
    // gives 1.
    return type == family.spectrophotometer ? family.table : family.spectrophotometer;
}

bool DeviceManager::HandleTableArrival(const Family& family, int type, const QString& path,
    const QString& description, const QString& sibling)
{
    // Families are compared by address, which works because each exists once. The caller holds
    // deviceCacheMutex.
    if (FamilyOf(type) != &family || sibling.isEmpty())
        return false;
    const auto entry = FindPath(deviceCache, sibling);
    // The registry can know a partner that is not listed yet or has just left. The device is then
    // listed alone, and a partner that arrives later can merge with it.
    if (entry == deviceCache.end())
        return false;

    if (type == family.spectrophotometer) {
        // The table's entry keeps its place and description.
        entry->deviceType = family.merged;
        (*entry).*family.mergedPath = path;
    } else {
        Device merged { family.merged, path, description, QString(), QString() };
        // The path must be read before erase, which invalidates entry. With type 1 listed at
        // ".../1-2.3", a type 3 arriving at ".../1-2.4" gives an entry of type 4 at ".../1-2.4"
        // whose orvoPath is ".../1-2.3", placed at the end of the list.
        merged.*family.mergedPath = entry->usbPath;
        deviceCache.erase(entry);
        deviceCache.append(merged);
    }
    return true;
}

bool DeviceManager::HandleTableDeparture(const Family& family, int type, const QString& path)
{
    if (type != family.spectrophotometer)
        return false;
    // Needs deviceCacheMutex held. The search uses the carried path, as usbPath of a merged entry
    // is the table's.
    const auto entry = FindEntry(deviceCache, [&](const Device& device) {
        return device.deviceType == family.merged && device.*family.mergedPath == path;
    });
    if (entry == deviceCache.end())
        return false;
    // The table is still connected, so its entry stays in place with its path and description.
    entry->deviceType = family.table;
    return true;
}

void DeviceManager::AddingDevice(bool adding)
{
    addingDevice = adding;
}

bool DeviceManager::AddingDevice() const
{
    return addingDevice;
}

void DeviceManager::AddArtificialDevice()
{
    try {
        {
            QMutexLocker locker(&deviceCacheMutex);
            const int n = deviceCache.size();
            // Gives types 2 to 7 in turn: n = 0 gives 2, n = 5 gives 7, n = 6 gives 2 again.
            const int type = n % 6 + 2;
            const QString path = QStringLiteral("/USB/Nyvel_%1").arg(n);
            // The number comes from the list's size and can repeat after a removal: with Nyvel_1
            // and Nyvel_2 left, n is 2 and nothing is added, which keeps paths unique.
            if (FindPath(deviceCache, path) == deviceCache.end())
                deviceCache.append({ type, path, QStringLiteral("Dev %1 #%2").arg(type).arg(n),
                    QString(), QString() });
        }
        Q_EMIT DeviceEvent();
    } catch (...) {
    }
}

void DeviceManager::RemoveArtificialDevice()
{
    try {
        {
            QMutexLocker locker(&deviceCacheMutex);
            // Takes the last entry, whichever it is. An empty list stays as it is, though
            // DeviceEvent is still emitted.
            if (!deviceCache.isEmpty())
                deviceCache.removeLast();
        }
        Q_EMIT DeviceEvent();
    } catch (...) {
    }
}
