/*
 * Asks for a serial number and restore data, then passes both with the device path to the restore
 * library and turns its result code into messages. The second step reads the dialog that the first
 * one filled in, so the steps depend on their order. The fail tip follows the dialog's state: no
 * dialog, no number entered, or a number entered.
 */
#include "Orvo/NyvelTestRestore.h"

#include "Sdk/OrvoRestore/NyvelFun.h"
#include "Tests/RestoreDialogUIHelper.h"
#include "Tests/RestoreSerialWait.h"

NyvelTestRestore::NyvelTestRestore(NyvelSuite* suite)
    : NyvelSingleTest(tr("Restore Orvo"), "Restore Orvo", suite)
{
}

NyvelTestRestore::~NyvelTestRestore() = default;

// A retry is offered only for a missing number: once one was entered, or with no dialog, this is
// false.
bool NyvelTestRestore::AllowsRetry() const
{
    return mDialog && mDialog->GetSerialNumber().isEmpty();
}

QString NyvelTestRestore::FailTip() const
{
    if (!mDialog)
        return tr("Enter your Orvo serial number in format xxxx-yyyyyy.");
    if (mDialog->GetSerialNumber().isEmpty())
        return tr("No serial number was entered. Please enter the Orvo serial number.",
            "Tip when user entered no serial number");
    return CustomFailTip();
}

void NyvelTestRestore::CreateTests()
{
    AddStep([this] { return WaitForSerialNumber(); });
    AddStep([this] { return Restore(); });
}

void NyvelTestRestore::TearDown()
{
    mDialog.reset();
}

bool NyvelTestRestore::WaitForSerialNumber()
{
    SetTitleString(tr("Wait for Orvo Serial Number"), "Wait for Orvo Serial Number");
    // Only a chosen file or a stop ends the wait; an Orvo pulled meanwhile ends it too.
    NYVEL_Device_* device = Dev();
    // Ask takes the dialog pointer, and mDialog is used right after it. Without a device the check
    // answers true, so an instrument that isn't open can't end the wait as disconnected.
    const auto outcome = RestoreSerialWait::Ask(*this, mDialog, [device] {
        return !device || (NYVEL_GetConnectionStatus(device) & NYVEL_STATUS_CONNECTED);
    });

    const QString serial = mDialog->GetSerialNumber();
    // Tested before the number, or an instrument pulled before any input would be logged as an
    // empty serial number.
    if (outcome == TestWait::Outcome::Disconnected) {
        AppendStepResult(false);
        AppendStepString(" (" + tr("Instrument disconnected") + ")", " (Instrument disconnected)");
        return false;
    }
    if (serial.isEmpty() || outcome != TestWait::Outcome::Done || IsAborting()) {
        AppendStepResult(false);
        AppendStepString(" (" + tr("Empty Serial Number") + ")", " (Empty Serial Number)");
        return false;
    }
    return true;
}

bool NyvelTestRestore::Restore()
{
    SetTitleString(tr("Restore Orvo"), "Restore Orvo");
    // The library gets raw pointers into these arrays, so they are held as locals until it
    // returns.
    const QByteArray serial = mDialog->GetSerialNumber().toLatin1();
    const QByteArray data = mDialog->GetRestoreData();
    const QByteArray path = GetOption("DevicePath").toLatin1();

    const int result = b936c189c9b1b0ec4(serial.constData(),
        reinterpret_cast<const unsigned char*>(data.constData()), data.size(), path.constData());
    const bool passed = result == NYVEL_RESTORE_OK;
    AppendStepResult(passed);
    if (passed)
        return true;

    const QString lastError = QString::fromLatin1(b5ae189db26b2a1b("LastError"));
    QString user;
    // Stays "?" for a result without a case below; the developer text then still carries the last
    // error.
    QString developer = QStringLiteral("?");
    QString tip;
    switch (result) {
    case NYVEL_RESTORE_DISCONNECTED:
        user = tr("Instrument disconnected");
        developer = QStringLiteral("Instrument disconnected");
        tip = tr("Don't disconnect the device during update procedure");
        break;
    case NYVEL_RESTORE_SERIAL_MISMATCH:
        user = tr("Serial number doesn't match with restore file");
        developer = QStringLiteral("Serial number doesn't match with restore file");
        tip = tr("Use the restore file supplied for this device.");
        break;
    case NYVEL_RESTORE_CORRUPTED:
        user = tr("Restore file is corrupted");
        developer = QStringLiteral("Restore file is corrupted");
        tip = tr("The restore file is corrupted.\nPlease contact Korvel Customer Service.");
        break;
    case NYVEL_RESTORE_NOT_RESTORABLE:
        user = tr("This device can't be restored");
        developer = QStringLiteral("This device can't be restored");
        break;
    default:
        break;
    }
    // Also set when empty, as for a device that can't be restored; FailTip returns this tip once a
    // number was entered.
    SetCustomFailTip(tip);
    AppendStepString(" (" + user + ")", QStringLiteral(" (%1 - %2)").arg(developer, lastError));
    return false;
}
