/*
 * Keeps a path-to-instrument map that a scan fills and notifier events then maintain. Find and
 * Lookup both call Refresh first, which either rescans or flushes pending events, and then read
 * the map under mMutex. Events enter through Take, which can run while a scan is still under way,
 * so Rescan merges its results with what Take has recorded. Where both locks are needed,
 * mRefreshMutex is taken before mMutex.
 */
#include "Sdk/Bench/UsbRegistry.h"

#include "Sdk/Bench/UsbBus.h"
#include "Utilities/System/KorvelException.h"
#include "Utilities/USB/Linux/UdevDevices.h"
#include "Utilities/USB/USBDeviceType.h"
#include "Utilities/USB/USBNotification.h"

#include <algorithm>

namespace Korvel::Sdk::Bench {

namespace USB = Korvel::Utilities::USB;

UsbRegistry& UsbRegistry::Instance()
{
    static UsbRegistry registry;
    return registry;
}

UsbRegistry::~UsbRegistry()
{
    // The callback given to Start captures this, so the notifier is stopped before the members it
    // uses are destroyed.
    if (mNotification)
        mNotification->Stop();
}

std::optional<QList<UsbInstrument>> UsbRegistry::Find(
    std::uint16_t vendorId, std::uint16_t productId)
{
    Refresh();
    if (std::find(mTypes.begin(), mTypes.end(), std::make_pair(int(vendorId), int(productId)))
        == mTypes.end())
        return std::nullopt;
    QList<UsbInstrument> found;
    {
        std::lock_guard<std::mutex> locker(mMutex);
        for (const UsbInstrument& instrument : std::as_const(mInstruments))
            if (instrument.vendorId == vendorId && instrument.productId == productId)
                found.append(instrument);
    }
    // The hash yields its entries in no fixed order, so the path order has to be made here.
    std::sort(found.begin(), found.end(),
        [](const UsbInstrument& a, const UsbInstrument& b) { return a.path < b.path; });
    return found;
}

std::optional<UsbInstrument> UsbRegistry::Lookup(const QString& path)
{
    Refresh();
    std::lock_guard<std::mutex> locker(mMutex);
    const auto it = mInstruments.constFind(path);
    if (it == mInstruments.constEnd())
        return std::nullopt;
    return *it;
}

void UsbRegistry::Refresh()
{
    std::lock_guard<std::mutex> locker(mRefreshMutex);
    const Types types
        = USB::USBDeviceType::USBDeviceId2VidPidList(USB::USBDeviceType::RegisteredDeviceIDs());
    // The first call has no notifier yet and therefore scans. The type lists are compared in
    // order, so the same types registered in another order also cause a rescan.
    if (!mNotification || types != mTypes || qgetenv("UMOCKDEV_DIR") != mBus)
        Rescan(types);
    else
        mNotification->Flush();
}

// The notifier is armed before the scan, so that no event falls between the two.
void UsbRegistry::Rescan(const Types& types)
{
    // The old subscription ends before the map is cleared, as its events belong to the previous
    // types or bus.
    if (mNotification)
        mNotification->Stop();
    {
        std::lock_guard<std::mutex> locker(mMutex);
        mInstruments.clear();
        // Set before the notifier starts, so that even the first removal it reports is remembered
        // for the merge.
        mScanning = true;
        mRemovedDuringScan.clear();
    }
    mTypes = types;
    mBus = qgetenv("UMOCKDEV_DIR");
    mNotification = USB::USBNotification::Instance();
    if (!types.empty())
        mNotification->Start(
            types, [this](int vendorId, int productId, int event, const std::string& path) {
                // Every event other than cConnected is treated as a removal.
                Take(vendorId, productId, event == USB::USBNotification::cConnected,
                    QString::fromStdString(path));
            });

    QList<UsbInstrument> scanned;
    try {
        for (const USB::MatchingDevice& device : USB::GetMatchingDevices(types))
            scanned.append(UsbBus::Describe(
                QString::fromStdString(device.path), device.vendorId, device.productId));
    } catch (const Korvel::Utilities::KorvelException&) {
        // An unreadable bus shows no instruments.
    }
    // Flushed without holding mMutex, which Take needs to store the events being delivered.
    mNotification->Flush();
    std::lock_guard<std::mutex> locker(mMutex);
    // Events are newer than the scan and win over it. An instrument listed by the scan but
    // unplugged before this point is in mRemovedDuringScan and is skipped; one plugged in again
    // has left that set and keeps the entry Take inserted.
    for (const UsbInstrument& instrument : std::as_const(scanned))
        if (!mRemovedDuringScan.contains(instrument.path)
            && !mInstruments.contains(instrument.path))
            mInstruments.insert(instrument.path, instrument);
    mScanning = false;
    mRemovedDuringScan.clear();
}

void UsbRegistry::Take(int vendorId, int productId, bool arrived, const QString& path)
{
    // Described before the lock: it reads the registry.
    const std::optional<UsbInstrument> instrument = arrived
        ? std::optional<UsbInstrument>(UsbBus::Describe(path, vendorId, productId))
        : std::nullopt;
    std::lock_guard<std::mutex> locker(mMutex);
    if (instrument) {
        mInstruments.insert(path, *instrument);
        mRemovedDuringScan.remove(path);
    } else {
        mInstruments.remove(path);
        // Outside a scan nothing reads the set, so removals are noted only while one runs.
        if (mScanning)
            mRemovedDuringScan.insert(path);
    }
}

} // namespace Korvel::Sdk::Bench
