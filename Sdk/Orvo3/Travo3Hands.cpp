/*
 * Plans and carries out the moves of an Orvo3 between a table and the computer. Waiting and Closed
 * only choose a move and hand it to Plan; Move runs later, under the mutex, and checks the
 * situation anew. mUnplugged links the two directions: taking an Orvo3 off a table notes the
 * table, and closing that Orvo3 later plans its way back.
 */
#include "Sdk/Orvo3/Travo3Hands.h"

#include <algorithm>

namespace Korvel::Sdk::Orvo3 {

Travo3Hands::Travo3Hands(std::mutex& mutex, Orvo3Bench& bench, const Bench::BenchControl& control,
    Bench::EventDispatcher& events)
    : mMutex(mutex)
    , mBench(bench)
    , mControl(control)
    , mEvents(events)
{
}

void Travo3Hands::Waiting()
{
    const std::vector<ORVO3_Device_*> devices = mBench.Devices();
    // One open device of either kind is enough to hold back the unplugging of every table's Orvo3.
    const bool anythingOpen
        = std::any_of(devices.cbegin(), devices.cend(), [this](ORVO3_Device_* device) {
              const Orvo3Bench::View view = mBench.Look(device);
              return view.present
                  && ((view.orvo && view.orvo->IsOpen()) || (view.table && view.table->IsOpen()));
          });
    for (ORVO3_Device_* device : devices) {
        const Orvo3Bench::View view = mBench.Look(device);
        if (!view.table || !mControl.Hands(device->path))
            continue;
        if (view.table->IsOpen() && !view.orvo) {
            // Takes the first standalone Orvo3 that is present and has hands. Two empty open
            // tables can therefore both plan for the same one, which is one reason why Move checks
            // again.
            const auto orvo
                = std::find_if(devices.cbegin(), devices.cend(), [this](ORVO3_Device_* other) {
                      return !other->table && mBench.Look(other).present
                          && mControl.Hands(other->path);
                  });
            if (orvo != devices.cend())
                Plan(QStringLiteral("mount ") + device->path, (*orvo)->path, device->path, true);
        } else if (view.orvo && !anythingOpen && mControl.Hands(view.orvo->Usb().path)) {
            Plan(QStringLiteral("unplug ") + device->path, view.orvo->Usb().path, device->path,
                false);
        }
    }
}

void Travo3Hands::Stopped()
{
    for (const QString& name : mPlanned)
        mHands.Cancel(name);
    mPlanned.clear();
}

void Travo3Hands::Closed(ORVO3_Device_* device)
{
    // Only an Orvo3 that the hands took off a table has an entry here, and without a callback
    // there is nobody to tell about the replugging.
    const auto unplugged = mUnplugged.find(device->path);
    if (device->table || unplugged == mUnplugged.end() || !mEvents.HasCallback()
        || !mControl.Hands(device->path))
        return;
    Plan(QStringLiteral("replug ") + device->path, device->path, unplugged->second, true);
}

void Travo3Hands::Plan(
    const QString& name, const QString& orvoPath, const QString& tablePath, bool ontoTable)
{
    // The action copies its paths and keeps no device pointers or views, as these could be
    // outdated when the delay is over. It locks the mutex itself because it runs after the caller
    // has returned.
    mHands.Schedule(name, mControl.HandsDelay(), [this, orvoPath, tablePath, ontoTable] {
        std::lock_guard<std::mutex> lock(mMutex);
        Move(orvoPath, tablePath, ontoTable);
    });
    // The name is kept once even if the move is planned repeatedly, and stays until Stopped, also
    // after the move has run.
    if (!mPlanned.contains(name))
        mPlanned.append(name);
}

void Travo3Hands::Move(const QString& orvoPath, const QString& tablePath, bool ontoTable)
{
    ORVO3_Device_* standalone = mBench.DeviceFor(orvoPath, false);
    ORVO3_Device_* table = mBench.DeviceFor(tablePath, true);
    const Orvo3Bench::View onTable = mBench.Look(table);
    if (!onTable.table)
        return;
    // Mounting needs a present standalone Orvo3 and a free table; unplugging needs this very Orvo3
    // still on the table. Otherwise the plan is outdated and nothing is posted.
    if (ontoTable ? !mBench.Look(standalone).present || onTable.orvo
                  : !onTable.orvo || onTable.orvo->Usb().path != orvoPath)
        return;
    // The old handle's event is posted before the move and the new one's after it, so the program
    // hears of the disconnection first.
    mEvents.Post(ontoTable ? standalone : table, ORVO3_EventDisconnected);
    mBench.Place(orvoPath, ontoTable ? tablePath : QString());
    if (ontoTable)
        mUnplugged.erase(orvoPath);
    else
        mUnplugged[orvoPath] = tablePath;
    mEvents.Post(ontoTable ? table : standalone, ORVO3_EventAttached);
}

} // namespace Korvel::Sdk::Orvo3
