#include "UsbRows.h"

#include "Core/DeviceManager.h"
#include "UsbTestbed.h"

#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Real seconds an expected event may take before the row gives up.
constexpr int cEventTimeoutMs = 60000;
constexpr int cOrvo = 1;
// An arrival costs well under a millisecond, in the range of a busy machine's hiccups: so many
// times the runs steady its median.
constexpr int cArrivalRunsFactor = 20;

// Counts the manager's list after each event and releases the waiter when it has the size
// asked for, noting when it did: on the thread that changed the list, before any waiter wakes.
class ListWatch
{
public:
    explicit ListWatch(DeviceManager& manager)
        : mManager(manager)
    {
        QObject::connect(
            &manager, &DeviceManager::DeviceEvent, &manager,
            [this] {
                if (mManager.DeviceCache().size() == mWanted.load()) {
                    mReachedAt = BenchClock::now();
                    mReached.release();
                }
            },
            Qt::DirectConnection);
    }

    void Expect(int count)
    {
        mReached.acquire(mReached.available());
        mWanted = count;
    }

    // Each Expect comes before the change that it waits for.
    bool Wait() { return mReached.tryAcquire(1, cEventTimeoutMs); }

    // When the list reached the size asked for; read after a Wait that saw it.
    BenchClock::time_point ReachedAt() const { return mReachedAt; }

private:
    DeviceManager& mManager;
    std::atomic_int mWanted { -1 };
    QSemaphore mReached;
    BenchClock::time_point mReachedAt;
};

// The manager's enumeration runs on the global pool: it has ended, with every type scanned,
// when the pool is idle.
void WaitForEnumeration()
{
    QThreadPool::globalInstance()->waitForDone();
}

// Instruments on one hub, as on a bench of many; each new manager lists them all, and a run
// ends when its enumeration has.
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
        WaitForEnumeration();
    });
}

// One instrument arriving while others sit listed on the same hub, for each size of the list,
// timed from its uevent to the manager's list showing it. The sizes take turns, one arrival
// each, so that a change in the machine's load falls on all of them alike. Every instrument
// stays on the bus and only "remove" and "add" uevents come and go: the bus's own work to plug
// a device (the row below) is not the program's, and would swamp the arrival's cost. Bringing
// the list to a run's size is set-up, done and settled before the timed part.
std::vector<Figure> Arrivals(const std::vector<int>& sizes, int runs)
{
    const int most = *std::max_element(sizes.begin(), sizes.end());
    UsbTestbed bed;
    const std::string root = bed.AddHub("usb1", "");
    std::vector<std::string> others;
    for (int i = 1; i <= most; ++i)
        others.push_back(bed.AddModel(cOrvo, "1-" + std::to_string(i), root));
    const std::string path = bed.AddModel(cOrvo, "1-" + std::to_string(most + 1), root);
    DeviceManager manager;
    ListWatch watch(manager);
    watch.Expect(most + 1);
    manager.StartListening();
    if (!watch.Wait())
        throw std::runtime_error("the enumeration did not list every instrument");
    // Arrivals are timed on a quiet manager, not against its start-up scan.
    WaitForEnumeration();

    // How many of the others are listed, always the first ones.
    int listed = most;
    // One uevent at a time, each listed before the next goes out: the simulated bus loses
    // track of its devices when it sends while the manager reads them.
    const auto listOthers = [&](int count) {
        while (listed != count) {
            const bool adding = listed < count;
            watch.Expect(listed + (adding ? 1 : -1) + 1);
            bed.Announce(others[adding ? listed : listed - 1], adding ? "add" : "remove");
            if (!watch.Wait())
                throw std::runtime_error("the list did not take its size");
            bed.ListenersCaughtUp();
            listed += adding ? 1 : -1;
        }
    };
    // The instrument leaves and arrives again; returns the seconds of its arrival.
    const auto arrive = [&](int size) {
        watch.Expect(size);
        bed.Announce(path, "remove");
        watch.Wait();
        // The manager read each uevent before it changed its list: no look at the queues falls
        // into the timed part.
        bed.ListenersCaughtUp();
        watch.Expect(size + 1);
        const BenchClock::time_point start = BenchClock::now();
        bed.Announce(path, "add");
        if (!watch.Wait())
            throw std::runtime_error("the arrival was not listed");
        bed.ListenersCaughtUp();
        return std::chrono::duration<double>(watch.ReachedAt() - start).count();
    };
    std::vector<Side> sides;
    for (int size : sizes) {
        sides.push_back({ 1, [&, size] {
                             listOthers(size);
                             // The first arrival after the change is set-up too: every timed
                             // one follows the same work, whatever size came before.
                             arrive(size);
                             return arrive(size);
                         } });
    }
    return Interleaved(runs, sides, Turns::Shuffled);
}

// The simulated bus's own work to plug an instrument in and out, which the arrivals leave out.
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

// The exponent b of cost = a * count^b fitted by least squares on the logarithms: 1 is linear,
// 0 flat.
double GrowthExponent(
    const BenchTable& table, const QString& pattern, const std::vector<int>& counts)
{
    double sumX = 0, sumY = 0, sumXX = 0, sumXY = 0;
    int n = 0;
    for (int count : counts) {
        const double cost = table.MedianCost(pattern.arg(count));
        if (count < 10 || cost <= 0)
            continue;
        const double x = std::log(double(count));
        const double y = std::log(cost);
        sumX += x;
        sumY += y;
        sumXX += x * x;
        sumXY += x * y;
        ++n;
    }
    const double spread = n * sumXX - sumX * sumX;
    return n >= 2 && spread > 0 ? (n * sumXY - sumX * sumY) / spread : std::nan("");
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
        = settings.quick ? std::vector<int> { 1, 10 } : std::vector<int> { 1, 10, 40, 100, 200 };
    const QString enumeration = QStringLiteral("USB enumeration, %1 on the hub");
    const QString arrival = QStringLiteral("USB arrival, %1 listed");
    for (int count : counts)
        table.Add({ enumeration.arg(count), BenchRow::Cost, Enumeration(count, settings.runs),
            std::nullopt, QString() });
    const std::vector<Figure> arrivals = Arrivals(counts, settings.runs * cArrivalRunsFactor);
    for (size_t i = 0; i < counts.size(); ++i)
        table.Add({ arrival.arg(counts[i]), BenchRow::Cost, arrivals[i], std::nullopt, QString() });
    for (int listed : { counts.front(), counts.back() })
        table.Add({ QStringLiteral("simulated bus alone, %1 on the hub").arg(listed),
            BenchRow::Cost, BusAlone(listed, settings.runs), std::nullopt, QString() });

    if (!settings.quick) {
        table.Note(QStringLiteral("Fitted growth exponent over 10 to %1 instruments (1 is linear, "
                                  "0 flat): enumeration %2, arrival %3.")
                       .arg(counts.back())
                       .arg(GrowthExponent(table, enumeration, counts), 0, 'f', 2)
                       .arg(GrowthExponent(table, arrival, counts), 0, 'f', 2));
    }
    const double first = table.MedianCost(arrival.arg(counts.front()));
    table.Note(
        QStringLiteral("Arrival with %1 listed against %2 listed: %3 times the cost.")
            .arg(counts.back())
            .arg(counts.front())
            .arg(first > 0 ? table.MedianCost(arrival.arg(counts.back())) / first : 0, 0, 'f', 2));
}
