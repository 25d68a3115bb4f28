#pragma once

#include "Sdk/Bench/BenchControl.h"
#include "Sdk/Bench/EventDispatcher.h"
#include "Sdk/Bench/Hands.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Korvel::Sdk::Bench {

// What the user's hands at a handheld bench do alike in every family: plan actions that a
// stop cancels, and move a handheld between a scanning table and the computer. While the
// program waits for device events they mount a standalone handheld on every open table that
// has none, take a handheld off its closed table while nothing is open and connect it to the
// computer, and plug it back into its table once the program has closed it. Each move unplugs
// the handheld (disconnected on its old handle) and plugs it in again (attached on its new
// one). Hands switched off at a path do nothing there. The simulator calls in with its mutex
// held; the actions take that mutex themselves.
template <typename Instruments> class BenchHands
{
public:
    // The program no longer waits: nothing planned happens.
    void Stopped()
    {
        for (const QString& name : mPlanned)
            mHands->Cancel(name);
        mPlanned.clear();
    }

    // The program closed the device: a handheld the hands took off its table goes back.
    void Closed(typename Instruments::Device* device)
    {
        const auto unplugged = mUnplugged.find(device->path);
        if (device->table || unplugged == mUnplugged.end() || !mEvents.HasCallback()
            || !mControl.Hands(device->path))
            return;
        PlanMove(QStringLiteral("replug ") + device->path, device->path, unplugged->second, true);
    }

protected:
    using Device = typename Instruments::Device;
    using View = typename Instruments::View;
    using Traits = typename Instruments::Traits;

    BenchHands(
        std::mutex& mutex, Instruments& bench, const BenchControl& control, EventDispatcher& events)
        : mMutex(mutex)
        , mBench(bench)
        , mControl(control)
        , mEvents(events)
    {
    }
    virtual ~BenchHands() = default;

    // Plans the move; the family decides when it may happen.
    virtual void PlanMove(
        const QString& name, const QString& orvoPath, const QString& tablePath, bool ontoTable)
        = 0;

    // Acts after the hands' delay, or after least clock milliseconds if that is longer.
    void Plan(const QString& name, Hands::Action action, unsigned long least = 0)
    {
        mHands->Schedule(name, std::max(mControl.HandsDelay(), least), std::move(action));
        if (!mPlanned.contains(name))
            mPlanned.append(name);
    }
    bool IsPlanned(const QString& name) const { return mPlanned.contains(name); }

    // Clock milliseconds between two presses at least, also with hands that act at once.
    static constexpr unsigned long cLeastPressInterval = 200;
    // The name of the planned press of the device's button.
    static QString ButtonName(const QString& devicePath)
    {
        return QStringLiteral("button ") + devicePath;
    }
    // A call that makes the handheld measure or calibrate answers the press: none follows.
    void Answered(const QString& path, const QString& function, const QStringList& answering)
    {
        if (answering.contains(function))
            Cancel(ButtonName(path));
    }
    void Cancel(const QString& name) { mHands->Cancel(name); }
    // Ends the hands' thread; a family whose actions use state of its own calls it first in its
    // destructor, before that state goes.
    void Halt() { mHands.reset(); }

    // The moves at the tables that the program, waiting now, may wait for.
    void PlanTableMoves()
    {
        const std::vector<Device*> devices = mBench.Devices();
        const bool anythingOpen = std::any_of(
            devices.cbegin(), devices.cend(), [this](Device* device) {
                const View view = mBench.Look(device);
                return view.present
                    && ((view.orvo && view.orvo->IsOpen()) || (view.table && view.table->IsOpen()));
            });
        for (Device* device : devices) {
            const View view = mBench.Look(device);
            if (!view.present || !view.table || !mControl.Hands(device->path))
                continue;
            if (view.table->IsOpen() && !view.orvo) {
                const auto orvo
                    = std::find_if(devices.cbegin(), devices.cend(), [this](Device* other) {
                          return !other->table && mBench.Look(other).present
                              && mControl.Hands(other->path);
                      });
                if (orvo != devices.cend())
                    PlanMove(
                        QStringLiteral("mount ") + device->path, (*orvo)->path, device->path, true);
            } else if (view.orvo && !anythingOpen && mControl.Hands(view.orvo->Usb().path)) {
                PlanMove(QStringLiteral("unplug ") + device->path, view.orvo->Usb().path,
                    device->path, false);
            }
        }
    }

    // The move itself, with the mutex held; nothing happens when the table has gone or the
    // handheld is no longer where the move starts.
    void Move(const QString& orvoPath, const QString& tablePath, bool ontoTable)
    {
        Device* standalone = mBench.DeviceFor(orvoPath, false);
        Device* table = mBench.DeviceFor(tablePath, true);
        const View onTable = mBench.Look(table);
        if (!onTable.present)
            return;
        if (ontoTable ? !mBench.Look(standalone).present || onTable.orvo
                      : !onTable.orvo || onTable.orvo->Usb().path != orvoPath)
            return;
        mEvents.Post(ontoTable ? standalone : table, Traits::cDisconnected);
        mBench.Place(orvoPath, ontoTable ? tablePath : QString());
        if (ontoTable)
            mUnplugged.erase(orvoPath);
        else
            mUnplugged[orvoPath] = tablePath;
        mEvents.Post(ontoTable ? table : standalone, Traits::cAttached);
    }

    std::mutex& mMutex;
    Instruments& mBench;
    const BenchControl& mControl;
    EventDispatcher& mEvents;

private:
    QStringList mPlanned;
    // The handhelds the hands took off a table, with the table's path.
    std::map<QString, QString> mUnplugged;
    std::unique_ptr<Hands> mHands = std::make_unique<Hands>();
};

} // namespace Korvel::Sdk::Bench
