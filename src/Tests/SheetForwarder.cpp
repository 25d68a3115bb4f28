/*
 * Keeps a forwarder's sheet and the wait it shares with the test. The sheet is held by a QPointer,
 * which turns null if the sheet is deleted elsewhere.
 */
#include "Tests/SheetForwarder.h"

#include "Tests/ForwardedDialog.h"
#include "Tests/TestWait.h"

#include <QDialog>

SheetForwarder::SheetForwarder(std::shared_ptr<TestWait> xWait)
    : mWait(xWait ? std::move(xWait) : std::make_shared<TestWait>())
{
}

SheetForwarder::~SheetForwarder()
{
    ReleaseDialog();
}

std::shared_ptr<TestWait> SheetForwarder::GetWait() const
{
    return mWait;
}

void SheetForwarder::SetDialog(QDialog* xDialog)
{
    mDialog = xDialog;
}

void SheetForwarder::ReleaseDialog()
{
    ForwardedDialog::Release(this, mDialog);
    // A second release, as from the destructor, then finds no sheet.
    mDialog = nullptr;
}
