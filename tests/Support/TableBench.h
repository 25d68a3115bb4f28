#pragma once

#include "Sdk/Bench/BenchControl.h"
#include "Support/SuiteBench.h"
#include "Support/TableDevice.h"
#include "tests/Sdk/SimulatedBus.h"

#include <QString>

#include <utility>
#include <vector>

namespace QuillonTest {

// The world in which a table family's tests run as in the program: its table on a hub of the
// simulated bus, with or without its instrument on the same hub, perhaps a standalone one
// beside it, and a window that runs suites on a runner of its own (the clock 100 times faster).
// Place names the family's table suite and table traits (TableSuite, Table), its stand-in's
// Control(), how its SDK starts afresh (Reset), and the device types and serial numbers of the
// table and the instruments.
template <class Place>
class TableBench : public SuiteBench<typename Place::TableSuite, typename Place::Table::Suite>
{
    using Base = SuiteBench<typename Place::TableSuite, typename Place::Table::Suite>;

public:
    using Factory = typename Base::Factory;
    // A table suite of the given tests only.
    using SelectedTests = typename Base::Selected;

    static SimulatedBus& Bus()
    {
        static SimulatedBus bus;
        return bus;
    }
    static Korvel::Sdk::Bench::BenchControl& Control() { return Place::Control(); }
    // The handle whose table path is the path.
    static typename Place::Table::Device* TableDevice(const QString& path)
    {
        return QuillonTest::TableDevice<typename Place::Table>(path);
    }

    // orvoOnTable: an instrument on the hub, which stands alone there when there is no table.
    // The runner is the framework's run loop unless the test asks for another worker.
    template <class Runner = SuiteRunner>
    explicit TableBench(bool orvoOnTable = true, bool standaloneOrvo = false, bool table = true,
        RunnerHarness::WorkerOf<Runner> worker = {})
        : Base(worker)
    {
        Place::Reset();
        Control().Reset();
        mPlugged.hub = Bus().AddHub("1-2", Bus().Root());
        if (table)
            mPlugged.table = Bus().AddInstrument(
                Place::cTableType, "1-2.1", mPlugged.hub, Place::cTableSerial);
        if (orvoOnTable)
            mPlugged.orvo = Bus().AddInstrument(
                Place::cInstrumentType, "1-2.2", mPlugged.hub, Place::cOrvoSerial);
        if (standaloneOrvo)
            mPlugged.standalone = Bus().AddInstrument(
                Place::cInstrumentType, "1-1", Bus().Root(), Place::cStandaloneSerial);
    }
    // The run ends before the bench is unplugged.
    ~TableBench() override { this->Harness().End(); }

    QString HubPath() const { return mPlugged.hub; }
    QString TablePath() const { return mPlugged.table; }
    QString OrvoPath() const { return mPlugged.orvo; }
    QString StandalonePath() const { return mPlugged.standalone; }

    using BenchWindow::Start;
    // A suite of the given tests for the bench's table, or for the table at another path.
    void Start(std::vector<Factory> factories, const QString& path = QString())
    {
        Base::Start(std::move(factories), path.isEmpty() ? mPlugged.table : path);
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

} // namespace QuillonTest
