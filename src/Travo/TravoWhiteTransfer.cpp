#include "Travo/TravoWhiteTransfer.h"

#include "Orvo/NyvelDialogUIHelper.h"
#include "Tests/SheetOpener.h"
#include "Tests/TestWait.h"
#include "Tests/WhiteTransferSteps.h"
#include "Travo/NyvelResultDisposer.h"
#include "Travo/TravoSuiteWhiteTransfer.h"

#include <cmath>
#include <vector>

namespace {

// Connection states the steps tell apart.
constexpr unsigned int cOrvoAlone = NYVEL_STATUS_CONNECTED;
constexpr unsigned int cOrvoOpen = NYVEL_STATUS_CONNECTED | NYVEL_STATUS_OPEN;
constexpr unsigned int cFreeTable = NYVEL_STATUS_TABLE;
constexpr unsigned int cTableWithOrvo = NYVEL_STATUS_TABLE | NYVEL_STATUS_CONNECTED;
// Serial numbers up to this one are not given to real instruments.
constexpr long long cLowestInvalidSerial = 100;
constexpr float cMinimumWhiteLightness = 50.0f;

std::vector<NYVEL_Device_*> Devices()
{
    NYVEL_Device_** devices = nullptr;
    std::uint32_t count = 0;
    NYVEL_GetDevices(&devices, &count);
    return devices ? std::vector<NYVEL_Device_*>(devices, devices + count)
                   : std::vector<NYVEL_Device_*>();
}

} // namespace

TravoWhiteTransfer::TravoWhiteTransfer(NyvelSuite* suite)
    : NyvelSingleTest(tr("Travo White Transfer"), "Travo White Transfer", suite)
{
}

TravoWhiteTransfer::~TravoWhiteTransfer() = default;

bool TravoWhiteTransfer::AllowsRetry() const
{
    return false;
}

void TravoWhiteTransfer::CreateTests()
{
    for (bool (TravoWhiteTransfer::*step)() : { &TravoWhiteTransfer::CheckTravo,
             &TravoWhiteTransfer::Init, &TravoWhiteTransfer::ConnectStandaloneOrvo,
             &TravoWhiteTransfer::CalibrateOrvo, &TravoWhiteTransfer::MeasureTravoWhite,
             &TravoWhiteTransfer::ReplugOrvoToTravo, &TravoWhiteTransfer::SaveWhiteBase })
        AddStep([this, step] { return (this->*step)(); });
}

void TravoWhiteTransfer::TearDown()
{
    mEvents.reset();
    mDialog.reset();
    // Every handle this test opened is released, also after a failed step.
    mOpened.CloseAll();
}

void TravoWhiteTransfer::DeviceEventFunction(
    NYVEL_Device_* device, unsigned int event, void* context)
{
    if (auto* test = static_cast<NyvelSingleTest*>(context))
        // A press stays seen when another event follows before the step looks.
        test->Wait()->SeeEventKeepingPress(
            device, event, NYVEL_EVENT_BUTTON_PRESSED, NYVEL_EVENT_ORVO_DISCONNECTED);
}

bool TravoWhiteTransfer::Stopping()
{
    return WhiteTransferSteps::Stopping(*this);
}

unsigned int TravoWhiteTransfer::TakeInstrumentEvent()
{
    NYVEL_Device_* instrument = mOrvo;
    return WhiteTransferSteps::TakeInstrumentEvent(
        *Wait(), instrument,
        [instrument] {
            return (NYVEL_GetConnectionStatus(instrument) & NYVEL_STATUS_CONNECTED) != 0;
        },
        NYVEL_EVENT_ORVO_DISCONNECTED);
}

bool TravoWhiteTransfer::FailWithLastError()
{
    AppendStepResult(false);
    AppendStepString(QString(),
        " (" + GetGlobalOption("LastErrorText") + " - " + GetGlobalOption("LastErrorNumber") + ")");
    return false;
}

void TravoWhiteTransfer::AppendAborted()
{
    AppendStepString(" (" + tr("Aborted", "test aborted") + ")", " (Aborted)");
}

void TravoWhiteTransfer::AppendWaitEnd(unsigned int lastEvent)
{
    if (lastEvent == NYVEL_EVENT_ORVO_DISCONNECTED)
        AppendStepString(" (" + tr("Orvo disconnected") + ")", " (Orvo disconnected)");
    else if (Stopping())
        AppendAborted();
}

template <class Value>
void TravoWhiteTransfer::Dialog(void (InstructionSheetForwarder::*xSet)(Value), const Value& xValue)
{
    if (mDialog)
        (mDialog.get()->*xSet)(xValue);
}

bool TravoWhiteTransfer::CheckTravo()
{
    SetTitleString(tr("Connection", "Name of test"), "Connection");
    const auto* suite = dynamic_cast<const TravoSuiteWhiteTransfer*>(GetParentSuite());
    const QString path = suite ? suite->GetPathTravo() : QString();
    mTravo = nullptr;
    int tables = 0;
    for (NYVEL_Device_* device : Devices()) {
        if (!(NYVEL_GetConnectionStatus(device) & NYVEL_STATUS_TABLE))
            continue;
        if (tables > 0) {
            AppendStepResult(false);
            AppendStepString(" (" + tr("Multiple Travo instruments connected") + ")",
                " (Multiple Travo instruments connected)");
            SetCustomFailTip(tr("Plugin only one Travo"));
            return false;
        }
        ++tables;
        if (GetOption("NYVELT_DevicePath", device) == path)
            mTravo = device;
    }
    bool opened = false;
    {
        NyvelResultDisposer recorder(this, false);
        opened = recorder.Evaluate(mOpened.Open(mTravo));
    }
    if (!opened)
        return false;
    mTravoSerial = GetOption("NYVELT_SerialNumber", mTravo);
    mOpened.Close(mTravo);
    const bool valid = WhiteTransferSteps::SerialValue(mTravoSerial) > cLowestInvalidSerial;
    AppendStepResult(valid);
    return valid;
}

bool TravoWhiteTransfer::Init()
{
    mDialog = SheetOpener::Open(
        *this, &NyvelDialogUIHelper::CreateDlg, GetUserName(), QStringLiteral("TravoW1.jpg"), 0);
    Dialog(&NyvelDialogUIHelper::SetEnableContinueButton, false);
    return true;
}

bool TravoWhiteTransfer::ConnectStandaloneOrvo()
{
    SetTitleString(tr("Connect Orvo as standalone instrument", "Name of test"),
        "Connect Orvo as standalone instrument");
    Dialog(&NyvelDialogUIHelper::SetHelpText,
        NYVEL_GetConnectionStatus(mTravo) == cTableWithOrvo
            ? tr("Unplug your Orvo from the Travo and connect it directly to the computer or USB "
                 "hub.")
            : tr("Connect the Orvo directly to the computer or USB hub. Don't plugin the Orvo to "
                 "the Travo."));
    Dialog(&NyvelDialogUIHelper::SetHelpImage, QStringLiteral("TravoW1.jpg"));
    mEvents.reset();
    mEvents.emplace(GuardDeviceEvents(&TravoWhiteTransfer::DeviceEventFunction));

    bool ok = false;
    do {
        mOrvo = nullptr;
        int tables = 0;
        int freeTables = 0;
        const std::vector<NYVEL_Device_*> devices = Devices();
        for (NYVEL_Device_* device : devices) {
            const unsigned int status = NYVEL_GetConnectionStatus(device);
            if (!mOrvo && status == cOrvoAlone)
                mOrvo = device;
            if (status & NYVEL_STATUS_TABLE) {
                ++tables;
                if (status == cFreeTable)
                    ++freeTables;
            }
        }
        // An Orvo taken off its table meanwhile frees the table after the list was read without
        // it: the statuses count only with the list they belong to.
        const bool ready = mOrvo && (tables == 0 || freeTables > 0) && Devices() == devices;
        Dialog(&NyvelDialogUIHelper::SetEnableContinueButton, ready);
        const bool pressed = !Stopping() && WhiteTransferSteps::TakeContinue(*Wait());
        ok = pressed && ready;
    } while (!Stopping() && !ok);
    AppendStepResult(ok);
    if (Stopping())
        AppendAborted();
    return ok;
}

bool TravoWhiteTransfer::CalibrateOrvo()
{
    SetTitleString(tr("Orvo Calibration"), "Orvo Calibration");
    if (mOpened.Open(mOrvo) != NYVEL_OK)
        return FailWithLastError();
    mOrvoSerial = GetOption("SerialNumber", mOrvo);
    // Like the table's, a real instrument's serial number is above the lowest ones.
    if (WhiteTransferSteps::SerialValue(mOrvoSerial) <= cLowestInvalidSerial) {
        AppendStepResult(false);
        AppendStepString(QString(), " (invalid serial number " + mOrvoSerial + ")");
        return false;
    }
    const QString revision = GetOption("HWRevision", mOrvo);
    mRevision = revision.isEmpty() ? 'A' : revision.at(0).toLatin1();

    WhiteTransferSteps::ClearEvent(*Wait());
    Dialog(&NyvelDialogUIHelper::SetHelpText,
        tr("Please make sure the Orvo instrument is placed properly on the matching white "
           "tile.\nThen press the measurement button on the instrument."));
    Dialog(&NyvelDialogUIHelper::SetVisibleContinueButton, false);
    bool calibrated = false;
    unsigned int lastEvent = 0;
    while (!Stopping() && !calibrated && lastEvent != NYVEL_EVENT_ORVO_DISCONNECTED) {
        lastEvent = TakeInstrumentEvent();
        if (lastEvent != NYVEL_EVENT_BUTTON_PRESSED)
            continue;
        Dialog(&NyvelDialogUIHelper::SetHelpText,
            tr("Calibrating...", "while instrument is calibrating"));
        if (NYVEL_SetOption(mOrvo, "MeasurementMode", "ReflectanceSpot") != NYVEL_OK
            || NYVEL_Calibrate(mOrvo) != NYVEL_OK)
            return FailWithLastError();
        calibrated = true;
    }
    AppendStepResult(calibrated);
    if (!calibrated)
        AppendWaitEnd(lastEvent);
    return calibrated;
}

bool TravoWhiteTransfer::MeasureTravoWhite()
{
    SetTitleString(tr("Measure Travo White Reference"), "Measure Travo White Reference");
    WhiteTransferSteps::ClearEvent(*Wait());
    Dialog(&NyvelDialogUIHelper::SetHelpText,
        tr("Turn the height adjustment wheel of the Travo clockwise, until the white reference "
           "is flat on the base plate.\n\nPlace the Orvo on the Travo white base (parallel to the "
           "back end of the base plate).\n\nPress the Orvo button to measure the white base."));
    Dialog(&NyvelDialogUIHelper::SetHelpImage, QStringLiteral("TravoW2.jpg"));
    bool ready = false;
    unsigned int lastEvent = 0;
    while (!Stopping() && !ready && lastEvent != NYVEL_EVENT_ORVO_DISCONNECTED) {
        lastEvent = TakeInstrumentEvent();
        // A press of an instrument that is no longer open (replugged meanwhile) is ignored.
        ready = lastEvent == NYVEL_EVENT_BUTTON_PRESSED
            && NYVEL_GetConnectionStatus(mOrvo) == cOrvoOpen;
    }
    if (ready) {
        Dialog(
            &NyvelDialogUIHelper::SetHelpText, tr("Measuring...", "while instrument is measuring"));
        if (NYVEL_TriggerMeasurement(mOrvo) != NYVEL_OK
            || NYVEL_GetSpectrum(mOrvo, mWhiteSpectrum, 0) != NYVEL_OK
            || NYVEL_SetOption(mOrvo, "Colorimetric.Illumination", "D50") != NYVEL_OK
            || NYVEL_SetOption(mOrvo, "Colorimetric.Observer", "TwoDegree") != NYVEL_OK
            || NYVEL_SetOption(mOrvo, "ColorSpaceDescription.Type", "CIELab") != NYVEL_OK)
            return FailWithLastError();
        float lab[3] = { 0.0f, 0.0f, 0.0f };
        if (NYVEL_GetTriStimulus(mOrvo, lab, 0) != NYVEL_OK)
            return FailWithLastError();
        if (!(lab[0] > cMinimumWhiteLightness)) {
            AppendStepResult(false);
            AppendStepString(" (" + tr("Travo White Reference is too dark.") + ")",
                " (Travo White Reference is too dark.)");
            return false;
        }
    }
    AppendStepResult(ready);
    AppendWaitEnd(lastEvent);
    return ready;
}

bool TravoWhiteTransfer::ReplugOrvoToTravo()
{
    SetTitleString(tr("Insert Orvo into Travo", "Name of test"), "Insert Orvo into Travo");
    Dialog(&NyvelDialogUIHelper::SetHelpText,
        tr("Disconnect the Orvo with serial number %1 and connect it to the Travo with serial "
           "number %2.")
            .arg(mOrvoSerial, mTravoSerial));
    Dialog(&NyvelDialogUIHelper::SetHelpImage,
        mRevision >= 'A' && mRevision <= 'D' ? QStringLiteral("Travo2NyvelRevA.png")
                                             : QStringLiteral("Travo2NyvelRevE.png"));
    mOpened.Close(mOrvo);
    mOrvo = nullptr;

    bool ok = false;
    do {
        mTravo = nullptr;
        int tables = 0;
        for (NYVEL_Device_* device : Devices()) {
            const unsigned int status = NYVEL_GetConnectionStatus(device);
            if (status & NYVEL_STATUS_TABLE)
                ++tables;
            if (!mTravo && (status & cTableWithOrvo) == cTableWithOrvo)
                mTravo = device;
        }
        bool matched = false;
        // Opened once: the loop comes here on every look at the bus.
        if (mTravo && tables == 1 && (mOpened.Holds(mTravo) || mOpened.Open(mTravo) == NYVEL_OK)) {
            matched = GetOption("NYVELT_SerialNumber", mTravo) == mTravoSerial
                && GetOption("SerialNumber", mTravo) == mOrvoSerial;
        }
        Dialog(&NyvelDialogUIHelper::SetEnableContinueButton, matched);
        const bool pressed = !Stopping() && WhiteTransferSteps::TakeContinue(*Wait());
        ok = pressed && matched;
    } while (!Stopping() && !ok);
    AppendStepResult(ok);
    if (Stopping())
        AppendAborted();
    return ok;
}

bool TravoWhiteTransfer::CheckWhiteSpectrum()
{
    for (int i = 0; i < NYVEL_SPECTRUM_VALUES; ++i) {
        const float value = mWhiteSpectrum[i];
        if (std::isfinite(value))
            continue;
        AppendStepResult(false);
        AppendStepString(" (" + tr("The measured white spectrum is not valid.") + ")",
            QStringLiteral(" (invalid white spectrum: value %1 is %2)").arg(i).arg(value));
        return false;
    }
    return true;
}

bool TravoWhiteTransfer::SaveWhiteBase()
{
    SetTitleString(
        tr("Save new White Base in Travo", "Name of test"), "Save new White Base in Travo");
    mDialog.reset();
    // A spectrum that cannot be a white base is never written into the table.
    if (!CheckWhiteSpectrum())
        return false;
    if (NYVEL_MoveToHomePosition(mTravo) != NYVEL_OK)
        return FailWithLastError();
    NYVELT_PRI_WhiteBase base {};
    base.size = sizeof base;
    base.whiteSpectrum = mWhiteSpectrum;
    if (NYVELT_Private(mTravo, NYVELT_PRI_WHITE_BASE, &base, &base) != NYVEL_OK)
        return FailWithLastError();
    AppendStepResult(true);
    return true;
}
