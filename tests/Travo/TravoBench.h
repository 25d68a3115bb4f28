#pragma once

#include "Sdk/Orvo/NyvelSDK.h"
#include "Sdk/Orvo/OrvoControl.h"
#include "Support/SuiteBench.h"
#include "Support/TableDevice.h"
#include "Travo/TravoSuite.h"
#include "tests/Sdk/SimulatedBus.h"

#include <vector>

// The world in which the Travo tests run as in the program: a Travo table on a hub of the
// simulated bus, with or without an Orvo on the same hub, perhaps a standalone Orvo beside it,
// and a window that runs suites on a runner of its own (the clock 100 times faster).
class TravoBench : public QuillonTest::SuiteBench<TravoSuite, NyvelSuite>
{
public:
    // A Travo suite of the given tests only.
    using SelectedTests = Selected;

    static SimulatedBus& Bus()
    {
        static SimulatedBus bus;
        return bus;
    }
    static Korvel::Sdk::Bench::BenchControl& Control() { return Korvel::Sdk::Orvo::Control(); }
    // The handle whose table path is the path.
    static NYVEL_Device_* TableDevice(const QString& path)
    {
        return QuillonTest::TableDevice<TravoTable>(path);
    }

    // orvoOnTable: an Orvo on the hub, which stands alone there when there is no table.
    template <class Runner = SuiteRunner>
    explicit TravoBench(bool orvoOnTable = true, bool standaloneOrvo = false, bool table = true,
        QuillonTest::RunnerHarness::WorkerOf<Runner> worker = {})
        : SuiteBench(worker)
    {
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
    }
    // The run ends before the bench is unplugged.
    ~TravoBench() override { Harness().End(); }

    QString TablePath() const { return mPlugged.table; }
    QString OrvoPath() const { return mPlugged.orvo; }
    QString StandalonePath() const { return mPlugged.standalone; }

    using BenchWindow::Start;
    // A suite of the given tests for the bench's table, or for the table at another path.
    void Start(std::vector<Factory> factories, const QString& path = QString())
    {
        SuiteBench::Start(std::move(factories), path.isEmpty() ? mPlugged.table : path);
    }

private:
    // Unplugged when the bench goes, after the run has ended.
    struct Plugged
    {
        QString hub;
        QString table;
        QString orvo;
        QString standalone;
        ~Plugged() { Bus().Clear(); }
    };

    Plugged mPlugged;
};
