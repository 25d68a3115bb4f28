#pragma once

#include "Orvo3/Orvo3SingleTest.h"

// Checks that the suite's device reports a Travo3 table, logs the paths of the mounted Orvo3
// and of the table, and opens the device for the tests that follow.
class Travo3TestOpen : public Orvo3SingleTest
{
    Q_OBJECT

public:
    explicit Travo3TestOpen(Orvo3Suite* suite);

    bool AllowsRetry() const override;
    QString FailTip() const override;
    void CreateTests() override;
    void TearDown() override;

private:
    bool Connection();
    bool Open();
};
