#pragma once

#include "Tests/SingleTest.h"

#include <vector>

// "General Information", the first test of every suite: date, application version, each
// family's SDK version and the platform. Needs no instrument; every step passes.
class TestIntro : public SingleTest
{
    Q_OBJECT

public:
    struct SdkVersion
    {
        const char* family;
        QString (*version)();
    };

    explicit TestIntro(TestSuite* suite);

    // The families whose SDK versions the test lists, in their order. The families build this
    // test into their suites and the runner, which knows them all, names them.
    static void SetSdkVersions(const std::vector<SdkVersion>& xVersions);

    bool AllowsRetry() const override;
    void CreateTests() override;

private:
    bool DateAndTime();
    bool ApplicationVersion();
    bool Platform();

    bool DriverVersion(const SdkVersion& xVersion);
};
