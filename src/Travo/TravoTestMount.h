#pragma once

#include "Orvo/NyvelSingleTest.h"

#include <memory>

class NyvelDialogUIHelper;

// Makes sure an Orvo sits on the Travo table: without one it shows the mounting instructions,
// waits until the table reports the Orvo mounted, lets the user confirm with Continue, and then
// opens the Orvo through the table.
class TravoTestMount : public NyvelSingleTest
{
    Q_OBJECT

public:
    explicit TravoTestMount(NyvelSuite* suite);
    ~TravoTestMount() override;

    bool AllowsRetry() const override;
    QString FailTip() const override;
    void CreateTests() override;
    void TearDown() override;

private:
    bool Wait4Orvo();
    bool OpenOrvo();
    void ShowDlg();

    std::unique_ptr<NyvelDialogUIHelper> mDialog;
};
