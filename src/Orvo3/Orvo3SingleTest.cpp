#include "Orvo3/Orvo3SingleTest.h"

#include <boost/format.hpp>
#include <cstring>
#include <vector>

namespace {

constexpr uint32_t cOptionBufferSize = 1024;
// Room added to the size the SDK reports, in case the value grows between the calls.
constexpr uint32_t cDeviceOptionHeadroom = 256;
constexpr uint32_t cGlobalOptionHeadroom = 512;

// The buffer's text up to its first zero, never beyond its end.
QString TextOf(const std::vector<char>& buffer)
{
    return QString::fromUtf8(buffer.data(), qstrnlen(buffer.data(), buffer.size()));
}

} // namespace

Orvo3SingleTest::Orvo3SingleTest(
    const QString& userName, const QString& developerName, Orvo3Suite* suite)
    : SingleTest(userName, developerName, suite)
{
}

Orvo3Suite* Orvo3SingleTest::GetParentSuite() const
{
    return dynamic_cast<Orvo3Suite*>(SingleTest::GetParentSuite());
}

ORVO3_Device_*& Orvo3SingleTest::Dev()
{
    return GetParentSuite()->Dev();
}

ORVO3_Device_* Orvo3SingleTest::Dev() const
{
    return GetParentSuite()->Dev();
}

bool Orvo3SingleTest::IsDevValid() const
{
    return Dev() != nullptr;
}

char Orvo3SingleTest::DeviceRevision() const
{
    return GetParentSuite()->DeviceRevision();
}

bool Orvo3SingleTest::IsOrvo3Open() const
{
    return (ORVO3_GetConnectionStatus(Dev()) & (ORVO3_StatusConnected | ORVO3_StatusOpen)) != 0;
}

QString Orvo3SingleTest::GetOption(const char* key, ORVO3_Device_* device)
{
    std::vector<char> buffer(cOptionBufferSize, 0);
    uint32_t size = cOptionBufferSize;
    if (ORVO3_GetOption(device, key, buffer.data(), &size) == ORVO3_BadBuffer) {
        ORVO3_GetOption(device, key, nullptr, &size);
        size += cDeviceOptionHeadroom;
        buffer.assign(size, 0);
        ORVO3_GetOption(device, key, buffer.data(), &size);
    }
    return TextOf(buffer);
}

QString Orvo3SingleTest::GetOption(const char* key) const
{
    return GetOption(key, Dev());
}

QString Orvo3SingleTest::GetOption(int id, int size) const
{
    std::vector<char> buffer(size > 0 ? size : 0, 0);
    uint32_t length = buffer.size();
    ORVO3_GetOption(Dev(), OptionKey(id).c_str(), buffer.data(), &length);
    return TextOf(buffer);
}

QString Orvo3SingleTest::GetGlobalOption(const char* key)
{
    std::vector<char> buffer(cOptionBufferSize, 0);
    uint32_t size = cOptionBufferSize;
    if (ORVO3_GetGlobalOption(key, buffer.data(), &size) != ORVO3_Success) {
        ORVO3_GetGlobalOption(key, nullptr, &size);
        size += cGlobalOptionHeadroom;
        buffer.assign(size, 0);
        ORVO3_GetGlobalOption(key, buffer.data(), &size);
    }
    return TextOf(buffer);
}

QString Orvo3SingleTest::GetGlobalOption(int id, int size)
{
    std::vector<char> buffer(size > 0 ? size : 0, 0);
    uint32_t length = buffer.size();
    ORVO3_GetGlobalOption(OptionKey(id).c_str(), buffer.data(), &length);
    return TextOf(buffer);
}

ORVO3_ResultType Orvo3SingleTest::SetOption(const char* key, const char* value)
{
    return ORVO3_SetOption(Dev(), key, value);
}

std::string Orvo3SingleTest::OptionKey(int id)
{
    return (boost::format(IsTravo3Option(id) ? "ORVO3T_%1%" : "%1%") % id).str();
}

bool Orvo3SingleTest::IsTravo3Option(int id)
{
    static const std::pair<int, int> ranges[] = {
        { 1, 3 },
        { 1000, 1020 },
        { 2000, 2009 },
        { 3000, 3003 },
        { 3099, 3102 },
        { 3999, 4000 },
        { 44000, 44999 },
    };
    for (const auto& [from, to] : ranges) {
        if (id >= from && id <= to)
            return true;
    }
    return false;
}
