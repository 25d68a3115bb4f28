#pragma once

#include "Sdk/Bench/BenchControl.h"
#include "Sdk/Bench/BenchHands.h"
#include "Sdk/Bench/EventDispatcher.h"
#include "Sdk/Orvo/NyvelDevice.h"
#include "Sdk/Orvo/OrvoBench.h"

#include <QString>

#include <mutex>
#include <set>
#include <vector>

namespace Korvel::Sdk::Orvo {

class OrvoInstrument;

// The user's hands at the Orvo bench. While the program waits for device events, they do what
// it waits for a little later: press the button of an open Orvo (also right after it was
// opened or calibrated), and mount, unplug and replug Orvos at the tables as the shared bench
// hands do. Like a
// user whose press went unnoticed, they press again a while later for as long as the program
// still waits and the Orvo has not begun to measure: a press that came before the program's
// step listened for it is not the end of the run. While the program reads the connection
// statuses of a device list it just got, the hands wait with a move of an Orvo until it has
// read them all or called anything else, so that the list and its statuses show one bus. The
// simulator calls in with its mutex held; the actions take that mutex themselves.
class OrvoHands : public Bench::BenchHands<OrvoBench>
{
public:
    OrvoHands(std::mutex& mutex, OrvoBench& bench, const Bench::BenchControl& control,
        Bench::EventDispatcher& events);
    ~OrvoHands() override;

    // The program began to wait for events.
    void Waiting();
    void Opened(const OrvoInstrument& orvo, NYVEL_Device_* device);
    void Calibrated(const OrvoInstrument& orvo, NYVEL_Device_* device);
    // The program called the SDK function on the device at the path.
    void Called(const QString& path, const QString& function);
    // The program got this device list.
    void Listed(const std::vector<NYVEL_Device_*>& devices);
    // The program read the connection status of the device.
    void StatusRead(const NYVEL_Device_* device);

private:
    void PlanMove(const QString& name, const QString& orvoPath, const QString& tablePath,
        bool ontoTable) override;
    void PressLater(const OrvoInstrument& orvo, NYVEL_Device_* device);
    void PlanPress(const QString& devicePath, bool table, unsigned long least);
    // Presses, and plans the next press in case this one goes unanswered.
    void PressButton(const QString& devicePath, bool table);
    // Moves the Orvo now, or once the program has read the list's statuses.
    void Replug(const QString& orvoPath, const QString& tablePath, bool ontoTable);
    // The program is done reading the list's statuses: the moves that waited for it happen.
    void EndListReading();

    struct Replugging
    {
        QString orvoPath;
        QString tablePath;
        bool ontoTable = false;
    };

    // The devices of the last list whose status the program has not read yet.
    std::set<const NYVEL_Device_*> mUnread;
    std::vector<Replugging> mWaitingMoves;
};

} // namespace Korvel::Sdk::Orvo
