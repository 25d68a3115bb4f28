#pragma once

#include "Tests/SingleTest.h"

struct InstrumentFamily;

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
    bool Platform();

    // One step per family of the table of models, in its order.
    bool DriverVersion(const InstrumentFamily& xFamily);
};
