#pragma once

#include "Sdk/Bench/BenchControl.h"
#include "Sdk/Bench/EventDispatcher.h"
#include "Sdk/Bench/Hands.h"
#include "Sdk/Orvo/NyvelDevice.h"
#include "Sdk/Orvo/OrvoBench.h"

#include <QString>
#include <QStringList>

#include <map>
#include <mutex>
#include <set>
#include <vector>

namespace Korvel::Sdk::Orvo {

class OrvoInstrument;

// The user's hands at the Orvo bench. While the program waits for device events, they do what
// it waits for a little later: press the button of an open Orvo (also right after it was
// opened or calibrated), mount a standalone Orvo on an open table without one, take an Orvo
// off its closed table while nothing is open, and plug it back in when it is closed. Like a
// user whose press went unnoticed, they press again a while later for as long as the program
// still waits and the Orvo has not begun to measure: a press that came before the program's
// step listened for it is not the end of the run. While the program reads the connection
// statuses of a device list it just got, the hands wait with a move of an Orvo until it has
// read them all or called anything else, so that the list and its statuses show one bus. The
// simulator calls in with its mutex held; the actions take that mutex themselves.
class OrvoHands
{
public:
    OrvoHands(std::mutex& mutex, OrvoBench& bench, Bench::BenchControl& control,
        Bench::EventDispatcher& events);

    // The program began to wait for events.
    void Waiting();
    // The program no longer waits: nothing planned happens.
    void Stopped();
    void Opened(const OrvoInstrument& orvo, NYVEL_Device_* device);
    void Calibrated(const OrvoInstrument& orvo, NYVEL_Device_* device);
    void Closed(NYVEL_Device_* device);
    // The program called the SDK function on the device at the path.
    void Called(const QString& path, const QString& function);
    // The program got this device list.
    void Listed(const std::vector<NYVEL_Device_*>& devices);
    // The program read the connection status of the device.
    void StatusRead(const NYVEL_Device_* device);

private:
    // Acts after the hands' delay, or after least clock milliseconds if that is longer.
    void Plan(const QString& name, Bench::Hands::Action action, unsigned long least = 0);
    void PressLater(const OrvoInstrument& orvo, NYVEL_Device_* device);
    void PlanPress(const QString& devicePath, bool table, unsigned long least);
    // Presses, and plans the next press in case this one goes unanswered.
    void PressButton(const QString& devicePath, bool table);
    // Unplugs the Orvo and plugs it into the table, or off the table into the computer.
    void Replug(const QString& orvoPath, const QString& tablePath, bool ontoTable);
    // Replug with the mutex held.
    void Move(const QString& orvoPath, const QString& tablePath, bool ontoTable);
    // The program is done reading the list's statuses: the moves that waited for it happen.
    void EndListReading();

    struct Replugging
    {
        QString orvoPath;
        QString tablePath;
        bool ontoTable = false;
    };

    std::mutex& mMutex;
    OrvoBench& mBench;
    Bench::BenchControl& mControl;
    Bench::EventDispatcher& mEvents;
    QStringList mPlanned;
    // The Orvos the hands took off a table, with the table's path.
    std::map<QString, QString> mUnplugged;
    // The devices of the last list whose status the program has not read yet.
    std::set<const NYVEL_Device_*> mUnread;
    std::vector<Replugging> mWaitingMoves;
    Bench::Hands mHands;
};

} // namespace Korvel::Sdk::Orvo
