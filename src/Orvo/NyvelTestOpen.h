#pragma once

#include "Orvo/NyvelSingleTest.h"

// Opens the chosen Orvo for the rest of the run, refuses unsupported revisions, and leaves the
// memory image of an instrument that cannot be opened in the log.
class NyvelTestOpen : public NyvelSingleTest
{
    Q_OBJECT

public:
    explicit NyvelTestOpen(NyvelSuite* suite);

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
    void CheckRevision();
};
