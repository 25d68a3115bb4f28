#pragma once

#include "Orvo3/Orvo3Suite.h"
#include "Sdk/Orvo3/Orvo3SDK.h"
#include "Tests/DeviceEventGuard.h"
#include "Tests/SingleTest.h"

#include <string>

// Base of every Orvo3 and Travo3 test: the suite's device, the SDK's options by text key or by
// number, and the texts of the SDK's result codes and device events.
class Orvo3SingleTest : public SingleTest
{
    Q_OBJECT

public:
    Orvo3SingleTest(const QString& userName, const QString& developerName, Orvo3Suite* suite);

    Orvo3Suite* GetParentSuite() const override;

    ORVO3_Device_*& Dev();
    ORVO3_Device_* Dev() const;
    bool IsDevValid() const;
    char DeviceRevision() const;
    // Connected (with or without being open).
    bool IsOrvo3Open() const;

    static QString GetOption(const char* key, ORVO3_Device_* device);
    QString GetOption(const char* key) const;
    QString GetOption(int id, int size) const;
    static QString GetGlobalOption(const char* key);
    static QString GetGlobalOption(int id, int size);
    ORVO3_ResultType SetOption(const char* key, const char* value);

    // The key of an option number: "ORVO3T_" and the number for the table's options, else the
    // number alone.
    static std::string OptionKey(int id);
    static bool IsTravo3Option(int id);

    // The handler registered for this test (as its context) while the guard lives.
    DeviceEventGuard GuardDeviceEvents(ORVO3_DeviceEventHandler xHandler);
    // A device-event handler that records the events of the suite's device into the wait.
    static void SeeSuiteDeviceEvent(ORVO3_Device_* device, unsigned int event, void* context);
    // As SeeSuiteDeviceEvent, but a press stays the last event when another event follows
    // before the test looks, unless the instrument went away after it: for waits on a press.
    static void SeeSuitePress(ORVO3_Device_* device, unsigned int event, void* context);

    // The device option "LastError" is not empty.
    bool CheckLastError() const;
    // "last error text - last error number" of the SDK.
    static QString LastError();
    // " (" + LastError() + ")", for the developer after a refused SDK call.
    static QString SdkErrorDetail();
    // The SDK's error text for the developer, when it has one.
    void AppendSdkErrorText();
    // After an SDK call: the SDK's error text for the developer when it has one, and on a
    // refusal the failed verdict. True when the call succeeded.
    bool CallCheck(ORVO3_ResultType result);
    bool SetChecked(const char* key, const char* value);

    // The texts of the SDK's result codes and device events: English for the developer (an
    // unknown code as its number), translated for the user (an unknown code as no text).
    static QString ResultString(unsigned int code);
    static QString ResultStringUser(unsigned int code);
    static QString EventString(unsigned int event);
    static QString EventStringUser(unsigned int event);

private:
    // The test of the context when the event's device is its suite's device, else null.
    static Orvo3SingleTest* SuiteDeviceTest(ORVO3_Device_* device, void* context);
};
