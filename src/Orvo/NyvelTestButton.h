#pragma once

#include "Orvo/NyvelSingleTest.h"

#include <memory>

class NyvelDialogUIHelper;

// Asks the user, on the instruction sheet, to press the Orvo's measurement button and waits
// for the SDK to report the press, with a time-out shown as a progress bar.
class NyvelTestButton : public NyvelSingleTest
{
    Q_OBJECT

public:
    explicit NyvelTestButton(NyvelSuite* suite);
    ~NyvelTestButton() override;

    bool AllowsRetry() const override;
    QString FailTip() const override;
    void CreateTests() override;
    void TearDown() override;

private:
    bool Init();
    bool ButtonTest();

    std::unique_ptr<NyvelDialogUIHelper> mDialog;
};
