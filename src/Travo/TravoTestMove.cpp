#include "Travo/TravoTestMove.h"

#include "Travo/NyvelResultDisposer.h"
#include "Travo/TravoPositions.h"

#include <QString>
#include <QTextStream>

#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr int cOpenThroughTable = 44022;
// How far, in either coordinate, the table may stop from its target.
constexpr float cTolerance = 1.0f;

const NYVEL_Point cTargets[] = { TravoPositions::cWhiteTile, { 150.0f, 130.0f },
    { -140.0f, 130.0f }, { -140.0f, 330.0f }, { 150.0f, 330.0f } };

// Not a number fails as surely as a deviation too large.
bool WithinTolerance(float deviation)
{
    return std::fabs(deviation) < cTolerance;
}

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
    return result.Evaluate(NYVEL_SetPosition(Dev(), TravoPositions::cWhiteTile));
}

bool TravoTestMove::PositionTolerance()
{
    SetTitleString(tr("Position test"), "Position test");
    NyvelResultDisposer result(this, true);
    std::vector<std::pair<int, NYVEL_Point>> deviations;
    for (int i = 0; i < int(std::size(cTargets)); ++i) {
        const NYVEL_Point target = cTargets[i];
        if (!result.Evaluate(NYVEL_SetPosition(Dev(), target)))
            continue;
        NYVEL_Point at { 0.0f, 0.0f };
        if (!result.Evaluate(NYVEL_GetPosition(Dev(), &at)))
            continue;
        const NYVEL_Point deviation { target.x - at.x, target.y - at.y };
        deviations.emplace_back(i, deviation);
        result.AndResult(WithinTolerance(deviation.x) && WithinTolerance(deviation.y));
    }
    QString text;
    QTextStream stream(&text);
    stream.setRealNumberNotation(QTextStream::FixedNotation);
    stream.setRealNumberPrecision(1);
    for (const auto& [index, deviation] : deviations) {
        if (index != deviations.front().first)
            stream << ", ";
        stream << index << ':' << deviation.x << '/' << deviation.y;
    }
    stream.flush();
    result.AddDeveloperAdditional(text);
    return result();
}

bool TravoTestMove::ElectroStaticFoil()
{
    SetTitleString(tr("Electrostatic foil test"), "Electrostatic foil test");
    NyvelResultDisposer result(this, true);
    return result.Evaluate(NYVEL_SetOption(Dev(), "NYVELT_EnableElectrostaticFoil", "1"));
}
