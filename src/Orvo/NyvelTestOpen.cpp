/*
 * Checks the hardware revision of the opened instrument and hands it to the suite if it is
 * supported.
 */
#include "Orvo/NyvelTestOpen.h"

#include "Orvo/NyvelSuite.h"
#include "Tests/CheckerException.h"

NyvelTestOpen::NyvelTestOpen(NyvelSuite* suite)
    : NyvelOpen(tr("Open instrument"), "Open instrument", suite)
{
}

void NyvelTestOpen::Opened()
{
    const QString revision = GetOption("HWRevision");
    if (revision.size() != 1)
        throw CheckerException("Invalid HW revision: '" + revision + "'");
    // One letter is compared regardless of case: "d" is refused, "e" passes and is stored as "e".
    if (revision.toUpper() < QStringLiteral("E")) {
        SetCustomFailTip(tr("This instrument revision '%1' is not supported.").arg(revision));
        ShowMessage(tr("Instrument revision"), CustomFailTip());
        throw CheckerException("\n  Invalid HW revision: '" + revision + "'");
    }
    GetParentSuite()->SetDeviceRevision(revision.at(0).toLatin1());
}
