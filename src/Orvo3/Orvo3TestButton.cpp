/*
 * Waits for a press of the instrument's measurement button and, for the M3 and ambient heads,
 * records that the user skipped them. CreateTests adds Init, which opens the sheet and hooks
 * DialogEvent to it, then ButtonTest, which waits on the shared test state and turns the way the
 * wait ended into a verdict. Skip reaches that wait through DialogEvent, which marks the test,
 * clears the head's flag in the suite and wakes the waiter. TearDown must come last, since
 * ButtonTest uses the sheet throughout.
 */
#include "Orvo3/Orvo3TestButton.h"

#include "Gui/InstructionSheet.h"
#include "Orvo3/Orvo3DialogUIHelper.h"
#include "Tests/SheetOpener.h"
#include "Tests/TestWait.h"

QMap<Orvo3TestButton::TestType, QString> Orvo3TestButton::mTitles;

namespace {

constexpr int cTimeoutSeconds = 60;
// The numbered option that reads "0" while the M3 head is not mounted.
constexpr int cOptionM3Head = 32075;
constexpr int cBufferSize = 1024;

} // namespace

// The base is built from mTitles before the body runs, so the type's title must already be in the
// map; operator[] would otherwise insert an empty one.
Orvo3TestButton::Orvo3TestButton(Orvo3Suite* suite, TestType type)
    : Orvo3SingleTest(tr(mTitles[type].toUtf8().constData()), mTitles[type], suite)
    , mType(type)
{
    StoreTitles();
}

// Defaulted here and not in the header, where Orvo3DialogUIHelper is only declared: unique_ptr
// needs the complete type to delete it.
Orvo3TestButton::~Orvo3TestButton() = default;

void Orvo3TestButton::StoreTitles()
{
    mTitles.insert(TestType::Generic, QT_TR_NOOP("Button test"));
    mTitles.insert(TestType::M3Head, QT_TR_NOOP("M3-Head"));
    mTitles.insert(TestType::StandardHead, QT_TR_NOOP("Standard-Head"));
    mTitles.insert(TestType::AmbientHead, QT_TR_NOOP("Ambient light measuring head"));
}

bool Orvo3TestButton::AllowsRetry() const
{
    return IsOrvo3Open();
}

QString Orvo3TestButton::FailTip() const
{
    return DefaultFailTip(tr("Press the measurement button on your Orvo3."));
}

void Orvo3TestButton::CreateTests()
{
    // The open test sets these flags and DialogEvent clears them, so after a skip a repeated
    // CreateTests adds no steps either.
    if (mType == TestType::M3Head && !GetParentSuite()->DeviceM3())
        return;
    if (mType == TestType::AmbientHead && !GetParentSuite()->DeviceAmbient())
        return;
    AddStep([this] { return Init(); });
    AddStep([this] { return ButtonTest(); });
}

void Orvo3TestButton::TearDown()
{
    // The handler is cleared first, to stop device events before the sheet is destroyed. Without a
    // sheet, reset does nothing.
    ORVO3_RegisterDeviceEventHandler(nullptr, nullptr);
    mDialog.reset();
}

bool Orvo3TestButton::Init()
{
    const QString picture = mType == TestType::AmbientHead ? QStringLiteral("orvo-3-tubus.png")
                                                           : QStringLiteral("orvo-3-white-cal.png");
    mDialog = SheetOpener::Open(
        *this, &Orvo3DialogUIHelper::CreateDlg, GetUserName(), picture, cTimeoutSeconds);
    // The test owns the sheet through mDialog, so the pointer given as context outlives the sheet
    // that calls back with it.
    mDialog->SetCallbackFunction(&Orvo3TestButton::DialogEvent, this);
    return true;
}

QString Orvo3TestButton::HelpText() const
{
    switch (mType) {
    case TestType::M3Head:
        return tr("Please mount the M3-head on the Orvo 3 instrument.\nMake sure that the device "
                  "is placed properly on the matching white tile.\nThen press the measurement "
                  "button on the instrument.");
    case TestType::StandardHead:
        return tr("Please mount the standard-head on the Orvo 3 instrument.\nMake sure that the "
                  "device is placed properly on the matching white tile.\nThen press the "
                  "measurement button on the instrument.");
    case TestType::AmbientHead:
        return tr("Please mount the ambient light measuring head on the Orvo 3 instrument.\nPoint "
                  "the device towards a light source.\nThen press the measurement button on the "
                  "instrument.");
    default:
        return tr("Please make sure the Orvo 3 instrument is placed properly on the matching "
                  "white tile.\nThen press the measurement button on the instrument.");
    }
}

bool Orvo3TestButton::ButtonTest()
{
    // An instrument that says its M3 head is not mounted needs no press for it.
    if (mType == TestType::M3Head && GetOption(cOptionM3Head, cBufferSize) == "0") {
        // Only the exact text "0" ends the step here; an empty or other answer still asks for the
        // press.
        Skip();
        return true;
    }
    SetTitleString(tr("Button", "Name of 'button test'"), "Button");
    const DeviceEventGuard events = GuardDeviceEvents(&Orvo3SingleTest::SeeSuitePress);
    mDialog->SetHelpText(HelpText());
    mDialog->StartProgressTimer();
    if (mType == TestType::M3Head || mType == TestType::AmbientHead)
        mDialog->SetVisibleSkipButton(true);

    // The press, a disconnection and the sheet's Skip end the wait; the verdict takes the event
    // the wait ended on, not one that came after. A disconnection is one also when the
    // connection check sees it before its event arrives.
    unsigned int lastEvent = 0;
    // The limit is read back from the sheet in seconds: 60 there gives 60 * 1000 = 60000
    // milliseconds.
    const auto outcome = Wait()->WaitFor(
        [this, &lastEvent](TestWait::State& state) {
            lastEvent = state.lastEvent;
            return lastEvent == ORVO3_EventButtonPressed || lastEvent == ORVO3_EventDisconnected
                || IsSkipping();
        },
        mDialog->GetProgressMaxValue() * 1000L, [this] { return IsOrvo3Open(); });

    // The press is judged first, so it passes even when Skip was chosen as well.
    if (lastEvent == ORVO3_EventButtonPressed) {
        AppendStepResult(true);
        return true;
    }
    // A skipped head is no failure: the test passes without it.
    if (IsSkipping() && !IsAborting()) {
        AppendStepString(tr(": ") + tr("Skipped", "test skipped"), ": Skipped");
        return true;
    }
    AppendStepResult(false);
    // The causes are tried in this order and the first that fits is logged. In the last case the
    // user's text stays empty and only the developer's text gets the event number.
    if (outcome == TestWait::Outcome::TimedOut)
        AppendStepString(" (" + tr("Timeout") + ")", " (Timeout)");
    else if (lastEvent == ORVO3_EventDisconnected || outcome == TestWait::Outcome::Disconnected)
        AppendStepString(
            " (" + EventStringUser(ORVO3_EventDisconnected) + ")", " (device disconnected)");
    else if (IsAborting())
        AppendStepString(" (" + tr("Aborted", "test aborted") + ")", " (Aborted)");
    else
        AppendStepString(QString(), QString(" (Button 'not pressed': %1)").arg(lastEvent));
    return false;
}

void Orvo3TestButton::DialogEvent(int event, void* context)
{
    auto* test = static_cast<Orvo3TestButton*>(context);
    if (!test || event != InstructionSheet::SkipEvent)
        return;
    // The skip is set and the suite's flag cleared before the wake-up below, because the woken
    // wait tests IsSkipping and later tests read the flag when they build their steps.
    test->Skip();
    if (Orvo3Suite* suite = test->GetParentSuite()) {
        if (test->mType == TestType::M3Head)
            suite->SetDeviceM3(false);
        else if (test->mType == TestType::AmbientHead)
            suite->SetDeviceAmbient(false);
    }
    // Wakes the waiting test, which finds the skip.
    test->Wait()->Update([](TestWait::State&) {});
}
