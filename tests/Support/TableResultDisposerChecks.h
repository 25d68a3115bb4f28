#pragma once

#include "Sdk/Bench/BenchControl.h"

#include <QList>
#include <QString>
#include <QtTest>

#include <functional>
#include <memory>
#include <stdexcept>

namespace QuillonTest {

// The result disposer's rows and checks that both table families share. Rig is the family's
// table traits with its Bench and TableSuite, how the suite's device is made ready (Prepare),
// and the texts of a table that lost its instrument: cNotMountedUser and cNotMountedDeveloper,
// and the tips cObstacleTip and cMountingTip.
template <class Rig> class TableResultDisposerChecks
{
public:
    using Bench = typename Rig::Bench;
    using Disposer = typename Rig::Disposer;

    // A test whose one step is what the case puts around a disposer.
    class Probe : public Rig::SingleTest
    {
    public:
        explicit Probe(typename Rig::Suite* suite)
            : Rig::SingleTest(QStringLiteral("Probe"), QStringLiteral("Probe"), suite)
        {
        }
        bool AllowsRetry() const override { return false; }
        void CreateTests() override { }

        // The step's verdict and its line in both channels, without the log's indentation.
        bool Run(const std::function<bool(Disposer&)>& body, bool recordAlways)
        {
            this->AddStep([this, body, recordAlways] {
                this->SetTitleString(QStringLiteral("T"), QStringLiteral("T"));
                Disposer result(this, recordAlways);
                return body(result);
            });
            this->ExecuteStep(this->NumberOfSteps() - 1);
            const bool passed = this->GetLastTestResult(user, developer);
            user = user.trimmed();
            developer = developer.trimmed();
            return passed;
        }

        QString user;
        QString developer;
    };

    // The table's suite on its bench, the SDK's last error "E" with number 7.
    struct World
    {
        Bench bench;
        typename Rig::TableSuite suite { &bench, bench.TablePath() };
    };

    static void Init(std::unique_ptr<World>& world)
    {
        world = std::make_unique<World>();
        QVERIFY(world->suite.Dev());
        using Korvel::Sdk::Bench::BenchControl;
        Bench::Control().SetOption(BenchControl::cGlobal, "LastErrorText", "E");
        Bench::Control().SetOption(BenchControl::cGlobal, "LastErrorNumber", "7");
        Rig::Prepare(*world);
    }

    // The columns and the rows of both families; a family adds its own after them.
    static void RecordsData()
    {
        QTest::addColumn<bool>("recordAlways");
        QTest::addColumn<QList<unsigned int>>("codes");
        QTest::addColumn<bool>("ownCheck");
        QTest::addColumn<bool>("passed");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("developer");
        QTest::addColumn<QString>("tip");

        using Codes = QList<unsigned int>;
        const QString user = Rig::cNotMountedUser;
        const QString developer = QString(Rig::cNotMountedDeveloper) + " - 'E' - 7";
        QTest::newRow("passed, recorded")
            << true << Codes { 0, 0 } << true << true << "T: Successful"
            << "T: Successful" << QString();
        QTest::newRow("passed, not recorded") << false << Codes { 0 } << true << true << "T"
                                              << "T" << QString();
        QTest::newRow("two failures run together, the later tip wins")
            << true << Codes { 2004, 2002 } << true << false
            << "T: Fail (" + user + "Position not reached)"
            << "T: Fail (" + developer + "position not reached - 'E' - 7)"
            << QString(Rig::cObstacleTip);
        QTest::newRow("not mounted: its tip")
            << true << Codes { 2004 } << true << false << "T: Fail (" + user + ")"
            << "T: Fail (" + developer + ")" << QString(Rig::cMountingTip);
        QTest::newRow("a code without a text")
            << true << Codes { 4242 } << true << false << "T: Fail"
            << "T: Fail (4242 - 'E' - 7)" << QString();
        QTest::newRow("own check fails, not recorded")
            << false << Codes {} << false << false << "T: Fail"
            << "T: Fail" << QString();
    }

    static void Records(World& world)
    {
        QFETCH(bool, recordAlways);
        QFETCH(QList<unsigned int>, codes);
        QFETCH(bool, ownCheck);

        Probe probe(&world.suite);
        bool judged = true;
        const bool passed = probe.Run(
            [&](Disposer& result) {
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
    static void WritesAlsoWhenTheStepThrows(World& world)
    {
        Probe probe(&world.suite);
        probe.Run(
            [](Disposer& result) -> bool {
                result.Evaluate(2002);
                throw std::runtime_error("broken");
            },
            true);
        QCOMPARE(probe.developer, "T: Fail (position not reached - 'E' - 7): Fail (broken)");
    }
};

} // namespace QuillonTest
