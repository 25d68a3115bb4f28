/*
 * Reads and writes options through a device handle, which stands either for an Orvo3 or for a
 * table that may carry one. Keys with the table prefix go to the table when the handle is a
 * table's, with the prefix cut off; other keys go to the Orvo3. Reading goes through DeviceValue,
 * where values set through the control interface win over those of the simulated devices. Both
 * entry points check the handle and the pointers before anything else.
 */
#include "Sdk/Orvo3/Orvo3Simulator.h"

// The simulator's options: of a device, of its table and the SDK's global ones.
namespace Korvel::Sdk::Orvo3 {

namespace {

const QString cTablePrefix = QLatin1String(Orvo3FrontTraits::cTablePrefix);

} // namespace

std::optional<QString> Orvo3Simulator::DeviceValue(
    ORVO3_Device_* device, const View& view, const QString& key, ORVO3_ResultType& code) const
{
    code = ORVO3_Success;
    // An option set for one of the view's paths wins over all that follows, even when the device
    // is not there; the first path with a value decides.
    for (const QString& path : Paths(view)) {
        if (const auto value = mControl.Option(path, key))
            return value;
    }
    // On a table's handle this is the path of the mounted Orvo3, or an empty text while none is
    // mounted, and still a success. The table's own path has the prefixed key below.
    if (key == QLatin1String("DevicePath"))
        return device->table ? (view.orvo ? view.orvo->Usb().path : QString()) : device->path;
    if (key == cTablePrefix + QLatin1String("DevicePath") && mTableExtensions)
        return device->table ? device->path : QString();
    // A prefixed key on a handle that is not a table's does not enter here and is looked up whole
    // in the Orvo3's options.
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
    // The view is not checked here: DeviceValue decides for each key whether the device has to be
    // present, since some keys can be answered without it.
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
    // A table key does not ask for an open Orvo3, hence the negated flag.
    const auto refused = Enter(
        device, QStringLiteral("ORVO3_SetOption"), view, !tableKey, { name, Text(value) }, name);
    // Not connected may only mean that the table carries no Orvo3, which does not keep the table
    // from taking its own option. Other refusals stand, and without a table in the view this one
    // does too.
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

} // namespace Korvel::Sdk::Orvo3
