#include "Travo/TravoTestMount.h"

#include "Orvo/NyvelDialogUIHelper.h"
#include "Tests/SheetOpener.h"
#include "Tests/TableMountWait.h"
#include "Tests/TestWait.h"
#include "Travo/NyvelResultDisposer.h"

namespace {

constexpr int cProgressMax = 30;
constexpr std::uint32_t cMounted = NYVEL_STATUS_CONNECTED | NYVEL_STATUS_TABLE;
constexpr std::uint32_t cMountedAndOpen
    = NYVEL_STATUS_CONNECTED | NYVEL_STATUS_OPEN | NYVEL_STATUS_TABLE | NYVEL_STATUS_TABLE_OPEN;
const QString cPicture = QStringLiteral("Travo2NyvelRevE.png");

} // namespace

TravoTestMount::TravoTestMount(NyvelSuite* suite)
    : NyvelSingleTest(tr("Orvo connection"), "Orvo connection", suite)
{
}

TravoTestMount::~TravoTestMount() = default;

bool TravoTestMount::AllowsRetry() const
{
    return false;
}

QString TravoTestMount::FailTip() const
{
    return DefaultFailTip(tr("Insert your Orvo into your Travo instrument."));
}

void TravoTestMount::CreateTests()
{
    AddStep([this] { return Wait4Orvo(); });
    AddStep([this] { return OpenOrvo(); });
}

void TravoTestMount::TearDown()
{
    mDialog.reset();
}

void TravoTestMount::ShowDlg()
{
    if (!mDialog) {
        mDialog = SheetOpener::Open(
            *this, &NyvelDialogUIHelper::CreateDlg, GetUserName(), cPicture, cProgressMax);
    }
    mDialog->Show();
    mDialog->SetHelpImage(cPicture);
    mDialog->SetHelpText(tr("Mount your Orvo to the Travo and click 'Continue'."));
    mDialog->SetEnableContinueButton(false);
}

bool TravoTestMount::Wait4Orvo()
{
    SetTitleString(tr("Mount Orvo on Travo", "Name of 'test'"), "Mount Orvo on Travo");
    NYVEL_Device_* table = Dev();
    if (NYVEL_GetConnectionStatus(table) & NYVEL_STATUS_CONNECTED)
        return true;
    ShowDlg();

    const bool found = TableMountWait::Wait(*this, *mDialog,
        GuardDeviceEvents(&NyvelSingleTest::SeeSuiteDeviceEvent),
        { [table] { return NYVEL_GetConnectionStatus(table); }, cMounted,
            NYVEL_EVENT_TABLE_DISCONNECTED });

    AppendStepResult(found);
    if (IsAborting()) {
        AppendStepString(" (" + tr("Aborted", "test aborted") + ")", " (Aborted)");
        return false;
    }
    return found;
}

bool TravoTestMount::OpenOrvo()
{
    SetTitleString(tr("Open Orvo"), "Open Orvo");
    NYVEL_Device_* table = Dev();
    const std::uint32_t rc = NYVEL_OpenDevice(table);
    std::uint32_t status = 0;
    {
        NyvelResultDisposer result(this, true);
        const bool opened
            = result.Evaluate(rc == NYVEL_ERR_ALREADY_OPEN ? std::uint32_t(NYVEL_OK) : rc);
        status = NYVEL_GetConnectionStatus(table);
        // An open that the SDK calls a success is one only with the Orvo mounted and open.
        if (opened && status != cMountedAndOpen) {
            result.AndResult(false);
            result.AddUserAdditional(tr("Orvo not mounted and open"));
            result.AddDeveloperAdditional(QStringLiteral("connection status %1").arg(status));
        }
    }
    return status == cMountedAndOpen;
}
