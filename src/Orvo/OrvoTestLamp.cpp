#include "Orvo/OrvoTestLamp.h"

#include "Orvo/NyvelDialogUIHelper.h"
#include "Tests/CheckerException.h"
#include "Tests/SheetOpener.h"
#include "Tests/TestWait.h"

OrvoTestLamp::OrvoTestLamp(NyvelSuite* suite)
    : NyvelTestReflectance(tr("Orvo Lamp test"), "Orvo Lamp test", suite)
{
}

void OrvoTestLamp::CreateTests()
{
    if (!IsDevValid())
        throw CheckerException("Device not opened in previous test");
    if (!GetOption("AvailableMeasurementModes").contains(QLatin1String("ReflectanceSpot")))
        return;
    const auto series = [this](SpotList& spots) {
        for (int i = 0; i < NumberOfSpots; ++i)
            AddStep([this, i, &spots] { return Spot(i, spots); });
        AddStep([this, &spots] { return CheckLamp(spots); });
        AddStep([this, &spots] { return CheckDrift(spots, SeriesDriftLimit); });
    };
    AddStep([this] { return CalibrateSpot(); });
    series(mFirstSeries);
    AddStep([this] { return WaitTest(WaitSeconds); });
    series(mSecondSeries);
    AddStep([this] { return CheckLongTermDrift(mFirstSeries, mSecondSeries, LongTermDriftLimit); });
}

void OrvoTestLamp::TearDown() { }

bool OrvoTestLamp::WaitTest(int seconds)
{
    const int minutes = seconds / 60;
    SetTitleString(
        tr("Wait for %1 minutes").arg(minutes), QStringLiteral("Wait for %1 minutes").arg(minutes));
    const auto dialog = SheetOpener::Open(*this, &NyvelDialogUIHelper::CreateDlg, GetUserName(),
        QStringLiteral("NyvelTimerE.png"), seconds);
    dialog->SetHelpText(tr("This test will take a few moments.") + QLatin1Char('\n')
        + tr("Please do not touch the instrument and do not use any Nyvel application during "
             "the test."));
    dialog->StartProgressTimer();

    // Nothing but the full time or a stop ends the rest; a press of Continue does not.
    const auto outcome = Wait()->WaitFor(
        [](TestWait::State&) { return false; }, seconds * 1000L, [this] { return IsOrvoOpen(); });
    if (outcome == TestWait::Outcome::TimedOut) {
        AppendStepResult(true);
        return true;
    }
    if (outcome == TestWait::Outcome::Disconnected && !IsAborting()) {
        AppendStepResult(false);
        AppendStepString(
            " (" + EventString(NYVEL_EVENT_ORVO_DISCONNECTED) + ")", " (device disconnected)");
        return false;
    }
    AppendStepString(" (" + tr("Aborted", "test aborted") + ")", " (Aborted)");
    return false;
}

bool OrvoTestLamp::CheckLongTermDrift(const SpotList& first, const SpotList& second, double limit)
{
    SetTitleString(tr("Reflectance long-term drift test"), "Reflectance long-term drift test");
    const double difference = CalculateDelta(MeanSpec(first), MeanSpec(second));
    const bool passed = difference < limit;
    AppendStepResult(passed);
    AppendStepString(QString(), QStringLiteral(" (%1)").arg(difference, 0, 'f', 3));
    return passed;
}
