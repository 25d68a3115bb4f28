#include "Orvo3/Orvo3TestRestore.h"

#include "Tests/RestoreDialogUIHelper.h"
#include "Tests/RestoreSerialWait.h"

Orvo3TestRestore::Orvo3TestRestore(Orvo3Suite* suite)
    : Orvo3SingleTest(tr("Restore Orvo 3"), "Restore Orvo 3", suite)
{
}

Orvo3TestRestore::~Orvo3TestRestore() = default;

bool Orvo3TestRestore::AllowsRetry() const
{
    return mDialog && mDialog->GetSerialNumber().isEmpty();
}

QString Orvo3TestRestore::FailTip() const
{
    if (!mDialog)
        return tr("Enter your Orvo 3 serial number in format xxxx-yyyyyy.");
    if (mDialog->GetSerialNumber().isEmpty())
        return tr("No serial number was entered. Please enter the Orvo 3 serial number.",
            "Tip when user entered no serial number");
    return CustomFailTip();
}

void Orvo3TestRestore::CreateTests()
{
    AddStep([this] { return WaitForSerialNumber(); });
}

void Orvo3TestRestore::TearDown()
{
    mDialog.reset();
}

bool Orvo3TestRestore::WaitForSerialNumber()
{
    SetTitleString(tr("Wait for Orvo 3 Serial Number"), "Wait for Orvo 3 Serial Number");
    // Only a chosen file or a stop ends the wait.
    const auto outcome = RestoreSerialWait::Ask(*this, mDialog);
    // Nothing is restored: a serial number entered passes with the title alone, no verdict that
    // would claim a restore.
    if (!mDialog->GetSerialNumber().isEmpty() && outcome == TestWait::Outcome::Done
        && !IsAborting())
        return true;
    AppendStepResult(false);
    AppendStepString(" (" + tr("Empty Serial Number") + ")", " (Empty Serial Number)");
    return false;
}
