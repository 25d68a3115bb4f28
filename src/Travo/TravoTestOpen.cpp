/*
 * Names the open test and logs the connection state it is given. The whole status value is
 * compared, not single bits, so a combination that is not listed ends in the default branch with
 * the SDK's last error.
 */
#include "Travo/TravoTestOpen.h"

TravoTestOpen::TravoTestOpen(NyvelSuite* suite)
    : TableTestOpen(tr("Open Travo instrument"), "Open Travo instrument", suite, tr("Connection"),
        tr("Open instrument"))
{
}

void TravoTestOpen::AppendConnection(
    std::uint32_t status, const QString& orvoPath, const QString& travoPath)
{
    switch (status) {
    case NYVEL_STATUS_TABLE:
    case NYVEL_STATUS_TABLE | NYVEL_STATUS_CONNECTED:
        break;
    // The table is still marked open but its own bit is gone, which the user is told too.
    case NYVEL_STATUS_TABLE_OPEN | NYVEL_STATUS_CONNECTED:
        AppendStepString(" (" + tr("Instrument disconnected") + ")", " (Instrument disconnected)");
        break;
    case NYVEL_STATUS_TABLE | NYVEL_STATUS_TABLE_OPEN:
    case NYVEL_STATUS_TABLE | NYVEL_STATUS_TABLE_OPEN | NYVEL_STATUS_CONNECTED:
    case NYVEL_STATUS_TABLE | NYVEL_STATUS_TABLE_OPEN | NYVEL_STATUS_CONNECTED | NYVEL_STATUS_OPEN:
        AppendStepString(QString(), " (Device was already open)");
        // Closed here so that a following open does not meet a device that is still open.
        NYVEL_CloseDevice(Dev());
        break;
    default:
        AppendStepString(QString(),
            " (" + GetGlobalOption("LastErrorText") + " - " + GetGlobalOption("LastErrorNumber")
                + ")");
        break;
    }
    // Both paths are logged for every status, for the developer only, as the user's text is empty.
    AppendStepString(QString(), "\n    Orvo '" + orvoPath + "'\n    Travo  '" + travoPath + "'");
}
