#include "Sdk/Orvo3/Orvo3Hands.h"

#include <algorithm>

namespace Korvel::Sdk::Orvo3 {

namespace {

// Calls that make the Orvo3 measure or calibrate: the program has answered the press.
const QStringList cAnsweringCalls = { QStringLiteral("ORVO3_Calibrate"),
    QStringLiteral("ORVO3_TriggerMeasurement"), QStringLiteral("ORVO3_Private") };
// Clock milliseconds between two presses at least, also with hands that act at once.
constexpr unsigned long cLeastPressInterval = 200;

QString ButtonName(const QString& path)
{
    return QStringLiteral("button ") + path;
}

} // namespace

Orvo3Hands::Orvo3Hands(std::mutex& mutex, Orvo3Bench& bench, const Bench::BenchControl& control,
    Bench::EventDispatcher& events)
    : mMutex(mutex)
    , mBench(bench)
    , mControl(control)
    , mEvents(events)
{
}

void Orvo3Hands::Waiting()
{
    for (ORVO3_Device_* device : mBench.Devices())
        PlanPress(device, 0);
}

void Orvo3Hands::Stopped()
{
    for (const QString& name : mPlanned)
        mHands.Cancel(name);
    mPlanned.clear();
}

void Orvo3Hands::Opened(ORVO3_Device_* device)
{
    if (mEvents.HasCallback())
        PlanPress(device, 0);
}

void Orvo3Hands::Calibrated(ORVO3_Device_* device)
{
    if (mEvents.HasCallback())
        PlanPress(device, 0);
}

void Orvo3Hands::Called(const QString& path, const QString& function)
{
    if (cAnsweringCalls.contains(function))
        mHands.Cancel(ButtonName(path));
}

void Orvo3Hands::PlanPress(ORVO3_Device_* device, unsigned long least)
{
    const Orvo3Bench::View view = mBench.Look(device);
    if (!view.present || !view.orvo || !view.orvo->IsOpen() || !mControl.Hands(device->path)
        || !mControl.Hands(view.orvo->Usb().path))
        return;
    const QString name = ButtonName(device->path);
    mHands.Schedule(name, std::max(mControl.HandsDelay(), least),
        [this, path = device->path, table = device->table] { PressButton(path, table); });
    if (!mPlanned.contains(name))
        mPlanned.append(name);
}

void Orvo3Hands::PressButton(const QString& path, bool table)
{
    std::lock_guard<std::mutex> lock(mMutex);
    ORVO3_Device_* device = mBench.DeviceFor(path, table);
    const Orvo3Bench::View view = mBench.Look(device);
    if (!view.present || !view.orvo || !view.orvo->IsOpen())
        return;
    mEvents.Post(device, ORVO3_EventButtonPressed);
    // Nothing planned while the program does not wait (its callback is being replaced).
    if (mPlanned.contains(ButtonName(path)))
        PlanPress(device, cLeastPressInterval);
}

} // namespace Korvel::Sdk::Orvo3
