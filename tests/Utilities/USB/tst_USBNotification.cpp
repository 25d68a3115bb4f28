#include "UsbTestbed.h"
#include "Utilities/System/Timing.h"
#include "Utilities/USB/USBIdentifiers.h"
#include "Utilities/USB/USBNotification.h"

#include <QMutex>
#include <QTest>
#include <QWaitCondition>
#include <algorithm>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

using namespace Korvel::Utilities::USB;
using Korvel::Utilities::Time::Timing;

namespace {

constexpr unsigned long cEventTimeout = 5000;

struct Report
{
    int vendor;
    int product;
    int event;
    std::string path;
};

// Collects the notifier's reports; a test waits for them with a time-out.
class Recorder
{
public:
    USBNotification::Callback Callback()
    {
        return [this](int vendor, int product, int event, const std::string& path) {
            QMutexLocker locker(&mutex);
            reports.push_back({ vendor, product, event, path });
            changed.wakeAll();
        };
    }

    // True once a report for path with event has come.
    bool WaitFor(const std::string& path, int event)
    {
        QMutexLocker locker(&mutex);
        while (!Has(path, event)) {
            if (!Timing::Wait(changed, mutex, cEventTimeout))
                return Has(path, event);
        }
        return true;
    }

    std::vector<Report> Reports()
    {
        QMutexLocker locker(&mutex);
        return reports;
    }

    int Count(const std::string& path)
    {
        QMutexLocker locker(&mutex);
        return int(std::count_if(reports.begin(), reports.end(),
            [&](const Report& report) { return report.path == path; }));
    }

private:
    bool Has(const std::string& path, int event) const
    {
        return std::any_of(reports.begin(), reports.end(),
            [&](const Report& report) { return report.path == path && report.event == event; });
    }

    QMutex mutex;
    QWaitCondition changed;
    std::vector<Report> reports;
};

const USBIdentifier cOrvo = IdentifierOfType(1);
const USBIdentifier cOrvo3 = IdentifierOfType(8);
const USBNotification::DeviceTypes cOrvoOnly { { cOrvo.vendorId, cOrvo.productId } };
const USBNotification::DeviceTypes cBothOrvos { { cOrvo.vendorId, cOrvo.productId },
    { cOrvo3.vendorId, cOrvo3.productId } };

} // namespace

class tst_USBNotification : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        bed = std::make_unique<UsbTestbed>();
        hub = bed->AddHub("usb1", "");
    }

    void cleanup() { bed.reset(); }

    // The device present before arming is not reported; the unwatched one never; the
    // watched one once on arrival and once on removal, with its full path. It is plugged in
    // right after Start, which returns only once the monitor is armed.
    void reportsWatchedArrivalAndRemoval()
    {
        const std::string before = bed->AddModel(1, "1-1", hub);
        Recorder recorder;
        const auto notifier = USBNotification::Instance();
        notifier->Start(cOrvoOnly, recorder.Callback());
        QCOMPARE(notifier->GetDeviceTypes(), cOrvoOnly);

        const std::string unwatched = bed->AddModel(8, "1-2", hub);
        const std::string watched = bed->AddModel(1, "1-3", hub);
        QVERIFY(recorder.WaitFor(watched, USBNotification::cConnected));
        bed->Remove(unwatched);
        bed->Remove(watched);
        QVERIFY(recorder.WaitFor(watched, USBNotification::cRemoved));
        notifier->Stop();

        const std::vector<Report> reports = recorder.Reports();
        QCOMPARE(reports.size(), std::size_t(2));
        for (const Report& report : reports) {
            QCOMPARE(report.vendor, int(cOrvo.vendorId));
            QCOMPARE(report.product, int(cOrvo.productId));
            QCOMPARE(report.path, watched);
        }
        QCOMPARE(reports[0].event, USBNotification::cConnected);
        QCOMPARE(reports[1].event, USBNotification::cRemoved);
        QCOMPARE(recorder.Count(before), 0);
    }

    // Names of 200 characters on three levels make a path past any fixed buffer.
    void reportsLongPathWhole()
    {
        std::string parent = hub;
        for (char level : { 'a', 'b', 'c' })
            parent = bed->AddHub(std::string(200, level), parent);
        Recorder recorder;
        const auto notifier = USBNotification::Instance();
        notifier->Start(cOrvoOnly, recorder.Callback());
        const std::string device = bed->AddModel(1, std::string(200, 'd'), parent);
        QVERIFY(device.size() > 800);
        QVERIFY(recorder.WaitFor(device, USBNotification::cConnected));
    }

    // Start without pairs or without a callback makes no thread, so a proper Start still
    // works; a Start while running keeps the first list and callback.
    void startIgnoredWhenEmptyOrRunning()
    {
        Recorder first;
        Recorder second;
        const auto notifier = USBNotification::Instance();
        notifier->Start({}, first.Callback());
        notifier->Start(cOrvoOnly, USBNotification::Callback());
        notifier->Start(cOrvoOnly, first.Callback());
        notifier->Start(cBothOrvos, second.Callback());
        QCOMPARE(notifier->GetDeviceTypes(), cOrvoOnly);

        const std::string orvo3 = bed->AddModel(8, "1-1", hub);
        const std::string orvo = bed->AddModel(1, "1-2", hub);
        QVERIFY(first.WaitFor(orvo, USBNotification::cConnected));
        QCOMPARE(first.Count(orvo3), 0);
        QVERIFY(second.Reports().empty());
    }

    void stopThenStartAgain()
    {
        Recorder recorder;
        const auto notifier = USBNotification::Instance();
        notifier->Stop();
        notifier->Start(cOrvoOnly, recorder.Callback());
        const std::string first = bed->AddModel(1, "1-1", hub);
        QVERIFY(recorder.WaitFor(first, USBNotification::cConnected));
        notifier->Stop();

        const std::string whileStopped = bed->AddModel(1, "1-2", hub);
        notifier->Start(cOrvoOnly, recorder.Callback());
        const std::string second = bed->AddModel(1, "1-3", hub);
        QVERIFY(recorder.WaitFor(second, USBNotification::cConnected));
        QCOMPARE(recorder.Count(whileStopped), 0);
    }

    // The callback's exception is dropped and the next event is still reported.
    void callbackExceptionDropped()
    {
        Recorder recorder;
        const auto record = recorder.Callback();
        const auto notifier = USBNotification::Instance();
        notifier->Start(
            cOrvoOnly, [&](int vendor, int product, int event, const std::string& path) {
                record(vendor, product, event, path);
                throw std::runtime_error("owner failed");
            });
        const std::string first = bed->AddModel(1, "1-1", hub);
        const std::string second = bed->AddModel(1, "1-2", hub);
        QVERIFY(recorder.WaitFor(first, USBNotification::cConnected));
        QVERIFY(recorder.WaitFor(second, USBNotification::cConnected));
    }

    // Stop while a callback runs: it returns only after the callback, and nothing is pulled
    // away under the callback.
    void stopWaitsForRunningCallback()
    {
        QMutex mutex;
        QWaitCondition changed;
        bool inside = false;
        bool release = false;
        std::vector<std::string> order;
        const auto notifier = USBNotification::Instance();
        notifier->Start(cOrvoOnly, [&](int, int, int, const std::string&) {
            QMutexLocker locker(&mutex);
            inside = true;
            changed.wakeAll();
            while (!release)
                changed.wait(&mutex);
            order.push_back("callback returned");
        });
        bed->AddModel(1, "1-1", hub);
        {
            QMutexLocker locker(&mutex);
            while (!inside)
                QVERIFY(Timing::Wait(changed, mutex, cEventTimeout));
        }
        std::thread stopper([&] {
            notifier->Stop();
            QMutexLocker locker(&mutex);
            order.push_back("stop returned");
        });
        {
            QMutexLocker locker(&mutex);
            release = true;
            changed.wakeAll();
        }
        stopper.join();
        QCOMPARE(order, std::vector<std::string>({ "callback returned", "stop returned" }));
    }

    // Out of file descriptors, the notifier cannot arm: Start returns, nothing is reported
    // (a working notifier sees the device) and Stop ends cleanly.
    void armingFailureReportsNothing()
    {
#ifdef __SANITIZE_ADDRESS__
        // The sanitizers open descriptors for their own checks, and none are left here.
        QSKIP("the sanitizers need free file descriptors");
#endif
        Recorder failed;
        Recorder witness;
        const auto witnessNotifier = USBNotification::Instance();
        witnessNotifier->Start(cOrvoOnly, witness.Callback());
        const auto notifier = USBNotification::Instance();
        {
            const int lowestFree = dup(STDERR_FILENO);
            QVERIFY(lowestFree >= 0);
            close(lowestFree);
            rlimit saved {};
            getrlimit(RLIMIT_NOFILE, &saved);
            rlimit exhausted = saved;
            exhausted.rlim_cur = rlim_t(lowestFree);
            QCOMPARE(setrlimit(RLIMIT_NOFILE, &exhausted), 0);
            notifier->Start(cOrvoOnly, failed.Callback());
            QCOMPARE(setrlimit(RLIMIT_NOFILE, &saved), 0);
        }
        const std::string device = bed->AddModel(1, "1-1", hub);
        QVERIFY(witness.WaitFor(device, USBNotification::cConnected));
        notifier->Stop();
        QVERIFY(failed.Reports().empty());
    }

private:
    std::unique_ptr<UsbTestbed> bed;
    std::string hub;
};

QTEST_GUILESS_MAIN(tst_USBNotification)
#include "tst_USBNotification.moc"
