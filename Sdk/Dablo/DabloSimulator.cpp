#include "Sdk/Dablo/DabloSimulator.h"

#include "Sdk/Bench/BusMonitor.h"
#include "Sdk/Bench/ScreenProbe.h"
#include "Sdk/Bench/UsbBus.h"
#include "Sdk/Dablo/DabloControl.h"

#include "Utilities/USB/USBDeviceType.h"
#include "Utilities/USB/USBIdentifiers.h"

#include <QMutexLocker>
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

DabloSimulator& DabloSimulator::Instance()
{
    static DabloSimulator simulator;
    return simulator;
}

DabloSimulator::DabloSimulator()
    : mBench(Control(), Utilities::USB::cUSB_Dablo)
    , mHands(*this, Control())
{
    Control().SetEventSink([this](const QString& path, unsigned int message) {
        QMutexLocker lock(&mBench.Mutex());
        Post(path, DABLO_DeviceMessage(message));
    });
    const auto id = Utilities::USB::IdentifierOfType(Utilities::USB::cUSB_Dablo);
    mMonitor = std::make_unique<Bench::BusMonitor>(
        Bench::BusMonitor::Watched { { int(id.vendorId), int(id.productId) } },
        [this](const UsbInstrument& usb, bool arrived) { OnBus(usb, arrived); });
}

DabloSimulator::~DabloSimulator()
{
    mMonitor.reset();
}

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
        mSerials.emplace(path, usb->serial.toStdString());
    }
    return instrument.get();
}

DabloInstrument* DabloSimulator::Current()
{
    const auto usb = mBench.Instrument();
    return usb ? At(usb->path) : nullptr;
}

std::optional<DABLO_ResultType> DabloSimulator::Begin(
    const QString& call, DabloInstrument*& instrument, bool needsInstrument, const QString& key)
{
    mBench.Record(
        key.isEmpty() ? call + QStringLiteral("()") : QStringLiteral("%1(%2)").arg(call, key));
    instrument = Current();
    if (const auto injected = mBench.TakeResult(call, key))
        return Fail(DABLO_ResultType(*injected), QStringLiteral("%1 refused").arg(call));
    if (needsInstrument && !instrument)
        return Fail(DABLO_DeviceNotConnected, QStringLiteral("device not connected"));
    return std::nullopt;
}

std::optional<DABLO_ResultType> DabloSimulator::Mode(
    const DabloInstrument* instrument, QString& mode)
{
    mode = Setting(instrument, cMode);
    if (mode.isEmpty())
        return Fail(DABLO_NoMeasureModeSet, QStringLiteral("no measurement mode set"));
    return std::nullopt;
}

QString DabloSimulator::Setting(const DabloInstrument* instrument, const QString& key) const
{
    return mBench
        .Override(instrument ? std::optional<UsbInstrument>(instrument->Usb()) : std::nullopt, key)
        .value_or(QString());
}

DABLO_ResultType DabloSimulator::Fail(DABLO_ResultType code, const QString& text)
{
    return DABLO_ResultType(mBench.Fail(std::uint32_t(code), text));
}

QString DabloSimulator::Simulated(const DabloInstrument* instrument, const QString& key) const
{
    if (key == QLatin1String("SDKVersion"))
        return QString::fromLatin1(cSdkVersion);
    if (key == QLatin1String("LastErrorText"))
        return mBench.LastErrorText();
    if (key == QLatin1String("LastErrorNumber"))
        return QString::number(DABLO_ResultType(mBench.LastErrorCode()));
    return instrument ? instrument->Option(key) : QString();
}

QString DabloSimulator::Value(const DabloInstrument* instrument, const QString& key) const
{
    const auto usb = instrument ? std::optional<UsbInstrument>(instrument->Usb()) : std::nullopt;
    return mBench.Override(usb, key).value_or(Simulated(instrument, key));
}

const char* DabloSimulator::GetOption(const char* key)
{
    QMutexLocker lock(&mBench.Mutex());
    if (!key)
        return "";
    const QString name = HandlelessSdk::Text(key);
    mBench.Record(QStringLiteral("DABLO_GetOption(%1)").arg(name));
    return mBench.HandOut(name, Value(Current(), name));
}

DABLO_ResultType DabloSimulator::SetOption(const char* key, const char* value)
{
    QMutexLocker lock(&mBench.Mutex());
    DabloInstrument* instrument = Current();
    const QString name = HandlelessSdk::Text(key);
    const QString text = HandlelessSdk::Text(value);
    if (instrument && key && value && name == cMode
        && !Value(instrument, QStringLiteral("AvailableMeasurementModes"))
                .split(QLatin1Char(';'))
                .contains(text)) {
        mBench.Record(QStringLiteral("DABLO_SetOption(%1, %2)").arg(name, text));
        return Fail(DABLO_InvalidArgument, QStringLiteral("measurement mode not available"));
    }
    const auto code = DABLO_ResultType(mBench.SetOption(QStringLiteral("DABLO_SetOption"), key,
        value, { std::uint32_t(DABLO_InvalidArgument), std::uint32_t(DABLO_DeviceNotConnected) }));
    if (code != DABLO_Success || !instrument)
        return code;
    if (name == cAdvancedMode)
        mHands.ButtonMode(instrument->Usb().path, text == QLatin1String("yes"));
    else if (name == cMode && text == cEmission)
        mHands.EmissionMode(instrument->Usb().path);
    return code;
}

DABLO_ResultType DabloSimulator::IsConnected()
{
    QMutexLocker lock(&mBench.Mutex());
    DabloInstrument* instrument = nullptr;
    if (const auto code = Begin(QStringLiteral("DABLO_IsConnected"), instrument))
        return *code;
    return DABLO_Success;
}

DABLO_ResultType DabloSimulator::Calibrate()
{
    QMutexLocker lock(&mBench.Mutex());
    DabloInstrument* instrument = nullptr;
    if (const auto code = Begin(QStringLiteral("DABLO_Calibrate"), instrument))
        return *code;
    QString mode;
    if (const auto code = Mode(instrument, mode))
        return *code;
    // Reflectance calibrates on the white tile behind the calibration position.
    if (mode == QLatin1String("SingleReflectance") && instrument->Dial() != 1
        && Setting(instrument, QStringLiteral("IgnoreSensorPosition")) != QLatin1String("yes"))
        return Fail(DABLO_WrongSensorPosition, QStringLiteral("wrong sensor position"));
    instrument->Calibrate(mode);
    return DABLO_Success;
}

DABLO_ResultType DabloSimulator::TriggerMeasurement()
{
    QMutexLocker lock(&mBench.Mutex());
    DabloInstrument* instrument = nullptr;
    if (const auto code = Begin(QStringLiteral("DABLO_TriggerMeasurement"), instrument))
        return *code;
    QString mode;
    if (const auto code = Mode(instrument, mode))
        return *code;
    const QString path = instrument->Usb().path;
    QString space = Setting(instrument, QStringLiteral("ColorSpaceDescription.Type"));
    if (space.isEmpty())
        space = QStringLiteral("CIELab");
    if (mode == cEmission) {
        const QPoint spot
            = Control()
                  .Knob(path, QString::fromLatin1(cKnobMeasuringSpot), QPoint(250, 302))
                  .toPoint();
        // The screen is read on the GUI thread, which must not find the SDK locked meanwhile.
        lock.unlock();
        const QColor shown = Bench::ScreenProbe::ColourAt(spot);
        lock.relock();
        instrument = At(path);
        if (!instrument)
            return Fail(DABLO_DeviceNotConnected, QStringLiteral("device not connected"));
        instrument->MeasureScreen(shown, space);
    } else if (mode == QLatin1String("ScanningReflectance")) {
        instrument->Scan(
            Setting(instrument, QStringLiteral("MeasurementCountedScanCount")).toUInt());
    } else {
        instrument->MeasureSpot(space);
    }
    if (const auto values = Control().TakeMeasurement(path, QString::fromLatin1(cTriStimulusKind)))
        instrument->SetTriStimulus(*values);
    return DABLO_Success;
}

DABLO_ResultType DabloSimulator::GetTriStimulus(float* values, std::uint32_t index)
{
    QMutexLocker lock(&mBench.Mutex());
    DabloInstrument* instrument = nullptr;
    if (const auto code = Begin(QStringLiteral("DABLO_GetTriStimulus"), instrument))
        return *code;
    if (!values || index != 0)
        return Fail(DABLO_InvalidArgument, QStringLiteral("invalid argument"));
    if (!instrument->HasMeasurement())
        return Fail(DABLO_NoDataAvailable, QStringLiteral("no data available"));
    std::copy_n(instrument->TriStimulus().cbegin(), 3, values);
    return DABLO_Success;
}

std::uint32_t DabloSimulator::NumberOfAvailableSamples()
{
    QMutexLocker lock(&mBench.Mutex());
    mBench.Record(QStringLiteral("DABLO_GetNumberOfAvailableSamples()"));
    const DabloInstrument* instrument = Current();
    return instrument ? instrument->Samples() : 0;
}

DABLO_ResultType DabloSimulator::ButtonPressed()
{
    QMutexLocker lock(&mBench.Mutex());
    DabloInstrument* instrument = nullptr;
    if (const auto code = Begin(QStringLiteral("DABLO_ButtonPressed"), instrument))
        return *code;
    return instrument->ReadButton(Setting(instrument, cAdvancedMode) == QLatin1String("yes"));
}

DABLO_ResultType DabloSimulator::SensorPosition()
{
    QMutexLocker lock(&mBench.Mutex());
    DabloInstrument* instrument = nullptr;
    if (const auto code = Begin(QStringLiteral("DABLO_GetSensorPosition"), instrument))
        return *code;
    return DABLO_PositionSubstrate + instrument->Dial();
}

DABLO_ResultType DabloSimulator::SetHandler(DABLO_DeviceMessageHandler handler, void* context)
{
    {
        QMutexLocker lock(&mBench.Mutex());
        mBench.Record(handler ? QStringLiteral("DABLO_AddDeviceMessageHandler(handler)")
                              : QStringLiteral("DABLO_RemoveDeviceMessageHandler(null)"));
        mListening = handler != nullptr;
        if (!handler)
            mHands.Stopped();
    }
    // Outside the lock: the old handler may be calling into the SDK right now.
    if (handler) {
        mEvents.SetCallback([handler, context](void* serial, unsigned int message) {
            handler(DABLO_DeviceMessage(message), static_cast<const char*>(serial), context);
        });
    } else {
        mEvents.SetCallback({});
    }
    if (handler) {
        QMutexLocker lock(&mBench.Mutex());
        if (const DabloInstrument* instrument = Current())
            mHands.Listening(instrument->Usb().path);
    }
    return DABLO_Success;
}

DABLO_ResultType DabloSimulator::Private(std::uint32_t operation, void* block)
{
    QMutexLocker lock(&mBench.Mutex());
    DabloInstrument* instrument = nullptr;
    if (const auto code
        = Begin(QStringLiteral("WEMBA_Private"), instrument, true, QString::number(operation)))
        return *code;
    if (!block)
        return Fail(DABLO_InvalidArgument, QStringLiteral("invalid argument"));
    // Every block begins with the device index; the one Dablo is device 0.
    if (*static_cast<const std::uint32_t*>(block) != 0)
        return Fail(DABLO_InvalidArgument, QStringLiteral("unknown device"));
    if (operation == DABLO_PRI_Access) {
        mRawOpen = static_cast<const DABLO_PRI_AccessBlock*>(block)->open != 0;
        return DABLO_Success;
    }
    if (!mRawOpen)
        return Fail(DABLO_DeviceNotReady, QStringLiteral("raw access not open"));
    if (operation == DABLO_PRI_ChipId) {
        const DabloInstrument::ChipBytes chip = instrument->Chip();
        std::copy(chip.cbegin(), chip.cend(), static_cast<DABLO_PRI_ChipIdBlock*>(block)->chipId);
        return DABLO_Success;
    }
    if (operation == DABLO_PRI_RawMeasure)
        return RawMeasure(*instrument, *static_cast<DABLO_PRI_RawMeasureBlock*>(block));
    return Fail(DABLO_InvalidArgument, QStringLiteral("unknown operation"));
}

DABLO_ResultType DabloSimulator::RawMeasure(
    DabloInstrument& instrument, DABLO_PRI_RawMeasureBlock& block)
{
    if (!block.delivered || !block.rows || *block.delivered != block.count
        || block.ticks < cMinimalTicks)
        return Fail(DABLO_InvalidArgument, QStringLiteral("invalid raw measurement"));
    if (std::any_of(
            block.rows, block.rows + block.count, [](const std::uint32_t* row) { return !row; }))
        return Fail(DABLO_InvalidArgument, QStringLiteral("invalid raw buffer"));
    const std::uint32_t delivered
        = Control()
              .Knob(instrument.Usb().path, QString::fromLatin1(cKnobDeliveredRows), block.count)
              .toUInt();
    instrument.FillRaw(block.rows, std::min(delivered, block.count), block.flag != 0, block.ticks);
    *block.delivered = delivered;
    return DABLO_Success;
}

DabloSimulator::HandsView DabloSimulator::ForHands(const QString& path)
{
    QMutexLocker lock(&mBench.Mutex());
    HandsView view;
    const DabloInstrument* instrument = At(path);
    view.listening = mListening;
    view.advanced = Setting(instrument, cAdvancedMode) == QLatin1String("yes");
    view.dial = instrument ? instrument->Dial() : -1;
    return view;
}

void DabloSimulator::Press(const QString& path)
{
    QMutexLocker lock(&mBench.Mutex());
    if (DabloInstrument* instrument = At(path)) {
        instrument->Press();
        Post(path, DABLO_MessageButtonPressed);
    }
}

void DabloSimulator::Release(const QString& path)
{
    QMutexLocker lock(&mBench.Mutex());
    if (DabloInstrument* instrument = At(path)) {
        instrument->Release();
        Post(path, DABLO_MessageButtonReleased);
    }
}

void DabloSimulator::Tap(const QString& path)
{
    QMutexLocker lock(&mBench.Mutex());
    if (DabloInstrument* instrument = At(path)) {
        instrument->Press();
        instrument->Release();
        Post(path, DABLO_MessageButtonPressed);
        Post(path, DABLO_MessageButtonReleased);
    }
}

bool DabloSimulator::ReleaseWhenSeen(const QString& path)
{
    QMutexLocker lock(&mBench.Mutex());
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
    QMutexLocker lock(&mBench.Mutex());
    TurnHeld(path, position);
}

void DabloSimulator::TurnHeld(const QString& path, int position)
{
    DabloInstrument* instrument = At(path);
    if (!instrument || instrument->Dial() == position)
        return;
    instrument->TurnDial(position);
    Post(path, DABLO_MessageSensorPositionChanged);
}

int DabloSimulator::Dial(const QString& path)
{
    QMutexLocker lock(&mBench.Mutex());
    const DabloInstrument* instrument = At(path);
    return instrument ? instrument->Dial() : -1;
}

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
    QMutexLocker lock(&mBench.Mutex());
    if (arrived) {
        mSerials.emplace(usb.path, usb.serial.toStdString());
        Post(usb.path, DABLO_MessageDeviceConnected);
    } else {
        Post(usb.path, DABLO_MessageDeviceDisconnected);
        mInstruments.erase(usb.path);
    }
}

} // namespace Korvel::Sdk::Dablo
