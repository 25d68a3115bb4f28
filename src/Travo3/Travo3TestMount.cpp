#include "Travo3/Travo3TestMount.h"

#include "Orvo3/Orvo3DialogUIHelper.h"
#include "Tests/DeviceEventGuard.h"
#include "Tests/SheetOpener.h"
#include "Tests/TableMountWait.h"
#include "Tests/TestWait.h"
#include "Travo3/Orvo3ResultDisposer.h"

namespace {

constexpr int cProgressMax = 30;
constexpr std::uint32_t cMounted = ORVO3_StatusConnected | ORVO3_StatusTable;
constexpr std::uint32_t cMountedAndOpen
    = ORVO3_StatusConnected | ORVO3_StatusOpen | ORVO3_StatusTable | ORVO3_StatusTableOpen;
const QString cPicture = QStringLiteral("Travo2NyvelRevE.png");

} // namespace

Travo3TestMount::Travo3TestMount(Orvo3Suite* suite)
    : Orvo3SingleTest(tr("Orvo 3 connection"), "Orvo 3 connection", suite)
{
}

Travo3TestMount::~Travo3TestMount() = default;

bool Travo3TestMount::AllowsRetry() const
{
    return false;
}

QString Travo3TestMount::FailTip() const
{
    return DefaultFailTip(tr("Insert your Orvo into your Travo 3 instrument."));
}

void Travo3TestMount::CreateTests()
{
    AddStep([this] { return Wait4Orvo3(); });
    AddStep([this] { return OpenOrvo3(); });
}

void Travo3TestMount::TearDown()
{
    mDialog.reset();
}

void Travo3TestMount::ShowDlg()
{
    if (!mDialog) {
        mDialog = SheetOpener::Open(
            *this, &Orvo3DialogUIHelper::CreateDlg, GetUserName(), cPicture, cProgressMax);
    }
    mDialog->Show();
    mDialog->SetHelpImage(cPicture);
    mDialog->SetHelpText(tr("Mount your Orvo 3 to the Travo 3 and click 'Continue'."));
    // Until the Orvo3 is found the user can only abort.
    mDialog->SetEnableContinueButton(false);
}

bool Travo3TestMount::Wait4Orvo3()
{
    SetTitleString(tr("Mount Orvo 3 on Travo 3", "Name of 'test'"), "Mount Orvo 3 on Travo 3");
    ORVO3_Device_* table = Dev();
    if (ORVO3_GetConnectionStatus(table) & ORVO3_StatusConnected)
        return true;
    ShowDlg();

    const bool found = TableMountWait::Wait(*this, *mDialog,
        GuardDeviceEvents(&Orvo3SingleTest::SeeSuiteDeviceEvent),
        { [table] { return ORVO3_GetConnectionStatus(table); }, cMounted,
            ORVO3_EventDisconnected });

    AppendStepResult(found && !IsAborting());
    if (IsAborting()) {
        AppendStepString(" (" + tr("Aborted", "test aborted") + ")", " (Aborted)");
        return false;
    }
    return found;
}

bool Travo3TestMount::OpenOrvo3()
{
    SetTitleString(tr("Open Orvo 3"), "Open Orvo 3");
    ORVO3_Device_* table = Dev();
    const ORVO3_ResultType rc = ORVO3_OpenDevice(table);
    Orvo3ResultDisposer result(this, true);
    const bool opened
        = result.Evaluate(rc == ORVO3_DeviceAlreadyOpen ? ORVO3_ResultType(ORVO3_Success) : rc);
    const std::uint32_t status = ORVO3_GetConnectionStatus(table);
    // An open that the SDK calls a success is one only with the Orvo3 mounted and open.
    if (status != cMountedAndOpen) {
        result.AndResult(false);
        if (opened) {
            result.AddUserAdditional(tr("Orvo 3 not mounted and open"));
            result.AddDeveloperAdditional(QStringLiteral("connection status %1").arg(status));
        }
    }
    return result();
}
