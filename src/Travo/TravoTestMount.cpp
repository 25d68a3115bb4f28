/*
 * Supplies the texts of the shared mount test. The braced texts are matched by position, so
 * swapping two translated ones would still compile but show the wrong text.
 */
#include "Travo/TravoTestMount.h"

TravoTestMount::TravoTestMount(NyvelSuite* suite)
    : TableTestMount(tr("Orvo connection"), "Orvo connection", suite,
        { tr("Insert your Orvo into your Travo instrument."),
            tr("Mount your Orvo to the Travo and click 'Continue'."),
            tr("Mount Orvo on Travo", "Name of 'test'"), "Mount Orvo on Travo", tr("Open Orvo"),
            "Open Orvo", tr("Orvo not mounted and open"), tr("Aborted", "test aborted") })
{
}
