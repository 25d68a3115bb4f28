#pragma once

#include "Tests/DeviceEventGuard.h"
#include "Tests/SheetOpener.h"
#include "Tests/TableMountWait.h"
#include "Tests/TableTest.h"

#include <QString>
#include <memory>

// The texts of the mounting steps.
struct TableMountTexts
{
    QString failTip;
    QString help;
    QString mountTitle;
    QString mountTitleDeveloper;
    QString openTitle;
    QString openTitleDeveloper;
    QString notMounted;
    QString aborted;
};

// Makes sure an instrument sits on the scanning table: without one it shows the mounting
// instructions, waits until the table reports the instrument mounted, lets the user confirm
// with Continue, and then opens the instrument through the table. Table holds the family's SDK
// calls, codes and types; the family's named class gives its texts.
template <class Table> class TableTestMount : public TableTest<Table, TableMountTexts>
{
    using Base = TableTest<Table, TableMountTexts>;
    using Base::mTexts;

public:
    bool AllowsRetry() const override { return false; }
    QString FailTip() const override { return this->DefaultFailTip(mTexts.failTip); }

    void CreateTests() override
    {
        this->AddStep([this] { return WaitForInstrument(); });
        this->AddStep([this] { return OpenInstrument(); });
    }

    void TearDown() override { mDialog.reset(); }

protected:
    using Base::Base;

private:
    static constexpr int cProgressMax = 30;
    static constexpr std::uint32_t cMounted = Table::cConnected | Table::cTable;
    static constexpr std::uint32_t cMountedAndOpen
        = Table::cConnected | Table::cOpen | Table::cTable | Table::cTableOpen;

    void ShowDlg()
    {
        const QString picture = QStringLiteral("Travo2NyvelRevE.png");
        if (!mDialog) {
            mDialog = SheetOpener::Open(
                *this, &Table::Dialog::CreateDlg, this->GetUserName(), picture, cProgressMax);
        }
        mDialog->Show();
        mDialog->SetHelpImage(picture);
        mDialog->SetHelpText(mTexts.help);
        // Until the instrument is found the user can only abort.
        mDialog->SetEnableContinueButton(false);
    }

    bool WaitForInstrument()
    {
        this->SetTitleString(mTexts.mountTitle, mTexts.mountTitleDeveloper);
        typename Table::Device* table = this->Dev();
        if (Table::GetConnectionStatus(table) & Table::cConnected)
            return true;
        ShowDlg();

        const bool found = TableMountWait::Wait(*this, *mDialog,
            this->GuardDeviceEvents(&Table::SingleTest::SeeSuiteDeviceEvent),
            { [table] { return Table::GetConnectionStatus(table); }, cMounted, Table::cMountGone });

        // Found and then stopped: the line tells both.
        this->AppendStepResult(found);
        if (this->IsAborting()) {
            this->AppendStepString(" (" + mTexts.aborted + ")", " (Aborted)");
            return false;
        }
        return found;
    }

    bool OpenInstrument()
    {
        this->SetTitleString(mTexts.openTitle, mTexts.openTitleDeveloper);
        typename Table::Device* table = this->Dev();
        const typename Table::Result rc = Table::OpenDevice(table);
        typename Table::Disposer result(this, true);
        const bool opened = result.Evaluate(rc == Table::cAlreadyOpen ? 0 : rc);
        const std::uint32_t status = Table::GetConnectionStatus(table);
        // An open that the SDK calls a success is one only with the instrument mounted and
        // open; a refused open is a failure whatever the status says.
        if (status != cMountedAndOpen) {
            result.AndResult(false);
            if (opened) {
                result.AddUserAdditional(mTexts.notMounted);
                result.AddDeveloperAdditional(QStringLiteral("connection status %1").arg(status));
            }
        }
        return result();
    }

    std::unique_ptr<typename Table::Dialog> mDialog;
};
