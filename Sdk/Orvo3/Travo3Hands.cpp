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
    for (ORVO3_Device_* device : devices) {
        const Orvo3Bench::View view = mBench.Look(device);
        if (!view.table || !view.table->IsOpen() || view.orvo || !mControl.Hands(device->path))
            continue;
        const auto orvo
            = std::find_if(devices.cbegin(), devices.cend(), [this](ORVO3_Device_* other) {
                  return !other->table && mBench.Look(other).present && mControl.Hands(other->path);
              });
        if (orvo == devices.cend())
            continue;
        const QString name = QStringLiteral("mount ") + device->path;
        mHands.Schedule(name, mControl.HandsDelay(),
            [this, table = device->path, path = (*orvo)->path] { Mount(path, table); });
        if (!mPlanned.contains(name))
            mPlanned.append(name);
    }
}

void Travo3Hands::Stopped()
{
    for (const QString& name : mPlanned)
        mHands.Cancel(name);
    mPlanned.clear();
}

void Travo3Hands::Mount(const QString& orvoPath, const QString& tablePath)
{
    std::lock_guard<std::mutex> lock(mMutex);
    ORVO3_Device_* standalone = mBench.DeviceFor(orvoPath, false);
    ORVO3_Device_* table = mBench.DeviceFor(tablePath, true);
    const Orvo3Bench::View onTable = mBench.Look(table);
    if (!mBench.Look(standalone).present || !onTable.table || onTable.orvo)
        return;
    mEvents.Post(standalone, ORVO3_EventDisconnected);
    mBench.Place(orvoPath, tablePath);
    mEvents.Post(table, ORVO3_EventAttached);
}

} // namespace Korvel::Sdk::Orvo3
