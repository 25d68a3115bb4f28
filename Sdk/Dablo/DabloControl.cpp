/*
 * Passes button presses and dial moves on to the one DabloSimulator, and holds the process-wide
 * bench control, which is created at the first call to Control() and shared by every later caller.
 */
#include "Sdk/Dablo/DabloControl.h"

#include "Sdk/Dablo/DabloSimulator.h"

namespace Korvel::Sdk::Dablo {

Bench::BenchControl& Control()
{
    static Bench::BenchControl control;
    return control;
}

void PressButton(const QString& path)
{
    DabloSimulator::Instance().Press(path);
}

void ReleaseButton(const QString& path)
{
    DabloSimulator::Instance().Release(path);
}

void TapButton(const QString& path)
{
    DabloSimulator::Instance().Tap(path);
}

void TurnDial(const QString& path, int position)
{
    DabloSimulator::Instance().Turn(path, position);
}

int DialPosition(const QString& path)
{
    return DabloSimulator::Instance().Dial(path);
}

} // namespace Korvel::Sdk::Dablo
