#pragma once

#include "Tests/CheckerException.h"
#include "Tests/EmissionDialogUIHelper.h"
#include "Tests/EmissionTest.h"
#include "Tests/SheetOpener.h"
#include "Tests/TestWait.h"

#include <QString>

#include <memory>

// The screen test of a handheld spectrophotometer: calibrated for emission on its white tile,
// the instrument measures the six colour patches that the emission sheet shows under it, and
// the shared colour check judges them. Family names the family's test base, SDK calls, codes
// and dialog; the named test holds one and gives it its texts, translated in its own context.
template <class Family> class HandheldEmission
{
public:
    using Test = typename Family::Test;
    using Device = typename Family::Device;

    struct Texts
    {
        QString calibrationTitle;
        QString placementTitle;
        QString colon;
        QString skipped;
        QString whiteTileTip;
    };

    HandheldEmission(Test& test, Texts texts)
        : mTest(test)
        , mEmission(test)
        , mTexts(std::move(texts))
    {
    }

    // Connected, in emission mode and with more calibration left than a repetition needs.
    bool AllowsRetry() const
    {
        if (!Family::Connected(mTest))
            return false;
        if (Family::SetOption(mTest.Dev(), "MeasurementMode", "EmissionSpot") != Family::Success)
            return false;
        return mTest.GetOption("TimeUntilCalibrationExpire").toInt() > cRetryCalibrationLeft;
    }

    void CreateTests()
    {
        if (!mTest.GetOption("AvailableMeasurementModes").contains(QLatin1String("EmissionSpot")))
            return;
        mTest.AddStep([this] { return Calibrate(); });
        mTest.AddStep([this] { return PlaceNYVELOnScreen(); });
        for (int index = 0; index < EmissionTest::NumberOfColors; ++index)
            mTest.AddStep([this, index] { return Measure(index); });
        mTest.AddStep([this] { return mEmission.CheckColors(); });
    }

    void TearDown()
    {
        Family::SetGlobalOption("OnMeasurementSuccessNoLedIndication", "0");
        mDialog.reset();
        mEmission.Reset();
    }

    bool Calibrate()
    {
        mTest.SetTitleString(mTexts.calibrationTitle, QStringLiteral("Emission calibration"));
        if (!mTest.IsDevValid())
            throw CheckerException("Device not opened in previous test");
        // The instrument's light does not signal each patch's measurement.
        Family::SetGlobalOption("OnMeasurementSuccessNoLedIndication", "1");
        if (!Family::Check(mTest, mTest.SetOption("MeasurementMode", "EmissionSpot")))
            return false;
        // A repetition keeps the calibration, which has time left, but sets the colour space
        // again: the patches are judged in XYZ, also after the instrument was reconnected.
        const bool repeated = mTest.GetRetry() >= 1;
        if (!repeated) {
            const unsigned int code = Family::Calibrate(mTest.Dev());
            if (code == Family::NotOnWhiteTile) {
                mTest.AppendStepString(QString(), Test::SdkErrorDetail());
                mTest.SetCustomFailTip(mTexts.whiteTileTip);
                return false;
            }
            if (!Family::Check(mTest, code))
                return false;
        }
        if (!Family::Check(mTest, mTest.SetOption("Colorimetric.Illumination", "Emission"))
            || !Family::Check(mTest, mTest.SetOption("Colorimetric.Observer", "TwoDegree")))
            return false;
        const bool xyz = mTest.SetOption("ColorSpaceDescription.Type", "CIEXYZ") == Family::Success;
        if (repeated && xyz)
            mTest.AppendStepString(mTexts.colon + mTexts.skipped, QStringLiteral(": Skipped"));
        else
            mTest.AppendStepResult(xyz);
        Family::AppendErrorAfterVerdict(mTest, xyz);
        return xyz;
    }

    bool PlaceNYVELOnScreen()
    {
        mTest.SetTitleString(mTexts.placementTitle,
            QStringLiteral("Prepare the instrument for emission measurement"));
        // Presses and events of an earlier attempt do not count.
        mTest.Wait()->Update([](TestWait::State& state) { state.continuePressed = false; });
        mDialog = SheetOpener::Open(
            mTest, &EmissionDialogUIHelper::CreateDlg, Family::Dialog, mTest.GetUserName());
        auto events = mTest.GuardDeviceEvents(&HandheldEmission::DeviceEventFunction);
        // The dialog's Continue or the instrument's button; a stop or an instrument that is
        // gone ends the wait as well.
        const auto outcome = mEmission.WaitForPlacement(
            *mDialog, Family::ButtonPressed, [this] { return Family::Connected(mTest); });
        events.Release();
        if (outcome == TestWait::Outcome::Disconnected) {
            mTest.AppendStepResult(false);
            mTest.AppendStepString(QStringLiteral(" (")
                    + Test::EventStringUser(Family::Disconnected) + QLatin1Char(')'),
                QStringLiteral(" (") + Test::EventString(Family::Disconnected) + QLatin1Char(')'));
            return false;
        }
        return outcome == TestWait::Outcome::Done && !mTest.IsAborting();
    }

    bool Measure(int index)
    {
        const bool measured = mEmission.MeasurePatch(index, *mDialog, [this](float(&xyz)[3]) {
            return Family::Check(mTest, Family::TriggerMeasurement(mTest.Dev()))
                && Family::Check(mTest, Family::GetTriStimulus(mTest.Dev(), xyz));
        });
        // The light signals success after the last patch, before the colours are judged.
        if (measured && index >= cLastPatch)
            Family::SetOption(mTest.Dev(), "IndicatorLedKey", "IndicatorLedSucceeded");
        return measured;
    }

    // Only the button's press of the suite's instrument counts here.
    static void DeviceEventFunction(Device* device, unsigned int event, void* context)
    {
        if (event == Family::ButtonPressed)
            Test::SeeSuiteDeviceEvent(device, event, context);
    }

private:
    // Seconds of calibration that a repetition needs left to skip calibrating.
    static constexpr int cRetryCalibrationLeft = 120;
    static constexpr int cLastPatch = EmissionTest::NumberOfColors - 1;

    Test& mTest;
    EmissionTest mEmission;
    std::unique_ptr<EmissionDialogUIHelper> mDialog;
    const Texts mTexts;
};
