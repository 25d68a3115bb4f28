#pragma once

#include "Sdk/Bench/BenchControl.h"
#include "Sdk/Bench/EventDispatcher.h"
#include "Sdk/Bench/Hands.h"
#include "Sdk/Orvo3/Orvo3Bench.h"

#include <QString>
#include <QStringList>

#include <mutex>

namespace Korvel::Sdk::Orvo3 {

// The user's hands at the Travo3 tables. While the program waits for device events, they mount
// a standalone Orvo3 a little later on every open table that has none: unplugged from the
// computer (disconnected) and plugged into the table (attached there). The simulator calls in
// with its mutex held; the actions take that mutex themselves.
class Travo3Hands
{
public:
    Travo3Hands(std::mutex& mutex, Orvo3Bench& bench, const Bench::BenchControl& control,
        Bench::EventDispatcher& events);

    // The program began to wait for events.
    void Waiting();
    // The program no longer waits: nothing planned happens.
    void Stopped();

private:
    void Mount(const QString& orvoPath, const QString& tablePath);

    std::mutex& mMutex;
    Orvo3Bench& mBench;
    const Bench::BenchControl& mControl;
    Bench::EventDispatcher& mEvents;
    QStringList mPlanned;
    Bench::Hands mHands;
};

} // namespace Korvel::Sdk::Orvo3
