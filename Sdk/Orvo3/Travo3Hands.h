#pragma once

#include "Sdk/Bench/BenchControl.h"
#include "Sdk/Bench/EventDispatcher.h"
#include "Sdk/Bench/Hands.h"
#include "Sdk/Orvo3/Orvo3Bench.h"

#include <QString>
#include <QStringList>

#include <map>
#include <mutex>

namespace Korvel::Sdk::Orvo3 {

// The user's hands at the Travo3 tables. While the program waits for device events, they do a
// little later what it waits for: mount a standalone Orvo3 on every open table that has none,
// take an Orvo3 off its closed table while nothing is open and connect it to the computer, and
// plug such an Orvo3 back into its table once the program has closed it. Each move unplugs the
// Orvo3 (disconnected on its old handle) and plugs it in again (attached on its new one). The
// simulator calls in with its mutex held; the actions take that mutex themselves.
class Travo3Hands
{
public:
    Travo3Hands(std::mutex& mutex, Orvo3Bench& bench, const Bench::BenchControl& control,
        Bench::EventDispatcher& events);

    // The program began to wait for events.
    void Waiting();
    // The program no longer waits: nothing planned happens.
    void Stopped();
    void Closed(ORVO3_Device_* device);

private:
    void Plan(
        const QString& name, const QString& orvoPath, const QString& tablePath, bool ontoTable);
    // Unplugs the Orvo3 and plugs it into the table, or off the table into the computer.
    void Move(const QString& orvoPath, const QString& tablePath, bool ontoTable);

    std::mutex& mMutex;
    Orvo3Bench& mBench;
    const Bench::BenchControl& mControl;
    Bench::EventDispatcher& mEvents;
    QStringList mPlanned;
    // The Orvo3s the hands took off a table, with the table's path.
    std::map<QString, QString> mUnplugged;
    Bench::Hands mHands;
};

} // namespace Korvel::Sdk::Orvo3
