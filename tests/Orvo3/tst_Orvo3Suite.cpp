/*
 * Checks the helpers of the two suites against a simulated bus that lives for the whole run:
 * option keys and option reading, lists of connected devices, finding and closing a device, texts
 * for results and events, and versions. initTestCase plugs in the instruments and then initialises
 * the SDK; the paths it stores are what the tests use to steer the bench control and to look
 * devices up. No test is run on a device here. Since bus and SDK are shared, a test that opens a
 * device also has it closed again.
 */
#include "Orvo3/Orvo3SingleTest.h"
#include "Orvo3/Orvo3Suite.h"
#include "Sdk/Orvo3/Orvo3Control.h"
#include "Travo3/Travo3Suite.h"
#include "Utilities/USB/USBDeviceType.h"

#include "tests/Sdk/SimulatedBus.h"

#include <QTest>
#include <memory>

using Korvel::Sdk::Bench::BenchControl;
using Korvel::Sdk::Orvo3::Control;
using namespace Korvel::Utilities::USB;

namespace {

// Walks the SDK's device list and returns the first device whose option named by key equals path,
// or null when none does. The key is a parameter because the table gives its path under
// ORVO3T_DevicePath.
ORVO3_Device_* DeviceAt(const QString& path, const char* key = "DevicePath")
{
    ORVO3_Device_** devices = nullptr;
    uint32_t count = 0;
    ORVO3_GetDevices(&devices, &count);
    for (uint32_t i = 0; i < count; ++i) {
        if (Orvo3SingleTest::GetOption(key, devices[i]) == path)
            return devices[i];
    }
    return nullptr;
}

} // namespace

// An Orvo3 of its own and a Travo3 with an Orvo3 on its hub.
class tst_Orvo3Suite : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        bed = std::make_unique<SimulatedBus>();
        const QString root = bed->Root();
        // The table and the Orvo3 mounted on it share this hub, while the free Orvo3 hangs on the
        // root. connectedOrvo3s relies on that difference: it expects the free one alone.
        const QString hub = bed->AddHub("1-1", root);
        table = bed->AddInstrument(cUSB_Travo3, "1-1.1", hub, "1000101");
        mounted = bed->AddInstrument(cUSB_Orvo3, "1-1.2", hub, "1000102");
        orvo3 = bed->AddInstrument(cUSB_Orvo3, "1-2", root, "1000103");
        Orvo3Suite::InitializeSDK();
    }

    // Qt Test calls this before each data row too, so every row starts from a reset control.
    void init() { Control().Reset(); }

    // The rows sit on both sides of the range edges: 3 and 44999 get the table's prefix, 4 and
    // 45000 stay plain numbers, and so does 3007 in between.
    void optionKeys_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("key");
        QTest::newRow("table low") << 3 << "ORVO3T_3";
        QTest::newRow("device") << 4 << "4";
        QTest::newRow("between ranges") << 3007 << "3007";
        QTest::newRow("table list") << 44012 << "ORVO3T_44012";
        QTest::newRow("table high") << 44999 << "ORVO3T_44999";
        QTest::newRow("above") << 45000 << "45000";
    }

    void optionKeys()
    {
        QFETCH(int, id);
        QFETCH(QString, key);
        QCOMPARE(QString::fromStdString(Orvo3SingleTest::OptionKey(id)), key);
    }

    // Texts longer than the first buffer are read whole through the size the SDK reports.
    void longOptionsAreReadWhole()
    {
        const QString longText(3000, QLatin1Char('x'));
        Control().SetOption(orvo3, "Long", longText);
        QCOMPARE(Orvo3SingleTest::GetOption("Long", DeviceAt(orvo3)), longText);
        Control().SetOption(BenchControl::cGlobal, "LongGlobal", longText);
        QCOMPARE(Orvo3SingleTest::GetGlobalOption("LongGlobal"), longText);
        // An unknown option reads as an empty text. The comparison does not tell a null QString
        // from an empty one.
        QCOMPARE(Orvo3SingleTest::GetGlobalOption("NoSuchOption"), QString());
    }

    // Only a connected Orvo3 of its own that no program holds open is listed; the one on the
    // table is reached through the table.
    void connectedOrvo3s()
    {
        QCOMPARE(Orvo3Suite::UsbConnectionNames(), QStringList({ orvo3 }));
        ORVO3_Device_* device = DeviceAt(orvo3);
        QCOMPARE(ORVO3_OpenDevice(device), ORVO3_Success);
        QCOMPARE(Orvo3Suite::UsbConnectionNames(), QStringList());
        // The bus outlives this test, so the device must be released or later tests would find it
        // held open.
        ORVO3_CloseDevice(device);
    }

    // A null option leaves the bench's own list in place, while "" sets an empty one. The list is
    // split at semicolons and empty parts are dropped, so "a;;b;" gives a and b.
    void tablePaths_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("paths");
        const QString longPath = QStringLiteral("/sys/devices/") + QString(1100, QLatin1Char('t'));
        QTest::newRow("bench") << QString() << QStringList({ table });
        QTest::newRow("empty") << "" << QStringList();
        QTest::newRow("empty parts") << "a;;b;" << QStringList({ "a", "b" });
        QTest::newRow("longer than the buffer")
            << longPath + ";" + table << QStringList({ longPath, table });
    }

    void tablePaths()
    {
        QFETCH(QString, option);
        QFETCH(QStringList, paths);
        // isNull, not isEmpty: with isEmpty the "empty" row would never set its option and would
        // read the bench's table instead.
        if (!option.isNull())
            Control().SetOption(BenchControl::cGlobal, "ORVO3T_44012", option);
        QCOMPARE(Travo3Suite::UsbConnectionNames(), paths);
    }

    // Each suite takes its device by path and closes it at its end; without one it calls
    // nothing.
    void suitesCloseTheirDevice()
    {
        {
            Orvo3Suite suite(nullptr, orvo3);
            QCOMPARE(suite.Dev(), DeviceAt(orvo3));
            ORVO3_OpenDevice(suite.Dev());
            suite.TearDownSuite();
            QVERIFY(!suite.Dev());
            // Counted while the suite still exists, so the one close comes from TearDownSuite and
            // not from the destructor.
            QCOMPARE(Control().CallNames(orvo3).count("ORVO3_CloseDevice"), 1);
        }
        {
            Travo3Suite suite(nullptr, table);
            QCOMPARE(suite.Dev(), DeviceAt(table, "ORVO3T_DevicePath"));
            QCOMPARE(suite.GetDeviceTypeName(), QStringLiteral("Travo 3"));
            // Unlike the block above, the test does not open the device itself, yet one close is
            // still expected at the end.
            suite.SetupSuite();
            QCOMPARE(suite.NumberOfTests(), 6);
            suite.TearDownSuite();
            QCOMPARE(Control().CallNames(table).count("ORVO3_CloseDevice"), 1);
        }
        // Both devices were closed above; without clearing the recorded calls, the two checks at
        // the end would find those closes.
        Control().ClearCalls(orvo3);
        Control().ClearCalls(table);
        Orvo3Suite absent(nullptr, QStringLiteral("/sys/devices/none"));
        QVERIFY(!absent.Dev());
        absent.TearDownSuite();
        QVERIFY(!Control().CallNames(orvo3).contains("ORVO3_CloseDevice"));
        QVERIFY(!Control().CallNames(table).contains("ORVO3_CloseDevice"));
    }

    // A code without any text gives its number to the developer and nothing to the user, as 16
    // does; 54 has a developer text only. The u suffix matters, because Qt Test requires the
    // streamed type to match the column's.
    void texts_data()
    {
        QTest::addColumn<unsigned int>("code");
        QTest::addColumn<QString>("developer");
        QTest::addColumn<QString>("user");
        QTest::newRow("success") << 0u << "no error"
                                 << "No error";
        QTest::newRow("not listed") << 16u << "16"
                                    << "";
        QTest::newRow("developer only") << 54u << "not on white tile"
                                        << "";
        QTest::newRow("in use") << 51u << "device is already in use"
                                << "Instrument is already in use";
        QTest::newRow("table") << 2004u << "Orvo 3 not mounted properly on Orvo3Travo"
                               << "Orvo 3 not mounted properly on Travo 3";
    }

    void texts()
    {
        QFETCH(unsigned int, code);
        QFETCH(QString, developer);
        QFETCH(QString, user);
        QCOMPARE(Orvo3SingleTest::ResultString(code), developer);
        QCOMPARE(Orvo3SingleTest::ResultStringUser(code), user);
    }

    // Events follow the same rule as results: the unknown event 3 reads "3" for the developer and
    // stays empty for the user.
    void eventTexts_data()
    {
        QTest::addColumn<unsigned int>("event");
        QTest::addColumn<QString>("developer");
        QTest::addColumn<QString>("user");
        QTest::newRow("button") << 1u << "Orvo 3 button pressed"
                                << "Orvo 3 button pressed";
        QTest::newRow("unknown") << 3u << "3"
                                 << "";
        QTest::newRow("table") << 4114u << "Orvo3Travo disconnected"
                               << "Travo 3 disconnected";
    }

    void eventTexts()
    {
        QFETCH(unsigned int, event);
        QFETCH(QString, developer);
        QFETCH(QString, user);
        QCOMPARE(Orvo3SingleTest::EventString(event), developer);
        QCOMPARE(Orvo3SingleTest::EventStringUser(event), user);
    }

    // The two suites report different numbers, so a suite asking for the other's version would be
    // noticed.
    void versions()
    {
        QCOMPARE(Orvo3Suite::SDKVersion(), QStringLiteral("3.2.1.740"));
        QCOMPARE(Travo3Suite::SDKVersion(), QStringLiteral("1.4.0.212"));
    }

private:
    // Created in initTestCase rather than in the constructor, and kept until the test object goes,
    // so the instruments stay plugged in for all tests.
    std::unique_ptr<SimulatedBus> bed;
    QString table;
    QString mounted;
    QString orvo3;
};

// No widgets are needed: the suites here are built with a null first argument.
QTEST_GUILESS_MAIN(tst_Orvo3Suite)
#include "tst_Orvo3Suite.moc"
