/*
 * Simulates the Dablo SDK on instruments found on the bench's USB bus. Calls that need the
 * instrument open with Begin, which yields either a ready answer or the instrument's simulation,
 * and the lock travels inside the returned call object until the method ends. At creates a
 * DabloInstrument on first use and drops it once its path has left the bus. Button, dial and bus
 * changes update that state under the same mutex, then go through Post to the event dispatcher,
 * which hands them to the program's handler.
 */
#include "Sdk/Dablo/DabloSimulator.h"

#include "Sdk/Bench/ScreenProbe.h"
#include "Sdk/Bench/UsbBus.h"

#include <QPoint>
#include <QStringList>

#include <algorithm>

namespace Korvel::Sdk::Dablo {

using Bench::UsbInstrument;

using Bench::HandlelessSdk;

namespace {

const char* const cSdkVersion = "2.4.0.1320";
const QString cMode = QStringLiteral("MeasurementMode");
const QString cAdvancedMode = QStringLiteral("UseAdvancedButtonPressMode");
const QString cEmission = QStringLiteral("SingleEmission");
constexpr std::uint32_t cMinimalTicks = 400;

} // namespace

DabloSimulator::DabloSimulator()
    : mHands(*this, Control())
{
    // The sink takes the mutex itself because Post reads and may extend mSerials.
    Control().SetEventSink([this](const QString& path, unsigned int message) {
        const Lock lock(mBench.Mutex());
        Post(path, DABLO_DeviceMessage(message));
    });
    // Comes last, since OnBus uses the instrument map, the serials and the dispatcher, which must
    // all exist by then.
    StartWatching([this](const UsbInstrument& usb, bool arrived) { OnBus(usb, arrived); });
}

DabloSimulator::~DabloSimulator()
{
    // The members are destroyed after this body, so the watch has to end first or OnBus could
    // reach maps that are already gone.
    StopWatching();
}

// Takes no lock, so the caller must hold the mutex. The pointer is good only until the path's
// entry is erased, here or in OnBus; after giving up the mutex, look it up again instead of
// keeping it.
DabloInstrument* DabloSimulator::At(const QString& path)
{
    const auto usb = Bench::UsbBus::Lookup(path);
    if (!usb) {
        mInstruments.erase(path);
        return nullptr;
    }
    auto& instrument = mInstruments[path];
    if (!instrument) {
        instrument = std::make_unique<DabloInstrument>(*usb, Control());
        // emplace leaves an existing entry alone, so text pointers already handed to queued
        // messages stay valid.
        mSerials.emplace(path, usb->serial.toStdString());
    }
    return instrument.get();
}

DabloInstrument* DabloSimulator::Current()
{
    const auto usb = mBench.Instrument();
    return usb ? At(usb->path) : nullptr;
}

// Callers must check answer before touching instrument: it is null when nothing is connected, and
// answer is then set. A ready answer from the front wins over the mode check, so a call can return
// it even with no measurement mode set.
DabloSimulator::DabloCall DabloSimulator::Begin(
    const QString& function, Needs needs, const QString& key)
{
    DabloCall call { Front::Begin(function, QStringLiteral("%1 refused").arg(function), key),
        nullptr, QString() };
    call.instrument = call.usb ? At(call.usb->path) : nullptr;
    if (call.answer)
        return call;
    if (!call.instrument)
        call.answer = NotConnected();
    else if (needs == Needs::Mode) {
        call.mode = Setting(call.instrument, cMode);
        if (call.mode.isEmpty())
            call.answer = Fail(DABLO_NoMeasureModeSet, QStringLiteral("no measurement mode set"));
    }
    return call;
}

// Sees only what the bench holds as an override; an instrument's own Option value is not
// consulted. Empty means not set, which Begin turns into DABLO_NoMeasureModeSet for calls that
// measure.
QString DabloSimulator::Setting(const DabloInstrument* instrument, const QString& key) const
{
    return mBench
        .Override(instrument ? std::optional<UsbInstrument>(instrument->Usb()) : std::nullopt, key)
        .value_or(QString());
}

// The first three keys are answered without an instrument; any other key gives an empty text when
// none is there. Each path must return a value, because Refused dereferences the result unchecked.
std::optional<QString> DabloSimulator::Simulated(
    const std::optional<UsbInstrument>& usb, const QString& key)
{
    if (key == QLatin1String("SDKVersion"))
        return QString::fromLatin1(cSdkVersion);
    if (key == QLatin1String("LastErrorText"))
        return mBench.LastErrorText();
    if (key == QLatin1String("LastErrorNumber"))
        return QString::number(DABLO_ResultType(mBench.LastErrorCode()));
    const DabloInstrument* instrument = usb ? At(usb->path) : nullptr;
    return instrument ? instrument->Option(key) : QString();
}

// Objects only to a measurement mode missing from the semicolon-separated list, where an override
// of the list goes before the instrument's own. The match is exact: with
// "SingleEmission;SingleReflectance", the value "singleemission" is refused. Null arguments and a
// missing instrument are not judged here and yield nullopt.
std::optional<DABLO_ResultType> DabloSimulator::Refused(const char* key, const char* value)
{
    const DabloInstrument* instrument = Current();
    const QString name = HandlelessSdk::Text(key);
    const QString text = HandlelessSdk::Text(value);
    if (!instrument || !key || !value || name != cMode)
        return std::nullopt;
    const QString modes = QStringLiteral("AvailableMeasurementModes");
    if (mBench.Override(instrument->Usb(), modes)
            .value_or(*Simulated(instrument->Usb(), modes))
            .split(QLatin1Char(';'))
            .contains(text))
        return std::nullopt;
    mBench.Record(QStringLiteral("DABLO_SetOption(%1, %2)").arg(name, text));
    return Fail(DABLO_InvalidArgument, QStringLiteral("measurement mode not available"));
}

// Only the exact text "yes" switches the advanced button mode on; any other value switches it off.
// The emission mode is passed to the hands when chosen, while other measurement modes cause no
// action here.
void DabloSimulator::OptionSet(const QString& key, const QString& value)
{
    const DabloInstrument* instrument = Current();
    if (!instrument)
        return;
    if (key == cAdvancedMode)
        mHands.ButtonMode(instrument->Usb().path, value == QLatin1String("yes"));
    else if (key == cMode && value == cEmission)
        mHands.EmissionMode(instrument->Usb().path);
}

DABLO_ResultType DabloSimulator::IsConnected()
{
    return Begin(QStringLiteral("DABLO_IsConnected")).answer.value_or(DABLO_Success);
}

DABLO_ResultType DabloSimulator::Calibrate()
{
    const DabloCall call = Begin(QStringLiteral("DABLO_Calibrate"), Needs::Mode);
    if (call.answer)
        return *call.answer;
    // Reflectance calibrates on the white tile behind the calibration position.
    if (call.mode == QLatin1String("SingleReflectance") && call.instrument->Dial() != 1
        && Setting(call.instrument, QStringLiteral("IgnoreSensorPosition")) != QLatin1String("yes"))
        return Fail(DABLO_WrongSensorPosition, QStringLiteral("wrong sensor position"));
    call.instrument->Calibrate(call.mode);
    return DABLO_Success;
}

DABLO_ResultType DabloSimulator::TriggerMeasurement()
{
    DabloCall call = Begin(QStringLiteral("DABLO_TriggerMeasurement"), Needs::Mode);
    if (call.answer)
        return *call.answer;
    // A copy, because the instrument that owns the original may be erased while the mutex is
    // released below.
    const QString path = call.instrument->Usb().path;
    QString space = Setting(call.instrument, QStringLiteral("ColorSpaceDescription.Type"));
    if (space.isEmpty())
        space = QStringLiteral("CIELab");
    if (call.mode == cEmission) {
        const QPoint spot
            = Control()
                  .Knob(path, QString::fromLatin1(cKnobMeasuringSpot), QPoint(250, 302))
                  .toPoint();
        // The screen is read on the GUI thread, which must not find the SDK locked meanwhile.
        call.lock.unlock();
        const QColor shown = Bench::ScreenProbe::ColourAt(spot);
        call.lock.lock();
        // The instrument may have left the bus during the screen read, so the old pointer is
        // replaced before use and a vanished instrument ends the call as not connected.
        call.instrument = At(path);
        if (!call.instrument)
            return NotConnected();
        call.instrument->MeasureScreen(shown, space);
    } else if (call.mode == QLatin1String("ScanningReflectance")) {
        // toUInt gives 0 for an unset or unreadable count, so Scan has to cope with 0.
        call.instrument->Scan(
            Setting(call.instrument, QStringLiteral("MeasurementCountedScanCount")).toUInt());
    } else {
        call.instrument->MeasureSpot(space);
    }
    // Runs after the simulated measurement so that values supplied through the control replace its
    // result; GetTriStimulus then returns them.
    if (const auto values = Control().TakeMeasurement(path, QString::fromLatin1(cTriStimulusKind)))
        call.instrument->SetTriStimulus(*values);
    return DABLO_Success;
}

DABLO_ResultType DabloSimulator::GetTriStimulus(float* values, std::uint32_t index)
{
    const DabloCall call = Begin(QStringLiteral("DABLO_GetTriStimulus"));
    if (call.answer)
        return *call.answer;
    if (!values || index != 0)
        return Fail(DABLO_InvalidArgument, QStringLiteral("invalid argument"));
    if (!call.instrument->HasMeasurement())
        return Fail(DABLO_NoDataAvailable, QStringLiteral("no data available"));
    // The caller's array must have room for three floats; only null is detected above.
    std::copy_n(call.instrument->TriStimulus().cbegin(), 3, values);
    return DABLO_Success;
}

// Returns a count and not a result code, so it skips Begin and does its own locking and recording.
// A missing instrument therefore looks the same as an empty scan: 0.
std::uint32_t DabloSimulator::NumberOfAvailableSamples()
{
    const Lock lock(mBench.Mutex());
    mBench.Record(QStringLiteral("DABLO_GetNumberOfAvailableSamples()"));
    const DabloInstrument* instrument = Current();
    return instrument ? instrument->Samples() : 0;
}

DABLO_ResultType DabloSimulator::ButtonPressed()
{
    const DabloCall call = Begin(QStringLiteral("DABLO_ButtonPressed"));
    if (call.answer)
        return *call.answer;
    return call.instrument->ReadButton(
        Setting(call.instrument, cAdvancedMode) == QLatin1String("yes"));
}

DABLO_ResultType DabloSimulator::SensorPosition()
{
    const DabloCall call = Begin(QStringLiteral("DABLO_GetSensorPosition"));
    if (call.answer)
        return *call.answer;
    // Dial positions count from 0 in the order of the DABLO_Position values: dial 1 gives 2001,
    // the calibration position that Calibrate checks for.
    return DABLO_PositionSubstrate + call.instrument->Dial();
}

// Works in three steps: note the new listening state under the mutex, swap the callback without
// it, then tell the hands under the mutex again. The hands thus hear of a removal before the
// callback goes, and of a new handler only once it is in place.
DABLO_ResultType DabloSimulator::SetHandler(DABLO_DeviceMessageHandler handler, void* context)
{
    {
        const Lock lock(mBench.Mutex());
        mBench.Record(handler ? QStringLiteral("DABLO_AddDeviceMessageHandler(handler)")
                              : QStringLiteral("DABLO_RemoveDeviceMessageHandler(null)"));
        mListening = handler != nullptr;
        if (!handler)
            mHands.Stopped();
    }
    // Outside the lock: the old handler may be calling into the SDK right now.
    if (handler) {
        // The void pointer is the serial text that Post passed in, cast back to its real type.
        mEvents.SetCallback([handler, context](void* serial, unsigned int message) {
            handler(DABLO_DeviceMessage(message), static_cast<const char*>(serial), context);
        });
    } else {
        mEvents.SetCallback({});
    }
    if (handler) {
        const Lock lock(mBench.Mutex());
        if (const DabloInstrument* instrument = Current())
            mHands.Listening(instrument->Usb().path);
    }
    return DABLO_Success;
}

DABLO_ResultType DabloSimulator::Private(std::uint32_t operation, void* block)
{
    const DabloCall call
        = Begin(QStringLiteral("WEMBA_Private"), Needs::Instrument, QString::number(operation));
    if (call.answer)
        return *call.answer;
    if (!block)
        return Fail(DABLO_InvalidArgument, QStringLiteral("invalid argument"));
    // Every block begins with the device index; the one Dablo is device 0.
    if (*static_cast<const std::uint32_t*>(block) != 0)
        return Fail(DABLO_InvalidArgument, QStringLiteral("unknown device"));
    if (operation == DABLO_PRI_Access) {
        mRawOpen = static_cast<const DABLO_PRI_AccessBlock*>(block)->open != 0;
        return DABLO_Success;
    }
    // Checked after the access operation, which would otherwise be unable to open the access. The
    // flag belongs to the simulator and not to an instrument, so it outlasts a change of
    // instrument.
    if (!mRawOpen)
        return Fail(DABLO_DeviceNotReady, QStringLiteral("raw access not open"));
    if (operation == DABLO_PRI_ChipId) {
        const DabloInstrument::ChipBytes chip = call.instrument->Chip();
        std::copy(chip.cbegin(), chip.cend(), static_cast<DABLO_PRI_ChipIdBlock*>(block)->chipId);
        return DABLO_Success;
    }
    if (operation == DABLO_PRI_RawMeasure)
        return RawMeasure(*call.instrument, *static_cast<DABLO_PRI_RawMeasureBlock*>(block));
    return Fail(DABLO_InvalidArgument, QStringLiteral("unknown operation"));
}

DABLO_ResultType DabloSimulator::RawMeasure(
    DabloInstrument& instrument, DABLO_PRI_RawMeasureBlock& block)
{
    // The requested count must be given twice, in count and in *delivered, and must agree. 400
    // ticks is the shortest time accepted; 399 is refused.
    if (!block.delivered || !block.rows || *block.delivered != block.count
        || block.ticks < cMinimalTicks)
        return Fail(DABLO_InvalidArgument, QStringLiteral("invalid raw measurement"));
    // All row pointers are checked before the first is filled, so a refused call leaves the
    // buffers untouched. A count of 0 passes.
    if (std::any_of(
            block.rows, block.rows + block.count, [](const std::uint32_t* row) { return !row; }))
        return Fail(DABLO_InvalidArgument, QStringLiteral("invalid raw buffer"));
    const std::uint32_t delivered
        = Control()
              .Knob(instrument.Usb().path, QString::fromLatin1(cKnobDeliveredRows), block.count)
              .toUInt();
    // The smaller number keeps the filling within the caller's rows: if the knob gives 7 for a
    // count of 10, 7 rows are filled and 7 is reported.
    instrument.FillRaw(block.rows, std::min(delivered, block.count), block.flag != 0, block.ticks);
    *block.delivered = delivered;
    return DABLO_Success;
}

// Reads all three values under one lock so that they belong to the same moment. A dial of -1 means
// the instrument is not on the bus.
DabloSimulator::HandsView DabloSimulator::ForHands(const QString& path)
{
    const Lock lock(mBench.Mutex());
    HandsView view;
    const DabloInstrument* instrument = At(path);
    view.listening = mListening;
    view.advanced = Setting(instrument, cAdvancedMode) == QLatin1String("yes");
    view.dial = instrument ? instrument->Dial() : -1;
    return view;
}

void DabloSimulator::Press(const QString& path)
{
    const Lock lock(mBench.Mutex());
    if (DabloInstrument* instrument = At(path)) {
        instrument->Press();
        Post(path, DABLO_MessageButtonPressed);
    }
}

void DabloSimulator::Release(const QString& path)
{
    const Lock lock(mBench.Mutex());
    if (DabloInstrument* instrument = At(path)) {
        instrument->Release();
        Post(path, DABLO_MessageButtonReleased);
    }
}

// Both changes happen under one lock, so no ButtonPressed call can fall between them and the
// messages are queued in order.
void DabloSimulator::Tap(const QString& path)
{
    const Lock lock(mBench.Mutex());
    if (DabloInstrument* instrument = At(path)) {
        instrument->Press();
        instrument->Release();
        Post(path, DABLO_MessageButtonPressed);
        Post(path, DABLO_MessageButtonReleased);
    }
}

// Holds back only while the instrument is present, its press is unread and a handler is
// registered. Without a handler the button is released at once, and a vanished instrument yields
// true, so waiting for it ends.
bool DabloSimulator::ReleaseWhenSeen(const QString& path)
{
    const Lock lock(mBench.Mutex());
    DabloInstrument* instrument = At(path);
    if (instrument && !instrument->PressSeen() && mListening)
        return false;
    if (instrument) {
        instrument->Release();
        Post(path, DABLO_MessageButtonReleased);
    }
    return true;
}

void DabloSimulator::Turn(const QString& path, int position)
{
    const Lock lock(mBench.Mutex());
    TurnHeld(path, position);
}

void DabloSimulator::TurnHeld(const QString& path, int position)
{
    DabloInstrument* instrument = At(path);
    // Turning to the current position posts nothing, so a position message always stands for a
    // real change.
    if (!instrument || instrument->Dial() == position)
        return;
    instrument->TurnDial(position);
    Post(path, DABLO_MessageSensorPositionChanged);
}

int DabloSimulator::Dial(const QString& path)
{
    const Lock lock(mBench.Mutex());
    const DabloInstrument* instrument = At(path);
    return instrument ? instrument->Dial() : -1;
}

// Needs the mutex held. The message carries a pointer into mSerials, whose entries do not move
// when others are added. A path unknown to the bus gets an empty text, so the handler never
// receives a null serial.
void DabloSimulator::Post(const QString& path, DABLO_DeviceMessage message)
{
    auto serial = mSerials.find(path);
    if (serial == mSerials.end()) {
        const auto usb = Bench::UsbBus::Lookup(path);
        serial = mSerials.emplace(path, usb ? usb->serial.toStdString() : std::string()).first;
    }
    mEvents.Post(const_cast<char*>(serial->second.c_str()), message);
}

void DabloSimulator::OnBus(const UsbInstrument& usb, bool arrived)
{
    const Lock lock(mBench.Mutex());
    if (arrived) {
        mSerials.emplace(usb.path, usb.serial.toStdString());
        Post(usb.path, DABLO_MessageDeviceConnected);
    } else {
        // The message is posted first, then the simulation is dropped; an instrument plugged in
        // again starts with a new DabloInstrument.
        Post(usb.path, DABLO_MessageDeviceDisconnected);
        mInstruments.erase(usb.path);
    }
}

} // namespace Korvel::Sdk::Dablo
