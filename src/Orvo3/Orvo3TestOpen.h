#pragma once

#include "Orvo3/Orvo3SingleTest.h"

// Opens the chosen Orvo3 for the rest of the run, records its revision and which measuring heads
// it has, and leaves the memory image of an instrument that cannot be opened in the log.
class Orvo3TestOpen : public Orvo3SingleTest
{
    Q_OBJECT

public:
    explicit Orvo3TestOpen(Orvo3Suite* suite);

    bool AllowsRetry() const override;
    QString FailTip() const override;
    void CreateTests() override;
    void TearDown() override;

    // The device-data block of the instrument's memory, or an empty text; then failure tells
    // why.
    QString DeviceInspection(QString& failure);

private:
    bool Connection();
    bool Open();
};
