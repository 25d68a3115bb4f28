#pragma once

#include "Tests/CheckerException.h"
#include "Tests/TestWait.h"

#include <QString>

// The wait and the failure texts of a handheld's positioning-sensor scan, over the family's
// test base, codes and texts (Family, as for HandheldEmission).
template <class Family> class HandheldPositioning
{
public:
    using Test = typename Family::Test;

    // Whether the test has steps: only an instrument with a ruler sensor is scanned. Throws
    // when the suite holds no device.
    static bool HasRulerSensor(const Test& test)
    {
        if (!test.IsDevValid())
            throw CheckerException("Device not opened in previous test");
        return test.GetOption("HasZebraRulerSensor") == QLatin1String("1");
    }

    // Waits for the press of the suite's instrument, reported by Test::SeeSuitePress. Other
    // events wake the wait and it goes on; an instrument that is gone ends it, with its
    // disconnection event or without one.
    static TestWait::Outcome WaitForPress(Test& test, unsigned int& lastEvent)
    {
        const auto outcome = test.Wait()->WaitFor(
            [](TestWait::State& state) {
                return state.lastEvent == Family::ButtonPressed
                    || state.lastEvent == Family::Disconnected;
            },
            TestWait::NoTimeLimit, [&test] { return Family::Connected(test); });
        lastEvent = test.Wait()->Peek().lastEvent;
        return outcome;
    }

    // A scan step that judged no positions: the failed verdict and why; result is the scan's,
    // or a code of its own when no scan was started. aborted is the test's translated word.
    static void AppendFailure(Test& test, TestWait::Outcome outcome, unsigned int lastEvent,
        unsigned int result, const QString& aborted)
    {
        test.AppendStepResult(false);
        if (outcome == TestWait::Outcome::Stopped || test.IsAborting()) {
            test.AppendStepString(
                QStringLiteral(" (") + aborted + QLatin1Char(')'), QStringLiteral(" (Aborted)"));
        } else if (outcome == TestWait::Outcome::Disconnected
            || lastEvent == Family::Disconnected) {
            test.AppendStepString(QStringLiteral(" (") + Test::EventStringUser(Family::Disconnected)
                    + QLatin1Char(')'),
                QStringLiteral(" (") + Test::EventString(Family::Disconnected) + QLatin1Char(')'));
        } else {
            AppendSdkFailure(test, result, lastEvent);
        }
    }

    // The line a step appends when an SDK call fails with code while event was the last device
    // event it knows.
    static void AppendSdkFailure(Test& test, unsigned int code, unsigned int event)
    {
        test.AppendStepString(
            QStringLiteral(" (") + Test::ResultStringUser(code) + QLatin1Char(')'),
            QStringLiteral(" (") + Test::ResultString(code) + QStringLiteral(" - '")
                + Test::GetGlobalOption("LastErrorText") + QStringLiteral("' - ")
                + Test::GetGlobalOption("LastErrorNumber") + QStringLiteral(" - Event: '")
                + Test::EventString(event) + QStringLiteral("')"));
    }
};
