#include "Orvo3/Orvo3TestLamp.h"

#include "Orvo3/Orvo3DialogUIHelper.h"
#include "Tests/CheckerException.h"
#include "Tests/SheetOpener.h"
#include "Tests/TestWait.h"

Orvo3TestLamp::Orvo3TestLamp(Orvo3Suite* suite)
    : Orvo3TestReflectance(tr("Orvo 3 Lamp test"), "Orvo 3 Lamp test", suite)
{
}

void Orvo3TestLamp::CreateTests()
{
    if (!IsDevValid())
        throw CheckerException("Device not opened in previous test");
    if (!GetOption("AvailableMeasurementModes").contains(QLatin1String("ReflectanceSpot")))
        throw CheckerException("Reflectance spot measurement not available");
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

void Orvo3TestLamp::TearDown() { }

bool Orvo3TestLamp::WaitTest(int seconds)
{
    const int minutes = seconds / 60;
    SetTitleString(
        tr("Wait for %1 minutes").arg(minutes), QStringLiteral("Wait for %1 minutes").arg(minutes));
    const char revision = DeviceRevision();
    const QString picture = revision >= 'A' && revision <= 'D' ? QStringLiteral("Orvo3TimerA.png")
                                                               : QStringLiteral("Orvo3TimerE.png");
    const auto dialog = SheetOpener::Open(
        *this, &Orvo3DialogUIHelper::CreateDlg, GetUserName(), picture, seconds);
    dialog->SetHelpText(tr("This test will take a few moments.\nPlease do not touch the instrument "
                           "and do not use any Orvo 3 application during the test."));
    dialog->StartProgressTimer();

    // Nothing but the full time, a stop or a pulled instrument ends the rest; a press of Continue
    // does not.
    const auto outcome = Wait()->WaitFor(
        [](TestWait::State&) { return false; }, seconds * 1000L, [this] { return IsOrvo3Open(); });
    if (outcome == TestWait::Outcome::TimedOut) {
        AppendStepResult(true);
        return true;
    }
    if (outcome == TestWait::Outcome::Disconnected && !IsAborting()) {
        AppendStepResult(false);
        AppendStepString(
            QStringLiteral(" (") + EventStringUser(ORVO3_EventDisconnected) + QLatin1Char(')'),
            QStringLiteral(" (") + EventString(ORVO3_EventDisconnected) + QLatin1Char(')'));
        return false;
    }
    AppendStepString(" (" + tr("Aborted", "test aborted") + ")", " (Aborted)");
    return false;
}

bool Orvo3TestLamp::CheckLongTermDrift(const SpotList& first, const SpotList& second, double limit)
{
    SetTitleString(tr("Reflectance long-term drift test"), "Reflectance long-term drift test");
    const double difference = CalculateDelta(MeanSpec(first), MeanSpec(second));
    const bool passed = difference < limit;
    AppendStepResult(passed);
    AppendStepString(QString(), QStringLiteral(" (%1)").arg(difference, 0, 'f', 3));
    return passed;
}
