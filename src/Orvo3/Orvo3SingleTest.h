#pragma once

#include "Orvo3/Orvo3Suite.h"
#include "Sdk/Orvo3/Orvo3SDK.h"
#include "Tests/HandheldTest.h"

#include <string>

class Orvo3SingleTest;
using Orvo3Test = HandheldTest<Orvo3SingleTest, Orvo3Suite>;

// Base of every Orvo3 and Travo3 test: the suite's device, the SDK's options by text key or by
// number, and the texts of the SDK's result codes and device events.
class Orvo3SingleTest : public Orvo3Test
{
    Q_OBJECT

public:
    Orvo3SingleTest(const QString& userName, const QString& developerName, Orvo3Suite* suite);

    // Connected (with or without being open).
    bool IsOrvo3Open() const;

    ORVO3_ResultType SetOption(const char* key, const char* value);

    // The key of an option number: "ORVO3T_" and the number for the table's options, else the
    // number alone.
    static std::string OptionKey(int id);
    static bool IsTravo3Option(int id);

    // The device option "LastError" is not empty.
    bool CheckLastError() const;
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
};
