#pragma once

#include "Sdk/Orvo3/Orvo3Control.h"
#include "Sdk/Orvo3/Orvo3SDK.h"
#include "Support/SuiteBench.h"
#include "Support/TableDevice.h"
#include "Travo3/Travo3Suite.h"
#include "Utilities/USB/USBDeviceType.h"
#include "tests/Sdk/SimulatedBus.h"

#include <memory>
#include <vector>

// The world in which the Travo3 tests run as in the program: a Travo3 table on a hub of the
// simulated bus, with or without an Orvo3 on the same hub, perhaps a standalone Orvo3 beside
// it, and a window that runs suites on a runner of its own (the clock 100 times faster).
class Travo3Bench : public QuillonTest::SuiteBench<Travo3Suite, Orvo3Suite>
{
public:
    // A Travo3 suite of the given tests only.
    using SelectedTests = Selected;

    static SimulatedBus& Bus()
    {
        static SimulatedBus bus;
        return bus;
    }
    static Korvel::Sdk::Bench::BenchControl& Control() { return Korvel::Sdk::Orvo3::Control(); }
    // The handle whose table path is the path.
    static ORVO3_Device_* TableDevice(const QString& path)
    {
        return QuillonTest::TableDevice<Travo3Table>(path);
    }

    // orvoOnTable: an Orvo3 on the hub, which stands alone there when there is no table.
    template <class Runner = SuiteRunner>
    explicit Travo3Bench(bool orvoOnTable = true, bool standaloneOrvo = false, bool table = true,
        QuillonTest::RunnerHarness::WorkerOf<Runner> worker = {})
        : SuiteBench(worker)
    {
        using namespace Korvel::Utilities::USB;
        ORVO3_RegisterDeviceEventHandler(nullptr, nullptr);
        Orvo3Suite::InitializeSDK();
        Control().Reset();
        mPlugged.hub = Bus().AddHub("1-2", Bus().Root());
        if (table)
            mPlugged.table = Bus().AddInstrument(cUSB_Travo3, "1-2.1", mPlugged.hub, "4000321");
        if (orvoOnTable)
            mPlugged.orvo = Bus().AddInstrument(cUSB_Orvo3, "1-2.2", mPlugged.hub, "3000789");
        if (standaloneOrvo)
            mPlugged.standalone = Bus().AddInstrument(cUSB_Orvo3, "1-1", Bus().Root(), "3000790");
    }
    // The run ends before the bench is unplugged.
    ~Travo3Bench() override { Harness().End(); }

    QString HubPath() const { return mPlugged.hub; }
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
