/*
 * Runs the NYVEL C interface against simulated instruments, so that result codes, options,
 * measurements and device events can be checked without hardware. A test plugs instruments into
 * the shared SimulatedBus, finds the handle by its path with DeviceAt, and then calls the
 * interface as a client program would. Control works from the other side: it scripts results,
 * option values and measurements, and governs the simulated hands that press buttons and move an
 * Orvo on and off its table. Events gathers what the device-event callback reports from another
 * thread and lets the test thread wait for it. Since the bus outlives the single tests, init and
 * cleanup must leave nothing registered, scripted or plugged in.
 */
#include "Sdk/Orvo/NyvelSDK.h"
#include "Sdk/Orvo/OrvoControl.h"
#include "Utilities/System/Timing.h"
#include "tests/Sdk/SimulatedBus.h"

#include <QAtomicInt>
#include <QDeadlineTimer>
#include <QSemaphore>
#include <QThread>
#include <QWaitCondition>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <memory>
#include <vector>

using Korvel::Sdk::Bench::BenchControl;
using Korvel::Sdk::Bench::Repeat;
using Korvel::Sdk::Orvo::Control;
using Korvel::Utilities::Time::Timing;

namespace {

// The result code is dropped: a value that does not fit, meaning more than 1023 characters plus
// the terminator, leaves the zeroed buffer alone and comes back as an empty string.
QString Option(NYVEL_Device_* device, const char* key)
{
    std::vector<char> buffer(1024, 0);
    std::uint32_t size = 1024;
    NYVEL_GetOption(device, key, buffer.data(), &size);
    return QString::fromLatin1(buffer.data());
}

QString GlobalOption(const char* key)
{
    std::vector<char> buffer(1024, 0);
    std::uint32_t size = 1024;
    NYVEL_GetGlobalOption(key, buffer.data(), &size);
    return QString::fromLatin1(buffer.data());
}

// The handle whose "DevicePath" (a table's "NYVELT_DevicePath") is path.
NYVEL_Device_* DeviceAt(const QString& path)
{
    // The search goes through the list as it stands at this moment, so a test that plugs or moves
    // an instrument has to look up its handle afterwards.
    NYVEL_Device_** devices = nullptr;
    std::uint32_t count = 0;
    NYVEL_GetDevices(&devices, &count);
    for (std::uint32_t i = 0; i < count; ++i) {
        // A table answers "DevicePath" with the path of the Orvo mounted on it, so looking up a
        // mounted Orvo's path yields the table's handle. The Orvo has a handle of its own under
        // that path only while it stands alone.
        if (Option(devices[i], "DevicePath") == path
            || Option(devices[i], "NYVELT_DevicePath") == path)
            return devices[i];
    }
    return nullptr;
}

// What a test's device-event callback saw.
struct Events
{
    // Guards the members below, which the callback writes on the SDK's thread while the test
    // thread reads them in WaitFor.
    QMutex mutex;
    QWaitCondition changed;
    // Events pile up here until a test clears the list, so WaitFor also succeeds at once for an
    // event that came before the call. To wait for a second event of the same kind, clear the list
    // first.
    QList<QPair<NYVEL_Device_*, unsigned int>> seen;
    // Overwritten by each call, so it tells about the latest event only.
    bool foreignThread = false;

    // The callback must be gone before the object it reports to: unregistering waits for a
    // call that is still running.
    ~Events() { NYVEL_RegisterDeviceEventHandler(nullptr, nullptr); }

    // Static because the interface takes a plain function pointer; the Events object travels as
    // the context pointer given at registration.
    static void Callback(NYVEL_Device_* device, unsigned int event, void* context)
    {
        auto* events = static_cast<Events*>(context);
        QMutexLocker lock(&events->mutex);
        events->seen.append({ device, event });
        events->foreignThread = QThread::currentThread() != QCoreApplication::instance()->thread();
        events->changed.wakeAll();
    }
    // Whether the device reports the event within the real milliseconds; the default leaves a
    // busy machine time to schedule the bus watcher, the hands and the event thread.
    bool WaitFor(NYVEL_Device_* device, unsigned int event, unsigned long milliseconds = 30000)
    {
        // Fixed once before the loop, so wake-ups by other events do not extend the total time.
        QDeadlineTimer deadline(milliseconds);
        QMutexLocker lock(&mutex);
        // Looking at the list before sleeping catches an event that arrived earlier, and looking
        // again after each wake-up skips events of other devices or kinds. The wait blocks this
        // thread without running a Qt event loop, so the callback has to come from another thread.
        while (!seen.contains({ device, event })) {
            // The mutex is taken again after a timeout, and the event may have slipped in just
            // before that, so the list decides and not the timeout.
            if (!changed.wait(&mutex, deadline))
                return seen.contains({ device, event });
        }
        return true;
    }
};

// Gives the span between the smallest and largest position, leaving the last element out: { 0.10,
// 0.55, 0.0 } gives 0.45. The vector must not be empty, which the caller ensures by checking the
// number written first.
float Distance(const std::vector<float>& positions)
{
    const auto [low, high] = std::minmax_element(positions.begin(), positions.end() - 1);
    return *high - *low;
}

} // namespace

// The fixture holds one bus for the whole run. Tests do not undo their own scripted results or
// SetHands calls, so their independence rests on init and cleanup.
class tst_OrvoSdk : public QObject
{
    Q_OBJECT

private slots:
    // The speed factor applies to the whole run, so a test that waits for a span of simulated
    // time, such as the hands' delay, converts it with Timing::RealMilliseconds first.
    void initTestCase()
    {
        Timing::SetSpeedFactor(100.0);
        mBus = std::make_unique<SimulatedBus>();
    }
    // Qt Test calls this before each test function and each data row. The global "Reset" also
    // closes devices that an earlier test left open, as opensWithItsResultCodes checks.
    void init()
    {
        NYVEL_RegisterDeviceEventHandler(nullptr, nullptr);
        NYVEL_SetGlobalOption("Reset", "All");
        Control().Reset();
    }
    // Unregistering comes before emptying the bus, so the removals cannot be reported to a
    // callback whose context died with the test. Qt Test also calls this after a failed check has
    // returned early.
    void cleanup()
    {
        NYVEL_RegisterDeviceEventHandler(nullptr, nullptr);
        mBus->Clear();
    }
    void cleanupTestCase() { mBus.reset(); }

    void listsStandaloneOrvosAndTables();
    void readsOptionsWithTheSizeProtocol_data();
    void readsOptionsWithTheSizeProtocol();
    void refusesBadHandlesAndNullPointers();
    void opensWithItsResultCodes();
    void deliversEventsOnItsOwnThread();
    void unregisteringWaitsForARunningCallback();
    void handsPressTheButton();
    void measuresTheWhiteTile();
    void readsPrivateRecords();
    void scansTheRulerWhenTheButtonIsHeld();
    void drivesTheTable();
    void reportsArrivalsAndRemovals();
    void handsMountAnOrvoOnAnOpenTable();
    void handsTakeAnOrvoOffItsTableAndBack();
    void handsWaitUntilTheListsStatusesAreRead();

private:
    std::unique_ptr<SimulatedBus> mBus;
};

// Four instruments give three handles, because a table and an Orvo behind the same hub count as
// one device.
void tst_OrvoSdk::listsStandaloneOrvosAndTables()
{
    // The first argument picks the kind of instrument: 1 is an Orvo and 3 a table. The second is
    // the port, where "1-2.1" lies behind the hub at "1-2".
    const QString orvo = mBus->AddInstrument(1, "1-1", mBus->Root(), "1000124");
    const QString vesk = mBus->AddInstrument(2, "1-3", mBus->Root(), "1500042");
    const QString hub = mBus->AddHub("1-2", mBus->Root());
    const QString table = mBus->AddInstrument(3, "1-2.1", hub, "2000456");
    const QString mounted = mBus->AddInstrument(1, "1-2.2", hub, "1000123");

    NYVEL_Device_** devices = nullptr;
    std::uint32_t count = 0;
    QCOMPARE(NYVEL_GetDevices(&devices, &count), 0u);
    QCOMPARE(count, 3u);
    QStringList paths;
    for (std::uint32_t i = 0; i < count; ++i)
        paths.append(Option(devices[i], "DevicePath"));
    // The list does not follow the order of plugging in: the instrument at 1-3 was added second
    // but is expected last. The table appears under the path of its Orvo.
    QCOMPARE(paths, (QStringList { orvo, mounted, vesk }));

    QCOMPARE(NYVEL_GetConnectionStatus(DeviceAt(orvo)), 1u);
    QCOMPARE(Option(DeviceAt(orvo), "SerialNumber"), QString("1000124"));
    QCOMPARE(Option(DeviceAt(vesk), "3012"), QString("129"));
    NYVEL_Device_* travo = DeviceAt(table);
    // The statuses checked in these tests add up: 1 for an attached instrument and 2 more once it
    // is open, 4 for a table and 8 more once that is open. A closed table with a closed Orvo is
    // therefore 4 + 1 = 5.
    QCOMPARE(NYVEL_GetConnectionStatus(travo), 5u);
    QCOMPARE(Option(travo, "NYVELT_DevicePath"), table);
    QCOMPARE(Option(travo, "NYVELT_SerialNumber"), QString("2000456"));
    QCOMPARE(Option(travo, "SerialNumber"), QString("1000123"));
    QCOMPARE(GlobalOption("NYVELT_44012"), table);
    // A lookup in two steps: the Orvo's path is written to one option, then the path of its table
    // is read from another.
    QCOMPARE(NYVEL_SetGlobalOption("NYVELT_44016", mounted.toLatin1().constData()), 0u);
    QCOMPARE(QString::fromLatin1(NYVEL_GetGlobalOptionD("NYVELT_44015")), table);
}

// The lengths leave out the terminator, and the first read offers 1024 bytes. A value of 1023
// characters needs 1024 and just fits, while 1024 characters need 1025 and give result 2. Each
// case runs for a device option and for a global one.
void tst_OrvoSdk::readsOptionsWithTheSizeProtocol_data()
{
    QTest::addColumn<bool>("global");
    QTest::addColumn<int>("length");
    QTest::addColumn<std::uint32_t>("firstResult");
    for (const bool global : { false, true }) {
        const char* scope = global ? "global" : "device";
        QTest::addRow("%s short", scope) << global << 12 << 0u;
        QTest::addRow("%s exact", scope) << global << 1023 << 0u;
        QTest::addRow("%s one over", scope) << global << 1024 << 2u;
        QTest::addRow("%s long", scope) << global << 1500 << 2u;
    }
}

// Follows a client through the protocol: try a fixed buffer, on result 2 ask for the size with a
// null buffer, then read again into one that is large enough.
void tst_OrvoSdk::readsOptionsWithTheSizeProtocol()
{
    QFETCH(bool, global);
    QFETCH(int, length);
    QFETCH(std::uint32_t, firstResult);
    const QString orvo = mBus->AddInstrument(1, "1-1", mBus->Root(), "1000124");
    NYVEL_Device_* device = DeviceAt(orvo);
    const QString value(length, QLatin1Char('x'));
    // The value is set through Control so that its length is known exactly. The scope is either
    // the instrument's path or cGlobal.
    Control().SetOption(global ? BenchControl::cGlobal : orvo, "SupplierName", value);
    const auto read = [&](char* buffer, std::uint32_t* size) {
        return global ? NYVEL_GetGlobalOption("SupplierName", buffer, size)
                      : NYVEL_GetOption(device, "SupplierName", buffer, size);
    };

    std::vector<char> buffer(1024, 0);
    std::uint32_t size = 1024;
    QCOMPARE(read(buffer.data(), &size), firstResult);
    // The size needed is reported whether or not the value fitted, terminator included: 1500
    // characters give 1501.
    QCOMPARE(size, std::uint32_t(length + 1));
    if (firstResult == 0) {
        QCOMPARE(QString::fromLatin1(buffer.data()), value);
        return;
    }
    QCOMPARE(buffer[0], '\0'); // nothing copied into a buffer too small
    // Put back to 1024 so that the check below passes only if the call with the null buffer writes
    // the size itself.
    size = 1024;
    QCOMPARE(read(nullptr, &size), 0u);
    QCOMPARE(size, std::uint32_t(length + 1));
    std::vector<char> larger(size + 256, 0);
    // On the way in, size is the capacity of the buffer, here 1501 + 256 = 1757 for the longest
    // row, and not the length of the value.
    size = std::uint32_t(larger.size());
    QCOMPARE(read(larger.data(), &size), 0u);
    QCOMPARE(QString::fromLatin1(larger.data()), value);
}

void tst_OrvoSdk::refusesBadHandlesAndNullPointers()
{
    const QString orvo = mBus->AddInstrument(1, "1-1", mBus->Root(), "1000124");
    NYVEL_Device_* device = DeviceAt(orvo);
    // Opened so that the refusals after the loop come from the bad arguments and not from a closed
    // device.
    QCOMPARE(NYVEL_OpenDevice(device), 0u);
    int notADevice = 0;
    // The second handle points at a plain int, so the call has to recognise it as foreign by its
    // address; reading device fields through it would run past the int.
    for (NYVEL_Device_* bad :
        { static_cast<NYVEL_Device_*>(nullptr), reinterpret_cast<NYVEL_Device_*>(&notADevice) }) {
        char buffer[16] = {};
        std::uint32_t size = sizeof buffer;
        float values[NYVEL_SPECTRUM_VALUES] = {};
        NYVEL_PRI_Information information {};
        // Records carry their own size and are refused when it is wrong. It is filled in here so
        // that only the handle is at fault.
        information.size = sizeof information;
        NYVEL_Point point { 0.0f, 0.0f };
        // The status call has no error code to return: a bad handle gives 0, the same as an
        // instrument that has been unplugged.
        QCOMPARE(NYVEL_GetConnectionStatus(bad), 0u);
        QVERIFY(NYVEL_OpenDevice(bad) != 0);
        QVERIFY(NYVEL_CloseDevice(bad) != 0);
        QVERIFY(NYVEL_GetOption(bad, "SerialNumber", buffer, &size) != 0);
        QVERIFY(NYVEL_SetOption(bad, "MeasurementMode", "ReflectanceSpot") != 0);
        QVERIFY(NYVEL_Calibrate(bad) != 0);
        QVERIFY(NYVEL_TriggerMeasurement(bad) != 0);
        QVERIFY(NYVEL_GetTriStimulus(bad, values, 0) != 0);
        QVERIFY(NYVEL_GetSpectrum(bad, values, 0) != 0);
        QVERIFY(NYVEL_Private(bad, NYVEL_PRI_INFORMATION, &information) != 0);
        QVERIFY(NYVEL_GetPosition(bad, &point) != 0);
        QVERIFY(NYVEL_SetPosition(bad, point) != 0);
        QVERIFY(NYVEL_MoveToHomePosition(bad) != 0);
        QVERIFY(NYVEL_Scan(bad, point, point) != 0);
        QVERIFY(NYVELT_Private(bad, NYVELT_PRI_WHITE_BASE, &information, &information) != 0);
    }
    QVERIFY(NYVEL_GetOption(device, "SerialNumber", nullptr, nullptr) != 0);
    QVERIFY(NYVEL_GetOption(device, nullptr, nullptr, nullptr) != 0);
    QVERIFY(NYVEL_SetOption(device, "MeasurementMode", nullptr) != 0);
    QVERIFY(NYVEL_GetGlobalOption("SDKVersion", nullptr, nullptr) != 0);
    QVERIFY(NYVEL_SetGlobalOption(nullptr, "All") != 0);
    QCOMPARE(NYVEL_GetGlobalOptionD(nullptr), "");
    QVERIFY(NYVEL_GetDevices(nullptr, nullptr) != 0);
    QVERIFY(NYVEL_GetTriStimulus(device, nullptr, 0) != 0);
    QVERIFY(NYVEL_GetSpectrum(device, nullptr, 0) != 0);
    QVERIFY(NYVEL_Private(device, NYVEL_PRI_INFORMATION, nullptr) != 0);
    NYVEL_PRI_Information wrongSize {};
    wrongSize.size = 40;
    QVERIFY(NYVEL_Private(device, NYVEL_PRI_INFORMATION, &wrongSize) != 0);
    NYVEL_PRI_MemoryRead noBuffer { sizeof(NYVEL_PRI_MemoryRead), 100, nullptr, nullptr };
    QVERIFY(NYVEL_Private(device, NYVEL_PRI_MEMORY_READ, &noBuffer) != 0);
    NYVEL_PRI_RawMeasure noCount {};
    noCount.size = sizeof noCount;
    QVERIFY(NYVEL_Private(device, NYVEL_PRI_RAW_MEASURE, &noCount) != 0);
    QVERIFY(NYVEL_Private(device, 99, &wrongSize) != 0);
    // The number belongs to the latest refused call, the one with the unknown command 99. Reading
    // it through GlobalOption does not clear it, since the text is still there for the next check.
    QCOMPARE(GlobalOption("LastErrorNumber"), QString::number(NYVEL_ERR_INVALID_ARGUMENT));
    QVERIFY(!GlobalOption("LastErrorText").isEmpty());
}

void tst_OrvoSdk::opensWithItsResultCodes()
{
    const QString orvo = mBus->AddInstrument(1, "1-1", mBus->Root(), "1000124");
    NYVEL_Device_* device = DeviceAt(orvo);
    // Finding the handle has already read options from this device. The log is emptied here so
    // that it begins with the first open.
    Control().ClearCalls(orvo);
    // Without a Repeat argument the scripted result serves one call. The refused open leaves the
    // device closed with status 1, and the next open goes through as usual.
    Control().SetResult(orvo, "NYVEL_OpenDevice", NYVEL_ERR_IN_USE);
    QCOMPARE(NYVEL_OpenDevice(device), 51u);
    QCOMPARE(GlobalOption("LastErrorNumber"), QString("51"));
    QCOMPARE(NYVEL_GetConnectionStatus(device), 1u);
    QCOMPARE(NYVEL_OpenDevice(device), 0u);
    QCOMPARE(NYVEL_GetConnectionStatus(device), 3u);
    // Opening a standalone device that is already open is refused, unlike a table, where a second
    // open can still open a newly mounted Orvo.
    QCOMPARE(NYVEL_OpenDevice(device), 20u);
    QCOMPARE(NYVEL_CloseDevice(device), 0u);
    QCOMPARE(NYVEL_GetConnectionStatus(device), 1u);
    // A scripted result replaces only what the call returns: the device is closed, yet reads as 3
    // until the result is cleared.
    Control().SetResult(orvo, "NYVEL_GetConnectionStatus", 3, Repeat::Always);
    QCOMPARE(NYVEL_GetConnectionStatus(device), 3u);
    QCOMPARE(NYVEL_GetConnectionStatus(device), 3u);
    Control().ClearResult(orvo, "NYVEL_GetConnectionStatus");
    // A fault on the third call: two are simulated first, the fourth is again.
    Control().SetResult(orvo, "NYVEL_GetConnectionStatus", 0, Repeat::Once, 2);
    QCOMPARE(NYVEL_GetConnectionStatus(device), 1u);
    QCOMPARE(NYVEL_GetConnectionStatus(device), 1u);
    QCOMPARE(NYVEL_GetConnectionStatus(device), 0u);
    QCOMPARE(NYVEL_GetConnectionStatus(device), 1u);
    // Calls with scripted results are logged like the others, so the refused open comes first. The
    // global read of "LastErrorNumber" in between does not show up in the device's log.
    QCOMPARE(Control().CallNames(orvo).mid(0, 6),
        (QStringList { "NYVEL_OpenDevice", "NYVEL_GetConnectionStatus", "NYVEL_OpenDevice",
            "NYVEL_GetConnectionStatus", "NYVEL_OpenDevice", "NYVEL_CloseDevice" }));

    NYVEL_SetGlobalOption("Reset", "All");
    Control().ClearResult(orvo, "NYVEL_GetConnectionStatus");
    QCOMPARE(NYVEL_OpenDevice(device), 0u);
    // The reset alone closes the device: its status falls from open to 1 without
    // NYVEL_CloseDevice.
    NYVEL_SetGlobalOption("Reset", "All");
    QCOMPARE(NYVEL_GetConnectionStatus(device), 1u);
}

void tst_OrvoSdk::deliversEventsOnItsOwnThread()
{
    const QString orvo = mBus->AddInstrument(1, "1-1", mBus->Root(), "1000124");
    NYVEL_Device_* device = DeviceAt(orvo);
    Events events;
    // Without this the hands could press the button on their own and spoil the check at the end
    // that no press arrives.
    Control().SetHands(orvo, false);
    NYVEL_RegisterDeviceEventHandler(&Events::Callback, &events);
    Control().FireEvent(orvo, NYVEL_EVENT_READY_TO_SCAN);
    QVERIFY(events.WaitFor(device, NYVEL_EVENT_READY_TO_SCAN));
    QVERIFY(events.foreignThread);

    NYVEL_RegisterDeviceEventHandler(nullptr, nullptr);
    Control().FireEvent(orvo, NYVEL_EVENT_BUTTON_PRESSED);
    // Shows absence by waiting, so it always costs the full 100 real milliseconds when it passes.
    QVERIFY(!events.WaitFor(device, NYVEL_EVENT_BUTTON_PRESSED, 100));
}

// Events relies on this guarantee in its destructor: once unregistering returns, the context may
// be destroyed. Here the callback is made slow enough that returning too early would be noticed.
void tst_OrvoSdk::unregisteringWaitsForARunningCallback()
{
    const QString orvo = mBus->AddInstrument(1, "1-1", mBus->Root(), "1000124");
    struct Slow
    {
        QSemaphore started;
        QAtomicInt finished = 0;
        static void Callback(NYVEL_Device_*, unsigned int, void* context)
        {
            auto* slow = static_cast<Slow*>(context);
            slow->started.release();
            QThread::msleep(200);
            slow->finished = 1;
        }
    } slow;
    NYVEL_RegisterDeviceEventHandler(&Slow::Callback, &slow);
    Control().FireEvent(orvo, NYVEL_EVENT_BUTTON_PRESSED);
    // Unregistering must begin while the callback is running. If it came before the call, finished
    // would stay 0 and the test would fail for the wrong reason.
    QVERIFY(slow.started.tryAcquire(1, 5000));
    NYVEL_RegisterDeviceEventHandler(nullptr, nullptr);
    // The callback sets this only after its 200 ms sleep, so a 1 here means that unregistering
    // blocked until the end.
    QCOMPARE(slow.finished.loadRelaxed(), 1);
}

void tst_OrvoSdk::handsPressTheButton()
{
    const QString orvo = mBus->AddInstrument(1, "1-1", mBus->Root(), "1000124");
    const QString other = mBus->AddInstrument(1, "1-2", mBus->Root(), "1000125");
    NYVEL_Device_* device = DeviceAt(orvo);
    QCOMPARE(NYVEL_OpenDevice(device), 0u);
    QCOMPARE(NYVEL_OpenDevice(DeviceAt(other)), 0u);
    // Done before the callback is registered, so that no press of this device can already be on
    // its way.
    Control().SetHands(other, false);
    Events events;
    NYVEL_RegisterDeviceEventHandler(&Events::Callback, &events);
    // No event is fired by the test: the press comes from the hands, once the device is open and a
    // callback is registered.
    QVERIFY(events.WaitFor(device, NYVEL_EVENT_BUTTON_PRESSED));
    // Hands off: nothing within many times the hands' delay.
    const unsigned long longEnough = Timing::RealMilliseconds(10 * Control().HandsDelay());
    QVERIFY(!events.WaitFor(DeviceAt(other), NYVEL_EVENT_BUTTON_PRESSED, longEnough));
}

// Walks through the required order: choose a measurement mode, calibrate, then trigger. Each step
// taken too early has its own error code.
void tst_OrvoSdk::measuresTheWhiteTile()
{
    const QString orvo = mBus->AddInstrument(1, "1-1", mBus->Root(), "1000124");
    NYVEL_Device_* device = DeviceAt(orvo);
    QCOMPARE(NYVEL_OpenDevice(device), 0u);
    QCOMPARE(NYVEL_Calibrate(device), std::uint32_t(NYVEL_ERR_NO_MEASUREMODE));
    QCOMPARE(NYVEL_SetOption(device, "MeasurementMode", "ReflectanceSpot"), 0u);
    // A refused value leaves the former mode in place, which is why the calibration below succeeds
    // without setting it again.
    QCOMPARE(NYVEL_SetOption(device, "MeasurementMode", "Nonsense"), 10u);
    QCOMPARE(NYVEL_TriggerMeasurement(device), std::uint32_t(NYVEL_ERR_NOT_CALIBRATED));
    QCOMPARE(NYVEL_Calibrate(device), 0u);
    QVERIFY(Option(device, "TimeUntilCalibrationExpire").toInt() > 120);

    // The three values are L, a and b until the colour space is switched to CIEXYZ further down;
    // after that, index 1 is Y.
    float lab[3] = {};
    QList<QVector<float>> spots;
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(NYVEL_TriggerMeasurement(device), 0u);
        QCOMPARE(NYVEL_GetTriStimulus(device, lab, 0), 0u);
        spots.append({ lab[0], lab[1], lab[2] });
    }
    for (const QVector<float>& spot : spots) {
        QVERIFY2(spot[0] > 90.0f && spot[0] < 100.0f, qPrintable(QString::number(spot[0])));
        QVERIFY(std::fabs(spot[1]) < 3.0f && std::fabs(spot[2]) < 5.0f);
        // Repeatable: every spot lies within a few hundredths of the first.
        const float dL = spot[0] - spots[0][0], da = spot[1] - spots[0][1],
                    db = spot[2] - spots[0][2];
        // The plain Euclidean distance to the first spot: differences of 0.03, 0.04 and 0 give
        // 0.05, which is within the limit of 0.1.
        QVERIFY(std::sqrt(dL * dL + da * da + db * db) < 0.1f);
    }
    float spectrum[NYVEL_SPECTRUM_VALUES] = {};
    // Reads the spectrum of the last spot in the loop; nothing is triggered in between.
    QCOMPARE(NYVEL_GetSpectrum(device, spectrum, 0), 0u);
    for (const float value : spectrum)
        QVERIFY(value > 0.7f && value < 1.0f);

    QCOMPARE(NYVEL_SetOption(device, "ColorSpaceDescription.Type", "CIEXYZ"), 0u);
    // One set of values serves one trigger. The following trigger is simulated again, which the
    // second pair of calls checks.
    Control().SetNextMeasurements(orvo, "TriStimulus", { { 1.0f, 2.0f, 3.0f } });
    QCOMPARE(NYVEL_TriggerMeasurement(device), 0u);
    QCOMPARE(NYVEL_GetTriStimulus(device, lab, 0), 0u);
    QCOMPARE(lab[1], 2.0f);
    QCOMPARE(NYVEL_TriggerMeasurement(device), 0u);
    QCOMPARE(NYVEL_GetTriStimulus(device, lab, 0), 0u);
    QVERIFY(lab[1] > 70.0f && lab[1] < 100.0f); // Y of the tile again

    Control().SetResult(orvo, "NYVEL_Calibrate", NYVEL_ERR_NOT_ON_WHITE_TILE);
    QCOMPARE(NYVEL_Calibrate(device), 54u);
    QCOMPARE(NYVEL_SetOption(device, "MeasurementMode", "LampDrift"), 0u);
    QVERIFY(!Option(device, "30253").isEmpty() && !Option(device, "30254").isEmpty());
}

void tst_OrvoSdk::readsPrivateRecords()
{
    const QString orvo = mBus->AddInstrument(1, "1-1", mBus->Root(), "1000124");
    NYVEL_Device_* device = DeviceAt(orvo);
    // Information and memory can be read without opening, as after a failed open.
    NYVEL_PRI_Information information {};
    information.size = sizeof information;
    QCOMPARE(NYVEL_Private(device, NYVEL_PRI_INFORMATION, &information), 0u);
    QCOMPARE(information.memorySize, 8192u);
    QVERIFY(information.firmwareVersion >= 0x0213);
    std::uint8_t crc = 0; // 1-Wire CRC-8 of the first seven bytes
    for (int i = 0; i < 7; ++i) {
        std::uint8_t byte = information.chipId[i];
        // Works from the lowest bit up, so the register shifts right and uses the reflected
        // polynomial 0x8C. From a register of 0, a byte of 0x01 takes it through 8C, 46, 23, 9D,
        // C2, 61 and BC to 5E.
        for (int bit = 0; bit < 8; ++bit, byte >>= 1)
            crc = ((crc ^ byte) & 1) ? (crc >> 1) ^ 0x8C : crc >> 1;
    }
    QCOMPARE(information.chipId[7], crc);

    std::vector<std::uint8_t> memory(information.memorySize, 0xFF);
    std::uint32_t bytesRead = 0;
    NYVEL_PRI_MemoryRead read { sizeof read, information.memorySize, memory.data(), &bytesRead };
    QCOMPARE(NYVEL_Private(device, NYVEL_PRI_MEMORY_READ, &read), 0u);
    QCOMPARE(bytesRead, 8192u);
    QCOMPARE(qFromBigEndian<quint16>(memory.data() + 0x1000), quint16(1));
    // The directory starts at 0x1000 with a 16-bit 1 and its own length, both big-endian. Its four
    // header bytes count towards the length, which is why the loop starts at 4.
    const quint16 length = qFromBigEndian<quint16>(memory.data() + 0x1002);
    QVERIFY(length >= 300 && length <= 512);
    quint32 serial = 0;
    // Each entry has six bytes: a 16-bit number and the 32-bit address of its value. The first has
    // its number at 0x1004 and its address at 0x1006, and the next begins at 0x100A. If number
    // 1211 is absent, serial stays 0 and the comparison fails.
    for (int entry = 4; entry < length; entry += 6) {
        if (qFromBigEndian<quint16>(memory.data() + 0x1000 + entry) == 1211) {
            serial = qFromBigEndian<quint32>(
                memory.data() + qFromBigEndian<quint32>(memory.data() + 0x1000 + entry + 2));
            break;
        }
    }
    QCOMPARE(serial, 1000124u);

    // The reported memory size follows the image that is set, here 100 bytes instead of 8192.
    Control().SetMemoryImage(orvo, QByteArray(100, 'x'));
    QCOMPARE(NYVEL_Private(device, NYVEL_PRI_INFORMATION, &information), 0u);
    QCOMPARE(information.memorySize, 100u);

    QCOMPARE(NYVEL_OpenDevice(device), 0u);
    std::uint32_t count = 10;
    // Readouts lie one after another. The log line checked below shows 1340 values for ten
    // readouts, so 134 pixels each: pixel 5 of readout 2 is at 2 * 134 + 5 = 273.
    std::vector<std::int32_t> raw(count * NYVEL_RAW_PIXELS, 0);
    std::uint32_t out = 0;
    NYVEL_PRI_RawMeasure request {};
    request.size = sizeof request;
    request.integrationTime = 0.02f;
    request.count = &count;
    request.rawCapacity = std::uint32_t(raw.size());
    request.raw = raw.data();
    request.out = &out;
    QCOMPARE(NYVEL_Private(device, NYVEL_PRI_RAW_MEASURE, &request), 0u);
    // For each pixel this takes the sample deviation over the ten readouts, dividing by count - 1,
    // and averages it over the pixels. Identical readouts would give 0, so the lower limit demands
    // some noise.
    double deviation = 0.0, total = 0.0;
    for (int p = 0; p < NYVEL_RAW_PIXELS; ++p) {
        double mean = 0.0, squares = 0.0;
        for (std::uint32_t m = 0; m < count; ++m)
            mean += raw[m * NYVEL_RAW_PIXELS + p] / double(count);
        for (std::uint32_t m = 0; m < count; ++m)
            squares += std::pow(raw[m * NYVEL_RAW_PIXELS + p] - mean, 2);
        deviation += std::sqrt(squares / (count - 1)) / NYVEL_RAW_PIXELS;
        total += mean / NYVEL_RAW_PIXELS;
    }
    QVERIFY2(deviation > 0.5 && deviation < 10.0, qPrintable(QString::number(deviation)));
    QVERIFY(std::fabs(total) < 300.0);
    // Compares the latest logged call, so no other call on this device may come between the
    // measurement and this line.
    QCOMPARE(Control().Calls(orvo).last(),
        "NYVEL_Private(3, 0.02 s, flags 0 0 0 0 0, count 10, raw 1340, positions 0)");
    request.rawCapacity = NYVEL_RAW_PIXELS; // room for one readout of ten
    // Ten readouts need 1340 values and only 134 are offered. The result is 2, as for an option
    // buffer that is too small.
    QCOMPARE(NYVEL_Private(device, NYVEL_PRI_RAW_MEASURE, &request), 2u);
}

void tst_OrvoSdk::scansTheRulerWhenTheButtonIsHeld()
{
    const QString orvo = mBus->AddInstrument(1, "1-1", mBus->Root(), "1000124");
    NYVEL_Device_* device = DeviceAt(orvo);
    QCOMPARE(NYVEL_OpenDevice(device), 0u);
    QCOMPARE(Option(device, "HasZebraRulerSensor"), QString("1"));
    std::uint32_t count = 10;
    std::uint32_t written = 0;
    std::vector<float> positions(3000, 0.0f);
    NYVEL_PRI_RawMeasure request {};
    request.size = sizeof request;
    request.integrationTime = 0.02f;
    request.flags[1] = request.flags[3] = request.flags[4] = 1;
    request.count = &count;
    request.positionCapacity = 3000;
    request.positions = positions.data();
    request.positionsWritten = &written;
    // The same request is sent twice. Here no scan mode is set and no press has been awaited, so
    // it is refused and no position is written.
    QCOMPARE(NYVEL_Private(device, NYVEL_PRI_RAW_MEASURE, &request), 67u);
    QCOMPARE(written, 0u);

    QCOMPARE(NYVEL_SetOption(device, "MeasurementMode", "DualReflectanceScan"), 0u);
    Events events;
    NYVEL_RegisterDeviceEventHandler(&Events::Callback, &events);
    // The scan follows straight after the hands' press, which the request depends on.
    QVERIFY(events.WaitFor(device, NYVEL_EVENT_BUTTON_PRESSED));
    QCOMPARE(NYVEL_Private(device, NYVEL_PRI_RAW_MEASURE, &request), 0u);
    QVERIFY(written > 10);
    // The buffer has room for 3000 values. Cutting it to those written keeps the untouched zeros
    // behind them out of the minimum in Distance.
    positions.resize(written);
    QVERIFY(std::fabs(Distance(positions) - 0.45f) < 0.01f);
}

// Takes a table from closed and empty to open with an Orvo, then moves, calibrates and scans with
// it. The status goes 4, 12, 13 and 15 on the way.
void tst_OrvoSdk::drivesTheTable()
{
    const QString hub = mBus->AddHub("1-2", mBus->Root());
    const QString table = mBus->AddInstrument(3, "1-2.1", hub, "2000456");
    NYVEL_Device_* travo = DeviceAt(table);
    QCOMPARE(NYVEL_GetConnectionStatus(travo), 4u);
    NYVEL_Point at { 0.0f, 0.0f };
    QCOMPARE(NYVEL_GetPosition(travo, &at), std::uint32_t(NYVEL_ERR_DEVICE_NOT_OPEN));
    QCOMPARE(NYVEL_OpenDevice(travo), 0u);
    QCOMPARE(NYVEL_GetConnectionStatus(travo), 12u);
    const QString orvo = mBus->AddInstrument(1, "1-2.2", hub, "1000123");
    QCOMPARE(NYVEL_GetConnectionStatus(travo), 13u);
    // The first open covered only the table, as no Orvo was there yet. This one opens the Orvo
    // mounted since, raising the status from 12 + 1 to 12 + 3.
    QCOMPARE(NYVEL_OpenDevice(travo), 0u);
    QCOMPARE(NYVEL_GetConnectionStatus(travo), 15u);

    QCOMPARE(NYVEL_SetPosition(travo, { 500.0f, 0.0f }), std::uint32_t(NYVEL_ERR_ILLEGAL_POSITION));
    QCOMPARE(NYVEL_SetOption(travo, "MeasurementMode", "ReflectanceSpot"), 0u);
    // The table does not move to the tile by itself: calibration is refused until the head has
    // been set to the tile's position below.
    QCOMPARE(NYVEL_Calibrate(travo), std::uint32_t(NYVEL_ERR_NOT_ON_WHITE_TILE));
    QCOMPARE(NYVEL_SetPosition(travo, { 110.2f, 120.0f }), 0u);
    QCOMPARE(NYVEL_GetPosition(travo, &at), 0u);
    QVERIFY(std::fabs(at.x - 110.2f) < 0.1f && std::fabs(at.y - 120.0f) < 0.1f);
    QCOMPARE(NYVEL_Calibrate(travo), 0u);
    QCOMPARE(NYVEL_TriggerMeasurement(travo), 0u);
    QCOMPARE(NYVEL_Scan(travo, { 0.0f, 240.0f }, { -100.0f, 240.0f }),
        std::uint32_t(NYVEL_ERR_NO_MEASUREMODE));
    QCOMPARE(NYVEL_SetOption(travo, "MeasurementMode", "ReflectanceScan"), 0u);
    QCOMPARE(NYVEL_Scan(travo, { 0.0f, 240.0f }, { -100.0f, 240.0f }), 0u);
    QCOMPARE(NYVEL_MoveToHomePosition(travo), 0u);
    QCOMPARE(NYVEL_GetPosition(travo, &at), 0u);
    QCOMPARE(at.x, 0.0f);
    QCOMPARE(NYVEL_SetOption(travo, "NYVELT_EnableElectrostaticFoil", "1"), 0u);

    float white[NYVEL_SPECTRUM_VALUES] = {};
    QCOMPARE(NYVEL_GetSpectrum(travo, white, 0), 0u);
    // Read before the new white base is stored, because the check is only that the option changes.
    // The spectrum just measured serves as the base, and one record is passed as both input and
    // output.
    const QString before = Option(travo, "NYVELT_3001");
    NYVELT_PRI_WhiteBase base { sizeof(NYVELT_PRI_WhiteBase), 0, white };
    QCOMPARE(NYVELT_Private(travo, NYVELT_PRI_WHITE_BASE, &base, &base), 0u);
    QVERIFY(Option(travo, "NYVELT_3001") != before);
    QVERIFY(Option(travo, "NYVELT_44420").toUInt() > 0);
    QVERIFY(!Option(travo, "NYVELT_1001").isEmpty());
    QCOMPARE(Option(travo, "DevicePath"), orvo);
}

void tst_OrvoSdk::reportsArrivalsAndRemovals()
{
    Events events;
    NYVEL_RegisterDeviceEventHandler(&Events::Callback, &events);
    const QString orvo = mBus->AddInstrument(1, "1-1", mBus->Root(), "1000124");
    NYVEL_Device_* device = DeviceAt(orvo);
    // The callback was registered before the plugging in, so the event may have arrived already;
    // WaitFor then finds it in the list.
    QVERIFY(events.WaitFor(device, NYVEL_EVENT_ORVO_ATTACHED));
    QCOMPARE(NYVEL_OpenDevice(device), 0u);
    mBus->Remove(orvo);
    QVERIFY(events.WaitFor(device, NYVEL_EVENT_ORVO_DISCONNECTED));
    // The handle outlives the instrument: it reads as status 0, and opening it reports a missing
    // device.
    QCOMPARE(NYVEL_GetConnectionStatus(device), 0u);
    QCOMPARE(NYVEL_OpenDevice(device), std::uint32_t(NYVEL_ERR_DEVICE_NOT_CONNECTED));

    const QString hub = mBus->AddHub("1-2", mBus->Root());
    const QString table = mBus->AddInstrument(3, "1-2.1", hub, "2000456");
    NYVEL_Device_* travo = DeviceAt(table);
    QVERIFY(events.WaitFor(travo, NYVEL_EVENT_TABLE_ATTACHED));
    mBus->AddInstrument(1, "1-2.2", hub, "1000123");
    // An Orvo that arrives behind the table's hub is reported with the table's handle, not one of
    // its own.
    QVERIFY(events.WaitFor(travo, NYVEL_EVENT_ORVO_ATTACHED));
}

void tst_OrvoSdk::handsMountAnOrvoOnAnOpenTable()
{
    const QString hub = mBus->AddHub("1-2", mBus->Root());
    const QString table = mBus->AddInstrument(3, "1-2.1", hub, "2000456");
    const QString orvo = mBus->AddInstrument(1, "1-1", mBus->Root(), "1000124");
    NYVEL_Device_* travo = DeviceAt(table);
    // Fetched while the Orvo stands alone. Once it is mounted, the same path would lead DeviceAt
    // to the table.
    NYVEL_Device_* standalone = DeviceAt(orvo);
    QCOMPARE(NYVEL_OpenDevice(travo), 0u);
    QCOMPARE(NYVEL_GetConnectionStatus(travo), 12u);
    Events events;
    NYVEL_RegisterDeviceEventHandler(&Events::Callback, &events);
    // With the table open and without an Orvo, the hands unplug the standalone one and mount it:
    // first its own handle reports the loss, then the table's handle the arrival.
    QVERIFY(events.WaitFor(standalone, NYVEL_EVENT_ORVO_DISCONNECTED));
    QVERIFY(events.WaitFor(travo, NYVEL_EVENT_ORVO_ATTACHED));
    QCOMPARE(NYVEL_GetConnectionStatus(travo), 13u);
    QCOMPARE(NYVEL_GetConnectionStatus(standalone), 0u);
    // The Orvo keeps its path when it is mounted by hand, though it was plugged in at 1-1 and not
    // behind the table's hub.
    QCOMPARE(Option(travo, "DevicePath"), orvo);
    QCOMPARE(NYVEL_OpenDevice(travo), 0u);
    QCOMPARE(NYVEL_GetConnectionStatus(travo), 15u);

    // A test takes it off again: it stands alone, closed.
    Control().SetKnob(orvo, Korvel::Sdk::Orvo::cKnobPlacement, Korvel::Sdk::Orvo::cStandalone);
    // Taken off, the Orvo loses its open state: the table drops from 15 to 12, and the Orvo's own
    // handle reads 1 and not 3.
    QCOMPARE(NYVEL_GetConnectionStatus(travo), 12u);
    QCOMPARE(NYVEL_GetConnectionStatus(standalone), 1u);
}

void tst_OrvoSdk::handsTakeAnOrvoOffItsTableAndBack()
{
    const QString hub = mBus->AddHub("1-2", mBus->Root());
    const QString table = mBus->AddInstrument(3, "1-2.1", hub, "2000456");
    const QString orvo = mBus->AddInstrument(1, "1-2.2", hub, "1000123");
    NYVEL_Device_* travo = DeviceAt(table);
    QCOMPARE(NYVEL_GetConnectionStatus(travo), 5u);
    NYVEL_Device_* standalone = nullptr;
    Events events;
    // Waiting while nothing is open: the hands connect the Orvo to the computer.
    NYVEL_RegisterDeviceEventHandler(&Events::Callback, &events);
    QVERIFY(events.WaitFor(travo, NYVEL_EVENT_ORVO_DISCONNECTED));
    // Looked up only now, because before the unplugging this path belonged to the table's handle.
    standalone = DeviceAt(orvo);
    QVERIFY(standalone);
    QVERIFY(events.WaitFor(standalone, NYVEL_EVENT_ORVO_ATTACHED));
    QCOMPARE(NYVEL_GetConnectionStatus(travo), 4u);
    QCOMPARE(NYVEL_GetConnectionStatus(standalone), 1u);

    // Opened, then calibrated, while the program waits: each time the button follows.
    QCOMPARE(NYVEL_OpenDevice(standalone), 0u);
    QVERIFY(events.WaitFor(standalone, NYVEL_EVENT_BUTTON_PRESSED));
    {
        QMutexLocker lock(&events.mutex);
        // The press after opening is still in the list and would satisfy the next wait at once.
        // The lock is needed because the callback may be appending at the same time.
        events.seen.clear();
    }
    QCOMPARE(NYVEL_SetOption(standalone, "MeasurementMode", "ReflectanceSpot"), 0u);
    QCOMPARE(NYVEL_Calibrate(standalone), 0u);
    QVERIFY(events.WaitFor(standalone, NYVEL_EVENT_BUTTON_PRESSED));

    // Closed: plugged back into its table.
    QCOMPARE(NYVEL_CloseDevice(standalone), 0u);
    // Closing the Orvo is what makes the hands put it back, and the arrival comes with the table's
    // handle again.
    QVERIFY(events.WaitFor(travo, NYVEL_EVENT_ORVO_ATTACHED));
    QCOMPARE(NYVEL_GetConnectionStatus(travo), 5u);
    QCOMPARE(NYVEL_GetConnectionStatus(standalone), 0u);
    QCOMPARE(Option(travo, "SerialNumber"), QString("1000123"));
}

void tst_OrvoSdk::handsWaitUntilTheListsStatusesAreRead()
{
    const QString hub = mBus->AddHub("1-2", mBus->Root());
    const QString table = mBus->AddInstrument(3, "1-2.1", hub, "2000456");
    const QString orvo = mBus->AddInstrument(1, "1-2.2", hub, "1000123");
    const QString vesk = mBus->AddInstrument(2, "1-3", mBus->Root(), "3000789");
    NYVEL_Device_* travo = DeviceAt(table);
    NYVEL_Device_* other = DeviceAt(vesk);
    Events events;
    NYVEL_RegisterDeviceEventHandler(&Events::Callback, &events);
    NYVEL_Device_** devices = nullptr;
    std::uint32_t count = 0;
    // This read of the list, made after registering, is what holds the hands back; they stay still
    // until the statuses of the listed devices have been read.
    QCOMPARE(NYVEL_GetDevices(&devices, &count), 0u);
    const std::vector<NYVEL_Device_*> listed(devices, devices + count);
    QCOMPARE(listed, (std::vector<NYVEL_Device_*> { travo, other }));
    // The hands' unplug falls due while the program reads the list: it waits for the statuses.
    const unsigned long longEnough = Timing::RealMilliseconds(10 * Control().HandsDelay());
    // Ten times the hands' delay passes without the unplugging, so it is being held back and is
    // not merely slow.
    QVERIFY(!events.WaitFor(travo, NYVEL_EVENT_ORVO_DISCONNECTED, longEnough));
    // Still 5, so the Orvo is mounted. Once this status and the next have been read, the hands go
    // ahead with the unplugging.
    QCOMPARE(NYVEL_GetConnectionStatus(travo), 5u);
    QCOMPARE(NYVEL_GetConnectionStatus(other), 1u);
    QVERIFY(events.WaitFor(travo, NYVEL_EVENT_ORVO_DISCONNECTED));
    NYVEL_Device_* standalone = DeviceAt(orvo);
    QVERIFY(standalone);
    QVERIFY(events.WaitFor(standalone, NYVEL_EVENT_ORVO_ATTACHED));
    QCOMPARE(NYVEL_GetConnectionStatus(travo), 4u);
    QCOMPARE(NYVEL_GetConnectionStatus(standalone), 1u);
}

// A QCoreApplication without a GUI is enough here. Callback compares its own thread with the one
// this object lives in.
QTEST_GUILESS_MAIN(tst_OrvoSdk)
#include "tst_OrvoSdk.moc"
