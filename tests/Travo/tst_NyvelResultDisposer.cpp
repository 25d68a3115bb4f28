#include "Travo/NyvelResultDisposer.h"
#include "TravoBench.h"

#include <QtTest>

using Korvel::Sdk::Bench::BenchControl;
using Korvel::Sdk::Bench::Repeat;

namespace {

// A test whose one step is what the case puts around a disposer.
class Probe : public NyvelSingleTest
{
public:
    explicit Probe(NyvelSuite* suite)
        : NyvelSingleTest(QStringLiteral("Probe"), QStringLiteral("Probe"), suite)
    {
    }
    bool AllowsRetry() const override { return false; }
    void CreateTests() override { }

    // The step's verdict and its line in both channels, without the log's indentation.
    bool Run(const std::function<bool(NyvelResultDisposer&)>& body, bool recordAlways)
    {
        AddStep([this, body, recordAlways] {
            SetTitleString(QStringLiteral("T"), QStringLiteral("T"));
            NyvelResultDisposer result(this, recordAlways);
            return body(result);
        });
        ExecuteStep(NumberOfSteps() - 1);
        const bool passed = GetLastTestResult(user, developer);
        user = user.trimmed();
        developer = developer.trimmed();
        return passed;
    }

    QString user;
    QString developer;
};

const QString cObstacleTip
    = QStringLiteral("Please make sure that no objects are leaning or resting on the Travo table.");
const QString cMountingTip
    = QStringLiteral("Please make sure that the Orvo is correctly mounted on the Travo table.");

} // namespace

class tst_NyvelResultDisposer : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TravoBench> mBench;
    std::unique_ptr<TravoSuite> mSuite;

private Q_SLOTS:
    void init()
    {
        mBench = std::make_unique<TravoBench>();
        mSuite = std::make_unique<TravoSuite>(mBench.get(), mBench->TablePath());
        QVERIFY(mSuite->Dev());
        QCOMPARE(NYVEL_OpenDevice(mSuite->Dev()), 0u);
        TravoBench::Control().SetOption(BenchControl::cGlobal, "LastErrorText", "E");
        TravoBench::Control().SetOption(BenchControl::cGlobal, "LastErrorNumber", "7");
    }
    void cleanup()
    {
        mSuite.reset();
        mBench.reset();
    }

    void recordsTheVerdictAndTheTexts_data()
    {
        QTest::addColumn<bool>("recordAlways");
        QTest::addColumn<QList<unsigned int>>("codes");
        QTest::addColumn<bool>("ownCheck");
        QTest::addColumn<bool>("passed");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("developer");
        QTest::addColumn<QString>("tip");

        using Codes = QList<unsigned int>;
        QTest::newRow("passed, recorded")
            << true << Codes { 0, 0 } << true << true << "T: Successful"
            << "T: Successful"
            << "";
        QTest::newRow("passed, not recorded") << false << Codes { 0 } << true << true << "T"
                                              << "T"
                                              << "";
        QTest::newRow("failed, not recorded")
            << false << Codes { 0, 51 } << true << false << "T: Fail (Instrument is already in use)"
            << "T: Fail (device is already in use - 'E' - 7)"
            << "";
        QTest::newRow("two failures run together, the later tip wins")
            << true << Codes { 2004, 2002 } << true << false
            << "T: Fail (Orvo not mounted properly on TravoPosition not reached)"
            << "T: Fail (Orvo not mounted properly on Travo - 'E' - 7position not reached - 'E' - "
               "7)"
            << cObstacleTip;
        QTest::newRow("not mounted: its tip, no diagnostic")
            << true << Codes { 2004 } << true << false
            << "T: Fail (Orvo not mounted properly on Travo)"
            << "T: Fail (Orvo not mounted properly on Travo - 'E' - 7)" << cMountingTip;
        QTest::newRow("illegal position")
            << true << Codes { 2003 } << true << false << "T: Fail (Illegal position)"
            << "T: Fail (illegal position - 'E' - 7)"
            << "";
        QTest::newRow("no user text") << true << Codes { 11 } << true << false << "T: Fail"
                                      << "T: Fail (device not open - 'E' - 7)"
                                      << "";
        QTest::newRow("a code without a text")
            << true << Codes { 4242 } << true << false << "T: Fail"
            << "T: Fail (4242 - 'E' - 7)"
            << "";
        QTest::newRow("own check fails") << true << Codes { 0 } << false << false << "T: Fail"
                                         << "T: Fail"
                                         << "";
        QTest::newRow("own check fails, not recorded")
            << false << Codes {} << false << false << "T: Fail"
            << "T: Fail"
            << "";
    }
    void recordsTheVerdictAndTheTexts()
    {
        QFETCH(bool, recordAlways);
        QFETCH(QList<unsigned int>, codes);
        QFETCH(bool, ownCheck);

        Probe probe(mSuite.get());
        bool judged = true;
        const bool passed = probe.Run(
            [&](NyvelResultDisposer& result) {
                for (const unsigned int code : codes)
                    judged = judged && result.Evaluate(code) == (code == 0);
                result.AndResult(ownCheck);
                return result();
            },
            recordAlways);
        QVERIFY(judged);
        QTEST(passed, "passed");
        QTEST(probe.user, "user");
        QTEST(probe.developer, "developer");
        QTEST(probe.CustomFailTip(), "tip");
    }

    // The texts gathered before an exception still reach the line, before its message.
    void writesAlsoWhenTheStepThrows()
    {
        Probe probe(mSuite.get());
        probe.Run(
            [](NyvelResultDisposer& result) -> bool {
                result.Evaluate(2002);
                throw std::runtime_error("broken");
            },
            true);
        QCOMPARE(probe.developer, "T: Fail (position not reached - 'E' - 7): Fail (broken)");
    }

    void addsTheWhiteTileDiagnostic_data()
    {
        QTest::addColumn<unsigned int>("code");
        QTest::addColumn<QString>("dirtSwitch");
        QTest::addColumn<bool>("firstModeRefused");
        QTest::addColumn<bool>("secondPoint");
        QTest::addColumn<QString>("diagnostic");

        const QString first = "\n    int: i, sint: s, tol: t";
        const QString dirt = "\n    dirt dE: d, lim dirt dE: l, move offset: m";
        const QString p1 = "\n    P1: p1  (a, b)";
        const QString p2 = "\n    P2: p2  (c, e)";
        QTest::newRow("every line")
            << 54u << "1" << false << true << first + dirt + p1 + p2 + p1 + p2 + p1 + p2;
        QTest::newRow("01 is not 1; a refused mode adds nothing")
            << 54u << "01" << true << true << first + p1 + p2 + p1 + p2;
        QTest::newRow("not calibrated, no second point")
            << 13u << "" << false << false << first + p1 + p1 + p1;
    }
    void addsTheWhiteTileDiagnostic()
    {
        QFETCH(unsigned int, code);
        QFETCH(QString, dirtSwitch);
        QFETCH(bool, firstModeRefused);
        QFETCH(bool, secondPoint);
        QFETCH(QString, diagnostic);

        const QString table = mBench->TablePath();
        const QList<QPair<const char*, QString>> values { { "30002", "i" }, { "NYVELT_3003", "s" },
            { "NYVELT_44351", "t" }, { "NYVELT_44352", dirtSwitch }, { "NYVELT_44355", "d" },
            { "NYVELT_44354", "l" }, { "NYVELT_44353", "m" }, { "59001", "p1" }, { "29141", "a" },
            { "29142", "b" }, { "59002", secondPoint ? "p2" : "" }, { "29143", "c" },
            { "29144", "e" } };
        for (const auto& [key, value] : values)
            TravoBench::Control().SetOption(table, key, value);
        if (firstModeRefused)
            TravoBench::Control().SetResult(table, "NYVEL_SetOption:MeasurementMode", 10);

        Probe probe(mSuite.get());
        probe.Run([code](NyvelResultDisposer& result) { return result.Evaluate(code); }, true);
        QCOMPARE(probe.user, "T: Fail");
        QCOMPARE(probe.developer,
            "T: Fail (" + NyvelSingleTest::ResultString(code) + " - 'E' - 7"
                + QString(diagnostic).replace("\n", "\n  ") + ")");
        QCOMPARE(probe.CustomFailTip(), QString());
        // The instrument stays in the last mode it took.
        QCOMPARE(
            NyvelSingleTest::GetOption("MeasurementMode", mSuite->Dev()), "DualReflectanceSpot");
    }

    void listsTheConnectedTables_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("tables");

        QStringList many;
        for (int i = 0; i < 40; ++i)
            many << QStringLiteral("/sys/devices/pci0000:00/0000:00:14.0/usb1/1-%1/1-%1.1").arg(i);
        QTest::newRow("none") << "" << QStringList();
        QTest::newRow("empty parts dropped") << "/a;;/b;" << QStringList { "/a", "/b" };
        QTest::newRow("a long list is not cut") << many.join(';') << many;
    }
    void listsTheConnectedTables()
    {
        QFETCH(QString, option);
        QFETCH(QStringList, tables);
        QCOMPARE(TravoSuite::UsbConnectionNames(), QStringList { mBench->TablePath() });
        TravoBench::Control().SetOption(BenchControl::cGlobal, "NYVELT_44012", option);
        QCOMPARE(TravoSuite::UsbConnectionNames(), tables);
        QCOMPARE(TravoSuite::SDKVersion(), "2.1.0");
    }

    // The suite holds the table's device, found by its table path, and lists the Travo tests.
    void findsItsTable()
    {
        QCOMPARE(
            NyvelSingleTest::GetOption("NYVELT_DevicePath", mSuite->Dev()), mBench->TablePath());
        TravoSuite elsewhere(mBench.get(), "/sys/devices/none");
        QVERIFY(!elsewhere.Dev());
        elsewhere.SetupSuite();
        QStringList names;
        for (int i = 0; i < elsewhere.NumberOfTests(); ++i)
            names << elsewhere.GetTest(i)->GetDeveloperName();
        QCOMPARE(names,
            QStringList({ "General Information", "Open Travo instrument", "Open Travo instrument",
                "Orvo connection", "Travo mechanic", "Travo measure" }));
        QCOMPARE(mSuite->GetDeviceTypeName(), "Travo");
    }
};

QTEST_MAIN(tst_NyvelResultDisposer)
#include "tst_NyvelResultDisposer.moc"
