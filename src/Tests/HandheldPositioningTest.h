#pragma once

#include "Tests/CheckerException.h"
#include "Tests/HandheldPositioning.h"
#include "Tests/SheetOpener.h"

#include <QString>

#include <cstddef>
#include <memory>
#include <vector>

// The positioning-sensor test that both handheld families share, over the family's test base
// (Handheld, as for HandheldEmission): only an instrument with a ruler sensor is tested; the
// sheet asks the user to slide it along the aluminium ruler and back with its button held, the
// press starts the scan, and the positions the sensor recorded are judged. Family is the
// family's test: it names its English texts (translated by Family::tr) and its picture on the
// sheet that Sheet drives, and gives the scan's preparation, help text, scan and judgement.
template <class Family, class Handheld, class Sheet>
class HandheldPositioningTest : public Handheld::Test
{
public:
    using Positioning = HandheldPositioning<Handheld>;

    static constexpr unsigned int NoScan = 99999;

    using Handheld::Test::Test;

    bool AllowsRetry() const override { return Handheld::Connected(*this); }

    void CreateTests() override
    {
        if (!Positioning::HasRulerSensor(*this))
            return;
        this->AddStep([this] { return InitTest(); });
        this->AddStep([this] { return ZebraScanTest(); });
    }

    void TearDown() override { mDialog.reset(); }

    bool InitTest()
    {
        mDialog = SheetOpener::Open(*this, &Sheet::CreateDlg, this->GetUserName(),
            QString::fromLatin1(Family::cPicture), cProgressMax);
        return true;
    }

    bool ZebraScanTest()
    {
        this->SetTitleString(Family::tr(Family::cScanTitle), Family::cScanTitle);
        if (!this->IsDevValid())
            throw CheckerException("Device not opened in previous test");
        Family& family = static_cast<Family&>(*this);
        if (!family.PrepareScan())
            return false;
        // The guard forgets earlier events before it registers, so an early press counts.
        const DeviceEventGuard events = this->GuardDeviceEvents(&Handheld::Test::SeeSuitePress);
        mDialog->SetHelpText(family.HelpText());

        unsigned int lastEvent = 0;
        const auto outcome = Positioning::WaitForPress(*this, lastEvent);

        unsigned int result = NoScan;
        if (outcome == TestWait::Outcome::Done && lastEvent == Handheld::ButtonPressed) {
            std::vector<float> positions;
            result = family.DoZebraScan(positions);
            if (result == Handheld::Success && positions.size() <= cTooFewPositions) {
                this->AppendStepResult(false);
                this->AppendStepString(
                    Family::tr(Family::cTooFast), QString::fromLatin1(Family::cTooFast));
                return false;
            }
            if (result == Handheld::Success) {
                const bool passed = family.JudgeScan(positions);
                this->SetCustomFailTip(Tip(Family::cMoveTip));
                return passed;
            }
            if (result == Handheld::NotMoved)
                this->SetCustomFailTip(Tip(Family::cNotMovedTip));
        }

        Positioning::AppendFailure(*this, outcome, lastEvent, result,
            Family::tr(Family::cAborted.source, Family::cAborted.comment));
        return false;
    }

private:
    static constexpr int cProgressMax = 30;
    // At most this many positions: the instrument was moved too fast to judge the scan.
    static constexpr std::size_t cTooFewPositions = 10;

    template <typename Text> static QString Tip(const Text& text)
    {
        return Family::tr(text.source, text.comment);
    }

    std::unique_ptr<Sheet> mDialog;
};
