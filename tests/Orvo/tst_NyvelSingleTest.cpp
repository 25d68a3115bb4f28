/*
 * Checks the texts, option keys and option access that NyvelSingleTest offers to its derived
 * tests, against a simulated instrument. For each row init() plugs in one instrument, builds a
 * suite and a Probe on it and then clears the call logs, so that call counts cover the row's own
 * calls. The text and key tables use static methods, while the other rows go through a Probe or
 * the global options. One SimulatedBus serves all rows and is emptied between them.
 */
#include "Orvo/NyvelSingleTest.h"
#include "Orvo/NyvelSuite.h"
#include "Sdk/Orvo/OrvoControl.h"
#include "tests/Sdk/SimulatedBus.h"

#include <QtTest>

#include <memory>

using Korvel::Sdk::Bench::BenchControl;
using Korvel::Sdk::Bench::Repeat;
using Korvel::Sdk::Orvo::Control;

namespace {

// The smallest leaf of the family base.
class Probe : public NyvelSingleTest
{
public:
    explicit Probe(NyvelSuite* suite)
        : NyvelSingleTest("Probe", "Probe", suite)
    {
    }
    bool AllowsRetry() const override { return false; }
    // No steps are added, because the rows call the base's methods directly and never run the
    // Probe as a test.
    void CreateTests() override { }
};

// Counts entries in the call log kept for the path, or for cGlobal. The cast is needed because
// QCOMPARE wants both sides of one type and the expected counts are int.
int Reads(const QString& path, const QString& function)
{
    return int(Control().CallNames(path).count(function));
}

} // namespace

class tst_NyvelSingleTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void resultTexts_data();
    void resultTexts();
    void eventTexts_data();
    void eventTexts();
    void optionKeys_data();
    void optionKeys();
    void readsDeviceOptionsWithOneRetry_data();
    void readsDeviceOptionsWithOneRetry();
    void readsGlobalOptionsWithOneRetry_data();
    void readsGlobalOptionsWithOneRetry();
    void readsNumberedOptionsOnce();
    void tellsAConnectedInstrument_data();
    void tellsAConnectedInstrument();
    void worksWithoutAnInstrument();

private:
    std::unique_ptr<SimulatedBus> mBus;
    QString mPath;
    std::unique_ptr<NyvelSuite> mSuite;
    std::shared_ptr<Probe> mTest;
};

void tst_NyvelSingleTest::initTestCase()
{
    mBus = std::make_unique<SimulatedBus>();
}

void tst_NyvelSingleTest::init()
{
    NyvelSuite::InitializeSDK();
    Control().Reset();
    mPath = mBus->AddInstrument(1, "1-1", mBus->Root(), "1000124");
    mSuite = std::make_unique<NyvelSuite>(nullptr, mPath);
    mTest = std::make_shared<Probe>(mSuite.get());
    // The logs are emptied last, so that SDK calls made while the suite and the Probe are built
    // cannot enter a row's counts.
    Control().ClearCalls(mPath);
    Control().ClearCalls(BenchControl::cGlobal);
}

void tst_NyvelSingleTest::cleanup()
{
    // Takes down in the reverse order of init(): the Probe was built on a raw pointer to the
    // suite, and the suite goes while its instrument is still on the bus.
    mTest.reset();
    mSuite.reset();
    mBus->Clear();
}

void tst_NyvelSingleTest::cleanupTestCase()
{
    mBus.reset();
}

// A code may have a developer text and no user text, as 52 does; the user's string is then empty.
// A code without a text, such as 16 or the largest 32-bit value, gives its number to the developer
// and nothing to the user.
void tst_NyvelSingleTest::resultTexts_data()
{
    QTest::addColumn<unsigned int>("code");
    QTest::addColumn<QString>("developer");
    QTest::addColumn<QString>("user");
    const struct
    {
        unsigned int code;
        const char* developer;
        const char* user;
    } rows[] = {
        { 0, "no error", "No error" },
        { 1, "exception", "" },
        { 2, "bad buffer", "" },
        { 10, "invalid argument", "" },
        { 11, "device not open", "" },
        { 12, "device not connected", "Instrument disconnected" },
        { 13, "device not calibrated", "" },
        { 14, "no data available", "" },
        { 15, "no measuremode set", "" },
        { 16, "16", "" },
        { 17, "no reference chart line", "" },
        { 18, "no substrate white", "" },
        { 20, "device already open", "" },
        { 51, "device is already in use", "Instrument is already in use" },
        { 52, "communication error", "" },
        { 53, "USB power problem", "USB power problem" },
        { 54, "not on white tile", "" },
        { 60, "strip recognition failed", "" },
        { 61, "chart correlation failed", "" },
        { 62, "insufficient movement", "Insufficient movement" },
        { 63, "excessive movement", "Excessive movement" },
        { 64, "early scan start", "Early scan start" },
        { 65, "user timeout", "" },
        { 66, "incomplete scan", "" },
        { 67, "device not moved", "Instrument not moved" },
        { 71, "device corrupted", "Instrument corrupted" },
        { 72, "wavelength shift", "Wavelength shift" },
        { 1000, "button pressed", "Button pressed" },
        { 1001, "button not pressed", "Button not pressed" },
        { 2002, "position not reached", "Position not reached" },
        { 2003, "illegal position", "Illegal position" },
        { 2004, "Orvo not mounted properly on Travo", "Orvo not mounted properly on Travo" },
        { 2005, "Travo white tile dirty", "Travo white tile dirty" },
        { 2006, "NyvelSDK version requirement", "" },
        { 4294967295u, "4294967295", "" },
    };
    for (const auto& row : rows)
        QTest::addRow("%u", row.code) << row.code << row.developer << row.user;
}

void tst_NyvelSingleTest::resultTexts()
{
    QFETCH(unsigned int, code);
    QFETCH(QString, developer);
    QFETCH(QString, user);
    QCOMPARE(NyvelSingleTest::ResultString(code), developer);
    QCOMPARE(NyvelSingleTest::ResultStringUser(code), user);
}

void tst_NyvelSingleTest::eventTexts_data()
{
    QTest::addColumn<unsigned int>("event");
    QTest::addColumn<QString>("developer");
    QTest::addColumn<QString>("user");
    // The u suffix matters: QtTest checks each value against the column's type, and a plain 1
    // would be an int.
    QTest::newRow("button") << 1u << "Orvo button pressed"
                            << "Orvo button pressed";
    QTest::newRow("ready") << 2u << "Orvo ready to scan"
                           << "Orvo ready to scan";
    // Event 3 has no text, so it falls back just as the unknown 0 does: its number for the
    // developer, nothing for the user.
    QTest::newRow("lamp restore") << 3u << "3"
                                  << "";
    QTest::newRow("attached") << 17u << "Orvo attached"
                              << "Orvo attached";
    QTest::newRow("disconnected") << 18u << "Orvo disconnected"
                                  << "Orvo disconnected";
    // The table's two events are the Orvo's 17 and 18 with 4096 added, so the full value must be
    // compared to name the right device.
    QTest::newRow("table attached") << 4113u << "Travo attached"
                                    << "Travo attached";
    QTest::newRow("table disconnected") << 4114u << "Travo disconnected"
                                        << "Travo disconnected";
    QTest::newRow("unknown") << 0u << "0"
                             << "";
}

void tst_NyvelSingleTest::eventTexts()
{
    QFETCH(unsigned int, event);
    QFETCH(QString, developer);
    QFETCH(QString, user);
    QCOMPARE(NyvelSingleTest::EventString(event), developer);
    QCOMPARE(NyvelSingleTest::EventStringUser(event), user);
}

void tst_NyvelSingleTest::optionKeys_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("key");
    // These ids take the prefix. Several are the ends of a range whose outer neighbour stands in
    // the list below, for example 1020 here and 1021 there, or 44000 here and 43999 there.
    for (const int id : { 1, 2, 3, 1000, 1020, 2000, 2009, 3000, 3001, 3003, 3099, 3102, 3999, 4000,
             44000, 44012, 44999 })
        QTest::addRow("%d", id) << id << QStringLiteral("NYVELT_%1").arg(id);
    // These keep the bare number, so 3012 gives "3012". It lies between 3003 and 3099, which both
    // take the prefix, so a single span from 3000 to 3999 would not do.
    for (const int id :
        { 0, 4, 999, 1021, 2010, 3004, 3012, 3098, 3103, 4001, 28001, 43999, 45000, -5 })
        QTest::addRow("%d", id) << id << QString::number(id);
}

void tst_NyvelSingleTest::optionKeys()
{
    QFETCH(int, id);
    QFETCH(QString, key);
    // The expected flag is taken from the key's prefix, which holds both methods to the same list
    // of ids.
    QCOMPARE(NyvelSingleTest::IsTravoOption(id), key.startsWith("NYVELT_"));
    QCOMPARE(QString::fromStdString(NyvelSingleTest::OptionKey(id)), key);
}

void tst_NyvelSingleTest::readsDeviceOptionsWithOneRetry_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("calls");
    QTest::newRow("short") << 12 << 1;
    // 1023 characters and the terminating zero make 1024 bytes and come back in one call. With one
    // character more the first call falls short, a second asks for the size and a third reads the
    // text, hence the 3 in the next row.
    QTest::newRow("exact") << 1023 << 1;
    QTest::newRow("one over") << 1024 << 3;
    QTest::newRow("long") << 1500 << 3;
    QTest::newRow("empty") << 0 << 1;
}

void tst_NyvelSingleTest::readsDeviceOptionsWithOneRetry()
{
    QFETCH(int, length);
    QFETCH(int, calls);
    const QString value(length, QLatin1Char('v'));
    Control().SetOption(mPath, "SupplierName", value);
    QCOMPARE(mTest->GetOption("SupplierName"), value);
    QCOMPARE(Reads(mPath, "NYVEL_GetOption"), calls);
    // A failure other than a short buffer gives an empty text after one call.
    Control().ClearCalls(mPath);
    // 12 is the code of a device that is not connected. A larger buffer could not help there, so
    // no second read may follow.
    Control().SetResult(mPath, "NYVEL_GetOption:SupplierName", 12);
    QCOMPARE(mTest->GetOption("SupplierName"), QString());
    QCOMPARE(Reads(mPath, "NYVEL_GetOption"), 1);
}

void tst_NyvelSingleTest::readsGlobalOptionsWithOneRetry_data()
{
    // Both readers share these rows, so they must go over to the second read at the same length.
    readsDeviceOptionsWithOneRetry_data();
}

void tst_NyvelSingleTest::readsGlobalOptionsWithOneRetry()
{
    QFETCH(int, length);
    QFETCH(int, calls);
    const QString value(length, QLatin1Char('g'));
    Control().SetOption(BenchControl::cGlobal, "SDKVersion", value);
    QCOMPARE(NyvelSingleTest::GetGlobalOption("SDKVersion"), value);
    QCOMPARE(Reads(BenchControl::cGlobal, "NYVEL_GetGlobalOption"), calls);
    // Any failure asks for the size; the third call's result is not examined.
    Control().ClearCalls(BenchControl::cGlobal);
    // Unlike the device read above, a failure such as 52 leads to the full three calls here.
    // Repeat::Always keeps it up through all of them, so no later call can supply the text.
    Control().SetResult(
        BenchControl::cGlobal, "NYVEL_GetGlobalOption:SDKVersion", 52, Repeat::Always);
    QCOMPARE(NyvelSingleTest::GetGlobalOption("SDKVersion"), QString());
    QCOMPARE(Reads(BenchControl::cGlobal, "NYVEL_GetGlobalOption"), 3);
}

void tst_NyvelSingleTest::readsNumberedOptionsOnce()
{
    QCOMPARE(mTest->GetOption(3012, 1024), QString("128"));
    // 40 characters cannot fit in 10, and the numbered overload does not ask again: the count of 2
    // below is one call for 3012 and one for 28001.
    Control().SetOption(mPath, "28001", QString(40, 'f'));
    QCOMPARE(mTest->GetOption(28001, 10), QString()); // too long for its buffer: not read
    QCOMPARE(Reads(mPath, "NYVEL_GetOption"), 2);
    // 44012 is an id that takes the prefix, so its value has to be stored under NYVELT_44012 to be
    // found by number. The log then shows the key that was sent.
    Control().SetOption(BenchControl::cGlobal, "NYVELT_44012", "a;b");
    QCOMPARE(NyvelSingleTest::GetGlobalOption(44012, 1024), QString("a;b"));
    QCOMPARE(Control().Calls(BenchControl::cGlobal).last(),
        QString("NYVEL_GetGlobalOption(NYVELT_44012)"));
    // Options could be read above while the instrument was closed; setting one is refused with 11
    // until it is opened.
    QCOMPARE(mTest->SetOption("MeasurementMode", "ReflectanceSpot"), 11); // not open yet
    QCOMPARE(NYVEL_OpenDevice(mTest->Dev()), 0u);
    QCOMPARE(mTest->SetOption("MeasurementMode", "ReflectanceSpot"), 0);
    QCOMPARE(mTest->GetOption("MeasurementMode"), QString("ReflectanceSpot"));
}

void tst_NyvelSingleTest::tellsAConnectedInstrument_data()
{
    QTest::addColumn<unsigned int>("status");
    QTest::addColumn<bool>("connected");
    // Each of these has at least one of the two lowest bits set, for example 5 = 4 + 1. The values
    // below have neither, for example 12 = 8 + 4.
    for (const unsigned int status : { 1u, 2u, 3u, 5u, 15u })
        QTest::addRow("%u", status) << status << true;
    for (const unsigned int status : { 0u, 4u, 12u })
        QTest::addRow("%u", status) << status << false;
}

void tst_NyvelSingleTest::tellsAConnectedInstrument()
{
    QFETCH(unsigned int, status);
    QFETCH(bool, connected);
    QVERIFY(mTest->IsDevValid());
    QCOMPARE(mTest->GetParentSuite(), mSuite.get());
    // No row opens the instrument, so the forced status alone decides, and status 1 is enough for
    // a true answer.
    Control().SetResult(mPath, "NYVEL_GetConnectionStatus", status, Repeat::Always);
    QCOMPARE(mTest->IsOrvoOpen(), connected);
}

void tst_NyvelSingleTest::worksWithoutAnInstrument()
{
    // A separate suite is needed because mSuite has found its instrument. It is declared before
    // the Probe and so outlives it.
    NyvelSuite suite(nullptr, "/sys/devices/nowhere");
    Probe test(&suite);
    QVERIFY(!test.IsDevValid());
    QVERIFY(!test.IsOrvoOpen());
    QCOMPARE(test.GetOption("SerialNumber"), QString());
    QCOMPARE(test.GetOption(3012, 1024), QString());
    QVERIFY(test.SetOption("MeasurementMode", "ReflectanceSpot") != 0);
    QCOMPARE(int(test.DeviceRevision()), 0);
}

QTEST_GUILESS_MAIN(tst_NyvelSingleTest)
#include "tst_NyvelSingleTest.moc"
