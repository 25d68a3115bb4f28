#include "Orvo3/Orvo3TestOpen.h"

#include "Tests/CheckerException.h"

namespace {

// Numbered options that tell whether the M3 filter head and the ambient light head are there.
constexpr int cOptionM3Head = 32075;
constexpr int cOptionAmbientHead = 32060;
constexpr int cBufferSize = 1024;

} // namespace

Orvo3TestOpen::Orvo3TestOpen(Orvo3Suite* suite)
    : Orvo3Open(tr("Open instrument"), "Open instrument", suite)
{
}

void Orvo3TestOpen::Opened()
{
    const QString revision = GetOption("HWRevision");
    if (revision.size() != 1)
        throw CheckerException("Invalid HW revision: '" + revision + "'");
    Orvo3Suite* suite = GetParentSuite();
    suite->SetDeviceRevision(revision.at(0).toLatin1());
    suite->SetDeviceM3(GetOption(cOptionM3Head, cBufferSize) == "1");
    suite->SetDeviceAmbient(GetOption(cOptionAmbientHead, cBufferSize) == "1");
}
