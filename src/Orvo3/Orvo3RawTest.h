#pragma once

#include "Orvo3/Orvo3SingleTest.h"
#include "Orvo3/RawMeasurementHelper.h"
#include "Tests/CheckerException.h"

// An Orvo3 test of one step that judges raw measurements: repeatable while the instrument is
// connected, the step measures, judges what it measured, and gets its title and verdict last.
// Family is the test: its Measure gives 0 or the SDK's result, Family::Step points to its step
// (which runs RawStep) and Family::Judge to the member that judges, and it names its English
// texts (translated by Family::tr).
template <class Family> class Orvo3RawTest : public Orvo3SingleTest
{
public:
    using Orvo3SingleTest::Orvo3SingleTest;

    bool AllowsRetry() const override { return IsOrvo3Open(); }

    void CreateTests() override
    {
        RequireDevice();
        AddStep([this] { return (static_cast<Family&>(*this).*Family::Step)(); });
    }

    void TearDown() override { }

protected:
    // A refused measurement fails with the SDK failure line, else the judgement decides.
    bool RawStep()
    {
        RequireDevice();
        Family& family = static_cast<Family&>(*this);
        bool passed = true;
        if (const unsigned int result = family.Measure()) {
            RawMeasurementHelper::AppendSdkFailure(*this, result, 0);
            passed = false;
        } else {
            passed = (family.*Family::Judge)();
        }
        SetTitleString(Family::tr(Family::cTitle), QString::fromLatin1(Family::cTitle));
        AppendStepResult(passed);
        return passed;
    }

private:
    void RequireDevice() const
    {
        if (!IsDevValid())
            throw CheckerException(Family::tr(Family::cNotOpened));
    }
};
