#pragma once

#include "Sdk/Bench/BenchControl.h"
#include "Sdk/Bench/EventDispatcher.h"
#include "Sdk/Bench/Hands.h"
#include "Sdk/Orvo3/Orvo3Bench.h"

#include <QString>
#include <QStringList>

#include <mutex>

namespace Korvel::Sdk::Orvo3 {

// The user's hands at the Orvo3 bench. While the program waits for device events, they press
// the button of every open Orvo3 a little later (also of one opened or calibrated meanwhile);
// like a user whose press went unnoticed, they press again a while later for as long as the
// program still waits and the Orvo3 has not begun to measure. The simulator calls in with its
// mutex held; the actions take that mutex themselves.
class Orvo3Hands
{
public:
    Orvo3Hands(std::mutex& mutex, Orvo3Bench& bench, const Bench::BenchControl& control,
        Bench::EventDispatcher& events);

    // The program began to wait for events.
    void Waiting();
    // The program no longer waits: nothing planned happens.
    void Stopped();
    void Opened(ORVO3_Device_* device);
    // Calibrated while the program waits: the next measurement wants the button.
    void Calibrated(ORVO3_Device_* device);
    // The program called the SDK function on the device at the path.
    void Called(const QString& path, const QString& function);

private:
    void PlanPress(ORVO3_Device_* device, unsigned long least);
    // Presses, and plans the next press in case this one goes unanswered.
    void PressButton(const QString& path, bool table);

    std::mutex& mMutex;
    Orvo3Bench& mBench;
    const Bench::BenchControl& mControl;
    Bench::EventDispatcher& mEvents;
    QStringList mPlanned;
    Bench::Hands mHands;
};

} // namespace Korvel::Sdk::Orvo3
