#include "Travo/TravoTestMove.h"

#include "Tests/TablePositions.h"
#include "Travo/NyvelResultDisposer.h"

namespace {

constexpr int cOpenThroughTable = 44022;
} // namespace

TravoTestMove::TravoTestMove(NyvelSuite* suite)
    : NyvelSingleTest(tr("Travo mechanic", "test suite name"), "Travo mechanic", suite)
{
}

bool TravoTestMove::AllowsRetry() const
{
    return false;
}

QString TravoTestMove::FailTip() const
{
    return DefaultFailTip();
}

void TravoTestMove::CreateTests()
{
    AddStep([this] { return Reopen(); });
    AddStep([this] { return MoveHome(); });
    AddStep([this] { return MoveAway(); });
    AddStep([this] { return PositionTolerance(); });
    AddStep([this] { return ElectroStaticFoil(); });
}

void TravoTestMove::TearDown()
{
    NYVEL_SetOption(Dev(), "NYVELT_EnableElectrostaticFoil", "0");
    NYVEL_MoveToHomePosition(Dev());
    NYVEL_SetOption(Dev(), "NYVELT_HoldPosition", "0");
}

bool TravoTestMove::Reopen()
{
    SetTitleString(tr("Reopen"), "Reopen test");
    const std::string key = OptionKey(cOpenThroughTable);
    NYVEL_SetGlobalOption(key.c_str(), "1");
    NYVEL_CloseDevice(Dev());
    NyvelResultDisposer result(this, true);
    result.Evaluate(NYVEL_OpenDevice(Dev()));
    NYVEL_SetGlobalOption(key.c_str(), "0");
    return result();
}

bool TravoTestMove::MoveHome()
{
    SetTitleString(tr("Home position test"), "Home position test");
    NyvelResultDisposer result(this, true);
    return result.Evaluate(NYVEL_MoveToHomePosition(Dev()));
}

bool TravoTestMove::MoveAway()
{
    SetTitleString(tr("Move test"), "Move test");
    NyvelResultDisposer result(this, true);
    return result.Evaluate(NYVEL_SetPosition(Dev(), TablePositions::cWhiteTile<NYVEL_Point>));
}

bool TravoTestMove::PositionTolerance()
{
    SetTitleString(tr("Position test"), "Position test");
    NyvelResultDisposer result(this, true);
    TablePositions::CheckTargets<NYVEL_Point>(
        result, [this](NYVEL_Point target) { return NYVEL_SetPosition(Dev(), target); },
        [this](NYVEL_Point& at) { return NYVEL_GetPosition(Dev(), &at); });
    return result();
}

bool TravoTestMove::ElectroStaticFoil()
{
    SetTitleString(tr("Electrostatic foil test"), "Electrostatic foil test");
    NyvelResultDisposer result(this, true);
    return result.Evaluate(NYVEL_SetOption(Dev(), "NYVELT_EnableElectrostaticFoil", "1"));
}
