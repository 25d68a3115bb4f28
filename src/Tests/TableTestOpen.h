#pragma once

#include "Tests/CheckerException.h"

#include <QString>
#include <cstdint>

// Checks that the suite's device reports a scanning table, logs the paths of the mounted
// instrument and of the table, and opens the device through the table for the tests that
// follow. Table holds the family's SDK calls, codes and types; the family's named class gives
// its texts and what it notes about the connection status.
template <class Table> class TableTestOpen : public Table::SingleTest
{
public:
    bool AllowsRetry() const override { return false; }
    QString FailTip() const override { return this->DefaultFailTip(); }

    void CreateTests() override
    {
        this->AddStep([this] { return Connection(); });
        this->AddStep([this] { return Open(); });
    }

    void TearDown() override { SetTableGlobal(cOpenThroughTable, QStringLiteral("0")); }

protected:
    TableTestOpen(const QString& userName, const QString& developerName,
        typename Table::Suite* suite, QString connection, QString open)
        : Table::SingleTest(userName, developerName, suite)
        , mConnection(std::move(connection))
        , mOpen(std::move(open))
    {
    }

    // After the verdict: what the family writes about the status and the two paths.
    virtual void AppendConnection(
        std::uint32_t status, const QString& orvoPath, const QString& travoPath)
        = 0;

private:
    // The table option that keeps the instrument on the table while the table is opened.
    static constexpr int cOpenThroughTable = 44022;
    // Set to an instrument's path, it selects the instrument whose table 44015 then names.
    static constexpr int cChosenOrvo = 44016;
    static constexpr int cTableOfChosenOrvo = 44015;

    static void SetTableGlobal(int id, const QString& value)
    {
        Table::SetGlobalOption(
            Table::SingleTest::OptionKey(id).c_str(), value.toUtf8().constData());
    }

    bool Connection()
    {
        this->SetTitleString(mConnection, "Connection");
        if (!this->IsDevValid())
            throw CheckerException("Invalid device handle from previous test");
        const std::uint32_t status = Table::GetConnectionStatus(this->Dev());
        const bool passed = (status & Table::cTable) != 0;
        this->AppendStepResult(passed);

        QString orvoPath;
        QString travoPath;
        if ((status & Table::cConnected) && (status & Table::cTable)) {
            orvoPath = this->GetOption("DevicePath");
            SetTableGlobal(cChosenOrvo, orvoPath);
            travoPath = QString::fromUtf8(
                Table::GetGlobalOptionD(Table::SingleTest::OptionKey(cTableOfChosenOrvo).c_str()));
        } else if (status & Table::cTable) {
            travoPath = this->GetOption(Table::cTablePathKey);
        }
        AppendConnection(status, orvoPath, travoPath);
        return passed;
    }

    bool Open()
    {
        this->SetTitleString(mOpen, "Open instrument");
        SetTableGlobal(cOpenThroughTable, QStringLiteral("1"));
        typename Table::Disposer result(this, true);
        result.Evaluate(Table::OpenDevice(this->Dev()));
        return result();
    }

    const QString mConnection;
    const QString mOpen;
};
