#include "Travo/TravoTestMeasure.h"

#include "Tests/TablePositions.h"
#include "Travo/NyvelResultDisposer.h"

namespace {

constexpr int cCalibrations = 3;

} // namespace

TravoTestMeasure::TravoTestMeasure(NyvelSuite* suite)
    : NyvelSingleTest(tr("Travo measure", "test suite name"), "Travo measure", suite)
{
}

bool TravoTestMeasure::AllowsRetry() const
{
    return false;
}

QString TravoTestMeasure::FailTip() const
{
    return DefaultFailTip();
}

void TravoTestMeasure::CreateTests()
{
    AddStep([this] { return Calibration(cCalibrations); });
    AddStep([this] { return ReflSpotMeasurement(); });
    AddStep([this] { return ReflScanMeasurement(); });
}

void TravoTestMeasure::TearDown()
{
    NYVEL_MoveToHomePosition(Dev());
    NYVEL_SetOption(Dev(), "NYVELT_HoldPosition", "0");
}

bool TravoTestMeasure::Calibration(int count)
{
    SetTitleString(tr("Calibration test"), "Calibration test");
    NyvelResultDisposer result(this, true);
    if (!result.Evaluate(SetOption("MeasurementMode", "ReflectanceSpot")))
        return false;
    for (int i = 0; i < count; ++i) {
        if (!result.Evaluate(NYVEL_SetPosition(Dev(), TablePositions::cWhiteTile<NYVEL_Point>))
            || !result.Evaluate(NYVEL_Calibrate(Dev())))
            return false;
    }
    return result();
}

bool TravoTestMeasure::ReflSpotMeasurement()
{
    SetTitleString(tr("Spot measurement test"), "Spot measurement test");
    NyvelResultDisposer result(this, true);
    return result.Evaluate(SetOption("MeasurementMode", "ReflectanceSpot"))
        && result.Evaluate(NYVEL_SetPosition(Dev(), TablePositions::cWhiteTile<NYVEL_Point>))
        && result.Evaluate(NYVEL_TriggerMeasurement(Dev()));
}

bool TravoTestMeasure::ReflScanMeasurement()
{
    SetTitleString(tr("Scan measurement test"), "Scan measurement test");
    NyvelResultDisposer result(this, true);
    if (!result.Evaluate(SetOption("MeasurementMode", "ReflectanceScan"))
        || !result.Evaluate(NYVEL_SetPosition(Dev(), TablePositions::cWhiteTile<NYVEL_Point>)))
        return false;
    SetOption("RecognitionKey", "RecognitionDisabled");
    return result.Evaluate(NYVEL_Scan(
        Dev(), TablePositions::cScanStart<NYVEL_Point>, TablePositions::cScanEnd<NYVEL_Point>));
}
