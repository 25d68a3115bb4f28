#pragma once

#include "Orvo3/Orvo3SingleTest.h"
#include "Tests/TableInformation.h"

// Logs the Travo3 table's identity and usage counters, hands its serial number to the suite for
// the log title, and dumps the table's internal parameters for the developer. Never fails.
class Travo3TestInfo : public Orvo3SingleTest
{
    Q_OBJECT

public:
    explicit Travo3TestInfo(Orvo3Suite* suite);

    bool AllowsRetry() const override;
    QString FailTip() const override;
    void CreateTests() override;
    void TearDown() override;

    bool InfoStep(unsigned int id);
    bool QueryInternalParameters();

    static QString KeyStringUser(unsigned int id);
    static QString KeyString(unsigned int id);

private:
    TableInformation::Reader Reader() const;
};
