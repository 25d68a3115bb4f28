#pragma once

#include "Sdk/Bench/UsbInstrument.h"

#include <QHash>
#include <QList>
#include <QSet>

#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace Korvel::Utilities::USB {
class USBNotification;
}

namespace Korvel::Sdk::Bench {

// What the bus shows of the registered instrument types, scanned once and then kept up to date
// by the bus's own arrival and removal events, so that a stand-in finds its instruments without
// rescanning the registry on every SDK call. Before it answers, the events that had reached its
// notifier are taken in: an instrument that left is never handed out, one that arrived before
// the call is never missed. It scans again when the registered types or the simulated bus
// (UMOCKDEV_DIR) change. One for the process, on any thread.
class UsbRegistry
{
public:
    static UsbRegistry& Instance();
    ~UsbRegistry();

    // The instruments with these ids in the order of their paths; nothing when the ids are not
    // of a registered type (the caller scans then).
    std::optional<QList<UsbInstrument>> Find(std::uint16_t vendorId, std::uint16_t productId);
    // The instrument at the path; nothing when no instrument of a registered type is there.
    std::optional<UsbInstrument> Lookup(const QString& path);

private:
    using Types = std::list<std::pair<int, int>>;

    UsbRegistry() = default;
    // Scans again when the types or the bus changed; then takes in the pending events.
    void Refresh();
    void Rescan(const Types& types);
    void Take(int vendorId, int productId, bool arrived, const QString& path);

    // Held while the registry is refreshed, rescanned or flushed.
    std::mutex mRefreshMutex;
    std::shared_ptr<Utilities::USB::USBNotification> mNotification;
    Types mTypes;
    QByteArray mBus;

    // Held by the notifier's thread while it takes in an event.
    std::mutex mMutex;
    QHash<QString, UsbInstrument> mInstruments;
    // While a scan runs: the paths whose removal came meanwhile, which the scan may still list.
    bool mScanning = false;
    QSet<QString> mRemovedDuringScan;
};

} // namespace Korvel::Sdk::Bench
