/*
 * Restores an Orvo's memory from a restore file. Restore goes from the arguments through an
 * injected result, the file and its serial number to the connected instrument, and writes only
 * after all of these have passed. A failure goes through Fail, which keeps its text for Text to
 * hand out later. One mutex guards both calls and the stored texts, so a second restore waits
 * until the first is done.
 */
#include "Sdk/OrvoRestore/OrvoRestorer.h"

#include "Sdk/Orvo/NyvelSDK.h"
#include "Sdk/Orvo/OrvoControl.h"
#include "Sdk/OrvoRestore/NyvelFun.h"
#include "Sdk/OrvoRestore/RestoreFile.h"
#include "Utilities/System/Timing.h"

#include <cstring>
#include <vector>

namespace Korvel::Sdk::OrvoRestore {

namespace {

// The name under which tests inject a result (BenchControl::SetResult on the device path).
const QString cRestoreCall = QStringLiteral("b936c189c9b1b0ec4");

// Writing the memory back takes the instrument this long.
constexpr unsigned long cRestoreMilliseconds = 1500;

QString DeviceOption(NYVEL_Device_* device, const char* key)
{
    // A value has to fit into 1024 bytes; if the call fails, the answer is a null string, which
    // equals no real device path in OrvoAt.
    std::vector<char> buffer(1024, '\0');
    auto size = static_cast<std::uint32_t>(buffer.size());
    if (NYVEL_GetOption(device, key, buffer.data(), &size) != NYVEL_OK)
        return QString();
    // An SDK may fill the buffer without a terminating zero.
    return QString::fromUtf8(buffer.data(), qstrnlen(buffer.data(), buffer.size()));
}

// The standalone Orvo whose USB device is at the path; null when none is connected there.
NYVEL_Device_* OrvoAt(const QString& path)
{
    NYVEL_Device_** devices = nullptr;
    std::uint32_t count = 0;
    // An empty path is refused first, because DeviceOption also answers an empty text on failure
    // and the two would compare equal.
    if (path.isEmpty() || NYVEL_GetDevices(&devices, &count) != NYVEL_OK || !devices)
        return nullptr;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t status = NYVEL_GetConnectionStatus(devices[i]);
        // A table handle is passed over even if connected, so an Orvo mounted on a table is not
        // found through it.
        if ((status & NYVEL_STATUS_CONNECTED) && !(status & NYVEL_STATUS_TABLE)
            && DeviceOption(devices[i], "DevicePath") == path)
            return devices[i];
    }
    return nullptr;
}

} // namespace

OrvoRestorer& OrvoRestorer::Instance()
{
    static OrvoRestorer restorer;
    return restorer;
}

// Expects the mutex to be held by the caller, since it writes the text that Text reads.
int OrvoRestorer::Fail(int code, const QString& text)
{
    mLastError = text.toStdString();
    return code;
}

int OrvoRestorer::Restore(
    const char* serialText, const unsigned char* bytes, int size, const char* pathText)
{
    std::lock_guard<std::mutex> lock(mMutex);
    // Cleared at the start, so after a success "LastError" answers an empty text and not an older
    // failure.
    mLastError.clear();
    // Null data are accepted together with size 0; they then fail as a file that is too short, not
    // as an invalid argument.
    if (!serialText || !pathText || size < 0 || (size > 0 && !bytes))
        return Fail(NYVEL_RESTORE_INVALID_ARGUMENT, QStringLiteral("invalid argument"));
    const QString serialNumber = QString::fromLatin1(serialText);
    const QString devicePath = QString::fromLatin1(pathText);
    const QByteArray data(reinterpret_cast<const char*>(bytes), size);
    // Comes before the file and the instrument are looked at, so a test gets its code with any
    // data and without an Orvo.
    if (const auto injected = Orvo::Control().TakeResult(devicePath, cRestoreCall))
        return Fail(static_cast<int>(*injected), QStringLiteral("result %1").arg(*injected));

    QByteArray reason;
    const auto file = RestoreFile::FromBytes(data, &reason);
    if (!file)
        return Fail(NYVEL_RESTORE_CORRUPTED, QString::fromLatin1(reason));
    bool isNumber = false;
    // Compared as numbers, so "0012" matches serial number 12, while an empty text or one with
    // letters is a mismatch.
    const std::uint32_t serial = serialNumber.toUInt(&isNumber);
    if (!isNumber || serial != file->serialNumber)
        return Fail(NYVEL_RESTORE_SERIAL_MISMATCH,
            QStringLiteral("the restore file belongs to serial number %1, not to '%2'")
                .arg(file->serialNumber)
                .arg(serialNumber));

    NYVEL_Device_* orvo = OrvoAt(devicePath);
    if (!orvo)
        return Fail(NYVEL_RESTORE_DISCONNECTED,
            QStringLiteral("no Orvo is connected at '%1'").arg(devicePath));
    // The record starts zeroed and states its own size before the call.
    NYVEL_PRI_Information information {};
    information.size = sizeof information;
    if (NYVEL_Private(orvo, NYVEL_PRI_INFORMATION, &information) != NYVEL_OK)
        return Fail(NYVEL_RESTORE_DISCONNECTED, QStringLiteral("the Orvo does not answer"));
    // The sizes must be equal: a smaller image is refused as well, so no part of the memory keeps
    // its old content beside the new.
    if (information.memorySize != static_cast<std::uint32_t>(file->image.size()))
        return Fail(NYVEL_RESTORE_NOT_RESTORABLE,
            QStringLiteral("the Orvo's memory holds %1 bytes, the restore file's image %2")
                .arg(information.memorySize)
                .arg(file->image.size()));

    // Sleeps with the mutex held, so a call to Text from another thread also waits this long.
    Korvel::Utilities::Time::Timing::Sleep(cRestoreMilliseconds);
    Orvo::Control().SetMemoryImage(devicePath, file->image);
    return NYVEL_RESTORE_OK;
}

const char* OrvoRestorer::Text(const char* key)
{
    std::lock_guard<std::mutex> lock(mMutex);
    // The answer is a copy, so the returned pointer survives a later Restore, which changes only
    // mLastError. The next call of Text replaces it.
    mAnswer = key && std::strcmp(key, "LastError") == 0 ? mLastError : std::string();
    return mAnswer.c_str();
}

} // namespace Korvel::Sdk::OrvoRestore
