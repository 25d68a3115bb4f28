/*
 * Adds one calibration step for each of three measurement modes found in the instrument's own mode
 * list, and each step selects its mode in the SDK before it calibrates. The list is read once,
 * when the steps are created, so a mode missing from it gets no step and no verdict.
 */
#include "Dablo/DabloCalibration.h"

#include "Dablo/DabloSuite.h"
#include "Sdk/Dablo/DabloSDK.h"

DabloCalibration::DabloCalibration(TestSuite* suite)
    : SingleTest(tr("Calibration Test"), QStringLiteral("Calibration Test"), suite)
{
}

bool DabloCalibration::AllowsRetry() const
{
    return false;
}

void DabloCalibration::CreateTests()
{
    // A plain substring search: "SingleReflectance;SingleEmission" gives two steps, and
    // "ScanningReflectance" matches none of the three names.
    const QString modes = DabloSuite::Option("AvailableMeasurementModes");
    if (modes.contains(QLatin1String("SingleReflectance")))
        AddStep([this] { return CalibrateReflectance(); });
    if (modes.contains(QLatin1String("SingleEmission")))
        AddStep([this] { return CalibrateEmission(); });
    if (modes.contains(QLatin1String("SingleAmbientLight")))
        AddStep([this] { return CalibrateAmbient(); });
}

void DabloCalibration::TearDown() { }

bool DabloCalibration::CalibrateReflectance()
{
    return Calibrate(tr("Reflectance calibration"), QStringLiteral("Reflectance calibration"),
        "SingleReflectance");
}

bool DabloCalibration::CalibrateEmission()
{
    return Calibrate(
        tr("Emission calibration"), QStringLiteral("Emission calibration"), "SingleEmission");
}

bool DabloCalibration::CalibrateAmbient()
{
    return Calibrate(
        tr("Ambient calibration"), QStringLiteral("Ambient calibration"), "SingleAmbientLight");
}

bool DabloCalibration::Calibrate(
    const QString& userTitle, const QString& developerTitle, const char* mode)
{
    SetTitleString(userTitle, developerTitle);
    // The mode must be set first, and a refused mode skips the calibration, which would otherwise
    // run in the mode set before.
    const bool passed = DABLO_SetOption("MeasurementMode", mode) == DABLO_Success
        && DABLO_Calibrate() == DABLO_Success;
    AppendStepResult(passed);
    if (!passed)
        AppendStepString(QString(), DabloSuite::ErrorSuffix());
    return passed;
}
