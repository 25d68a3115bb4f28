#include "UsbRows.h"

#include "Core/DeviceManager.h"
#include "UsbTestbed.h"

#include <QSemaphore>

#include <memory>

namespace {

// Real seconds an expected event may take before the row gives up.
constexpr int cEventTimeoutMs = 60000;
constexpr int cOrvo = 1;

// Counts the manager's list after each event and releases the waiter when it has the size
// asked for.
class ListWatch
{
public:
    explicit ListWatch(DeviceManager& manager)
        : mManager(manager)
    {
        QObject::connect(
            &manager, &DeviceManager::DeviceEvent, &manager,
            [this] {
                if (mManager.DeviceCache().size() == mWanted.load())
                    mReached.release();
            },
            Qt::DirectConnection);
    }

    void Expect(int count)
    {
        mReached.acquire(mReached.available());
        mWanted = count;
    }

    bool Wait()
    {
        return mManager.DeviceCache().size() == mWanted.load()
            || mReached.tryAcquire(1, cEventTimeoutMs);
    }

private:
    DeviceManager& mManager;
    std::atomic_int mWanted { -1 };
    QSemaphore mReached;
};

// Instruments on one hub, as on a bench of many; each new manager lists them all.
Figure Enumeration(int count, int runs)
{
    UsbTestbed bed;
    const std::string root = bed.AddHub("usb1", "");
    for (int i = 1; i <= count; ++i)
        bed.AddModel(cOrvo, "1-" + std::to_string(i), root);
    return Measure(runs, 1, [&] {
        DeviceManager manager;
        ListWatch watch(manager);
        watch.Expect(count);
        manager.StartListening();
        if (!watch.Wait())
            throw std::runtime_error("the enumeration did not list every instrument");
    });
}

// One instrument plugged in and out while listed others sit on the same hub.
Figure Arrival(int listed, int runs)
{
    UsbTestbed bed;
    const std::string root = bed.AddHub("usb1", "");
    for (int i = 1; i <= listed; ++i)
        bed.AddModel(cOrvo, "1-" + std::to_string(i), root);
    DeviceManager manager;
    ListWatch watch(manager);
    watch.Expect(listed);
    manager.StartListening();
    watch.Wait();
    const std::string name = "1-" + std::to_string(listed + 1);
    std::string path;
    return Collect(runs, 1, [&] {
        if (!path.empty()) {
            watch.Expect(listed);
            bed.Remove(path);
            watch.Wait();
        }
        watch.Expect(listed + 1);
        const BenchClock::time_point start = BenchClock::now();
        path = bed.AddModel(cOrvo, name, root);
        if (!watch.Wait())
            throw std::runtime_error("the arrival was not listed");
        return SecondsSince(start);
    });
}

// The simulated bus's own share of an arrival: the same plug without a manager listening.
Figure BusAlone(int listed, int runs)
{
    UsbTestbed bed;
    const std::string root = bed.AddHub("usb1", "");
    for (int i = 1; i <= listed; ++i)
        bed.AddModel(cOrvo, "1-" + std::to_string(i), root);
    const std::string name = "1-" + std::to_string(listed + 1);
    return Collect(runs, 1, [&] {
        const BenchClock::time_point start = BenchClock::now();
        const std::string path = bed.AddModel(cOrvo, name, root);
        const double seconds = SecondsSince(start);
        bed.Remove(path);
        return seconds;
    });
}

} // namespace

void AddUsbRows(BenchTable& table, const BenchSettings& settings)
{
    if (!qgetenv("LD_PRELOAD").contains("umockdev-preload")) {
        table.Note(QStringLiteral("USB rows left out: run under umockdev-wrapper."));
        return;
    }
    UsbTestbed::RegisterInstrumentModels();
    const std::vector<int> counts
        = settings.quick ? std::vector<int> { 1, 10 } : std::vector<int> { 1, 10, 40, 100 };
    for (int count : counts)
        table.Add(
            { QStringLiteral("USB enumeration, %1 %2")
                    .arg(count)
                    .arg(count == 1 ? QStringLiteral("instrument") : QStringLiteral("instruments")),
                BenchRow::Cost, Enumeration(count, settings.runs), std::nullopt, QString() });
    for (int listed : { 1, counts.back() }) {
        table.Add({ QStringLiteral("USB arrival, %1 listed").arg(listed), BenchRow::Cost,
            Arrival(listed, settings.runs), std::nullopt, QString() });
        table.Add({ QStringLiteral("simulated bus alone, %1 on the hub").arg(listed),
            BenchRow::Cost, BusAlone(listed, settings.runs), std::nullopt, QString() });
    }

    const auto ratio = [&table](const QString& a, const QString& b) {
        const double base = table.MedianCost(b);
        return base > 0 ? table.MedianCost(a) / base : 0;
    };
    if (!settings.quick)
        table.Note(QStringLiteral("Enumeration of 100 against 10 instruments: %1 times the cost "
                                  "(linear: 10).")
                       .arg(ratio(QStringLiteral("USB enumeration, 100 instruments"),
                                QStringLiteral("USB enumeration, 10 instruments")),
                           0, 'f', 1));
    table.Note(QStringLiteral("Arrival with %1 listed against 1 listed: %2 times the cost.")
                   .arg(counts.back())
                   .arg(ratio(QStringLiteral("USB arrival, %1 listed").arg(counts.back()),
                            QStringLiteral("USB arrival, 1 listed")),
                       0, 'f', 2));
}
