#pragma once

#include "Orvo/NyvelSuite.h"
#include "Tests/HandheldTest.h"

#include "Sdk/Orvo/NyvelSDK.h"

#include <QString>

#include <string>

class NyvelSingleTest;
using NyvelTest = HandheldTest<NyvelSingleTest, NyvelSuite>;

// The base of every test of the Orvo family and of the Travo table tests: the suite's device,
// the SDK's options as text, and the texts of the SDK's result codes and device events.
class NyvelSingleTest : public NyvelTest
{
    Q_OBJECT

public:
    NyvelSingleTest(const QString& userName, const QString& developerName, NyvelSuite* suite);

    // The instrument is connected, open or not.
    bool IsOrvoOpen() const;
    int SetOption(const char* key, const char* value);
    // Ends a step on a refused SDK call: the failed verdict and, for the developer, the SDK's
    // last error text and number. Returns false.
    bool SdkFailure();

    // "NYVELT_" and the number for the scanning table's options, the bare number otherwise.
    static std::string OptionKey(int id);
    static bool IsTravoOption(int id);

    static QString ResultString(unsigned int code);
    static QString ResultStringUser(unsigned int code);
    static QString EventString(unsigned int event);
    static QString EventStringUser(unsigned int event);
};
