#pragma once

#include "Orvo/NyvelSuite.h"
#include "Tests/DeviceEventGuard.h"
#include "Tests/SingleTest.h"

#include "Sdk/Orvo/NyvelSDK.h"

#include <QString>

#include <string>

// The base of every test of the Orvo family and of the Travo table tests: the suite's device,
// the SDK's options as text, and the texts of the SDK's result codes and device events.
class NyvelSingleTest : public SingleTest
{
    Q_OBJECT

public:
    NyvelSingleTest(const QString& userName, const QString& developerName, NyvelSuite* suite);

    NyvelSuite* GetParentSuite() const override;

    NYVEL_Device_*& Dev();
    bool IsDevValid() const;
    char DeviceRevision() const;
    // The instrument is connected, open or not.
    bool IsOrvoOpen() const;
    int SetOption(const char* key, const char* value);
    QString GetOption(const char* key) const;
    QString GetOption(int id, int bufferSize) const;
    // Ends a step on a refused SDK call: the failed verdict and, for the developer, the SDK's
    // last error text and number. Returns false.
    bool SdkFailure();
    // " (" + the SDK's last error text + " - " + its number + ")".
    static QString SdkErrorDetail();

    static QString GetOption(const char* key, NYVEL_Device_* device);
    static QString GetGlobalOption(const char* key);
    static QString GetGlobalOption(int id, int bufferSize);
    // "NYVELT_" and the number for the scanning table's options, the bare number otherwise.
    static std::string OptionKey(int id);
    static bool IsTravoOption(int id);

    // xHandler is the SDK's device-event callback, with this test as its context, until the
    // guard goes; events seen before do not count.
    DeviceEventGuard GuardDeviceEvents(NYVEL_DeviceEventHandler xHandler);
    // The usual callback: every event of the suite's device reaches the test's wait.
    static void SeeSuiteDeviceEvent(NYVEL_Device_* device, unsigned int event, void* context);
    // As SeeSuiteDeviceEvent, but a press stays the last event when another event follows
    // before the test looks, unless the instrument went away after it: for waits on a press.
    static void SeeSuitePress(NYVEL_Device_* device, unsigned int event, void* context);

    static QString ResultString(unsigned int code);
    static QString ResultStringUser(unsigned int code);
    static QString EventString(unsigned int event);
    static QString EventStringUser(unsigned int event);

private:
    // The test of the context when the event's device is its suite's device, else null.
    static NyvelSingleTest* SuiteDeviceTest(NYVEL_Device_* device, void* context);
};
