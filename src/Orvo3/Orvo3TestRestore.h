#pragma once

#include "Orvo3/Orvo3SingleTest.h"

#include <memory>

class RestoreDialogUIHelper;

// Asks for the Orvo3's serial number and a restore file in the restore sheet. It writes nothing
// into the instrument: the file's data stays unread.
class Orvo3TestRestore : public Orvo3SingleTest
{
    Q_OBJECT

public:
    explicit Orvo3TestRestore(Orvo3Suite* suite);
    ~Orvo3TestRestore() override;

    bool AllowsRetry() const override;
    QString FailTip() const override;
    void CreateTests() override;
    void TearDown() override;

    bool WaitForSerialNumber();

private:
    std::unique_ptr<RestoreDialogUIHelper> mDialog;
};
