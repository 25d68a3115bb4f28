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
// Clock milliseconds between two presses at least, also with hands that act at once.
constexpr unsigned long cLeastPressInterval = 200;
const QString cStatusCall = QStringLiteral("NYVEL_GetConnectionStatus");

QString ButtonName(const QString& devicePath)
{
    return QStringLiteral("button ") + devicePath;
}

} // namespace

OrvoHands::OrvoHands(std::mutex& mutex, OrvoBench& bench, Bench::BenchControl& control,
    Bench::EventDispatcher& events)
    : mMutex(mutex)
    , mBench(bench)
    , mControl(control)
    , mEvents(events)
{
}

void OrvoHands::Waiting()
{
    // Whoever waits for events now may wait for the user, and the hands act a little later:
    // they press the button of every open Orvo, mount a standalone Orvo on an open table
    // without one, and, while nothing is open, take an Orvo off its closed table and connect it
    // to the computer.
    const std::vector<NYVEL_Device_*> devices = mBench.Devices();
    bool anythingOpen = false;
    for (NYVEL_Device_* device : devices) {
        const OrvoBench::View view = mBench.Look(device);
        anythingOpen = anythingOpen || (view.present && view.orvo && view.orvo->IsOpen())
            || (view.present && view.table && view.table->IsOpen());
    }
    for (NYVEL_Device_* device : devices) {
        const OrvoBench::View view = mBench.Look(device);
        if (!view.present)
            continue;
        if (view.orvo && view.orvo->IsOpen()) {
            PressLater(*view.orvo, device);
        } else if (view.table && view.table->IsOpen() && !view.orvo) {
            const auto orvo
                = std::find_if(devices.cbegin(), devices.cend(), [this](NYVEL_Device_* other) {
                      const OrvoBench::View standalone = mBench.Look(other);
                      return !other->table && standalone.present && mControl.Hands(other->path);
                  });
            if (orvo != devices.cend()) {
                Plan(QStringLiteral("mount ") + device->path,
                    [this, table = device->path, path = (*orvo)->path] {
                        Replug(path, table, true);
                    });
            }
        } else if (view.table && view.orvo && !anythingOpen
            && mControl.Hands(view.orvo->Usb().path)) {
            Plan(QStringLiteral("unplug ") + device->path,
                [this, table = device->path, path = view.orvo->Usb().path] {
                    Replug(path, table, false);
                });
        }
    }
}

void OrvoHands::Plan(const QString& name, Bench::Hands::Action action, unsigned long least)
{
    mHands.Schedule(name, std::max(mControl.HandsDelay(), least), std::move(action));
    if (!mPlanned.contains(name))
        mPlanned.append(name);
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
    if (mPlanned.contains(ButtonName(devicePath)))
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

void OrvoHands::Move(const QString& orvoPath, const QString& tablePath, bool ontoTable)
{
    NYVEL_Device_* standalone = mBench.DeviceFor(orvoPath, false);
    NYVEL_Device_* table = mBench.DeviceFor(tablePath, true);
    const OrvoBench::View onTable = mBench.Look(table);
    if (ontoTable ? !mBench.Look(standalone).present || onTable.orvo
                  : !onTable.orvo || onTable.orvo->Usb().path != orvoPath)
        return;
    mEvents.Post(ontoTable ? standalone : table, NYVEL_EVENT_ORVO_DISCONNECTED);
    mBench.Place(orvoPath, ontoTable ? tablePath : QString());
    if (ontoTable)
        mUnplugged.erase(orvoPath);
    else
        mUnplugged[orvoPath] = tablePath;
    mEvents.Post(ontoTable ? table : standalone, NYVEL_EVENT_ORVO_ATTACHED);
}

void OrvoHands::Stopped()
{
    for (const QString& name : mPlanned)
        mHands.Cancel(name);
    mPlanned.clear();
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
    if (cAnsweringCalls.contains(function))
        mHands.Cancel(ButtonName(path));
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

void OrvoHands::Closed(NYVEL_Device_* device)
{
    const auto unplugged = mUnplugged.find(device->path);
    if (device->table || unplugged == mUnplugged.end() || !mEvents.HasCallback())
        return;
    Plan(QStringLiteral("replug ") + device->path,
        [this, orvo = device->path, table = unplugged->second] { Replug(orvo, table, true); });
}

} // namespace Korvel::Sdk::Orvo
