/*
 * Checks how NyvelSuite lists instruments, picks one by its USB path, starts and resets the SDK
 * and closes the instrument at the end. Each test plugs its own instruments into the shared
 * simulated bus, and cleanup() clears them again. The early tests call the suite directly; the
 * last two hand it to a RunnerHarness and judge the status, logs and title that come back.
 * OpeningTest and BareSuite reduce such a run to a single step.
 */
#include "Core/DeviceManager.h"
#include "Orvo/NyvelSingleTest.h"
#include "Orvo/NyvelSuite.h"
#include "Sdk/Orvo/OrvoControl.h"
#include "Support/RunnerHarness.h"
#include "Tests/TestExitStatus.h"
#include "Utilities/System/Timing.h"
#include "Utilities/USB/USBDeviceType.h"
#include "Utilities/USB/USBIdentifiers.h"
#include "tests/Sdk/SimulatedBus.h"

#include <QWidget>
#include <QtTest>

#include <algorithm>
#include <memory>

using Korvel::Sdk::Bench::BenchControl;
using Korvel::Sdk::Bench::Repeat;
using Korvel::Sdk::Orvo::Control;
using Korvel::Utilities::USB::IdentifierOfType;
using Korvel::Utilities::USB::USBDeviceType;

namespace {

// A test of the family that reads the serial number and opens the instrument.
class OpeningTest : public NyvelSingleTest
{
public:
    explicit OpeningTest(NyvelSuite* suite)
        : NyvelSingleTest("Open", "Open", suite)
    {
    }
    bool AllowsRetry() const override { return false; }
    void CreateTests() override
    {
        // The title, the appended text and the result join into one log line, "Serial: 1000124:
        // Successful". The step leaves the instrument open on purpose, so that closing it falls to
        // the suite's tear-down.
        AddStep([this] {
            SetTitleString("Serial", "Serial");
            AppendStepString(": " + GetOption("SerialNumber"), QString());
            const bool opened = NYVEL_OpenDevice(Dev()) == NYVEL_OK;
            AppendStepResult(opened);
            return opened;
        });
    }
};

// The suite without the Orvo tests, to run a test of its own.
class BareSuite : public NyvelSuite
{
public:
    using NyvelSuite::NyvelSuite;
    // Left empty so that a run consists of just the tests handed to AddTest().
    void SetupSuite() override { }
};

} // namespace

class tst_NyvelSuite : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { mBus = std::make_unique<SimulatedBus>(); }
    void init()
    {
        NyvelSuite::InitializeSDK();
        Control().Reset();
    }
    void cleanup() { mBus->Clear(); }
    void cleanupTestCase() { mBus.reset(); }

    void registersTheFamilysDeviceTypes();
    void listsTheConnectedOrvosLikeTheDeviceManager();
    void findsTheChosenInstrument();
    void buildsWithoutAnInstrumentForAnAbsentPath();
    void closesTheInstrumentOnceAtTheEnd();
    void startsAndResetsTheSdk();
    void runsOnTheWorker();
    void aHealthyOrvoPassesItsSuite();

private:
    std::unique_ptr<SimulatedBus> mBus;
};

void tst_NyvelSuite::registersTheFamilysDeviceTypes()
{
    // The numbers registered for the application are compared with those the simulated bus gives
    // its instruments. Type 4 is not registered and yields 0.
    for (const int type : { 1, 2, 3 }) {
        QCOMPARE(USBDeviceType::GetVendorID(type), int(IdentifierOfType(type).vendorId));
        QCOMPARE(USBDeviceType::GetProductID(type), int(IdentifierOfType(type).productId));
    }
    QCOMPARE(USBDeviceType::GetVendorID(4), 0);
}

void tst_NyvelSuite::listsTheConnectedOrvosLikeTheDeviceManager()
{
    // Two Orvos sit directly on the root. A third shares a hub with a type 3 device, and that
    // place alone must keep it off the list, since its type is 1 as well.
    const QString first = mBus->AddInstrument(1, "1-1", mBus->Root(), "1000124");
    const QString second = mBus->AddInstrument(1, "1-4", mBus->Root(), "1000125");
    const QString hub = mBus->AddHub("1-2", mBus->Root());
    mBus->AddInstrument(3, "1-2.1", hub, "2000456");
    mBus->AddInstrument(1, "1-2.2", hub, "1000123"); // on the table: not a standalone Orvo
    QCOMPARE(NyvelSuite::UsbConnectionNames(), (QStringList { first, second }));

    DeviceManager manager;
    manager.StartListening();
    QStringList listed;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            // The lambda runs again on each poll while the manager fills its cache, so the list
            // has to start empty every time or paths would pile up.
            listed.clear();
            for (const DeviceManager::Device& device : manager.DeviceCache()) {
                if (device.deviceType == 1)
                    listed.append(device.usbPath);
            }
            // Sorted so that the comparison below does not depend on the order of the cache.
            std::sort(listed.begin(), listed.end());
            return listed.size() == 2;
        }(),
        5000);
    QCOMPARE(listed, NyvelSuite::UsbConnectionNames());
    manager.StopListening();

    // Held open by another program, or gone: not offered.
    Control().SetResult(first, "NYVEL_GetConnectionStatus", 3, Repeat::Always);
    // Status 3 removes the first Orvo from the list although it is still plugged in; the second is
    // not affected.
    QCOMPARE(NyvelSuite::UsbConnectionNames(), QStringList { second });
    mBus->Remove(second);
    QCOMPARE(NyvelSuite::UsbConnectionNames(), QStringList());
}

void tst_NyvelSuite::findsTheChosenInstrument()
{
    const QString first = mBus->AddInstrument(1, "1-1", mBus->Root(), "1000124");
    const QString second = mBus->AddInstrument(1, "1-4", mBus->Root(), "1000125");
    // The second of two instruments is chosen, so a suite that simply took the first one found
    // would fail on the path and the serial number.
    NyvelSuite suite(nullptr, second);
    QVERIFY(suite.Dev());
    QCOMPARE(NyvelSingleTest::GetOption("DevicePath", suite.Dev()), second);
    QCOMPARE(NyvelSingleTest::GetOption("SerialNumber", suite.Dev()), QString("1000125"));
    QCOMPARE(int(suite.DeviceRevision()), 0);
    QCOMPARE(suite.GetUserName(), QString("Orvo Tests"));
    QCOMPARE(suite.GetDeveloperName(), QString("Orvo Tests"));
    QCOMPARE(suite.GetDeviceTypeName(), QString("Orvo"));
    NyvelSuite named("User", "Developer", nullptr, first);
    QCOMPARE(NyvelSingleTest::GetOption("DevicePath", named.Dev()), first);
    QCOMPARE(named.GetDeviceTypeName(), QString("Orvo"));
}

void tst_NyvelSuite::buildsWithoutAnInstrumentForAnAbsentPath()
{
    // An instrument is present, which shows that an absent path does not make the suite fall back
    // to another one.
    mBus->AddInstrument(1, "1-1", mBus->Root(), "1000124");
    std::unique_ptr<NyvelSuite> suite;
    QVERIFY_THROWS_NO_EXCEPTION(suite = std::make_unique<NyvelSuite>(nullptr, "/sys/devices/gone"));
    QVERIFY(!suite->Dev());
    QVERIFY(!std::make_unique<NyvelSuite>(nullptr, QString())->Dev());
    // Cleared here so that the check sees the tear-down alone: without a device it must make no
    // global SDK call.
    Control().ClearCalls(BenchControl::cGlobal);
    suite->TearDownSuite();
    QVERIFY(Control().CallNames(BenchControl::cGlobal).isEmpty());
}

void tst_NyvelSuite::closesTheInstrumentOnceAtTheEnd()
{
    const QString path = mBus->AddInstrument(1, "1-1", mBus->Root(), "1000124");
    NyvelSuite suite(nullptr, path);
    QCOMPARE(NYVEL_OpenDevice(suite.Dev()), 0u);
    suite.TearDownSuite();
    // The first call has already cleared Dev(), so the second finds nothing to close and the count
    // stays at 1.
    suite.TearDownSuite();
    QVERIFY(!suite.Dev());
    QCOMPARE(Control().CallNames(path).count("NYVEL_CloseDevice"), 1);
    // Being listed again shows that the instrument was really released, as one that is held open
    // is left out.
    QCOMPARE(NyvelSuite::UsbConnectionNames(), QStringList { path });
}

void tst_NyvelSuite::startsAndResetsTheSdk()
{
    const QString path = mBus->AddInstrument(1, "1-1", mBus->Root(), "1000124");
    NyvelSuite suite(nullptr, path);
    QCOMPARE(NYVEL_OpenDevice(suite.Dev()), 0u);
    // Drops the calls made up to here, so the expected list starts with CleanupSDK(). The table
    // extensions are registered last, after both resets.
    Control().ClearCalls(BenchControl::cGlobal);
    NyvelSuite::CleanupSDK();
    NyvelSuite::InitializeSDK();
    QCOMPARE(Control().Calls(BenchControl::cGlobal),
        (QStringList { "NYVEL_SetGlobalOption(Reset, All)", "NYVEL_SetGlobalOption(Reset, All)",
            "NYVEL_RegisterTableExtensions()" }));
    QCOMPARE(NYVEL_GetConnectionStatus(suite.Dev()), 1u); // the reset closed it
    Control().SetOption(BenchControl::cGlobal, "SDKVersion", "9.8.7");
    QCOMPARE(NyvelSuite::SDKVersion(), QString("9.8.7"));
}

void tst_NyvelSuite::runsOnTheWorker()
{
    const QString path = mBus->AddInstrument(1, "1-1", mBus->Root(), "1000124");
    auto suite = std::make_shared<BareSuite>(nullptr, path);
    // The suite shares ownership of the test, while the test gets a raw pointer back; two shared
    // pointers would keep each other alive.
    suite->AddTest(std::make_shared<OpeningTest>(suite.get()));
    QuillonTest::RunnerHarness harness;
    harness.Start(suite);
    QVERIFY(harness.WaitFinished());
    QCOMPARE(harness.status, int(Quillon::TestPass));
    QVERIFY2(
        harness.UserLog().contains("Serial: 1000124: Successful"), qPrintable(harness.UserLog()));
    // No serial number here, because no test of this run reports one; the full suite below ends
    // with "Orvo 1000124".
    QCOMPARE(harness.title, QString("Orvo"));
    // The suite's tear-down closed the instrument.
    QCOMPARE(Control().CallNames(path).count("NYVEL_CloseDevice"), 1);
    QCOMPARE(NyvelSuite::UsbConnectionNames(), QStringList { path });
}

void tst_NyvelSuite::aHealthyOrvoPassesItsSuite()
{
    // The factor is static and holds beyond this test, so it is set back to 1.0 at the end. It
    // shortens the timed waits of the full suite.
    Korvel::Utilities::Time::Timing::SetSpeedFactor(100.0);
    const QString path = mBus->AddInstrument(1, "1-1", mBus->Root(), "1000124");
    QWidget window;
    window.show();
    auto suite = std::make_shared<NyvelSuite>(&window, path);
    QuillonTest::RunnerHarness harness(&window);
    harness.Start(suite);
    QVERIFY(harness.WaitFinished(60000));
    // The developer log serves as the failure message, since the status alone would not tell which
    // step failed.
    QVERIFY2(harness.status == int(Quillon::TestPass), qPrintable(harness.DeveloperLog()));
    QCOMPARE(harness.title, QString("Orvo 1000124"));
    // The introduction first, then the instrument's tests, on the instrument's own serial.
    const QString log = harness.DeveloperLog();
    QVERIFY(log.indexOf("General Information") < log.indexOf("Open instrument"));
    QVERIFY(log.contains("Serial number Orvo: 1000124"));
    Korvel::Utilities::Time::Timing::SetSpeedFactor(1.0);
}

// The last test shows a QWidget, which needs a QApplication; the guiless main would not create
// one.
QTEST_MAIN(tst_NyvelSuite)
#include "tst_NyvelSuite.moc"
