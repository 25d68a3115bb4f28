#pragma once

#include "Orvo/NyvelSingleTest.h"

#include <memory>

class RestoreDialogUIHelper;

// Asks for the Orvo's serial number and a restore file in the restore sheet and has the
// restore library write the file back into the instrument.
class NyvelTestRestore : public NyvelSingleTest
{
    Q_OBJECT

public:
    explicit NyvelTestRestore(NyvelSuite* suite);
    ~NyvelTestRestore() override;

    bool AllowsRetry() const override;
    QString FailTip() const override;
    void CreateTests() override;
    void TearDown() override;

private:
    bool WaitForSerialNumber();
    bool Restore();

    std::unique_ptr<RestoreDialogUIHelper> mDialog;
};
