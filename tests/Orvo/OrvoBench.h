#pragma once

#include "Orvo/NyvelSuite.h"
#include "Sdk/Orvo/OrvoControl.h"
#include "Support/BenchWindow.h"
#include "Support/MessageBoxAnswerer.h"
#include "Support/PartSuite.h"
#include "Utilities/System/Timing.h"
#include "tests/Sdk/SimulatedBus.h"

#include <memory>
#include <vector>

// The smallest world in which Orvo tests run as in the program: one Orvo on the simulated
// bus (made once per test program) under a window that stands in for the main window. The
// clock runs 100 times faster, so the button test's 30 seconds take 0.3.
class OrvoBench : public QuillonTest::BenchWindow
{
public:
    // A suite of the given tests only, for the tests of one behaviour.
    using PartSuite = QuillonTest::PartSuite<NyvelSuite>;
    using Factory = PartSuite::Factory;

    template <class Test> static Factory Make() { return PartSuite::Make<Test>(); }

    static SimulatedBus& Bus()
    {
        static SimulatedBus bus;
        return bus;
    }
    static QString OrvoPath()
    {
        static const QString path = Bus().AddInstrument(1, "1-1", Bus().Root(), "1000124");
        return path;
    }
    static Korvel::Sdk::Bench::BenchControl& Control() { return Korvel::Sdk::Orvo::Control(); }

    OrvoBench()
    {
        OrvoPath();
        Control().Reset();
    }

    // Starts a suite of the given tests on the runner, for the bench's Orvo or another.
    void Start(std::vector<Factory> factories, const QString& path = OrvoPath())
    {
        mSuite = std::make_shared<PartSuite>(this, path, std::move(factories));
        BenchWindow::Start(mSuite);
    }
    std::shared_ptr<PartSuite> Suite() const { return mSuite; }

private:
    std::shared_ptr<PartSuite> mSuite;
};
