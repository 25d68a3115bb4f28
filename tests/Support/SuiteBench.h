#pragma once

#include "Support/PartSuite.h"
#include "Support/RunnerHarness.h"
#include "Utilities/System/Timing.h"

#include <QEvent>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace QuillonTest {

// What a family's bench for its tests shares: a window that parents the tests' sheets and turns
// their stop request into the runner's Abort, a runner on its own thread, and a clock 100 times
// faster. Runs a part suite of the family (a PartSuite of FamilySuite whose tests take a Family*).
template <class FamilySuite, class Family = FamilySuite> class SuiteBench : public QWidget
{
public:
    using Part = PartSuite<FamilySuite, Family>;
    using Factory = typename Part::Factory;

    template <class Test> static Factory Make() { return Part::template Make<Test>(); }
    // A test made with one argument beside its suite, such as its type.
    template <class Test, class Argument> static Factory Make(Argument argument)
    {
        return [argument](Family* suite) { return std::make_shared<Test>(suite, argument); };
    }

    // The first line of the log entry of the step with that title; empty when there is none.
    static QString Entry(const QString& log, const QString& title)
    {
        const int start = log.indexOf("  " + title + ":");
        if (start < 0)
            return QString();
        return log.mid(start + 2, log.indexOf('\n', start) - start - 2);
    }

    SuiteBench()
    {
        Korvel::Utilities::Time::Timing::SetSpeedFactor(100.0);
        resize(800, 600);
        show();
    }
    ~SuiteBench() override { Korvel::Utilities::Time::Timing::SetSpeedFactor(1.0); }

    // Starts a part suite of the given tests for the instrument at the path; its log and
    // outcome are the harness's.
    void Start(std::vector<Factory> factories, const QString& path)
    {
        mHarness.entries.clear();
        mHarness.status = -1;
        mSuite = std::make_shared<Part>(this, path, std::move(factories));
        mHarness.Start(mSuite);
    }
    // Generous: a run ends as soon as it can, but a loaded machine may slow it tenfold.
    bool WaitFinished() { return mHarness.WaitFinished(120000); }

    RunnerHarness& Harness() { return mHarness; }
    std::shared_ptr<Part> Suite() const { return mSuite; }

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
    RunnerHarness mHarness { this };
    std::shared_ptr<Part> mSuite;
};

} // namespace QuillonTest
