#include "Travo3/Travo3TestMeasure.h"

#include "Tests/TablePositions.h"
#include "Travo3/Orvo3ResultDisposer.h"

namespace {

constexpr int cCalibrations = 3;
constexpr ORVO3_Point cWhiteTile = TablePositions::cWhiteTile<ORVO3_Point>;

} // namespace

Travo3TestMeasure::Travo3TestMeasure(Orvo3Suite* suite)
    : Orvo3SingleTest(tr("Travo 3 measure", "test suite name"), "Travo 3 measure", suite)
{
}

bool Travo3TestMeasure::AllowsRetry() const
{
    return false;
}

QString Travo3TestMeasure::FailTip() const
{
    return DefaultFailTip();
}

void Travo3TestMeasure::CreateTests()
{
    AddStep([this] { return Calibration(cCalibrations); });
    AddStep([this] { return ReflSpotMeasurement(); });
    AddStep([this] { return ReflScanMeasurement(); });
}

void Travo3TestMeasure::TearDown()
{
    ORVO3_MoveToHomePosition(Dev());
    SetOption("ORVO3T_HoldPosition", "0");
}

bool Travo3TestMeasure::Calibration(int count)
{
    SetTitleString(tr("Calibration test"), "Calibration test");
    Orvo3ResultDisposer result(this, true);
    if (!result.Evaluate(SetOption("MeasurementMode", "ReflectanceSpot")))
        return false;
    for (int i = 0; i < count; ++i) {
        if (!result.Evaluate(ORVO3_SetPosition(Dev(), cWhiteTile))
            || !result.Evaluate(ORVO3_Calibrate(Dev())))
            return false;
    }
    return result();
}

bool Travo3TestMeasure::ReflSpotMeasurement()
{
    SetTitleString(tr("Spot measurement test"), "Spot measurement test");
    Orvo3ResultDisposer result(this, true);
    return result.Evaluate(SetOption("MeasurementMode", "ReflectanceSpot"))
        && result.Evaluate(ORVO3_SetPosition(Dev(), cWhiteTile))
        && result.Evaluate(ORVO3_TriggerMeasurement(Dev()));
}

bool Travo3TestMeasure::ReflScanMeasurement()
{
    SetTitleString(tr("Scan measurement test"), "Scan measurement test");
    Orvo3ResultDisposer result(this, true);
    if (!result.Evaluate(SetOption("MeasurementMode", "ReflectanceScan"))
        || !result.Evaluate(ORVO3_SetPosition(Dev(), cWhiteTile)))
        return false;
    SetOption("RecognitionKey", "RecognitionDisabled");
    return result.Evaluate(ORVO3_Scan(
        Dev(), TablePositions::cScanStart<ORVO3_Point>, TablePositions::cScanEnd<ORVO3_Point>));
}
