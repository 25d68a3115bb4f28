#include "Sdk/Orvo3/Orvo3Simulator.h"

#include "Sdk/Bench/BusMonitor.h"
#include "Sdk/Bench/OptionText.h"
#include "Sdk/Bench/ScreenProbe.h"
#include "Sdk/Orvo3/Orvo3Control.h"
#include "Utilities/System/Timing.h"

#include <QPoint>

#include <algorithm>
#include <cstring>

namespace Korvel::Sdk::Orvo3 {

using Bench::BenchControl;
using Bench::UsbInstrument;
using Korvel::Utilities::Time::Timing;

namespace {

const QString cTablePrefix = QStringLiteral("ORVO3T_");
const QString cSdkVersion = QStringLiteral("3.2.1.740");
const QString cTableSdkVersion = QStringLiteral("1.4.0.212");
constexpr unsigned long cOpenMilliseconds = 50;
constexpr int cMemorySize = 8192;
// Clock seconds of a raw measurement at most, and of the slide along the ruler.
constexpr double cLongestRawSeconds = 10.0;
constexpr double cRulerScanSeconds = 2.0;

QString Text(const char* text)
{
    return QString::fromUtf8(text);
}

QString ErrorText(ORVO3_ResultType code)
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

ORVO3_ResultType CopyOption(const QString& value, char* buffer, std::uint32_t* size)
{
    return Bench::CopyOptionText(value.toUtf8(), buffer, size) == Bench::OptionCopy::TooSmall
        ? ORVO3_BadBuffer
        : ORVO3_Success;
}

} // namespace

Orvo3Simulator& Orvo3Simulator::Instance()
{
    static Orvo3Simulator simulator;
    return simulator;
}

Orvo3Simulator::Orvo3Simulator()
    : mCalls(mControl, ErrorText)
    , mBench(mControl)
    , mCarriage(mBench, mCalls, mControl)
    , mHands(mMutex, mBench, mControl, mEvents)
    , mTableHands(mMutex, mBench, mControl, mEvents)
{
    mControl.SetEventSink([this](const QString& path, unsigned int event) {
        Lock lock(mMutex);
        mEvents.Post(mBench.Reporter(path), event);
    });
    mMonitor = std::make_unique<Bench::BusMonitor>(Orvo3Bench::Watched(),
        [this](const UsbInstrument& usb, bool arrived) { OnBus(usb, arrived); });
}

Orvo3Simulator::~Orvo3Simulator()
{
    mMonitor.reset();
}

QStringList Orvo3Simulator::Paths(const View& view) const
{
    QStringList paths { view.device->path };
    if (view.orvo && view.orvo->Usb().path != view.device->path)
        paths.append(view.orvo->Usb().path);
    return paths;
}

void Orvo3Simulator::Record(
    const QString& path, const QString& function, const QStringList& arguments)
{
    mCalls.Record(path, function, arguments);
    mHands.Called(path, function);
}

ORVO3_ResultType Orvo3Simulator::Fail(ORVO3_ResultType code, const QString& text)
{
    return mCalls.Fail(code, text);
}

std::optional<ORVO3_ResultType> Orvo3Simulator::Enter(ORVO3_Device_* device,
    const QString& function, View& view, bool needOpen, const QStringList& arguments,
    const QString& key)
{
    if (!mBench.Known(device))
        return Fail(ORVO3_InvalidArgument, QStringLiteral("Invalid device handle"));
    // The error options tell of the last call only.
    mCalls.ClearError();
    Record(device->path, function, arguments);
    view = mBench.Look(device);
    if (const auto code = mCalls.Injected(Paths(view), function, key))
        return code;
    if (!view.present || !view.orvo)
        return Fail(ORVO3_DeviceNotConnected, ErrorText(ORVO3_DeviceNotConnected));
    if (needOpen && !view.orvo->IsOpen())
        return Fail(ORVO3_DeviceNotOpen, ErrorText(ORVO3_DeviceNotOpen));
    return std::nullopt;
}

ORVO3_ResultType Orvo3Simulator::GetDevices(ORVO3_Device_*** devices, std::uint32_t* count)
{
    Lock lock(mMutex);
    Record(BenchControl::cGlobal, QStringLiteral("ORVO3_GetDevices"));
    if (!devices || !count)
        return Fail(ORVO3_InvalidArgument, QStringLiteral("No list given"));
    if (const auto code
        = mCalls.Injected({ BenchControl::cGlobal }, QStringLiteral("ORVO3_GetDevices")))
        return *code;
    const std::vector<ORVO3_Device_*> list = mBench.Listed();
    // A list handed out stays valid: a changed list is a new one.
    if (mLists.empty() || mLists.back() != list)
        mLists.push_back(list);
    *devices = mLists.back().empty() ? nullptr : mLists.back().data();
    *count = static_cast<std::uint32_t>(mLists.back().size());
    return ORVO3_Success;
}

std::uint32_t Orvo3Simulator::Status(ORVO3_Device_* device)
{
    Lock lock(mMutex);
    if (!mBench.Known(device))
        return 0;
    return ConnectionStatus(device);
}

std::uint32_t Orvo3Simulator::ConnectionStatus(ORVO3_Device_* device)
{
    const View view = mBench.Look(device);
    if (const auto status
        = mCalls.Injected(Paths(view), QStringLiteral("ORVO3_GetConnectionStatus")))
        return *status;
    if (!view.present)
        return 0;
    std::uint32_t status = 0;
    if (view.orvo)
        status |= ORVO3_StatusConnected | (view.orvo->IsOpen() ? ORVO3_StatusOpen : 0);
    if (view.table)
        status |= ORVO3_StatusTable | (view.table->IsOpen() ? ORVO3_StatusTableOpen : 0);
    return status;
}

ORVO3_ResultType Orvo3Simulator::Open(ORVO3_Device_* device)
{
    Lock lock(mMutex);
    View view;
    const auto refused = Enter(device, QStringLiteral("ORVO3_OpenDevice"), view, false);
    // A table opens without an Orvo3 on it.
    if (refused
        && !(device->table && view.present && !view.orvo && *refused == ORVO3_DeviceNotConnected))
        return *refused;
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
    Enter(device, QStringLiteral("ORVO3_CloseDevice"), view, false);
    if (!mBench.Known(device))
        return ORVO3_InvalidArgument;
    if (view.table)
        view.table->SetOpen(false);
    if (view.orvo)
        view.orvo->SetOpen(false);
    mTableHands.Closed(device);
    return ORVO3_Success;
}

std::optional<QString> Orvo3Simulator::DeviceValue(
    ORVO3_Device_* device, const View& view, const QString& key, ORVO3_ResultType& code) const
{
    code = ORVO3_Success;
    for (const QString& path : Paths(view)) {
        if (const auto value = mControl.Option(path, key))
            return value;
    }
    if (key == QLatin1String("DevicePath"))
        return device->table ? (view.orvo ? view.orvo->Usb().path : QString()) : device->path;
    if (key == cTablePrefix + QLatin1String("DevicePath") && mTableExtensions)
        return device->table ? device->path : QString();
    if (key.startsWith(cTablePrefix) && device->table) {
        QString value;
        code = view.table ? view.table->GetOption(key.mid(cTablePrefix.size()), value)
                          : ORVO3_ResultType(ORVO3_DeviceNotConnected);
        if (code != ORVO3_Success)
            return std::nullopt;
        return value;
    }
    if (!view.present || !view.orvo) {
        code = ORVO3_DeviceNotConnected;
        return std::nullopt;
    }
    QString value;
    code = view.orvo->GetOption(key, value);
    if (code != ORVO3_Success)
        return std::nullopt;
    return value;
}

ORVO3_ResultType Orvo3Simulator::GetOption(
    ORVO3_Device_* device, const char* key, char* buffer, std::uint32_t* size)
{
    Lock lock(mMutex);
    if (!mBench.Known(device) || !key || !size)
        return Fail(ORVO3_InvalidArgument, ErrorText(ORVO3_InvalidArgument));
    const QString name = Text(key);
    mCalls.ClearError();
    Record(device->path, QStringLiteral("ORVO3_GetOption"), { name });
    const View view = mBench.Look(device);
    if (const auto code = mCalls.Injected(Paths(view), QStringLiteral("ORVO3_GetOption"), name))
        return *code;
    ORVO3_ResultType code = ORVO3_Success;
    const auto value = DeviceValue(device, view, name, code);
    if (!value)
        return Fail(code, QStringLiteral("Option %1: %2").arg(name, ErrorText(code)));
    return CopyOption(*value, buffer, size);
}

ORVO3_ResultType Orvo3Simulator::SetOption(
    ORVO3_Device_* device, const char* key, const char* value)
{
    Lock lock(mMutex);
    if (!mBench.Known(device) || !key || !value)
        return Fail(ORVO3_InvalidArgument, ErrorText(ORVO3_InvalidArgument));
    const QString name = Text(key);
    const bool tableKey = device->table && name.startsWith(cTablePrefix);
    View view;
    const auto refused = Enter(
        device, QStringLiteral("ORVO3_SetOption"), view, !tableKey, { name, Text(value) }, name);
    if (tableKey && (!refused || *refused == ORVO3_DeviceNotConnected) && view.table) {
        const ORVO3_ResultType code
            = view.table->SetOption(name.mid(cTablePrefix.size()), Text(value));
        return Fail(code, QStringLiteral("Option %1: %2").arg(name, ErrorText(code)));
    }
    if (refused)
        return *refused;
    const ORVO3_ResultType code = view.orvo->SetOption(name, Text(value));
    return Fail(code, QStringLiteral("Option %1: %2").arg(name, ErrorText(code)));
}

std::optional<QString> Orvo3Simulator::GlobalValue(const QString& key) const
{
    if (const auto value = mControl.Option(BenchControl::cGlobal, key))
        return value;
    if (const auto error = mCalls.ErrorOption(key))
        return error;
    if (key.startsWith(cTablePrefix) && !mTableExtensions)
        return std::nullopt;
    if (mGlobals.contains(key))
        return mGlobals.value(key);
    if (key == QLatin1String("SDKVersion"))
        return cSdkVersion;
    if (key == cTablePrefix + QLatin1String("SDKVersion"))
        return cTableSdkVersion;
    if (key == cTablePrefix + QLatin1String("44012"))
        return mBench.TablePaths().join(QLatin1Char(';'));
    if (key == cTablePrefix + QLatin1String("44015"))
        return mBench.TableOf(mGlobals.value(cTablePrefix + QLatin1String("44016")));
    return std::nullopt;
}

ORVO3_ResultType Orvo3Simulator::GetGlobalOption(const char* key, char* buffer, std::uint32_t* size)
{
    Lock lock(mMutex);
    if (!key || !size)
        return Fail(ORVO3_InvalidArgument, ErrorText(ORVO3_InvalidArgument));
    const QString name = Text(key);
    Record(BenchControl::cGlobal, QStringLiteral("ORVO3_GetGlobalOption"), { name });
    if (const auto code
        = mCalls.Injected({ BenchControl::cGlobal }, QStringLiteral("ORVO3_GetGlobalOption"), name))
        return *code;
    const auto value = GlobalValue(name);
    if (!value)
        return Fail(ORVO3_InvalidArgument, QStringLiteral("Unknown global option %1").arg(name));
    return CopyOption(*value, buffer, size);
}

const char* Orvo3Simulator::GetGlobalOptionD(const char* key)
{
    Lock lock(mMutex);
    if (!key)
        return "";
    const QString name = Text(key);
    Record(BenchControl::cGlobal, QStringLiteral("ORVO3_GetGlobalOptionD"), { name });
    return mCalls.HandOut(name, GlobalValue(name).value_or(QString()));
}

ORVO3_ResultType Orvo3Simulator::SetGlobalOption(const char* key, const char* value)
{
    Lock lock(mMutex);
    if (!key || !value)
        return Fail(ORVO3_InvalidArgument, ErrorText(ORVO3_InvalidArgument));
    const QString name = Text(key);
    Record(BenchControl::cGlobal, QStringLiteral("ORVO3_SetGlobalOption"), { name, Text(value) });
    if (const auto code
        = mCalls.Injected({ BenchControl::cGlobal }, QStringLiteral("ORVO3_SetGlobalOption"), name))
        return *code;
    if (name == QLatin1String("Reset")) {
        if (Text(value) != QLatin1String("All"))
            return Fail(ORVO3_InvalidArgument, QStringLiteral("Unknown reset %1").arg(Text(value)));
        ResetAll();
        return ORVO3_Success;
    }
    mGlobals.insert(name, Text(value));
    return ORVO3_Success;
}

void Orvo3Simulator::ResetAll()
{
    mBench.ForgetAll();
    mGlobals.clear();
    mCalls.ClearError();
}

ORVO3_ResultType Orvo3Simulator::RegisterHandler(ORVO3_DeviceEventHandler handler, void* context)
{
    {
        Lock lock(mMutex);
        Record(BenchControl::cGlobal, QStringLiteral("ORVO3_RegisterDeviceEventHandler"),
            { handler ? QStringLiteral("handler") : QStringLiteral("null") });
        mHands.Stopped();
        mTableHands.Stopped();
    }
    // Outside the lock: the old handler may be calling into the SDK right now.
    if (handler) {
        mEvents.SetCallback([handler, context](void* device, unsigned int event) {
            handler(static_cast<ORVO3_Device_*>(device), event, context);
        });
        Lock lock(mMutex);
        mHands.Waiting();
        mTableHands.Waiting();
    } else {
        mEvents.SetCallback({});
    }
    return ORVO3_Success;
}

ORVO3_ResultType Orvo3Simulator::RegisterTableExtensions()
{
    Lock lock(mMutex);
    Record(BenchControl::cGlobal, QStringLiteral("ORVO3_RegisterTableExtensions"));
    if (const auto code = mCalls.Injected(
            { BenchControl::cGlobal }, QStringLiteral("ORVO3_RegisterTableExtensions")))
        return *code;
    mTableExtensions = true;
    return ORVO3_Success;
}

ORVO3_ResultType Orvo3Simulator::GetPosition(ORVO3_Device_* table, ORVO3_Point* position)
{
    Lock lock(mMutex);
    return mCarriage.GetPosition(table, position);
}

ORVO3_ResultType Orvo3Simulator::SetPosition(ORVO3_Device_* table, ORVO3_Point position)
{
    Lock lock(mMutex);
    return mCarriage.SetPosition(lock, table, position);
}

ORVO3_ResultType Orvo3Simulator::MoveHome(ORVO3_Device_* table)
{
    Lock lock(mMutex);
    return mCarriage.MoveHome(lock, table);
}

ORVO3_ResultType Orvo3Simulator::Scan(ORVO3_Device_* table, ORVO3_Point start, ORVO3_Point end)
{
    Lock lock(mMutex);
    return mCarriage.Scan(lock, table, start, end);
}

ORVO3_ResultType Orvo3Simulator::TablePrivate(
    ORVO3_Device_* table, std::uint32_t command, void* record)
{
    Lock lock(mMutex);
    return mCarriage.Private(table, command, record);
}

QVector<float> Orvo3Simulator::StoredWhiteBase(const QString& tablePath)
{
    Lock lock(mMutex);
    const Bench::ScanningTable* table = mBench.Look(mBench.DeviceFor(tablePath, true)).table;
    return table ? table->WhiteBase() : QVector<float>();
}

void Orvo3Simulator::OnBus(const UsbInstrument& usb, bool arrived)
{
    Lock lock(mMutex);
    const auto [device, event] = mBench.Change(usb, arrived);
    if (device)
        mEvents.Post(device, event);
}

ORVO3_ResultType Orvo3Simulator::Calibrate(ORVO3_Device_* device)
{
    Lock lock(mMutex);
    View view;
    if (const auto code = Enter(device, QStringLiteral("ORVO3_Calibrate"), view, true))
        return *code;
    if (!Travo3Carriage::OnWhiteTile(view))
        return Fail(ORVO3_NotOnWhiteTile, ErrorText(ORVO3_NotOnWhiteTile));
    const QString path = view.orvo->Usb().path;
    Bench::SdkCalls::Busy(lock, mControl.Knob(path, cKnobCalibrationMilliseconds, 300).toUInt());
    view = mBench.Look(device);
    if (!view.present || !view.orvo || !view.orvo->IsOpen())
        return Fail(ORVO3_DeviceNotConnected, ErrorText(ORVO3_DeviceNotConnected));
    const ORVO3_ResultType code = view.orvo->Calibrate();
    if (code == ORVO3_Success)
        mHands.Calibrated(device);
    return Fail(code, ErrorText(code));
}

ORVO3_ResultType Orvo3Simulator::Trigger(ORVO3_Device_* device)
{
    Lock lock(mMutex);
    View view;
    if (const auto code = Enter(device, QStringLiteral("ORVO3_TriggerMeasurement"), view, true))
        return *code;
    const QString path = view.orvo->Usb().path;
    const bool emission = view.orvo->IsEmissionMode();
    const QPoint spot = mControl.Knob(path, cKnobMeasuringSpot, QPoint(250, 299)).toPoint();
    const unsigned long duration = mControl.Knob(path, cKnobMeasurementMilliseconds, 100).toUInt();
    // The screen is read on the GUI thread, which must not find the SDK locked meanwhile.
    lock.unlock();
    const QColor shown = emission ? Bench::ScreenProbe::ColourAt(spot) : QColor();
    Timing::Sleep(duration);
    lock.lock();
    view = mBench.Look(device);
    if (!view.present || !view.orvo || !view.orvo->IsOpen())
        return Fail(ORVO3_DeviceNotConnected, ErrorText(ORVO3_DeviceNotConnected));
    const ORVO3_ResultType code = view.orvo->Measure(shown);
    if (code != ORVO3_Success)
        return Fail(code, ErrorText(code));
    if (const auto values = mControl.TakeMeasurement(path, QStringLiteral("TriStimulus")))
        view.orvo->SetTriStimulus(*values);
    if (const auto values = mControl.TakeMeasurement(path, QStringLiteral("Spectrum")))
        view.orvo->SetSpectrum(*values);
    return ORVO3_Success;
}

ORVO3_ResultType Orvo3Simulator::GetTriStimulus(
    ORVO3_Device_* device, float* values, std::uint32_t index)
{
    Lock lock(mMutex);
    View view;
    if (const auto code = Enter(
            device, QStringLiteral("ORVO3_GetTriStimulus"), view, true, { QString::number(index) }))
        return *code;
    if (!values || index != 0)
        return Fail(ORVO3_InvalidArgument, ErrorText(ORVO3_InvalidArgument));
    if (!view.orvo->HasMeasurement())
        return Fail(ORVO3_NoDataAvailable, ErrorText(ORVO3_NoDataAvailable));
    std::copy_n(view.orvo->TriStimulus().cbegin(), 3, values);
    return ORVO3_Success;
}

ORVO3_ResultType Orvo3Simulator::GetSpectrum(
    ORVO3_Device_* device, float* spectrum, std::uint32_t index)
{
    Lock lock(mMutex);
    View view;
    if (const auto code = Enter(
            device, QStringLiteral("ORVO3_GetSpectrum"), view, true, { QString::number(index) }))
        return *code;
    if (!spectrum || index != 0)
        return Fail(ORVO3_InvalidArgument, ErrorText(ORVO3_InvalidArgument));
    if (!view.orvo->HasMeasurement())
        return Fail(ORVO3_NoDataAvailable, ErrorText(ORVO3_NoDataAvailable));
    std::copy_n(view.orvo->Spectrum().cbegin(), ORVO3_SpectrumValues, spectrum);
    return ORVO3_Success;
}

QByteArray Orvo3Simulator::MemoryImage(const Orvo3Instrument& orvo) const
{
    const QString path = orvo.Usb().path;
    if (const auto image = mControl.MemoryImage(path))
        return *image;
    return orvo.MemoryImage(mControl.Knob(path, cKnobMemorySize, cMemorySize).toInt());
}

ORVO3_ResultType Orvo3Simulator::Private(ORVO3_Device_* device, std::uint32_t command, void* record)
{
    Lock lock(mMutex);
    View view;
    // The information and the memory can be read also when opening the instrument failed.
    if (const auto code = Enter(device, QStringLiteral("ORVO3_Private"), view, false,
            { QString::number(command) }, QString::number(command)))
        return *code;
    if (!record)
        return Fail(ORVO3_InvalidArgument, ErrorText(ORVO3_InvalidArgument));
    std::uint32_t size = 0;
    std::memcpy(&size, record, sizeof size);
    const auto badRecord
        = [this] { return Fail(ORVO3_InvalidArgument, QStringLiteral("Invalid record")); };
    switch (command) {
    case ORVO3_PrivateInformation: {
        if (size != sizeof(ORVO3_PRI_Information))
            return badRecord();
        auto* information = static_cast<ORVO3_PRI_Information*>(record);
        view.orvo->FillInformation(
            *information, static_cast<std::uint32_t>(MemoryImage(*view.orvo).size()));
        const QVariant reported = mControl.Knob(view.orvo->Usb().path, cKnobReportedMemorySize, {});
        if (reported.isValid())
            information->memorySize = reported.toUInt();
        return ORVO3_Success;
    }
    case ORVO3_PrivateMemoryRead:
        if (size != sizeof(ORVO3_PRI_MemoryRead))
            return badRecord();
        return ReadMemory(view, *static_cast<ORVO3_PRI_MemoryRead*>(record));
    case ORVO3_PrivateRawMeasure:
        if (size != sizeof(ORVO3_PRI_RawMeasure))
            return badRecord();
        if (!view.orvo->IsOpen())
            return Fail(ORVO3_DeviceNotOpen, ErrorText(ORVO3_DeviceNotOpen));
        return RawMeasure(lock, view, *static_cast<ORVO3_PRI_RawMeasure*>(record));
    default:
        return Fail(
            ORVO3_InvalidArgument, QStringLiteral("Unknown private command %1").arg(command));
    }
}

ORVO3_ResultType Orvo3Simulator::ReadMemory(const View& view, ORVO3_PRI_MemoryRead& read)
{
    if (!read.bytesRead || (read.length > 0 && !read.buffer))
        return Fail(ORVO3_InvalidArgument, QStringLiteral("Invalid record"));
    const QByteArray image = MemoryImage(*view.orvo);
    const std::uint32_t bytes
        = std::min<std::uint32_t>(read.length, static_cast<std::uint32_t>(image.size()));
    std::memcpy(read.buffer, image.constData(), bytes);
    *read.bytesRead = mControl.Knob(view.orvo->Usb().path, cKnobReportedBytesRead, bytes).toUInt();
    return ORVO3_Success;
}

ORVO3_ResultType Orvo3Simulator::RawMeasure(
    Lock& lock, const View& view, ORVO3_PRI_RawMeasure& request)
{
    const Bench::UsbInstrument& usb = view.orvo->Usb();
    std::unique_ptr<Orvo3RawSource>& source = mRawSources[usb.path];
    if (!source)
        source = std::make_unique<Orvo3RawSource>(usb.serial, usb.path, mControl);
    QString error;
    if (const ORVO3_ResultType code = source->Measure(request, error))
        return Fail(code, error);
    // The sensor integrates for each measurement; a scan lasts while the user slides.
    const double seconds = request.flag1
        ? cRulerScanSeconds
        : std::min(
            cLongestRawSeconds, double(*request.count) * std::max(0.0f, request.integrationTime));
    Bench::SdkCalls::Busy(lock, static_cast<unsigned long>(seconds * 1000.0));
    return ORVO3_Success;
}

} // namespace Korvel::Sdk::Orvo3
