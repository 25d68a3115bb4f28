#pragma once

#include "Tests/SingleTest.h"

// "General Information", the first test of every suite: date, application version, each
// family's SDK version and the platform. Needs no instrument; every step passes.
class TestIntro : public SingleTest
{
    Q_OBJECT

public:
    explicit TestIntro(TestSuite* suite);

    bool AllowsRetry() const override;
    void CreateTests() override;

private:
    bool DateAndTime();
    bool ApplicationVersion();
    bool DriverVersionOrvo();
    bool DriverVersionTravo();
    bool DriverVersionOrvo3();
    bool DriverVersionTravo3();
    bool DriverVersionStrel();
    bool DriverVersionDablo();
    bool DriverVersionGlimo2();
    bool Platform();

    bool DriverVersion(const QString& family, QString (*version)());
};
