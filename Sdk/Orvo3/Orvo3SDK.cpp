#include "Sdk/Orvo3/Orvo3SDK.h"

#include "Sdk/Bench/EventDispatcher.h"
#include "Sdk/Bench/OptionText.h"
#include "Sdk/Bench/UsbBus.h"
#include "Sdk/Orvo3/Orvo3Control.h"
#include "Utilities/USB/USBDeviceType.h"
#include "Utilities/USB/USBIdentifiers.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Bench = Korvel::Sdk::Bench;
using Korvel::Sdk::Bench::BenchControl;
using Korvel::Sdk::Bench::UsbBus;
using Korvel::Sdk::Bench::UsbInstrument;
using Korvel::Sdk::Orvo3::Control;

// A simulated Orvo3, or a Travo3 table with the Orvo3 plugged into its hub.
struct ORVO3_Device_
{
    QString key; // the path that addresses the device: the table's, else the Orvo3's
    QString orvoPath; // empty for a table without an Orvo3
    QString tablePath; // empty for a standalone Orvo3
    QString serial;
    bool open = false;
    QHash<QString, QString> settings; // options the program set
};

namespace {

const char* const cSdkVersion = "3.2.1.740";
const char* const cTableSdkVersion = "1.4.0.212";
const QString cTablePrefix = QStringLiteral("ORVO3T_");
const QString cTablePathsKey = QStringLiteral("ORVO3T_44012");

class Sdk
{
public:
    static Sdk& Instance()
    {
        static Sdk sdk;
        return sdk;
    }

    QMutex mutex;
    std::map<QString, std::unique_ptr<ORVO3_Device_>> devices; // never freed: handles stay valid
    std::vector<ORVO3_Device_*> list;
    QHash<QString, QString> globals; // global options the program set
    QHash<QString, QByteArray> globalTexts; // what ORVO3_GetGlobalOptionD handed out
    bool tableExtensions = false;
    QString lastErrorText;
    std::uint32_t lastErrorNumber = 0;
    Bench::EventDispatcher events;

    ORVO3_ResultType Fail(ORVO3_ResultType code, const QString& text)
    {
        lastErrorText = text;
        lastErrorNumber = code;
        return code;
    }

    ORVO3_Device_* Device(const QString& key)
    {
        std::unique_ptr<ORVO3_Device_>& device = devices[key];
        if (!device) {
            device = std::make_unique<ORVO3_Device_>();
            device->key = key;
        }
        return device.get();
    }

    // The devices on the bus now: the standalone Orvo3s, then the tables with the Orvo3 on
    // their hub, each in the order the bus lists them.
    void Refresh()
    {
        const auto orvoId
            = Korvel::Utilities::USB::IdentifierOfType(Korvel::Utilities::USB::cUSB_Orvo3);
        const auto tableId
            = Korvel::Utilities::USB::IdentifierOfType(Korvel::Utilities::USB::cUSB_Travo3);
        const QList<UsbInstrument> orvos = UsbBus::Find(orvoId.vendorId, orvoId.productId);
        const QList<UsbInstrument> tables = UsbBus::Find(tableId.vendorId, tableId.productId);
        list.clear();
        QStringList mounted;
        std::vector<ORVO3_Device_*> onTables;
        for (const UsbInstrument& table : tables) {
            ORVO3_Device_* device = Device(table.path);
            device->tablePath = table.path;
            device->orvoPath.clear();
            device->serial = table.serial;
            for (const UsbInstrument& orvo : orvos) {
                if (!table.hubPath.isEmpty() && orvo.hubPath == table.hubPath) {
                    device->orvoPath = orvo.path;
                    device->serial = orvo.serial;
                    mounted.append(orvo.path);
                    break;
                }
            }
            onTables.push_back(device);
        }
        for (const UsbInstrument& orvo : orvos) {
            if (mounted.contains(orvo.path))
                continue;
            ORVO3_Device_* device = Device(orvo.path);
            device->orvoPath = orvo.path;
            device->tablePath.clear();
            device->serial = orvo.serial;
            list.push_back(device);
        }
        list.insert(list.end(), onTables.begin(), onTables.end());
    }

    static std::uint32_t Status(const ORVO3_Device_* device)
    {
        std::uint32_t status = 0;
        if (!device->orvoPath.isEmpty() && UsbBus::IsPresent(device->orvoPath))
            status |= ORVO3_StatusConnected;
        if (!device->tablePath.isEmpty() && UsbBus::IsPresent(device->tablePath))
            status |= ORVO3_StatusTable;
        if (device->open && (status & ORVO3_StatusConnected))
            status |= ORVO3_StatusOpen;
        if (device->open && (status & ORVO3_StatusTable))
            status |= ORVO3_StatusTableOpen;
        return status;
    }

    bool Known(const ORVO3_Device_* device) const
    {
        const auto it = devices.find(device->key);
        return it != devices.end() && it->second.get() == device;
    }

    std::optional<QString> DeviceOption(const ORVO3_Device_* device, const QString& key) const
    {
        for (const QString& path : { device->key, device->orvoPath }) {
            if (const auto value = Control().Option(path, key))
                return value;
        }
        if (device->settings.contains(key))
            return device->settings.value(key);
        if (key == QLatin1String("DevicePath"))
            return device->orvoPath;
        if (key == QLatin1String("SerialNumber"))
            return device->serial;
        if (key == cTablePrefix + QLatin1String("DevicePath") && tableExtensions)
            return device->tablePath;
        return std::nullopt;
    }

    std::optional<QString> GlobalOption(const QString& key)
    {
        if (const auto value = Control().Option(BenchControl::cGlobal, key))
            return value;
        if (key == QLatin1String("LastErrorText"))
            return lastErrorText;
        if (key == QLatin1String("LastErrorNumber"))
            return QString::number(lastErrorNumber);
        if (key.startsWith(cTablePrefix) && !tableExtensions)
            return std::nullopt;
        if (globals.contains(key))
            return globals.value(key);
        if (key == QLatin1String("SDKVersion"))
            return QString::fromLatin1(cSdkVersion);
        if (key == cTablePrefix + QLatin1String("SDKVersion"))
            return QString::fromLatin1(cTableSdkVersion);
        if (key == cTablePathsKey) {
            const auto tableId
                = Korvel::Utilities::USB::IdentifierOfType(Korvel::Utilities::USB::cUSB_Travo3);
            QStringList paths;
            for (const UsbInstrument& table : UsbBus::Find(tableId.vendorId, tableId.productId))
                paths.append(table.path);
            return paths.join(QLatin1Char(';'));
        }
        return std::nullopt;
    }

    ORVO3_ResultType ReadText(
        const std::optional<QString>& value, const QString& key, char* buffer, std::uint32_t* size)
    {
        if (!value)
            return Fail(ORVO3_InvalidArgument, QStringLiteral("unknown option %1").arg(key));
        if (Bench::CopyOptionText(value->toUtf8(), buffer, size) == Bench::OptionCopy::TooSmall)
            return Fail(ORVO3_BadBuffer, QStringLiteral("buffer too small for option %1").arg(key));
        return ORVO3_Success;
    }

    // Every device closed and every setting forgotten.
    void Reset()
    {
        for (auto& [key, device] : devices) {
            device->open = false;
            device->settings.clear();
        }
        globals.clear();
        globalTexts.clear();
    }

private:
    Sdk()
    {
        Control().SetEventSink([this](const QString& path, unsigned int event) {
            QMutexLocker lock(&mutex);
            for (const auto& [key, device] : devices) {
                if (key == path || device->orvoPath == path) {
                    events.Post(device.get(), event);
                    return;
                }
            }
        });
    }
};

QString Text(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

extern "C" {

ORVO3_ResultType ORVO3_GetDevices(ORVO3_Device_*** devices, uint32_t* count)
{
    Sdk& sdk = Sdk::Instance();
    QMutexLocker lock(&sdk.mutex);
    Control().Record(BenchControl::cGlobal, QStringLiteral("ORVO3_GetDevices()"));
    if (!devices || !count)
        return sdk.Fail(ORVO3_InvalidArgument, QStringLiteral("no list given"));
    if (const auto code = Control().TakeResult(BenchControl::cGlobal, "ORVO3_GetDevices"))
        return sdk.Fail(*code, QStringLiteral("device list refused"));
    sdk.Refresh();
    *devices = sdk.list.data();
    *count = uint32_t(sdk.list.size());
    return ORVO3_Success;
}

uint32_t ORVO3_GetConnectionStatus(ORVO3_Device_* device)
{
    Sdk& sdk = Sdk::Instance();
    QMutexLocker lock(&sdk.mutex);
    if (!device || !sdk.Known(device))
        return 0;
    return Sdk::Status(device);
}

ORVO3_ResultType ORVO3_OpenDevice(ORVO3_Device_* device)
{
    Sdk& sdk = Sdk::Instance();
    QMutexLocker lock(&sdk.mutex);
    if (!device || !sdk.Known(device))
        return sdk.Fail(ORVO3_InvalidArgument, QStringLiteral("invalid device handle"));
    Control().Record(device->key, QStringLiteral("ORVO3_OpenDevice()"));
    if (const auto code = Control().TakeResult(device->key, "ORVO3_OpenDevice"))
        return sdk.Fail(*code, QStringLiteral("open refused"));
    if (Sdk::Status(device) == 0)
        return sdk.Fail(ORVO3_DeviceNotConnected, QStringLiteral("device not connected"));
    if (device->open)
        return sdk.Fail(ORVO3_DeviceAlreadyOpen, QStringLiteral("device already open"));
    device->open = true;
    return ORVO3_Success;
}

ORVO3_ResultType ORVO3_CloseDevice(ORVO3_Device_* device)
{
    Sdk& sdk = Sdk::Instance();
    QMutexLocker lock(&sdk.mutex);
    if (!device || !sdk.Known(device))
        return sdk.Fail(ORVO3_InvalidArgument, QStringLiteral("invalid device handle"));
    Control().Record(device->key, QStringLiteral("ORVO3_CloseDevice()"));
    if (!device->open)
        return sdk.Fail(ORVO3_DeviceNotOpen, QStringLiteral("device not open"));
    device->open = false;
    return ORVO3_Success;
}

ORVO3_ResultType ORVO3_GetOption(
    ORVO3_Device_* device, const char* key, char* buffer, uint32_t* size)
{
    Sdk& sdk = Sdk::Instance();
    QMutexLocker lock(&sdk.mutex);
    if (!device || !sdk.Known(device) || !key || !size)
        return sdk.Fail(ORVO3_InvalidArgument, QStringLiteral("invalid argument"));
    Control().Record(device->key, QStringLiteral("ORVO3_GetOption(%1)").arg(Text(key)));
    if (const auto code = Control().TakeResult(device->key, "ORVO3_GetOption", Text(key)))
        return sdk.Fail(*code, QStringLiteral("option %1 refused").arg(Text(key)));
    return sdk.ReadText(sdk.DeviceOption(device, Text(key)), Text(key), buffer, size);
}

ORVO3_ResultType ORVO3_SetOption(ORVO3_Device_* device, const char* key, const char* value)
{
    Sdk& sdk = Sdk::Instance();
    QMutexLocker lock(&sdk.mutex);
    if (!device || !sdk.Known(device) || !key || !value)
        return sdk.Fail(ORVO3_InvalidArgument, QStringLiteral("invalid argument"));
    Control().Record(
        device->key, QStringLiteral("ORVO3_SetOption(%1, %2)").arg(Text(key), Text(value)));
    if (const auto code = Control().TakeResult(device->key, "ORVO3_SetOption", Text(key)))
        return sdk.Fail(*code, QStringLiteral("option %1 refused").arg(Text(key)));
    if (Sdk::Status(device) == 0)
        return sdk.Fail(ORVO3_DeviceNotConnected, QStringLiteral("device not connected"));
    device->settings.insert(Text(key), Text(value));
    return ORVO3_Success;
}

ORVO3_ResultType ORVO3_GetGlobalOption(const char* key, char* buffer, uint32_t* size)
{
    Sdk& sdk = Sdk::Instance();
    QMutexLocker lock(&sdk.mutex);
    if (!key || !size)
        return sdk.Fail(ORVO3_InvalidArgument, QStringLiteral("invalid argument"));
    Control().Record(
        BenchControl::cGlobal, QStringLiteral("ORVO3_GetGlobalOption(%1)").arg(Text(key)));
    if (const auto code
        = Control().TakeResult(BenchControl::cGlobal, "ORVO3_GetGlobalOption", Text(key)))
        return sdk.Fail(*code, QStringLiteral("option %1 refused").arg(Text(key)));
    return sdk.ReadText(sdk.GlobalOption(Text(key)), Text(key), buffer, size);
}

ORVO3_ResultType ORVO3_SetGlobalOption(const char* key, const char* value)
{
    Sdk& sdk = Sdk::Instance();
    QMutexLocker lock(&sdk.mutex);
    if (!key || !value)
        return sdk.Fail(ORVO3_InvalidArgument, QStringLiteral("invalid argument"));
    Control().Record(BenchControl::cGlobal,
        QStringLiteral("ORVO3_SetGlobalOption(%1, %2)").arg(Text(key), Text(value)));
    if (const auto code
        = Control().TakeResult(BenchControl::cGlobal, "ORVO3_SetGlobalOption", Text(key)))
        return sdk.Fail(*code, QStringLiteral("option %1 refused").arg(Text(key)));
    if (Text(key) == QLatin1String("Reset")) {
        if (Text(value) != QLatin1String("All"))
            return sdk.Fail(ORVO3_InvalidArgument, QStringLiteral("unknown reset"));
        sdk.Reset();
        return ORVO3_Success;
    }
    sdk.globals.insert(Text(key), Text(value));
    return ORVO3_Success;
}

const char* ORVO3_GetGlobalOptionD(const char* key)
{
    Sdk& sdk = Sdk::Instance();
    QMutexLocker lock(&sdk.mutex);
    if (!key)
        return "";
    Control().Record(
        BenchControl::cGlobal, QStringLiteral("ORVO3_GetGlobalOptionD(%1)").arg(Text(key)));
    QByteArray& text = sdk.globalTexts[Text(key)];
    text = sdk.GlobalOption(Text(key)).value_or(QString()).toUtf8();
    return text.constData();
}

ORVO3_ResultType ORVO3_RegisterDeviceEventHandler(ORVO3_DeviceEventHandler handler, void* context)
{
    Control().Record(BenchControl::cGlobal,
        handler ? QStringLiteral("ORVO3_RegisterDeviceEventHandler(handler)")
                : QStringLiteral("ORVO3_RegisterDeviceEventHandler(null)"));
    Bench::EventDispatcher& events = Sdk::Instance().events;
    if (!handler) {
        events.SetCallback({});
        return ORVO3_Success;
    }
    events.SetCallback([handler, context](void* device, unsigned int event) {
        handler(static_cast<ORVO3_Device_*>(device), event, context);
    });
    return ORVO3_Success;
}

ORVO3_ResultType ORVO3_RegisterTableExtensions(void)
{
    Sdk& sdk = Sdk::Instance();
    QMutexLocker lock(&sdk.mutex);
    Control().Record(BenchControl::cGlobal, QStringLiteral("ORVO3_RegisterTableExtensions()"));
    if (const auto code
        = Control().TakeResult(BenchControl::cGlobal, "ORVO3_RegisterTableExtensions"))
        return sdk.Fail(*code, QStringLiteral("table extensions refused"));
    sdk.tableExtensions = true;
    return ORVO3_Success;
}

} // extern "C"
