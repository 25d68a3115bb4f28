/*
 * Plays the user who presses the instrument's button while the program waits for events. Waiting,
 * Opened and Calibrated plan a press; when it falls due, PressButton posts the event and plans the
 * next one. The planned actions lock the shared mutex themselves when they run, and look the bench
 * up again because it may have changed since.
 */
#include "Sdk/Orvo3/Orvo3Hands.h"

#include <QStringList>

namespace Korvel::Sdk::Orvo3 {

namespace {

// Calls that make the Orvo3 measure or calibrate: the program has answered the press.
const QStringList cAnsweringCalls = { QStringLiteral("ORVO3_Calibrate"),
    QStringLiteral("ORVO3_TriggerMeasurement"), QStringLiteral("ORVO3_Private") };

} // namespace

Orvo3Hands::Orvo3Hands(std::mutex& mutex, Orvo3Bench& bench, const Bench::BenchControl& control,
    Bench::EventDispatcher& events)
    : BenchHands(mutex, bench, control, events)
{
}

void Orvo3Hands::Waiting()
{
    for (ORVO3_Device_* device : mBench.Devices())
        PlanPress(device, 0);
    PlanTableMoves();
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
    Answered(path, function, cAnsweringCalls);
}

void Orvo3Hands::PlanMove(
    const QString& name, const QString& orvoPath, const QString& tablePath, bool ontoTable)
{
    Plan(name, [this, orvoPath, tablePath, ontoTable] {
        std::lock_guard<std::mutex> lock(mMutex);
        Move(orvoPath, tablePath, ontoTable);
    });
}

void Orvo3Hands::PlanPress(ORVO3_Device_* device, unsigned long least)
{
    // Hands can be switched off at the handle's path or at the Orvo3's own; for a table these
    // differ, so both must allow the press.
    const Orvo3Bench::View view = mBench.Look(device);
    if (!view.present || !view.orvo || !view.orvo->IsOpen() || !mControl.Hands(device->path)
        || !mControl.Hands(view.orvo->Usb().path))
        return;
    // The action captures path and kind, not the view, whose pointers describe only the present
    // moment.
    Plan(
        ButtonName(device->path),
        [this, path = device->path, table = device->table] { PressButton(path, table); }, least);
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
    if (IsPlanned(ButtonName(path)))
        PlanPress(device, cLeastPressInterval);
}

} // namespace Korvel::Sdk::Orvo3
