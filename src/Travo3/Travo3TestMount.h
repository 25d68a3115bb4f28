#pragma once

#include "Orvo3/Orvo3SingleTest.h"

#include <memory>

class Orvo3DialogUIHelper;

// Makes sure an Orvo3 sits on the Travo3 table: without one it shows the mounting instructions,
// waits until the table reports the Orvo3 mounted, lets the user confirm with Continue, and
// then opens the Orvo3 through the table.
class Travo3TestMount : public Orvo3SingleTest
{
    Q_OBJECT

public:
    explicit Travo3TestMount(Orvo3Suite* suite);
    ~Travo3TestMount() override;

    bool AllowsRetry() const override;
    QString FailTip() const override;
    void CreateTests() override;
    void TearDown() override;

private:
    bool Wait4Orvo3();
    bool OpenOrvo3();
    void ShowDlg();

    std::unique_ptr<Orvo3DialogUIHelper> mDialog;
};
