#pragma once

#include "Tests/SheetOpener.h"
#include "Tests/TestWait.h"

#include <QString>

// The long-term lamp test that both handheld families share, over the family's reflectance test:
// one calibration on the white tile, a series of spots judged like the reflectance test's, a
// rest on the tile, a second series judged the same way, and the colour difference of the two
// series' means. Family is the family's lamp test: it names its English texts (translated by
// Family::tr), its sheet's forwarder (Family::Sheet), SeriesDriftLimit, and gives the rest's
// picture and help text and the texts of a pulled instrument.
template <class Family, class Reflectance> class HandheldLamp : public Reflectance
{
public:
    using SpotList = typename Reflectance::SpotList;

    static constexpr int WaitSeconds = 600;
    static constexpr double LongTermDriftLimit = 1.0;

    using Reflectance::Reflectance;

    // Option 32004 stays as the test's set-up left it; the suite closes the instrument.
    void TearDown() override { }

    bool WaitTest(int seconds)
    {
        const int minutes = seconds / 60;
        this->SetTitleString(Family::tr(Family::cWaitTitle).arg(minutes),
            QString::fromLatin1(Family::cWaitTitle).arg(minutes));
        Family& family = static_cast<Family&>(*this);
        const auto dialog = SheetOpener::Open(
            *this, &Family::Sheet::CreateDlg, this->GetUserName(), family.TimerPicture(), seconds);
        dialog->SetHelpText(Family::HelpText());
        dialog->StartProgressTimer();

        // Nothing but the full time, a stop or a pulled instrument ends the rest; a press of
        // Continue does not.
        const auto outcome = this->Wait()->WaitFor([](TestWait::State&) { return false; },
            seconds * 1000L, [&family] { return Reflectance::Instrument::Connected(family); });
        if (outcome == TestWait::Outcome::TimedOut) {
            this->AppendStepResult(true);
            return true;
        }
        if (outcome == TestWait::Outcome::Disconnected && !this->IsAborting()) {
            this->AppendStepResult(false);
            family.AppendDisconnected();
            return false;
        }
        this->AppendStepString(
            " (" + Family::tr(Family::cAborted.source, Family::cAborted.comment) + ")",
            " (Aborted)");
        return false;
    }

    bool CheckLongTermDrift(const SpotList& first, const SpotList& second, double limit)
    {
        this->SetTitleString(Family::tr(Family::cLongTermDrift), Family::cLongTermDrift);
        const double difference
            = this->CalculateDelta(this->MeanSpec(first), this->MeanSpec(second));
        const bool passed = difference < limit;
        this->AppendStepResult(passed);
        this->AppendStepString(QString(), QStringLiteral(" (%1)").arg(difference, 0, 'f', 3));
        return passed;
    }

protected:
    // The calibration, the first series, the rest, the second series and the long-term drift.
    void AddLampSteps()
    {
        const auto series = [this](SpotList& spots) {
            for (int i = 0; i < Reflectance::NumberOfSpots; ++i)
                this->AddStep([this, i, &spots] { return this->Spot(i, spots); });
            this->AddStep([this, &spots] { return this->CheckLamp(spots); });
            this->AddStep(
                [this, &spots] { return this->CheckDrift(spots, Family::SeriesDriftLimit); });
        };
        this->AddStep([this] { return this->CalibrateSpot(); });
        series(mFirstSeries);
        this->AddStep([this] { return WaitTest(WaitSeconds); });
        series(mSecondSeries);
        this->AddStep(
            [this] { return CheckLongTermDrift(mFirstSeries, mSecondSeries, LongTermDriftLimit); });
    }

private:
    SpotList mFirstSeries;
    SpotList mSecondSeries;
};
