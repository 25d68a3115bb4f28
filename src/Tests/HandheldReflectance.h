#pragma once

#include "Tests/CheckerException.h"
#include "Tests/HandheldCalibration.h"
#include "Tests/SpotStatistics.h"
#include "Utilities/System/Timing.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <QString>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

// The reflectance test's steps that both handheld families share, over the family's test base
// (Handheld, as for HandheldEmission): option 32004 held at "-1" while the test runs, the spot
// mode calibrated, ten spots at least three seconds apart, the lamp judged by their lightness,
// their repeatability by their colour differences, and the scan mode calibrated. Family is the
// family's reflectance test: it names its English texts (translated by Family::tr), its modes,
// the guard around a calibration, the report after it and the rest of the lamp's judgement.
template <class Family, class Handheld> class HandheldReflectance : public Handheld::Test
{
public:
    using SpotList = SpotStatistics::SpotList;
    using Calibration = HandheldCalibration<Handheld>;
    using Instrument = Handheld;

    static constexpr int NumberOfSpots = 10;

    using Handheld::Test::Test;

    bool AllowsRetry() const override { return false; }
    QString FailTip() const override { return Calibration::template FailTip<Family>(*this); }

    void Setup() override
    {
        if (this->SetOption(this->OptionKey(cWavelengthRenewOption).c_str(), "-1")
            != Handheld::Success)
            throw CheckerException("WL renew");
    }

    void TearDown() override
    {
        if (this->SetOption(this->OptionKey(cWavelengthRenewOption).c_str(), "1")
            != Handheld::Success)
            throw CheckerException("WL reset renew");
    }

    bool CalibrateSpot()
    {
        Title(Family::cSpotCalibration);
        if (!this->IsDevValid())
            throw CheckerException("Device not opened in previous test");
        Family& family = static_cast<Family&>(*this);
        if (!Calibration::SetColorimetry(*this, family.SpotMode()))
            return false;
        const auto guard = family.CalibrationGuard();
        const bool passed = Calibration::Finish(*this, Handheld::Calibrate(this->Dev()),
            Family::tr(Family::cUsbTip),
            [&family](bool& restored) { return family.CalibrationReport(restored); });
        if (passed)
            mTimeMark = Korvel::Utilities::Time::Timing::NowMicroseconds();
        return passed;
    }

    bool Spot(int index, SpotList& spots)
    {
        this->SetTitleString(
            Family::tr(Family::cSpotTitle.source, Family::cSpotTitle.comment).arg(index + 1),
            QString::fromLatin1(Family::cSpotTitle.source).arg(index + 1));
        if (!static_cast<Family&>(*this).PrepareSpot())
            return false;
        if (!mTimeMark.is_not_a_date_time())
            Korvel::Utilities::Time::Timing::WaitAtLeast(mTimeMark, cSpotGapMilliseconds);
        if (!Handheld::Check(*this, Handheld::TriggerMeasurement(this->Dev())))
            return false;
        float lab[3] = { 0.0f, 0.0f, 0.0f };
        if (!Handheld::Check(*this, Handheld::GetTriStimulus(this->Dev(), lab)))
            return false;
        spots.push_back({ lab[0], lab[1], lab[2] });
        this->AppendStepResult(true);
        this->AppendStepString(QString(),
            QStringLiteral(" (%1, %2, %3)")
                .arg(lab[0], 0, 'f', 3)
                .arg(lab[1], 0, 'f', 3)
                .arg(lab[2], 0, 'f', 3));
        mTimeMark = Korvel::Utilities::Time::Timing::NowMicroseconds();
        return true;
    }

    // Bright enough when both the darkest and the mean lightness exceed 30; Family judges the
    // rest and writes the verdict.
    bool CheckLamp(const SpotList& spots)
    {
        Title(Family::cLampTitle);
        if (spots.empty())
            throw CheckerException("No spot measurements in previous test");
        float minL = std::numeric_limits<float>::max();
        float sumL = 0.0f;
        for (const std::vector<float>& spot : spots) {
            minL = std::min(minL, spot[0]);
            sumL += spot[0];
        }
        const float meanL = sumL / float(spots.size());
        const bool bright = minL > cMinimumLightness && meanL > cMinimumLightness;
        return static_cast<Family&>(*this).JudgeLamp(minL, meanL, bright);
    }

    bool CheckDrift(const SpotList& spots, double limit)
    {
        Title(Family::cDriftTitle);
        if (spots.empty() && Family::NamesMissingSpots) {
            this->AppendStepResult(false);
            this->AppendStepString(QString(), QStringLiteral(" (no measurements)"));
            return false;
        }
        const std::vector<double> mean = MeanSpec(spots);
        double sum = 0.0;
        for (const std::vector<float>& spot : spots)
            sum += CalculateDelta(mean, spot);
        const double average = sum / double(spots.size());
        const bool passed = average < limit;
        this->AppendStepResult(passed);
        this->AppendStepString(QString(), QStringLiteral(" (%1)").arg(average, 0, 'f', 3));
        return passed;
    }

    bool CalibrateScan()
    {
        Title(Family::cScanCalibration);
        return CalibrateMode(static_cast<Family&>(*this).ScanMode());
    }

    bool Scan()
    {
        Title(Family::cScanTitle);
        const std::string length = this->OptionKey(cScanLengthOption);
        const char* const settings[][2] = {
            { "MeasurementMode", static_cast<Family&>(*this).ScanMode() },
            { "RecognitionKey", "RecognitionDisabled" },
            { length.c_str(), "300" },
        };
        for (const auto& setting : settings) {
            if (!Handheld::Check(*this, this->SetOption(setting[0], setting[1])))
                return false;
        }
        const bool passed = Handheld::TriggerMeasurement(this->Dev()) == Handheld::Success;
        this->AppendStepResult(passed);
        Handheld::AppendErrorAfterVerdict(*this, passed);
        return passed;
    }

    static std::vector<double> MeanSpec(const SpotList& spots)
    {
        return SpotStatistics::Mean(spots);
    }
    template <typename A, typename B> static double CalculateDelta(const A& a, const B& b)
    {
        return SpotStatistics::Delta(a, b);
    }

protected:
    static constexpr double cDriftLimit = 0.1;

    // The spot steps when the instrument has the spot mode, then the scan calibration when it
    // has the scan mode.
    void AddReflectanceSteps(const QString& modes)
    {
        if (modes.contains(QLatin1String("ReflectanceSpot"))) {
            this->AddStep([this] { return CalibrateSpot(); });
            for (int index = 0; index < NumberOfSpots; ++index)
                this->AddStep([this, index] { return Spot(index, mSpots); });
            this->AddStep([this] { return CheckLamp(mSpots); });
            this->AddStep([this] { return CheckDrift(mSpots, cDriftLimit); });
        }
        if (modes.contains(QLatin1String("ReflectanceScan")))
            this->AddStep([this] { return CalibrateScan(); });
    }

    // Calibrates the mode inside Family's calibration guard; the verdict follows the report.
    bool CalibrateMode(const char* mode)
    {
        if (!this->IsDevValid())
            throw CheckerException("Device not opened in previous test");
        Family& family = static_cast<Family&>(*this);
        const auto guard = family.CalibrationGuard();
        if (!Handheld::Check(*this, this->SetOption("MeasurementMode", mode))
            || !Handheld::Check(*this, Handheld::Calibrate(this->Dev())))
            return false;
        bool restored = true;
        const QString report = family.CalibrationReport(restored);
        this->AppendStepResult(restored);
        Calibration::AppendReport(*this, report);
        return restored;
    }

    void Title(const char* title) { this->SetTitleString(Family::tr(title), title); }

private:
    static constexpr unsigned long cSpotGapMilliseconds = 3000;
    static constexpr float cMinimumLightness = 30.0f;
    // The option that renews the wavelength reference: "-1" during the test, "1" after it.
    static constexpr int cWavelengthRenewOption = 32004;
    static constexpr int cScanLengthOption = 30080;

    SpotList mSpots;
    boost::posix_time::ptime mTimeMark;
};
