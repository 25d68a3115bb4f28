/*
 * Supplies the mount test's texts. The list is matched by position, with the mount and open step
 * names each given translated and then in plain English.
 */
#include "Travo3/Travo3TestMount.h"

Travo3TestMount::Travo3TestMount(Orvo3Suite* suite)
    : TableTestMount(tr("Orvo 3 connection"), "Orvo 3 connection", suite,
        { tr("Insert your Orvo into your Travo 3 instrument."),
            tr("Mount your Orvo 3 to the Travo 3 and click 'Continue'."),
            tr("Mount Orvo 3 on Travo 3", "Name of 'test'"), "Mount Orvo 3 on Travo 3",
            tr("Open Orvo 3"), "Open Orvo 3", tr("Orvo 3 not mounted and open"),
            tr("Aborted", "test aborted") })
{
}
