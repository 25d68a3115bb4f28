#pragma once

#include "Orvo/NyvelSuite.h"
#include "Sdk/Orvo/OrvoControl.h"
#include "Support/MessageBoxAnswerer.h"
#include "Support/PartSuite.h"
#include "Support/RunnerHarness.h"
#include "Utilities/System/Timing.h"
#include "tests/Sdk/SimulatedBus.h"

#include <QEvent>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

// The smallest world in which Orvo tests run as in the program: one Orvo on the simulated
// bus (made once per test program), a window that parents the tests' sheets and turns their
// stop request into the runner's Abort, and a runner on its own thread. The clock runs 100
// times faster, so the button test's 30 seconds take 0.3.
class OrvoBench : public QWidget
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

    // The first line of the log entry of the step with that title; empty when there is none.
    static QString Entry(const QString& log, const QString& title)
    {
        const int start = log.indexOf("  " + title + ":");
        if (start < 0)
            return QString();
        return log.mid(start + 2, log.indexOf('\n', start) - start - 2);
    }

    OrvoBench()
    {
        Korvel::Utilities::Time::Timing::SetSpeedFactor(100.0);
        OrvoPath();
        Control().Reset();
        resize(800, 600);
        show();
    }
    ~OrvoBench() override { Korvel::Utilities::Time::Timing::SetSpeedFactor(1.0); }

    // Starts a suite of the given tests on the runner, for the bench's Orvo or another.
    void Start(std::vector<Factory> factories, const QString& path = OrvoPath())
    {
        mSuite = std::make_shared<PartSuite>(this, path, std::move(factories));
        mHarness.Start(mSuite);
    }
    // Generous: a run ends as soon as it can, but a loaded machine may slow it tenfold.
    bool WaitFinished() { return mHarness.WaitFinished(120000); }

    QuillonTest::RunnerHarness& Harness() { return mHarness; }
    std::shared_ptr<PartSuite> Suite() const { return mSuite; }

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
    QuillonTest::RunnerHarness mHarness { this };
    std::shared_ptr<PartSuite> mSuite;
};
