/*
 * Titles the open test and logs its connection: the SDK's error detail, then each path on a line
 * of its own.
 */
#include "Travo3/Travo3TestOpen.h"

Travo3TestOpen::Travo3TestOpen(Orvo3Suite* suite)
    : TableTestOpen(tr("Open Travo 3 instrument"), "Open Travo 3 instrument", suite,
        tr("Connection"), tr("Open instrument"))
{
}

// The status is not logged, so its parameter has no name.
void Travo3TestOpen::AppendConnection(
    std::uint32_t, const QString& orvoPath, const QString& travoPath)
{
    AppendStepString(QString(), SdkErrorDetail());
    AppendStepString(QString(), "\n    Orvo '" + orvoPath + "'");
    AppendStepString(QString(), "\n    Travo 3  '" + travoPath + "'");
}
