#pragma once

#include "Orvo3/Orvo3SingleTest.h"
#include "Orvo3TestBench.h"

#include <QString>

#include <memory>

// The tests that follow the open test find the Orvo3 open and its revision and heads recorded
// in the suite: made so, without the open test.
struct OpenedOrvo3
{
    char revision = 'E';
    bool m3 = true;
    bool ambient = true;

    template <class Test, class... Args> Orvo3TestBench::Factory Make(Args... args) const
    {
        const OpenedOrvo3 state = *this;
        return [state, args...](Orvo3Suite* suite) {
            if (suite->Dev() && !(ORVO3_GetConnectionStatus(suite->Dev()) & ORVO3_StatusOpen))
                ORVO3_OpenDevice(suite->Dev());
            suite->SetDeviceRevision(state.revision);
            suite->SetDeviceM3(state.m3);
            suite->SetDeviceAmbient(state.ambient);
            return std::make_shared<Test>(suite, args...);
        };
    }
};

// Exact raw readings of the bench's Orvo3: no noise, a dark level whose sixths are whole, unlit
// pixels at the dark level.
inline void ExactRawReadings()
{
    auto& control = Orvo3TestBench::Control();
    const QString path = Orvo3TestBench::Orvo3Path();
    control.SetKnob(path, "NoiseSpread", 0.0);
    control.SetKnob(path, "DarkLevel", 600);
    control.SetKnob(path, "DarkOffset", 0.0);
}
