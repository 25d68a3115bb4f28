#include "Sdk/Dablo/DabloHands.h"

#include "Sdk/Bench/ScreenProbe.h"
#include "Sdk/Dablo/DabloSimulator.h"

namespace Korvel::Sdk::Dablo {

namespace {

// Clock milliseconds a person holds the button down.
constexpr unsigned long cHoldMilliseconds = 150;
// Clock milliseconds between turning the dial and pressing.
constexpr unsigned long cTurnToPress = 300;
// Clock milliseconds before the hands look at the sheet again or press once more.
constexpr unsigned long cLookAgain = 1000;
const QString cLook = QStringLiteral("look");
const QString cPress = QStringLiteral("press");
const QString cRelease = QStringLiteral("release");

// The circle's ring: a saturated red that no instrument picture shows.
bool IsTargetRed(const QColor& colour)
{
    return colour.isValid() && colour.red() > 180 && colour.green() < 90 && colour.blue() < 90;
}

} // namespace

const QRect DabloHands::cTargets[4] = { QRect(136, 238, 40, 40), QRect(63, 212, 40, 40),
    QRect(39, 140, 40, 40), QRect(136, 45, 40, 40) };

DabloHands::DabloHands(DabloSimulator& simulator, Bench::BenchControl& control)
    : mSimulator(simulator)
    , mControl(control)
{
}

void DabloHands::Plan(const QString& name, Bench::Hands::Action action)
{
    mHands.Schedule(name, mControl.HandsDelay(), std::move(action));
}

void DabloHands::Listening(const QString& path)
{
    if (mControl.Hands(path))
        Plan(cLook, [this, path] { Look(path); });
}

void DabloHands::Stopped()
{
    mHands.Cancel(cLook);
    mHands.Cancel(cPress);
}

void DabloHands::ButtonMode(const QString& path, bool advanced)
{
    if (advanced) {
        QMutexLocker lock(&mAnsweredMutex);
        mAnswered = -1;
    }
    if (mControl.Hands(path))
        Plan(cLook, [this, path] { Look(path); });
}

void DabloHands::EmissionMode(const QString& path)
{
    // Within the program's call: it may read the dial right after, with no wait in which the
    // hands' own thread could act first.
    if (mControl.Hands(path))
        mSimulator.TurnHeld(path, 0);
}

void DabloHands::Look(const QString& path)
{
    // Read outside the simulator's lock: the screen is read on the GUI thread.
    const int target = SheetTarget();
    const DabloSimulator::HandsView view = mSimulator.ForHands(path);
    if (!view.listening || !mControl.Hands(path))
        return;
    if (view.advanced) {
        Press(path);
        mHands.Schedule(cLook, cLookAgain, [this, path] { Look(path); });
        return;
    }
    {
        QMutexLocker lock(&mAnsweredMutex);
        if (target < 0 || target == mAnswered) {
            mHands.Schedule(cLook, cLookAgain / 5, [this, path] { Look(path); });
            return;
        }
        mAnswered = target;
    }
    if (view.dial != target)
        mSimulator.Turn(path, target);
    mHands.Schedule(cPress, cTurnToPress, [this, path] { Press(path); });
    mHands.Schedule(cLook, cLookAgain, [this, path] { Look(path); });
}

void DabloHands::Press(const QString& path)
{
    mSimulator.Press(path);
    mHands.Schedule(cRelease, cHoldMilliseconds, [this, path] { Release(path); });
}

void DabloHands::Release(const QString& path)
{
    // Held on while the program has not looked yet, as a person watching the sheet would.
    if (!mSimulator.ReleaseWhenSeen(path))
        mHands.Schedule(cRelease, cHoldMilliseconds / 3, [this, path] { Release(path); });
}

int DabloHands::SheetTarget()
{
    for (int position = 0; position < 4; ++position) {
        const QRect& circle = cTargets[position];
        const QPoint top(circle.center().x(), circle.top() + 4);
        const QPoint left(circle.left() + 4, circle.center().y());
        if (IsTargetRed(Bench::ScreenProbe::ColourAt(top))
            && IsTargetRed(Bench::ScreenProbe::ColourAt(left)))
            return position;
    }
    return -1;
}

} // namespace Korvel::Sdk::Dablo
