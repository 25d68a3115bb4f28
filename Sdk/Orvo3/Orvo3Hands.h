#pragma once

#include "Sdk/Bench/BenchControl.h"
#include "Sdk/Bench/BenchHands.h"
#include "Sdk/Bench/EventDispatcher.h"
#include "Sdk/Orvo3/Orvo3Bench.h"

#include <QString>

#include <mutex>

namespace Korvel::Sdk::Orvo3 {

// The user's hands at the Orvo3 bench and its Travo3 tables. While the program waits for
// device events, they press the button of every open Orvo3 a little later (also of one opened
// or calibrated meanwhile); like a user whose press went unnoticed, they press again a while
// later for as long as the program still waits and the Orvo3 has not begun to measure. At the
// tables they mount, unplug and replug the Orvo3s as the shared bench hands do, at once.
class Orvo3Hands : public Bench::BenchHands<Orvo3Bench>
{
public:
    Orvo3Hands(std::mutex& mutex, Orvo3Bench& bench, const Bench::BenchControl& control,
        Bench::EventDispatcher& events);

    // The program began to wait for events.
    void Waiting();
    void Opened(ORVO3_Device_* device);
    // Calibrated while the program waits: the next measurement wants the button.
    void Calibrated(ORVO3_Device_* device);
    // The program called the SDK function on the device at the path.
    void Called(const QString& path, const QString& function);

private:
    void PlanMove(const QString& name, const QString& orvoPath, const QString& tablePath,
        bool ontoTable) override;
    void PlanPress(ORVO3_Device_* device, unsigned long least);
    // Presses, and plans the next press in case this one goes unanswered.
    void PressButton(const QString& path, bool table);
};

} // namespace Korvel::Sdk::Orvo3
