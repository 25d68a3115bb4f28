#include "Travo3/Travo3WhiteTransfer.h"

#include "Orvo3/Orvo3DialogUIHelper.h"
#include "Tests/SheetOpener.h"
#include "Tests/TestWait.h"
#include "Tests/WhiteTransferSteps.h"
#include "Travo3/Orvo3ResultDisposer.h"
#include "Travo3/Travo3SuiteWhiteTransfer.h"

#include <cmath>
#include <vector>

namespace {

// Connection states the steps tell apart.
constexpr std::uint32_t cOrvoAlone = ORVO3_StatusConnected;
constexpr std::uint32_t cOrvoOpen = ORVO3_StatusConnected | ORVO3_StatusOpen;
constexpr std::uint32_t cFreeTable = ORVO3_StatusTable;
constexpr std::uint32_t cTableWithOrvo = ORVO3_StatusTable | ORVO3_StatusConnected;
// Serial numbers up to this one are not given to real instruments.
constexpr long long cLowestInvalidSerial = 100;
constexpr float cMinimumWhiteLightness = 50.0f;

std::vector<ORVO3_Device_*> Devices()
{
    ORVO3_Device_** devices = nullptr;
    std::uint32_t count = 0;
    ORVO3_GetDevices(&devices, &count);
    return devices ? std::vector<ORVO3_Device_*>(devices, devices + count)
                   : std::vector<ORVO3_Device_*>();
}

} // namespace

Travo3WhiteTransfer::Travo3WhiteTransfer(Orvo3Suite* suite)
    : Orvo3SingleTest(tr("Travo 3 White Transfer"), "Travo 3 White Transfer", suite)
{
}

Travo3WhiteTransfer::~Travo3WhiteTransfer() = default;

bool Travo3WhiteTransfer::AllowsRetry() const
{
    return false;
}

void Travo3WhiteTransfer::CreateTests()
{
    for (bool (Travo3WhiteTransfer::*step)() : { &Travo3WhiteTransfer::CheckTravo3,
             &Travo3WhiteTransfer::Init, &Travo3WhiteTransfer::ConnectStandaloneOrvo,
             &Travo3WhiteTransfer::CalibrateOrvo, &Travo3WhiteTransfer::MeasureTravoWhite,
             &Travo3WhiteTransfer::ReplugOrvoToTravo, &Travo3WhiteTransfer::SaveWhiteBase })
        AddStep([this, step] { return (this->*step)(); });
}

void Travo3WhiteTransfer::TearDown()
{
    mEvents.reset();
    mDialog.reset();
    // Every handle this test opened is released, also after a failed step.
    mOpened.CloseAll();
}

void Travo3WhiteTransfer::DeviceEventFunction(
    ORVO3_Device_* device, unsigned int event, void* context)
{
    if (auto* test = static_cast<Orvo3SingleTest*>(context))
        // A press stays seen when another event follows before the step looks.
        test->Wait()->SeeEventKeepingPress(
            device, event, ORVO3_EventButtonPressed, ORVO3_EventDisconnected);
}

bool Travo3WhiteTransfer::Stopping()
{
    return WhiteTransferSteps::Stopping(*this);
}

unsigned int Travo3WhiteTransfer::TakeInstrumentEvent()
{
    ORVO3_Device_* instrument = mOrvo;
    return WhiteTransferSteps::TakeInstrumentEvent(
        *Wait(), instrument,
        [instrument] {
            return (ORVO3_GetConnectionStatus(instrument) & ORVO3_StatusConnected) != 0;
        },
        ORVO3_EventDisconnected);
}

void Travo3WhiteTransfer::AppendAborted()
{
    AppendStepString(" (" + tr("Aborted", "test aborted") + ")", " (Aborted)");
}

bool Travo3WhiteTransfer::CheckTravo3()
{
    SetTitleString(tr("Connection", "Name of test"), "Connection");
    const auto* suite = dynamic_cast<const Travo3SuiteWhiteTransfer*>(GetParentSuite());
    const QString path = suite ? suite->GetPathTravo() : QString();
    mTravo = nullptr;
    int tables = 0;
    for (ORVO3_Device_* device : Devices()) {
        if (!(ORVO3_GetConnectionStatus(device) & ORVO3_StatusTable))
            continue;
        if (tables > 0) {
            AppendStepResult(false);
            AppendStepString(" (" + tr("Multiple Travo 3 instruments connected") + ")",
                " (Multiple Travo 3 instruments connected)");
            SetCustomFailTip(tr("Plugin only one Travo 3"));
            return false;
        }
        ++tables;
        if (GetOption("ORVO3T_DevicePath", device) == path)
            mTravo = device;
    }
    if (!mTravo) {
        AppendStepResult(false);
        return false;
    }
    bool opened = false;
    {
        Orvo3ResultDisposer recorder(this, false);
        opened = recorder.Evaluate(mOpened.Open(mTravo));
    }
    if (!opened)
        return false;
    mTravoSerial = GetOption("ORVO3T_SerialNumber", mTravo);
    mOpened.Close(mTravo);
    const bool valid = WhiteTransferSteps::SerialValue(mTravoSerial) > cLowestInvalidSerial;
    AppendStepResult(valid);
    return valid;
}

bool Travo3WhiteTransfer::Init()
{
    mDialog = SheetOpener::Open(
        *this, &Orvo3DialogUIHelper::CreateDlg, GetUserName(), QStringLiteral("TravoW1.jpg"), 0);
    mDialog->SetEnableContinueButton(false);
    return true;
}

bool Travo3WhiteTransfer::ConnectStandaloneOrvo()
{
    SetTitleString(tr("Connect Orvo as standalone instrument", "Name of test"),
        "Connect Orvo as standalone instrument");
    mDialog->SetHelpText(ORVO3_GetConnectionStatus(mTravo) == cTableWithOrvo
            ? tr("Unplug your Orvo from the Travo 3 and connect it directly to the computer or "
                 "USB hub.")
            : tr("Connect the Orvo directly to the computer or USB hub. Don't plugin the Orvo to "
                 "the Travo 3."));
    mDialog->SetHelpImage(QStringLiteral("TravoW1.jpg"));
    mEvents.reset();
    mEvents.emplace(GuardDeviceEvents(&Travo3WhiteTransfer::DeviceEventFunction));

    bool ok = false;
    do {
        mOrvo = nullptr;
        int tables = 0;
        bool freeTable = false;
        for (ORVO3_Device_* device : Devices()) {
            const std::uint32_t status = ORVO3_GetConnectionStatus(device);
            if (!mOrvo && status == cOrvoAlone)
                mOrvo = device;
            if (status & ORVO3_StatusTable) {
                ++tables;
                freeTable = freeTable || status == cFreeTable;
            }
        }
        const bool ready = mOrvo && (tables == 0 || freeTable);
        mDialog->SetEnableContinueButton(ready);
        const bool pressed = !Stopping() && WhiteTransferSteps::TakeContinue(*Wait());
        ok = pressed && ready;
    } while (!Stopping() && !ok);
    AppendStepResult(ok);
    if (Stopping())
        AppendAborted();
    return ok;
}

bool Travo3WhiteTransfer::CalibrateOrvo()
{
    SetTitleString(tr("Orvo Calibration"), "Orvo Calibration");
    if (!CallCheck(mOpened.Open(mOrvo)))
        return false;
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
    mDialog->SetHelpText(
        tr("Please make sure the Orvo instrument is placed properly on the matching white "
           "tile.\nThen press the measurement button on the instrument."));
    mDialog->SetVisibleContinueButton(false);
    unsigned int lastEvent = 0;
    while (!Stopping() && lastEvent != ORVO3_EventDisconnected) {
        lastEvent = TakeInstrumentEvent();
        if (lastEvent != ORVO3_EventButtonPressed)
            continue;
        mDialog->SetHelpText(tr("Calibrating...", "while instrument is calibrating"));
        if (!CallCheck(ORVO3_SetOption(mOrvo, "MeasurementMode", "ReflectanceSpot")))
            return false;
        const ORVO3_ResultType calibrated = ORVO3_Calibrate(mOrvo);
        AppendStepResult(calibrated == ORVO3_Success);
        AppendSdkErrorText();
        return calibrated == ORVO3_Success;
    }
    AppendStepResult(false);
    if (lastEvent == ORVO3_EventDisconnected)
        AppendStepString(" (" + tr("Orvo disconnected") + ")", " (Orvo disconnected)");
    else
        AppendAborted();
    return false;
}

bool Travo3WhiteTransfer::MeasureTravoWhite()
{
    SetTitleString(tr("Measure Travo 3 White Reference"), "Measure Travo 3 White Reference");
    WhiteTransferSteps::ClearEvent(*Wait());
    mDialog->SetHelpText(
        tr("Turn the height adjustment wheel of the Travo 3 clockwise, until the white "
           "reference is flat on the base plate.\n\nPlace the Orvo 3 on the Travo 3 white base "
           "(parallel to the backend of the base plate).\n\nPress the Orvo 3 button to measure "
           "the white base."));
    mDialog->SetHelpImage(QStringLiteral("TravoW2.jpg"));
    bool pressed = false;
    unsigned int lastEvent = 0;
    while (!Stopping() && !pressed && lastEvent != ORVO3_EventDisconnected) {
        lastEvent = TakeInstrumentEvent();
        // A press of an instrument that is no longer open (replugged meanwhile) is ignored.
        pressed = lastEvent == ORVO3_EventButtonPressed
            && ORVO3_GetConnectionStatus(mOrvo) == cOrvoOpen;
    }
    if (pressed) {
        mDialog->SetHelpText(tr("Measuring...", "while instrument is measuring"));
        float lab[3] = { 0.0f, 0.0f, 0.0f };
        if (!CallCheck(ORVO3_TriggerMeasurement(mOrvo))
            || !CallCheck(ORVO3_GetSpectrum(mOrvo, mWhiteSpectrum, 0))
            || !CallCheck(ORVO3_SetOption(mOrvo, "Colorimetric.Illumination", "D50"))
            || !CallCheck(ORVO3_SetOption(mOrvo, "Colorimetric.Observer", "TwoDegree"))
            || !CallCheck(ORVO3_SetOption(mOrvo, "ColorSpaceDescription.Type", "CIELab"))
            || !CallCheck(ORVO3_GetTriStimulus(mOrvo, lab, 0)))
            return false;
        if (!(lab[0] > cMinimumWhiteLightness)) {
            AppendStepResult(false);
            AppendStepString(" (" + tr("Travo 3 White Reference is too dark.") + ")",
                " (Travo 3 White Reference is too dark.)");
            return false;
        }
    }
    AppendStepResult(pressed);
    if (lastEvent == ORVO3_EventDisconnected)
        AppendStepString(" (" + tr("Orvo 3 disconnected") + ")", " (Orvo disconnected)");
    else if (Stopping())
        AppendAborted();
    return pressed;
}

bool Travo3WhiteTransfer::ReplugOrvoToTravo()
{
    SetTitleString(tr("Insert Orvo into Travo 3", "Name of test"), "Insert Orvo into Travo 3");
    mDialog->SetHelpText(tr("Disconnect the Orvo with serial number %1 and connect it to the "
                            "Travo 3 with serial number %2.")
                             .arg(mOrvoSerial, mTravoSerial));
    mDialog->SetHelpImage(mRevision >= 'A' && mRevision <= 'D'
            ? QStringLiteral("Travo2NyvelRevA.png")
            : QStringLiteral("Travo2NyvelRevE.png"));
    mOpened.Close(mOrvo);
    mOrvo = nullptr;

    bool ok = false;
    do {
        mTravo = nullptr;
        int tables = 0;
        for (ORVO3_Device_* device : Devices()) {
            const std::uint32_t status = ORVO3_GetConnectionStatus(device);
            if (status & ORVO3_StatusTable)
                ++tables;
            if (!mTravo && (status & cTableWithOrvo) == cTableWithOrvo)
                mTravo = device;
        }
        bool matched = false;
        // Opened once: the loop comes here on every look at the bus.
        if (mTravo && tables == 1
            && (mOpened.Holds(mTravo) || mOpened.Open(mTravo) == ORVO3_Success)) {
            matched = GetOption("ORVO3T_SerialNumber", mTravo) == mTravoSerial
                && GetOption("SerialNumber", mTravo) == mOrvoSerial;
        }
        mDialog->SetEnableContinueButton(matched);
        const bool pressed = !Stopping() && WhiteTransferSteps::TakeContinue(*Wait());
        ok = pressed && matched;
    } while (!Stopping() && !ok);
    AppendStepResult(ok);
    if (Stopping())
        AppendAborted();
    return ok;
}

bool Travo3WhiteTransfer::CheckWhiteSpectrum()
{
    for (int i = 0; i < ORVO3_SpectrumValues; ++i) {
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

bool Travo3WhiteTransfer::SaveWhiteBase()
{
    SetTitleString(
        tr("Save new White Base in Travo 3", "Name of test"), "Save new White Base in Travo 3");
    mDialog.reset();
    // A spectrum that cannot be a white base is never written into the table.
    if (!CheckWhiteSpectrum() || !CallCheck(ORVO3_MoveToHomePosition(mTravo)))
        return false;
    ORVO3T_PRI_WhiteBase base {};
    base.size = sizeof base;
    base.whiteSpectrum = mWhiteSpectrum;
    const ORVO3_ResultType stored = ORVO3T_Private(mTravo, ORVO3T_PrivateWhiteBase, &base);
    AppendStepResult(stored == ORVO3_Success);
    AppendSdkErrorText();
    return stored == ORVO3_Success;
}
