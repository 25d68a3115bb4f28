#pragma once

#include "Orvo/NyvelSingleTest.h"

// Checks that the suite's device reports a Travo table, logs the paths of the mounted Orvo and
// of the table, closes a device left open, and opens it for the tests that follow.
class TravoTestOpen : public NyvelSingleTest
{
    Q_OBJECT

public:
    explicit TravoTestOpen(NyvelSuite* suite);

    bool AllowsRetry() const override;
    QString FailTip() const override;
    void CreateTests() override;
    void TearDown() override;

private:
    bool Connection();
    bool Open();
};
