/*
 * Checks how a Strel test step turns the instrument's answer into a verdict and log texts, and how
 * the suite finds its instruments and builds its tests. Answers are planted through Control() on a
 * simulated bus with two chart readers. The steps are called directly on the test's thread,
 * without a window or a harness. Control() is shared by the whole program, so it is reset before
 * each test and row.
 */
#include "Sdk/Strel/StrelControl.h"
#include "Strel/StrelSingleTest.h"
#include "Strel/StrelSuite.h"
#include "Strel/StrelTestHardware.h"
#include "Strel/StrelTestInfo.h"
#include "Tests/TestIntro.h"
#include "Utilities/USB/USBDeviceType.h"

#include "tests/Sdk/SimulatedBus.h"

#include <QTest>
#include <memory>

using Korvel::Sdk::Bench::BenchControl;
using Korvel::Sdk::Strel::Control;

namespace {

// A step that fails a diagnostic check as the Strel tests do.
class FailingCheck : public StrelSingleTest
{
public:
    using StrelSingleTest::StrelSingleTest;
    // The class adds nothing but what a single step needs: CreateTests must run first, and then
    // ExecuteStep(0) asks for option 24101 under the title "Lamp".
    bool AllowsRetry() const override { return false; }
    void CreateTests() override
    {
        AddStep([this] {
            SetTitleString("Lamp", "Lamp");
            return CheckOption("24101");
        });
    }
};

} // namespace

// Two chart readers on the bus.
class tst_StrelSingleTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        bed = std::make_unique<SimulatedBus>();
        const QString root = bed->Root();
        first = bed->AddInstrument(Korvel::Utilities::USB::cUSB_Strel, "1-1", root, "1000101");
        second = bed->AddInstrument(Korvel::Utilities::USB::cUSB_Strel, "1-2", root, "1000102");
    }

    void init() { Control().Reset(); }

    void onlyYesPasses_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("passes");
        QTest::newRow("yes") << "yes" << true;
        QTest::newRow("capital") << "Yes" << false;
        QTest::newRow("one") << "1" << false;
        QTest::newRow("trailing blank") << "yes " << false;
        QTest::newRow("empty") << "" << false;
    }

    // Only the exact "yes" passes; a failure explains itself to the developer alone.
    void onlyYesPasses()
    {
        QFETCH(QString, answer);
        QFETCH(bool, passes);
        Control().SetOption(BenchControl::cGlobal, "24101", answer);
        // These two are planted in the passing row as well, which shows that a passed check leaves
        // them out of its text.
        Control().SetOption(BenchControl::cGlobal, "ExtendedErrorInformation", "lamp dark");
        Control().SetOption(BenchControl::cGlobal, "LastErrorCode", "31");
        StrelSuite suite(nullptr, first);
        FailingCheck test(QString(), QString(), &suite);
        test.CreateTests();
        test.ExecuteStep(0);
        QString user;
        QString developer;
        QCOMPARE(test.GetLastTestResult(user, developer), passes);
        // For the answer "1" the developer reads "  Lamp: Fail (lamp dark - 31)" and the user only
        // "  Lamp: Fail".
        const QString verdict = passes ? ": Successful" : ": Fail (lamp dark - 31)";
        QCOMPARE(developer, "  Lamp" + verdict + "\n");
        QCOMPARE(user, QString(passes ? "  Lamp: Successful\n" : "  Lamp: Fail\n"));
    }

    void suite()
    {
        // The names come in the order in which the instruments were added, and both are listed
        // although a suite serves only one.
        QCOMPARE(StrelSuite::UsbConnectionNames(), QStringList({ first, second }));
        StrelSuite suite(nullptr, second);
        QCOMPARE(suite.GetDeveloperName(), QStringLiteral("Strel Tests"));
        QCOMPARE(suite.GetDeviceTypeName(), QStringLiteral("Strel"));
        suite.SetupSuite();
        // The cast gives null for another type, so these lines fix the order as well as the kinds:
        // the introduction, then the information, then the hardware.
        QVERIFY(dynamic_cast<TestIntro*>(suite.GetTest(0).get()));
        QVERIFY(dynamic_cast<StrelTestInfo*>(suite.GetTest(1).get()));
        QVERIFY(dynamic_cast<StrelTestHardware*>(suite.GetTest(2).get()));
        QCOMPARE(suite.NumberOfTests(), 3);
        FailingCheck test(QString(), QString(), &suite);
        QCOMPARE(test.GetParentSuite(), &suite);
    }

private:
    std::unique_ptr<SimulatedBus> bed;
    QString first;
    QString second;
};

// Creates only a QCoreApplication, so nothing in this test may create a widget; the suites get a
// null window.
QTEST_GUILESS_MAIN(tst_StrelSingleTest)
#include "tst_StrelSingleTest.moc"
