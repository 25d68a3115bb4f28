/*
 * Tests reflectance on the Dablo in a fixed chain of steps: set the options, read twenty spots,
 * judge their lightness, then their spread, and finish with a counted scan. Each successful spot
 * adds one row of L, a and b to mSpots, and the two verdict steps work from those rows alone. The
 * scan switches the measurement mode, so it has to come after the spots. TearDown empties the rows
 * and puts back the position check and the scan count.
 */
#include "Dablo/DabloReflectance.h"

#include "Dablo/Calculations.h"
#include "Dablo/DabloSuite.h"
#include "Sdk/Dablo/DabloSDK.h"

namespace {

constexpr int cSpots = 20;
// A spot passes only above this L; a reading of exactly 30.0 fails.
constexpr double cLeastLightness = 30.0;
constexpr double cMostDeviation = 0.1;
// ScanMeasurement gives the SDK the same number as the text "300"; change both together, or the
// comparison of the sample count fails.
constexpr unsigned int cScanSamples = 300;

QString Fixed(double value)
{
    return QString::number(value, 'f', 3);
}

} // namespace

DabloReflectance::DabloReflectance(TestSuite* suite)
    : SingleTest(tr("Reflectance test"), QStringLiteral("Reflectance test"), suite)
{
}

bool DabloReflectance::AllowsRetry() const
{
    return false;
}

void DabloReflectance::CreateTests()
{
    AddStep([this] { return PepareMeasurement(); });
    for (int i = 0; i < cSpots; ++i)
        AddStep([this] { return SpotMeasurement(); });
    AddStep([this] { return SpotResult(); });
    AddStep([this] { return SpotDrift(); });
    AddStep([this] { return ScanMeasurement(); });
}

void DabloReflectance::TearDown()
{
    mSpots.clear();
    DABLO_SetOption("IgnoreSensorPosition", "no");
    DABLO_SetOption("MeasurementCountedScanCount", "0");
}

// Call it straight after the refused call: ErrorSuffix reads the SDK's last error text, which a
// later SDK call could replace. The constant false lets a step return it as its own result.
bool DabloReflectance::SdkFailure()
{
    AppendStepResult(false);
    AppendStepString(QString(), DabloSuite::ErrorSuffix());
    return false;
}

bool DabloReflectance::PepareMeasurement()
{
    SetTitleString(tr("Reflectance spot"), QStringLiteral("Reflectance spot"));
    mSpots.clear();
    static const char* const cSettings[][2] = {
        { "MeasurementMode", "SingleReflectance" },
        { "IgnoreSensorPosition", "yes" },
        { "Colorimetric.Illumination", "D50" },
        { "Colorimetric.Observer", "TwoDegree" },
        { "ColorSpaceDescription.Type", "CIELab" },
    };
    for (const auto& setting : cSettings) {
        if (DABLO_SetOption(setting[0], setting[1]) != DABLO_Success)
            return SdkFailure();
    }
    AppendStepResult(true);
    return true;
}

bool DabloReflectance::SpotMeasurement()
{
    // Counts the rows stored so far, so the first spot is titled 1 and the twentieth 20.
    const int number = mSpots.size() + 1;
    SetTitleString(tr("Measurement %1").arg(number), QStringLiteral("Measurement %1").arg(number));
    if (DABLO_TriggerMeasurement() != DABLO_Success)
        return SdkFailure();
    float lab[3] = { 0.0f, 0.0f, 0.0f };
    if (DABLO_GetTriStimulus(lab, 0) != DABLO_Success)
        return SdkFailure();
    mSpots.append({ double(lab[0]), double(lab[1]), double(lab[2]) });
    AppendStepResult(true);
    AppendStepString(QString(),
        QStringLiteral(" (L=%1 a=%2 b=%3)").arg(Fixed(lab[0]), Fixed(lab[1]), Fixed(lab[2])));
    return true;
}

bool DabloReflectance::SpotResult()
{
    SetTitleString(tr("Check measurement result"), QStringLiteral("Check measurement result"));
    const QString integrationTime = DabloSuite::Option("IntegrationTime");
    bool passed = mSpots.size() == cSpots;
    // Stops at the first spot that is too dark; with any other number of rows than twenty the loop
    // does not run and the step fails.
    for (int i = 0; passed && i < mSpots.size(); ++i)
        passed = mSpots[i][0] > cLeastLightness;
    AppendStepResult(passed);
    AppendStepString(QString(), QStringLiteral("(IT = ") + integrationTime + QLatin1Char(')'));
    return passed;
}

bool DabloReflectance::SpotDrift()
{
    SetTitleString(tr("Reflectance drift"), QStringLiteral("Reflectance drift"));
    const QVector<double> deviations = Calculations::CalculateStandardDeviation(mSpots);
    // One deviation each is needed for L, a and b before the limits can be applied.
    if (deviations.size() != 3) {
        AppendStepResult(false);
        AppendStepString(
            QString(), QStringLiteral("(Standard Deviation size = %1)").arg(deviations.size()));
        return false;
    }
    bool passed = true;
    QString walked;
    // Leaves at the first deviation of 0.1 or more, so the logged text ends with the one that
    // failed: 0.05, 0.12, 0.02 gives (0.050 0.120).
    for (int i = 0; passed && i < deviations.size(); ++i) {
        passed = deviations[i] < cMostDeviation;
        walked += Fixed(deviations[i]) + QLatin1Char(' ');
    }
    AppendStepResult(passed);
    if (!passed)
        AppendStepString(QString(), QStringLiteral(" (") + walked.trimmed() + QLatin1Char(')'));
    return passed;
}

bool DabloReflectance::ScanMeasurement()
{
    // An instrument that cannot scan passes here, before a title is set or an option changed.
    if (!DabloSuite::HasMode("ScanningReflectance"))
        return true;
    SetTitleString(tr("Reflectance scan"), QStringLiteral("Reflectance scan"));
    if (DABLO_SetOption("MeasurementMode", "ScanningReflectance") != DABLO_Success)
        return SdkFailure();
    DABLO_SetOption("Recognition", "RecognitionDisabled");
    DABLO_SetOption("MeasurementCountedScanCount", "300");
    if (DABLO_TriggerMeasurement() != DABLO_Success)
        return SdkFailure();
    const unsigned int samples = DABLO_GetNumberOfAvailableSamples();
    const bool passed = samples == cScanSamples;
    AppendStepResult(passed);
    AppendStepString(QString(), QStringLiteral(" (Samples: %1)").arg(samples));
    DABLO_SetOption("MeasurementCountedScanCount", "0");
    return passed;
}
