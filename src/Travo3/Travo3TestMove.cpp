#include "Travo3/Travo3TestMove.h"

#include "Tests/TablePositions.h"
#include "Travo3/Orvo3ResultDisposer.h"

namespace {

constexpr int cOpenThroughTable = 44022;

} // namespace

Travo3TestMove::Travo3TestMove(Orvo3Suite* suite)
    : Orvo3SingleTest(tr("Travo 3 mechanics", "test suite name"), "Travo 3 mechanics", suite)
{
}

bool Travo3TestMove::AllowsRetry() const
{
    return false;
}

QString Travo3TestMove::FailTip() const
{
    return DefaultFailTip();
}

void Travo3TestMove::CreateTests()
{
    AddStep([this] { return Reopen(); });
    AddStep([this] { return MoveHome(); });
    AddStep([this] { return MoveAway(); });
    AddStep([this] { return PositionTolerance(); });
    AddStep([this] { return ElectroStaticFoil(); });
}

void Travo3TestMove::TearDown()
{
    SetOption("ORVO3T_EnableElectrostaticFoil", "0");
    ORVO3_MoveToHomePosition(Dev());
    SetOption("ORVO3T_HoldPosition", "0");
}

bool Travo3TestMove::Reopen()
{
    SetTitleString(tr("Reopen"), "Reopen test");
    const std::string key = OptionKey(cOpenThroughTable);
    ORVO3_SetGlobalOption(key.c_str(), "1");
    ORVO3_CloseDevice(Dev());
    Orvo3ResultDisposer result(this, true);
    result.Evaluate(ORVO3_OpenDevice(Dev()));
    ORVO3_SetGlobalOption(key.c_str(), "0");
    return result();
}

bool Travo3TestMove::MoveHome()
{
    SetTitleString(tr("Home position test"), "Home position test");
    Orvo3ResultDisposer result(this, true);
    return result.Evaluate(ORVO3_MoveToHomePosition(Dev()));
}

bool Travo3TestMove::MoveAway()
{
    SetTitleString(tr("Move test"), "Move test");
    Orvo3ResultDisposer result(this, true);
    return result.Evaluate(ORVO3_SetPosition(Dev(), TablePositions::cWhiteTile<ORVO3_Point>));
}

bool Travo3TestMove::PositionTolerance()
{
    SetTitleString(tr("Position test"), "Position test");
    Orvo3ResultDisposer result(this, true);
    TablePositions::CheckTargets<ORVO3_Point>(
        result, [this](ORVO3_Point target) { return ORVO3_SetPosition(Dev(), target); },
        [this](ORVO3_Point& at) { return ORVO3_GetPosition(Dev(), &at); });
    return result();
}

bool Travo3TestMove::ElectroStaticFoil()
{
    SetTitleString(tr("Electrostatic foil test"), "Electrostatic foil test");
    Orvo3ResultDisposer result(this, true);
    return result.Evaluate(SetOption("ORVO3T_EnableElectrostaticFoil", "1"));
}
