/*
 * Gives TableTestInfo the Travo's title and serial-number label, translated and in English.
 */
#include "Travo/TravoTestInfo.h"

TravoTestInfo::TravoTestInfo(NyvelSuite* suite)
    : TableTestInfo(tr("Open Travo instrument"), "Open Travo instrument", suite,
        tr("Serial number Travo"), "Serial number Travo")
{
}
