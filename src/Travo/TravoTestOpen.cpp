#include "Travo/TravoTestOpen.h"

#include "Tests/CheckerException.h"
#include "Travo/NyvelResultDisposer.h"

namespace {

// The table option that keeps the Orvo on the table while the table is opened.
constexpr int cOpenThroughTable = 44022;
// Set to an Orvo's path, it selects the Orvo whose table 44015 then names.
constexpr int cChosenOrvo = 44016;
constexpr int cTableOfChosenOrvo = 44015;

void SetTableGlobal(int id, const char* value)
{
    NYVEL_SetGlobalOption(NyvelSingleTest::OptionKey(id).c_str(), value);
}

} // namespace

TravoTestOpen::TravoTestOpen(NyvelSuite* suite)
    : NyvelSingleTest(tr("Open Travo instrument"), "Open Travo instrument", suite)
{
}

bool TravoTestOpen::AllowsRetry() const
{
    return false;
}

QString TravoTestOpen::FailTip() const
{
    return DefaultFailTip();
}

void TravoTestOpen::CreateTests()
{
    AddStep([this] { return Connection(); });
    AddStep([this] { return Open(); });
}

void TravoTestOpen::TearDown()
{
    SetTableGlobal(cOpenThroughTable, "0");
}

bool TravoTestOpen::Connection()
{
    SetTitleString(tr("Connection"), "Connection");
    if (!IsDevValid())
        throw CheckerException("Invalid device handle from previous test");
    const std::uint32_t status = NYVEL_GetConnectionStatus(Dev());
    const bool passed = (status & NYVEL_STATUS_TABLE) != 0;
    AppendStepResult(passed);

    QString orvoPath;
    QString travoPath;
    if ((status & NYVEL_STATUS_CONNECTED) && (status & NYVEL_STATUS_TABLE)) {
        orvoPath = GetOption("DevicePath");
        SetTableGlobal(cChosenOrvo, orvoPath.toLatin1().constData());
        travoPath
            = QString::fromLatin1(NYVEL_GetGlobalOptionD(OptionKey(cTableOfChosenOrvo).c_str()));
    } else if (status & NYVEL_STATUS_TABLE) {
        travoPath = GetOption("NYVELT_DevicePath");
    }

    switch (status) {
    case NYVEL_STATUS_TABLE:
    case NYVEL_STATUS_TABLE | NYVEL_STATUS_CONNECTED:
        break;
    case NYVEL_STATUS_TABLE_OPEN | NYVEL_STATUS_CONNECTED:
        AppendStepString(" (" + tr("Instrument disconnected") + ")", " (Instrument disconnected)");
        break;
    case NYVEL_STATUS_TABLE | NYVEL_STATUS_TABLE_OPEN:
    case NYVEL_STATUS_TABLE | NYVEL_STATUS_TABLE_OPEN | NYVEL_STATUS_CONNECTED:
    case NYVEL_STATUS_TABLE | NYVEL_STATUS_TABLE_OPEN | NYVEL_STATUS_CONNECTED | NYVEL_STATUS_OPEN:
        AppendStepString(QString(), " (Device was already open)");
        NYVEL_CloseDevice(Dev());
        break;
    default:
        AppendStepString(QString(),
            " (" + GetGlobalOption("LastErrorText") + " - " + GetGlobalOption("LastErrorNumber")
                + ")");
        break;
    }
    AppendStepString(QString(), "\n    Orvo '" + orvoPath + "'\n    Travo  '" + travoPath + "'");
    return passed;
}

bool TravoTestOpen::Open()
{
    SetTitleString(tr("Open instrument"), "Open instrument");
    SetTableGlobal(cOpenThroughTable, "1");
    NyvelResultDisposer result(this, true);
    result.Evaluate(NYVEL_OpenDevice(Dev()));
    return result();
}
