#include "Sdk/Orvo/OrvoHands.h"

#include "Sdk/Orvo/OrvoControl.h"
#include "Sdk/Orvo/OrvoInstrument.h"

#include <algorithm>
#include <utility>

namespace Korvel::Sdk::Orvo {

namespace {

const QString cRulerMode = QStringLiteral("DualReflectanceScan");
// Calls that make the Orvo measure or calibrate: the program has answered the press.
const QStringList cAnsweringCalls
    = { QStringLiteral("NYVEL_Calibrate"), QStringLiteral("NYVEL_TriggerMeasurement"),
          QStringLiteral("NYVEL_Private"), QStringLiteral("NYVEL_Scan") };
const QString cStatusCall = QStringLiteral("NYVEL_GetConnectionStatus");

} // namespace

OrvoHands::OrvoHands(std::mutex& mutex, OrvoBench& bench, const Bench::BenchControl& control,
    Bench::EventDispatcher& events)
    : BenchHands(mutex, bench, control, events)
{
}

OrvoHands::~OrvoHands()
{
    // A move that waited for the list's statuses must not run while they go.
    Halt();
}

void OrvoHands::Waiting()
{
    // Whoever waits for events now may wait for the user: the hands press the button of every
    // open Orvo a little later, and move Orvos at the tables.
    for (NYVEL_Device_* device : mBench.Devices()) {
        const OrvoBench::View view = mBench.Look(device);
        if (view.present && view.orvo && view.orvo->IsOpen())
            PressLater(*view.orvo, device);
    }
    PlanTableMoves();
}

void OrvoHands::PlanMove(
    const QString& name, const QString& orvoPath, const QString& tablePath, bool ontoTable)
{
    Plan(name, [this, orvoPath, tablePath, ontoTable] { Replug(orvoPath, tablePath, ontoTable); });
}

void OrvoHands::PressLater(const OrvoInstrument& orvo, NYVEL_Device_* device)
{
    if (!mControl.Hands(orvo.Usb().path))
        return;
    PlanPress(device->path, device->table, 0);
}

void OrvoHands::PlanPress(const QString& devicePath, bool table, unsigned long least)
{
    Plan(
        ButtonName(devicePath), [this, devicePath, table] { PressButton(devicePath, table); },
        least);
}

void OrvoHands::PressButton(const QString& devicePath, bool table)
{
    std::lock_guard<std::mutex> lock(mMutex);
    NYVEL_Device_* device = mBench.DeviceFor(devicePath, table);
    const OrvoBench::View view = mBench.Look(device);
    if (!view.present || !view.orvo || !view.orvo->IsOpen())
        return;
    if (view.orvo->Mode() == cRulerMode) {
        const QString path = view.orvo->Usb().path;
        view.orvo->RecordRulerScan(mControl.Knob(path, cKnobRulerDistance, 0.45).toDouble());
    }
    mEvents.Post(device, NYVEL_EVENT_BUTTON_PRESSED);
    // Nothing planned while the program does not wait (its callback is being replaced).
    if (IsPlanned(ButtonName(devicePath)))
        PlanPress(devicePath, table, cLeastPressInterval);
}

void OrvoHands::Replug(const QString& orvoPath, const QString& tablePath, bool ontoTable)
{
    std::lock_guard<std::mutex> lock(mMutex);
    if (mUnread.empty())
        Move(orvoPath, tablePath, ontoTable);
    else
        mWaitingMoves.push_back({ orvoPath, tablePath, ontoTable });
}

void OrvoHands::Opened(const OrvoInstrument& orvo, NYVEL_Device_* device)
{
    // Opened while the program waits for events: it will ask for the button.
    if (mEvents.HasCallback())
        PressLater(orvo, device);
}

void OrvoHands::Calibrated(const OrvoInstrument& orvo, NYVEL_Device_* device)
{
    // Calibrated while the program waits: the next measurement wants the button.
    if (mEvents.HasCallback())
        PressLater(orvo, device);
}

void OrvoHands::Called(const QString& path, const QString& function)
{
    const bool readsListed = function == cStatusCall
        && std::any_of(mUnread.cbegin(), mUnread.cend(),
            [&path](const NYVEL_Device_* device) { return device->path == path; });
    if (!readsListed)
        EndListReading();
    Answered(path, function, cAnsweringCalls);
}

void OrvoHands::Listed(const std::vector<NYVEL_Device_*>& devices)
{
    mUnread = std::set<const NYVEL_Device_*>(devices.cbegin(), devices.cend());
}

void OrvoHands::StatusRead(const NYVEL_Device_* device)
{
    if (mUnread.erase(device) != 0 && mUnread.empty())
        EndListReading();
}

void OrvoHands::EndListReading()
{
    mUnread.clear();
    const std::vector<Replugging> moves = std::exchange(mWaitingMoves, {});
    for (const Replugging& move : moves)
        Move(move.orvoPath, move.tablePath, move.ontoTable);
}

} // namespace Korvel::Sdk::Orvo
