#include "Travo3/Travo3TestInfo.h"

// A title of its own: the log would otherwise show the open test's name twice.
Travo3TestInfo::Travo3TestInfo(Orvo3Suite* suite)
    : TableTestInfo(tr("Travo 3 information"), "Travo 3 information", suite,
        tr("Serial number Travo3"), "Serial number Travo3")
{
}
