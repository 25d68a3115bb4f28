/*
 * Has the user work the instrument's button and turn its sensor dial, prompted by a sheet, and
 * judges each step by what the SDK reports. Init opens the sheet, ButtonTest follows a press and a
 * release, and the position steps wait for a press and then compare the dial. The steps run on
 * another thread than the sheet and reach it through OnSheet. An SDK message merely ends a wait;
 * the step then reads button and dial itself. TearDown removes the message handler, the button
 * mode and the sheet.
 */
#include "Dablo/DabloButtonPosition.h"

#include "Dablo/Dablo.h"
#include "Dablo/DabloDeviceDialogUIHelper.h"
#include "Dablo/DabloSuite.h"
#include "Tests/SheetOpener.h"
#include "Tests/TestWait.h"
#include "Utilities/System/Timing.h"

#include <algorithm>

using Korvel::Utilities::Time::Timing;

namespace {

// Clock milliseconds each phase gives the user, as the sheet's bar shows.
constexpr long cPhaseMilliseconds = DabloDeviceDialog::cProgressSeconds * 1000L;

// Relies on the SDK numbering its button states consecutively, from "is pressed" to "was pressed".
bool IsButtonState(DABLO_ResultType state)
{
    return state >= DABLO_ButtonIsPressed && state <= DABLO_ButtonWasPressed;
}

QString Text(DABLO_ResultType code)
{
    return Dablo::ResultString(code);
}

} // namespace

DabloButtonPosition::DabloButtonPosition(TestSuite* suite)
    : SingleTest(tr("Button and Sensor Position Test"),
        QStringLiteral("Button and Sensor Position Test"), suite)
    , mPositionLock(std::make_unique<QReadWriteLock>())
{
    qRegisterMetaType<DabloDeviceDialog::Msg>("DabloDeviceDialog::Msg");
}

DabloButtonPosition::~DabloButtonPosition() = default;

// A retry needs the same instrument still connected: another unit of the same model gives a
// different chip identifier. The connection is asked first, so the identifier is not read from a
// missing device.
bool DabloButtonPosition::AllowsRetry() const
{
    const DabloSuite* suite = DabloSuite::Of(*this);
    return DABLO_IsConnected() == DABLO_Success && suite
        && suite->GetChipID() == DabloSuite::Option("ChipId");
}

// The button comes first because the position steps take a press as the user's confirmation. The
// white tile comes twice, the second time to bring the dial back from the ambient position.
void DabloButtonPosition::CreateTests()
{
    AddStep([this] { return Init(); });
    AddStep([this] { return ButtonTest(); });
    AddStep([this] { return SubstratePosition(); });
    AddStep([this] { return WhiteTilePosition(); });
    AddStep([this] { return ProjectorPosition(); });
    AddStep([this] { return AmbientPosition(); });
    AddStep([this] { return WhiteTilePosition(); });
}

void DabloButtonPosition::TearDown()
{
    // Messages stop before the sheet goes, since the SDK holds this object as the handler's
    // context.
    mMessages.reset();
    DABLO_RemoveDeviceMessageHandler(nullptr);
    // ButtonTest leaves this option at "yes", so a run that ends before a position step would
    // otherwise keep it.
    DABLO_SetOption("UseAdvancedButtonPressMode", "no");
    mDialog.reset();
}

// Positions count from the substrate code: 2 stands for the projector position. A dial reading
// that was an error code falls outside 0 to 3 and gets the fallback text.
QString DabloButtonPosition::PositionNameUser(int position)
{
    if (position < 0 || position > 3)
        return tr("Unknown position");
    return Dablo::ResultStringUser(DABLO_PositionSubstrate + position);
}

QString DabloButtonPosition::PositionNameDeveloper(int position)
{
    if (position < 0 || position > 3)
        return QStringLiteral("Unknown position");
    return Dablo::ResultString(DABLO_PositionSubstrate + position);
}

// The SDK calls this with the test as context. Messages of other instruments are dropped by serial
// number, so they do not wake the waiting step.
void DabloButtonPosition::MyDeviceMessageFunction(
    DABLO_DeviceMessage message, const char* serialNumber, void* context)
{
    auto* test = static_cast<DabloButtonPosition*>(context);
    if (!test || !serialNumber || !test->GetParentSuite()
        || QString::fromUtf8(serialNumber) != test->GetParentSuite()->GetSerial())
        return;
    test->Wait()->SeeEvent(nullptr, static_cast<unsigned int>(message));
}

// With the blocking type it returns after the sheet's thread has run the call, and would deadlock
// if used on that thread. The call is captured by value, so a queued one outlives the caller's
// scope. Without a sheet nothing happens and the step goes on.
void DabloButtonPosition::OnSheet(
    std::function<void(DabloDeviceDialogUIHelper&)> call, Qt::ConnectionType type)
{
    DabloDeviceDialogUIHelper* sheet = mDialog.get();
    if (sheet)
        QMetaObject::invokeMethod(
            sheet, [sheet, call] { call(*sheet); }, type);
}

void DabloButtonPosition::ListenForMessages()
{
    // The earlier registration ends before the new one begins, so that the two do not overlap.
    mMessages.reset();
    mMessages.emplace(
        *Wait(),
        [this] {
            DABLO_AddDeviceMessageHandler(&DabloButtonPosition::MyDeviceMessageFunction, this);
        },
        [] { DABLO_RemoveDeviceMessageHandler(nullptr); });
}

// Drops an event left from the phase before and returns the start time that all waits of the new
// phase share.
boost::posix_time::ptime DabloButtonPosition::BeginPhase()
{
    Wait()->Update([](TestWait::State& state) { state.eventSeen = false; });
    return Timing::NowMicroseconds();
}

// Waits for one message within what is left of the phase: 3 seconds in, the limit is 3000 ms
// shorter, so repeated messages do not prolong it. True means the time ran out. A message, a lost
// connection or an abort gives false, and the caller finds out which by reading the state again.
bool DabloButtonPosition::WaitCycle(const boost::posix_time::ptime& phaseStart)
{
    const long left
        = std::max(0L, cPhaseMilliseconds - long(Timing::MillisecondsSince(phaseStart)));
    const auto outcome = Wait()->WaitFor(
        [](TestWait::State& state) { return std::exchange(state.eventSeen, false); }, left,
        [] { return DABLO_IsConnected() == DABLO_Success; });
    return outcome == TestWait::Outcome::TimedOut;
}

// Records the failure with a short reason for the user and the details for the developer. Returns
// false so that a step can end with it.
bool DabloButtonPosition::Timeout(const QString& developer)
{
    AppendStepResult(false);
    AppendStepString(QStringLiteral(" (") + tr("Timeout") + QLatin1Char(')'), developer);
    return false;
}

// Like Timeout, but the reason goes to the developer text alone.
bool DabloButtonPosition::Failure(const QString& developer)
{
    AppendStepResult(false);
    AppendStepString(QString(), developer);
    return false;
}

bool DabloButtonPosition::Init()
{
    {
        QWriteLocker lock(mPositionLock.get());
        // Stored as an offset from the substrate code: 2002 becomes 2, while an error code such as
        // 2 becomes -1998.
        mCurrentPosition = DABLO_GetSensorPosition() - DABLO_PositionSubstrate;
    }
    const DabloSuite* suite = DabloSuite::Of(*this);
    mDialog = SheetOpener::Open(*this, &DabloDeviceDialogUIHelper::CreateDlg, GetUserName(),
        suite ? suite->IsWhiteDevice() : true);
    // Copied out so that no lock is held while this thread waits for the sheet.
    int current = -1;
    {
        QReadLocker lock(mPositionLock.get());
        current = mCurrentPosition;
    }
    OnSheet([current](DabloDeviceDialogUIHelper& sheet) { sheet.AdjustDeviceImage(current); },
        Qt::BlockingQueuedConnection);
    return true;
}

// Goes through up to three phases, each with its own time limit: release if the button is down at
// the start, press, release.
bool DabloButtonPosition::ButtonTest()
{
    SetTitleString(tr("Button", "Name of 'measure button test'"), QStringLiteral("Button"));
    ListenForMessages();
    DABLO_SetOption("UseAdvancedButtonPressMode", "yes");
    const auto show = [this](DabloDeviceDialog::Msg msg) {
        OnSheet(
            [msg](DabloDeviceDialogUIHelper& sheet) {
                sheet.AdjustMessage(msg);
                sheet.StartProgressTimer();
            },
            Qt::BlockingQueuedConnection);
    };
    // A wrong state in a phase that waits for the button to go up or down.
    const auto wrongState = [this](DABLO_ResultType state, const char* phase) {
        return Failure(IsButtonState(state)
                ? QStringLiteral(" (Button at '%1': %2)").arg(QLatin1String(phase), Text(state))
                : QStringLiteral(" (%1 at '%2')").arg(Text(state), QLatin1String(phase)));
    };
    // The first reading uses up a press remembered from earlier; the second gives the present
    // state.
    DABLO_ButtonPressed();
    DABLO_ResultType state = DABLO_ButtonPressed();

    if (state == DABLO_ButtonIsPressed) {
        show(DabloDeviceDialog::ReleaseButton);
        // The event flag is cleared before the state is read, so a change between the two still
        // ends the first wait at once.
        const auto start = BeginPhase();
        state = DABLO_ButtonPressed();
        while (state == DABLO_ButtonIsPressed) {
            const bool timedOut = WaitCycle(start);
            state = DABLO_ButtonPressed();
            // A phase whose time ran out fails even if this last reading shows the awaited change;
            // the reading only completes the text.
            if (timedOut)
                return Timeout(QStringLiteral(" (Timeout - initial down: %1)").arg(Text(state)));
            // An abort ends the step without recording a result.
            if (IsAborting())
                return false;
        }
        if (state != DABLO_ButtonNotPressed)
            return wrongState(state, "not pressed");
    }

    show(DabloDeviceDialog::PressButton);
    auto start = BeginPhase();
    // A press that came and went before this phase does not count; one held now does.
    state = DABLO_ButtonPressed() == DABLO_ButtonIsPressed ? DABLO_ButtonIsPressed
                                                           : DABLO_ButtonNotPressed;
    while (state == DABLO_ButtonNotPressed) {
        const bool timedOut = WaitCycle(start);
        state = DABLO_ButtonPressed();
        if (timedOut)
            return Timeout(QStringLiteral(" (Timeout - not pressed: %1)").arg(Text(state)));
        if (IsAborting())
            return false;
    }
    // A press already over at the reading fails as well, with " (Button at 'not pressed': button
    // was pressed)"; the user has to hold the button until the sheet asks for its release.
    if (state != DABLO_ButtonIsPressed)
        return wrongState(state, "not pressed");

    show(DabloDeviceDialog::ReleaseButton);
    start = BeginPhase();
    state = DABLO_ButtonPressed();
    // A remembered press is no error here: the phase goes on until a reading says the button is
    // up.
    while (state == DABLO_ButtonIsPressed || state == DABLO_ButtonWasPressed) {
        const bool timedOut = WaitCycle(start);
        state = DABLO_ButtonPressed();
        if (timedOut)
            return Timeout(QStringLiteral(" (Timeout - not released: %1)").arg(Text(state)));
        if (IsAborting())
            return false;
    }
    if (state != DABLO_ButtonNotPressed)
        return Failure(QStringLiteral(" (%1 at 'not released')").arg(Text(state)));
    AppendStepResult(true);
    return true;
}

bool DabloButtonPosition::SubstratePosition()
{
    return Position(0);
}

bool DabloButtonPosition::WhiteTilePosition()
{
    return Position(1);
}

bool DabloButtonPosition::ProjectorPosition()
{
    return Position(2);
}

bool DabloButtonPosition::AmbientPosition()
{
    return Position(3);
}

bool DabloButtonPosition::Position(int position)
{
    SetTitleString(PositionNameUser(position), PositionNameDeveloper(position));
    return PositionTest(position);
}

// Shows the wanted and the present dial position until the button is pressed, then judges the
// dial. Turning the dial to the right place is not enough without the press.
bool DabloButtonPosition::PositionTest(int position)
{
    {
        QWriteLocker lock(mPositionLock.get());
        mExpectedPosition = position;
    }
    DABLO_SetOption("UseAdvancedButtonPressMode", "no");
    ListenForMessages();
    const auto start = BeginPhase();
    // Forgets a press of an earlier phase: this phase waits for its own.
    DABLO_ButtonPressed();
    DABLO_ResultType state = DABLO_ButtonPressed();
    DABLO_ResultType dial = DABLO_GetSensorPosition();
    // Depends on the sheet's messages for the four positions following each other from value 3:
    // position 2 gives message 5.
    const auto msg = static_cast<DabloDeviceDialog::Msg>(position + 3);
    OnSheet(
        [msg](DabloDeviceDialogUIHelper& sheet) {
            sheet.AdjustMessage(msg);
            sheet.StartProgressTimer();
        },
        Qt::QueuedConnection);
    // The sheet runs its calls in the order they were posted, so when this blocking one returns,
    // the queued one above has run too.
    OnSheet([](DabloDeviceDialogUIHelper& sheet) { sheet.StartDeviceUpdateTimer(); },
        Qt::BlockingQueuedConnection);
    do {
        int expected = -1;
        int current = -1;
        {
            // Both positions are read under the lock that stores the new one, so the pictures get
            // a matching pair.
            QWriteLocker lock(mPositionLock.get());
            mCurrentPosition = dial - DABLO_PositionSubstrate;
            expected = mExpectedPosition;
            current = mCurrentPosition;
        }
        OnSheet([expected, current](
                    DabloDeviceDialogUIHelper& sheet) { sheet.AdjustAllImages(expected, current); },
            Qt::BlockingQueuedConnection);
        const bool timedOut = WaitCycle(start);
        state = DABLO_ButtonPressed();
        dial = DABLO_GetSensorPosition();
        if (timedOut)
            return Timeout(QStringLiteral(" (Timeout - Current position: %1)").arg(Text(dial)));
        if (IsAborting())
            return false;
    } while (state == DABLO_ButtonNotPressed);
    // The dial reading taken with the press decides. If position 1 is wanted, 2001 passes, 2003
    // fails with " (Wrong position: ambient position)" and an error code such as 2 with " (device
    // not connected)".
    if (dial == DABLO_PositionSubstrate + position) {
        AppendStepResult(true);
        return true;
    }
    const bool isPosition = dial >= DABLO_PositionSubstrate && dial <= DABLO_PositionAmbient;
    return Failure(isPosition ? QStringLiteral(" (Wrong position: %1)").arg(Text(dial))
                              : QStringLiteral(" (%1)").arg(Text(dial)));
}
