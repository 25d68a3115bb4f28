#include "Travo3/Orvo3ResultDisposer.h"
#include "Travo3Bench.h"

#include <QtTest>

#include <functional>
#include <stdexcept>

using Korvel::Sdk::Bench::BenchControl;

namespace {

// A test whose one step is what the case puts around a disposer.
class Probe : public Orvo3SingleTest
{
public:
    explicit Probe(Orvo3Suite* suite)
        : Orvo3SingleTest(QStringLiteral("Probe"), QStringLiteral("Probe"), suite)
    {
    }
    bool AllowsRetry() const override { return false; }
    void CreateTests() override { }

    // The step's verdict and its line in both channels, without the log's indentation.
    bool Run(const std::function<bool(Orvo3ResultDisposer&)>& body, bool recordAlways)
    {
        AddStep([this, body, recordAlways] {
            SetTitleString(QStringLiteral("T"), QStringLiteral("T"));
            Orvo3ResultDisposer result(this, recordAlways);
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

const QString cObstacleTip = QStringLiteral(
    "Please make sure that no objects are leaning or resting on the Travo 3 table.");
const QString cMountingTip
    = QStringLiteral("Please make sure that the Orvo 3 is correctly mounted on the Travo 3 table.");

} // namespace

class tst_Orvo3ResultDisposer : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Travo3Bench> mBench;
    std::unique_ptr<Travo3Suite> mSuite;

private Q_SLOTS:
    void init()
    {
        mBench = std::make_unique<Travo3Bench>();
        mSuite = std::make_unique<Travo3Suite>(mBench.get(), mBench->TablePath());
        QVERIFY(mSuite->Dev());
        Travo3Bench::Control().SetOption(BenchControl::cGlobal, "LastErrorText", "E");
        Travo3Bench::Control().SetOption(BenchControl::cGlobal, "LastErrorNumber", "7");
        Travo3Bench::Control().SetOption(mBench->TablePath(), "30002", "812");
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
        QTest::newRow("failed, not recorded, then 0")
            << false << Codes { 51, 0 } << true << false << "T: Fail (Instrument is already in use)"
            << "T: Fail (device is already in use - 'E' - 7)"
            << "";
        QTest::newRow("two failures run together, the later tip wins")
            << true << Codes { 2004, 2002 } << true << false
            << "T: Fail (Orvo 3 not mounted properly on Travo 3Position not reached)"
            << "T: Fail (Orvo 3 not mounted properly on Orvo3Travo - 'E' - 7position not "
               "reached - 'E' - 7)"
            << cObstacleTip;
        QTest::newRow("not mounted") << true << Codes { 2004 } << true << false
                                     << "T: Fail (Orvo 3 not mounted properly on Travo 3)"
                                     << "T: Fail (Orvo 3 not mounted properly on Orvo3Travo - "
                                        "'E' - 7)"
                                     << cMountingTip;
        QTest::newRow("not on the white tile: its value, no user text")
            << true << Codes { 54 } << true << false << "T: Fail"
            << "T: Fail (not on white tile - 'E' - 7\n      int: 812)"
            << "";
        QTest::newRow("not calibrated: its value")
            << true << Codes { 13 } << true << false << "T: Fail"
            << "T: Fail (device not calibrated - 'E' - 7\n      int: 812)"
            << "";
        QTest::newRow("a code without a text")
            << true << Codes { 4242 } << true << false << "T: Fail"
            << "T: Fail (4242 - 'E' - 7)"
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
            [&](Orvo3ResultDisposer& result) {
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
            [](Orvo3ResultDisposer& result) -> bool {
                result.Evaluate(2002);
                throw std::runtime_error("broken");
            },
            true);
        QCOMPARE(probe.developer, "T: Fail (position not reached - 'E' - 7): Fail (broken)");
    }
};

QTEST_MAIN(tst_Orvo3ResultDisposer)
#include "tst_Orvo3ResultDisposer.moc"
