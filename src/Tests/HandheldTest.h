#pragma once

#include "Tests/DeviceEventGuard.h"
#include "Tests/OptionReader.h"
#include "Tests/SingleTest.h"
#include "Tests/TestWait.h"

#include <QString>

#include <cstdint>
#include <string>

// The test base's reach into its suite's instrument that both handheld families share: the
// suite's device and revision, the SDK's options as text, and the device-event callbacks that
// feed the test's wait. Family is the family's test base (it names OptionKey, the key of a
// numbered option); Suite is the family's suite, whose Calls give the SDK's calls and codes.
template <class Family, class Suite> class HandheldTest : public SingleTest
{
public:
    using Sdk = typename Suite::Calls;
    using Device = typename Sdk::Device;

    HandheldTest(const QString& userName, const QString& developerName, Suite* suite)
        : SingleTest(userName, developerName, suite)
    {
    }

    Suite* GetParentSuite() const override
    {
        return dynamic_cast<Suite*>(SingleTest::GetParentSuite());
    }

    Device*& Dev() { return GetParentSuite()->Dev(); }
    Device* Dev() const { return GetParentSuite()->Dev(); }
    // A suite of the family that holds a device.
    bool IsDevValid() const
    {
        const Suite* suite = GetParentSuite();
        return suite && suite->Dev() != nullptr;
    }
    char DeviceRevision() const { return GetParentSuite()->DeviceRevision(); }

    QString GetOption(const char* key) const { return GetOption(key, Dev()); }
    // The numbered option, read once into a buffer of the given size.
    QString GetOption(int id, int bufferSize) const
    {
        const std::string key = Family::OptionKey(id);
        Device* device = Dev();
        return OptionReader::ReadOnce(
            [&key, device](char* buffer, std::uint32_t* size) {
                return Sdk::GetOption(device, key.c_str(), buffer, size);
            },
            bufferSize);
    }
    static QString GetOption(const char* key, Device* device)
    {
        return OptionReader::Read(
            [key, device](char* buffer, std::uint32_t* size) {
                return Sdk::GetOption(device, key, buffer, size);
            },
            [](auto result) { return result == Sdk::BadBuffer; }, cDeviceOptionMargin);
    }
    static QString GetGlobalOption(const char* key)
    {
        return OptionReader::Read(
            [key](char* buffer, std::uint32_t* size) {
                return Sdk::GetGlobalOption(key, buffer, size);
            },
            [](auto result) { return result != Sdk::Success; }, cGlobalOptionMargin);
    }
    static QString GetGlobalOption(int id, int bufferSize)
    {
        const std::string key = Family::OptionKey(id);
        return OptionReader::ReadOnce(
            [&key](char* buffer, std::uint32_t* size) {
                return Sdk::GetGlobalOption(key.c_str(), buffer, size);
            },
            bufferSize);
    }

    // "last error text - last error number" of the SDK.
    static QString LastError()
    {
        return GetGlobalOption("LastErrorText") + QStringLiteral(" - ")
            + GetGlobalOption("LastErrorNumber");
    }
    // " (" + LastError() + ")", for the developer after a refused SDK call.
    static QString SdkErrorDetail()
    {
        return QStringLiteral(" (") + LastError() + QLatin1Char(')');
    }

    // handler is the SDK's device-event callback, with this test as its context, until the
    // guard goes; events seen before do not count.
    DeviceEventGuard GuardDeviceEvents(typename Sdk::Handler handler)
    {
        Family* test = static_cast<Family*>(this);
        return DeviceEventGuard(
            *Wait(), [test, handler] { Sdk::RegisterDeviceEventHandler(handler, test); },
            [] { Sdk::RegisterDeviceEventHandler(nullptr, nullptr); });
    }
    // The usual callback: every event of the suite's device reaches the test's wait.
    static void SeeSuiteDeviceEvent(Device* device, unsigned int event, void* context)
    {
        if (Family* test = SuiteDeviceTest(device, context))
            test->Wait()->SeeEvent(device, event);
    }
    // As SeeSuiteDeviceEvent, but a press stays the last event when another event follows
    // before the test looks, unless the instrument went away after it: for waits on a press.
    static void SeeSuitePress(Device* device, unsigned int event, void* context)
    {
        if (Family* test = SuiteDeviceTest(device, context))
            test->Wait()->SeeEventKeepingPress(
                device, event, Sdk::ButtonPressed, Sdk::Disconnected);
    }

    // Whether the number belongs to the table's option space, the same for both families.
    static bool IsTableOption(int id)
    {
        static constexpr int cTableRanges[][2] = { { 1, 3 }, { 1000, 1020 }, { 2000, 2009 },
            { 3000, 3003 }, { 3099, 3102 }, { 3999, 4000 }, { 44000, 44999 } };
        for (const auto& range : cTableRanges) {
            if (id >= range[0] && id <= range[1])
                return true;
        }
        return false;
    }

private:
    // What a second read adds to the size the SDK asked for.
    static constexpr std::uint32_t cDeviceOptionMargin = 256;
    static constexpr std::uint32_t cGlobalOptionMargin = 512;

    // The test of the context when the event's device is its suite's device, else null.
    static Family* SuiteDeviceTest(Device* device, void* context)
    {
        auto* test = static_cast<Family*>(context);
        if (!test || !test->GetParentSuite() || device != test->GetParentSuite()->Dev())
            return nullptr;
        return test;
    }
};
