#include "Travo3/Travo3TestOpen.h"

#include "Tests/CheckerException.h"
#include "Travo3/Orvo3ResultDisposer.h"

namespace {

// The table option that keeps the Orvo3 on the table while the table is opened.
constexpr int cOpenThroughTable = 44022;
// Set to an Orvo3's path, it selects the Orvo3 whose table 44015 then names.
constexpr int cChosenOrvo3 = 44016;
constexpr int cTableOfChosenOrvo3 = 44015;

void SetTableGlobal(int id, const QString& value)
{
    ORVO3_SetGlobalOption(Orvo3SingleTest::OptionKey(id).c_str(), value.toUtf8().constData());
}

} // namespace

Travo3TestOpen::Travo3TestOpen(Orvo3Suite* suite)
    : Orvo3SingleTest(tr("Open Travo 3 instrument"), "Open Travo 3 instrument", suite)
{
}

bool Travo3TestOpen::AllowsRetry() const
{
    return false;
}

QString Travo3TestOpen::FailTip() const
{
    return DefaultFailTip();
}

void Travo3TestOpen::CreateTests()
{
    AddStep([this] { return Connection(); });
    AddStep([this] { return Open(); });
}

void Travo3TestOpen::TearDown()
{
    SetTableGlobal(cOpenThroughTable, QStringLiteral("0"));
}

bool Travo3TestOpen::Connection()
{
    SetTitleString(tr("Connection"), "Connection");
    if (!IsDevValid())
        throw CheckerException("Invalid device handle from previous test");
    const std::uint32_t status = ORVO3_GetConnectionStatus(Dev());
    const bool passed = (status & ORVO3_StatusTable) != 0;
    AppendStepResult(passed);

    QString orvoPath;
    QString travoPath;
    if ((status & ORVO3_StatusConnected) && (status & ORVO3_StatusTable)) {
        orvoPath = GetOption("DevicePath");
        SetTableGlobal(cChosenOrvo3, orvoPath);
        travoPath
            = QString::fromUtf8(ORVO3_GetGlobalOptionD(OptionKey(cTableOfChosenOrvo3).c_str()));
    } else if (status & ORVO3_StatusTable) {
        travoPath = GetOption("ORVO3T_DevicePath");
    }
    AppendStepString(QString(), SdkErrorDetail());
    AppendStepString(QString(), "\n    Orvo '" + orvoPath + "'");
    AppendStepString(QString(), "\n    Travo 3  '" + travoPath + "'");
    return passed;
}

bool Travo3TestOpen::Open()
{
    SetTitleString(tr("Open instrument"), "Open instrument");
    SetTableGlobal(cOpenThroughTable, QStringLiteral("1"));
    Orvo3ResultDisposer result(this, true);
    result.Evaluate(ORVO3_OpenDevice(Dev()));
    return result();
}
