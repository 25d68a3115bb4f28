#pragma once

#include "Orvo/NyvelSingleTest.h"
#include "Orvo/OrvoBench.h"
#include "Sdk/Orvo/NyvelSDK.h"
#include "Sdk/Orvo/OrvoControl.h"
#include "Support/RunnerHarness.h"
#include "Support/SelectedTests.h"
#include "Tests/TestThread.h"
#include "Travo/TravoSuite.h"
#include "Utilities/System/Timing.h"
#include "tests/Sdk/SimulatedBus.h"

#include <QEvent>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

// The world in which the Travo tests run as in the program: a Travo table on a hub of the
// simulated bus, with or without an Orvo on the same hub, perhaps a standalone Orvo beside it,
// a window that parents the tests' sheets and turns their stop request into the runner's Abort,
// and a runner on its own thread. The clock runs 100 times faster.
class TravoBench : public QWidget
{
public:
    // A Travo suite of the given tests only.
    using SelectedTests = QuillonTest::SelectedTests<TravoSuite, NyvelSuite>;
    using Factory = SelectedTests::Factory;

    template <class Test> static Factory Make() { return SelectedTests::Make<Test>(); }

    static SimulatedBus& Bus()
    {
        static SimulatedBus bus;
        return bus;
    }
    static Korvel::Sdk::Bench::BenchControl& Control() { return Korvel::Sdk::Orvo::Control(); }
    static QString Entry(const QString& log, const QString& title)
    {
        return OrvoBench::Entry(log, title);
    }
    // The handle whose table path is the path.
    static NYVEL_Device_* TableDevice(const QString& path)
    {
        NYVEL_Device_** devices = nullptr;
        std::uint32_t count = 0;
        NYVEL_GetDevices(&devices, &count);
        for (std::uint32_t i = 0; i < count; ++i) {
            if (NyvelSingleTest::GetOption("NYVELT_DevicePath", devices[i]) == path)
                return devices[i];
        }
        return nullptr;
    }

    // orvoOnTable: an Orvo on the hub, which stands alone there when there is no table.
    explicit TravoBench(bool orvoOnTable = true, bool standaloneOrvo = false, bool table = true)
    {
        Korvel::Utilities::Time::Timing::SetSpeedFactor(100.0);
        NYVEL_RegisterDeviceEventHandler(nullptr, nullptr);
        NYVEL_SetGlobalOption("Reset", "All");
        Control().Reset();
        mPlugged.hub = Bus().AddHub("1-2", Bus().Root());
        if (table)
            mPlugged.table = Bus().AddInstrument(3, "1-2.1", mPlugged.hub, "2000456");
        if (orvoOnTable)
            mPlugged.orvo = Bus().AddInstrument(1, "1-2.2", mPlugged.hub, "1000123");
        if (standaloneOrvo)
            mPlugged.standalone = Bus().AddInstrument(1, "1-1", Bus().Root(), "1000124");
        resize(800, 600);
        show();
    }
    ~TravoBench() override
    {
        mHarness.End();
        Korvel::Utilities::Time::Timing::SetSpeedFactor(1.0);
    }

    QString TablePath() const { return mPlugged.table; }
    QString OrvoPath() const { return mPlugged.orvo; }
    QString StandalonePath() const { return mPlugged.standalone; }

    // A suite of the given tests for the bench's table, or for the table at another path; a
    // new run on the runner, whose log and outcome are the new run's.
    void Start(std::vector<Factory> factories, const QString& path = QString())
    {
        mHarness.entries.clear();
        mHarness.status = -1;
        mSuite = std::make_shared<SelectedTests>(
            this, path.isEmpty() ? mPlugged.table : path, std::move(factories));
        mHarness.Start(mSuite);
    }
    bool WaitFinished() { return mHarness.WaitFinished(QuillonTest::RunnerHarness::cLongestRunMs); }
    // The runner's Travo start slot for the path, as the main window invokes it.
    void StartTravo(const QString& path)
    {
        mHarness.entries.clear();
        mHarness.status = -1;
        mHarness.StartSlot(&TestThread::StartTestTravo, path);
    }
    QuillonTest::RunnerHarness& Harness() { return mHarness; }
    std::shared_ptr<SelectedTests> Suite() const { return mSuite; }
    QString UserEntry(const QString& title) const { return Entry(mHarness.UserLog(), title); }
    QString DeveloperEntry(const QString& title) const
    {
        return Entry(mHarness.DeveloperLog(), title);
    }

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::Type(1005)) {
            mHarness.Abort();
            return true;
        }
        return QWidget::event(e);
    }

private:
    // Unplugged only after the runner has ended, the last first.
    struct Plugged
    {
        QString hub;
        QString table;
        QString orvo;
        QString standalone;
        ~Plugged() { Bus().Clear(); }
    };

    Plugged mPlugged;
    QuillonTest::RunnerHarness mHarness { this };
    std::shared_ptr<SelectedTests> mSuite;
};
