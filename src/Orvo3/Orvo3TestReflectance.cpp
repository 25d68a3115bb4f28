/*
 * Adapts the shared reflectance test to one head of the Orvo3. mStandard selects the title and the
 * spot and scan modes, and the base's steps call back for the mode, the calibration guard and
 * report, and the lamp's verdict.
 */
#include "Orvo3/Orvo3TestReflectance.h"

#include "Tests/CheckerException.h"

QMap<bool, QString> Orvo3TestReflectance::mTitles;

namespace {

constexpr int cMinimalIntegrationOption = 30002;
constexpr int cLedOnTimeOption = 10004;
constexpr int cBufferSize = 1024;

} // namespace

// The titles must be stored before construction, because the base reads the map before the body
// fills it.
Orvo3TestReflectance::Orvo3TestReflectance(Orvo3Suite* suite, bool standard)
    : Orvo3Reflectance(tr(mTitles[standard].toUtf8().constData()), mTitles[standard], suite)
    , mStandard(standard)
{
    StoreTitles();
}

Orvo3TestReflectance::Orvo3TestReflectance(
    const QString& userTitle, const QString& developerTitle, Orvo3Suite* suite)
    : Orvo3Reflectance(userTitle, developerTitle, suite)
{
}

void Orvo3TestReflectance::StoreTitles()
{
    mTitles.insert(true, QT_TR_NOOP("Reflectance test"));
    mTitles.insert(false, QT_TR_NOOP("Reflectance test (M3)"));
}

const char* Orvo3TestReflectance::SpotMode() const
{
    return mStandard ? "ReflectanceSpot" : "ReflectanceM3Spot";
}

const char* Orvo3TestReflectance::ScanMode() const
{
    return mStandard ? "ReflectanceScan" : "ReflectanceM3Scan";
}

void Orvo3TestReflectance::CreateTests()
{
    if (!IsDevValid())
        throw CheckerException("Device not opened in previous test");
    // A missing M3 head leaves the test without steps, whereas an unopened instrument is an error
    // and is checked first.
    if (!mStandard && !GetParentSuite()->DeviceM3())
        return;
    AddReflectanceSteps(GetOption("AvailableMeasurementModes"));
}

bool Orvo3TestReflectance::PrepareSpot()
{
    return SetChecked("MeasurementMode", SpotMode());
}

ProgressDialogHelper Orvo3TestReflectance::CalibrationGuard()
{
    return ProgressDialogHelper({}, *this, &Orvo3SingleTest::SeeSuiteDeviceEvent, &ORVO3_SetOption);
}

QString Orvo3TestReflectance::CalibrationReport(bool&)
{
    return Calibration::WavelengthShift(*this);
}

bool Orvo3TestReflectance::JudgeLamp(float minL, float meanL, bool bright)
{
    const QString mit = GetOption(cMinimalIntegrationOption, cBufferSize);
    const QString lot = GetOption(cLedOnTimeOption, cBufferSize);
    AppendStepResult(bright);
    // Only the developer's text gets the figures, with a minL of 95.1234 shown as 95.123. Both
    // option texts go into one arg call, so a percent sign in the first is not taken for a
    // placeholder.
    AppendStepString(QString(),
        QString(" (minL=%1 meanL=%2 MIT=%3 LOT=%4)")
            .arg(minL, 0, 'f', 3)
            .arg(meanL, 0, 'f', 3)
            .arg(mit, lot));
    return bright;
}
