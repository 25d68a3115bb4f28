/*
 * Opens and closes the simulated devices and holds the entry check that this needs. Open and Close
 * take the lock, then let Enter record the call and fill a View of the Orvo3 and table behind the
 * handle; they change the open state through that view and tell mHands. Status takes the same lock
 * but goes past Enter.
 */
#include "Sdk/Orvo3/Orvo3Simulator.h"

// The simulator's devices: the list, connection status, open and close, and device events.
// Options, measurements, private records and the table extension are defined in
// Orvo3SimulatorOptions.cpp, Orvo3SimulatorMeasurement.cpp, Orvo3SimulatorRecords.cpp and
// Orvo3SimulatorTable.cpp.
namespace Korvel::Sdk::Orvo3 {

namespace {

constexpr unsigned long cOpenMilliseconds = 50;

} // namespace

// Static, so the constructor can hand it to the base class before the object exists. A code
// without a case still gets a text: ORVO3_CommunicationError becomes "Error 52".
QString Orvo3Simulator::ErrorText(ORVO3_ResultType code)
{
    switch (code) {
    case ORVO3_BadBuffer:
        return QStringLiteral("Buffer too small");
    case ORVO3_InvalidArgument:
        return QStringLiteral("Invalid argument");
    case ORVO3_DeviceNotOpen:
        return QStringLiteral("Device is not open");
    case ORVO3_DeviceNotConnected:
        return QStringLiteral("Device is not connected");
    case ORVO3_DeviceNotCalibrated:
        return QStringLiteral("Measurement mode is not calibrated");
    case ORVO3_NoDataAvailable:
        return QStringLiteral("No data available");
    case ORVO3_NoMeasureModeSet:
        return QStringLiteral("No measurement mode set");
    case ORVO3_DeviceAlreadyOpen:
        return QStringLiteral("Device is already open");
    case ORVO3_AmbientHeadMissing:
        return QStringLiteral("Ambient light head not mounted");
    case ORVO3_DeviceInUse:
        return QStringLiteral("Device is used by another application");
    case ORVO3_UsbPowerProblem:
        return QStringLiteral("USB power too low");
    case ORVO3_NotOnWhiteTile:
        return QStringLiteral("Device is not on its white tile");
    case ORVO3_DeviceCorrupted:
        return QStringLiteral("Device memory is corrupted");
    case ORVO3_PositionNotReached:
        return QStringLiteral("Position not reached");
    case ORVO3_IllegalPosition:
        return QStringLiteral("Position outside the table");
    case ORVO3_NotMounted:
        return QStringLiteral("No Orvo3 mounted on the table");
    default:
        return QStringLiteral("Error %1").arg(code);
    }
}

Orvo3Simulator& Orvo3Simulator::Instance()
{
    static Orvo3Simulator simulator;
    return simulator;
}

Orvo3Simulator::Orvo3Simulator()
    : HandheldFront(ErrorText)
    , mCarriage(mBench, mCalls, mControl)
{
    // Comes last, when mCarriage and the other members are built, so that the watching never meets
    // a half-made simulator.
    StartWatching();
}

Orvo3Simulator::~Orvo3Simulator()
{
    // Must happen here: the members of this class are destroyed right after this body, before the
    // base class destructor runs.
    StopWatching();
}

// An empty result means that the call may go on; otherwise the caller gets the code to return. The
// view is filled before the later refusals, which lets Open and Close use it even after one.
std::optional<ORVO3_ResultType> Orvo3Simulator::Enter(ORVO3_Device_* device,
    const QString& function, View& view, bool needOpen, const QStringList& arguments,
    const QString& key)
{
    // Has to precede the read of device->path, since an unknown handle may point anywhere.
    if (!mBench.Known(device))
        return Fail(ORVO3_InvalidArgument, QStringLiteral("Invalid device handle"));
    // The error options tell of the last call only.
    mCalls.ClearError();
    Record(device->path, function, arguments);
    view = mBench.Look(device);
    // Asked before presence and open state, so an injected result also takes effect on a device
    // that is absent or closed.
    if (const auto code = mCalls.Injected(Paths(view), function, key))
        return code;
    if (!view.present || !view.orvo)
        return Fail(ORVO3_DeviceNotConnected, ErrorText(ORVO3_DeviceNotConnected));
    if (needOpen && !view.orvo->IsOpen())
        return Fail(ORVO3_DeviceNotOpen, ErrorText(ORVO3_DeviceNotOpen));
    return std::nullopt;
}

std::uint32_t Orvo3Simulator::Status(ORVO3_Device_* device)
{
    Lock lock(mMutex);
    if (!mBench.Known(device))
        return 0;
    return ConnectionStatus(device);
}

ORVO3_ResultType Orvo3Simulator::Open(ORVO3_Device_* device)
{
    Lock lock(mMutex);
    View view;
    const auto refused = Enter(device, QStringLiteral("ORVO3_OpenDevice"), view, false);
    // A table opens without an Orvo3 on it. The code comes first: a pointer the SDK never
    // handed out is refused without being read.
    if (refused
        && !(*refused == ORVO3_DeviceNotConnected && device->table && view.present && !view.orvo))
        return *refused;
    // A missing part counts as open, so the call is refused only if nothing is left to open. With
    // the table open and a closed Orvo3 on it, the call goes on and opens the Orvo3; with the
    // table open and empty, it is refused.
    const bool tableOpen = !view.table || view.table->IsOpen();
    if (tableOpen && (!view.orvo || view.orvo->IsOpen()))
        return Fail(ORVO3_DeviceAlreadyOpen, ErrorText(ORVO3_DeviceAlreadyOpen));
    Bench::SdkCalls::Busy(lock, cOpenMilliseconds);
    if (view.table)
        view.table->SetOpen(true);
    if (view.orvo) {
        view.orvo->SetOpen(true);
        mHands.Opened(device);
    }
    return ORVO3_Success;
}

ORVO3_ResultType Orvo3Simulator::Close(ORVO3_Device_* device)
{
    Lock lock(mMutex);
    View view;
    // The result is dropped on purpose of the flow below: an absent or already closed device still
    // gets its state cleared and ORVO3_Success.
    Enter(device, QStringLiteral("ORVO3_CloseDevice"), view, false);
    // Asked again because Enter's result was not kept; it keeps an unknown handle away from
    // mHands.
    if (!mBench.Known(device))
        return ORVO3_InvalidArgument;
    if (view.table)
        view.table->SetOpen(false);
    if (view.orvo)
        view.orvo->SetOpen(false);
    mHands.Closed(device);
    return ORVO3_Success;
}

} // namespace Korvel::Sdk::Orvo3
