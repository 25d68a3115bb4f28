/*
 * Gives TableTestMove its title and step labels, which are matched by position: reopen, home,
 * move, position, foil.
 */
#include "Travo/TravoTestMove.h"

TravoTestMove::TravoTestMove(NyvelSuite* suite)
    : TableTestMove(tr("Travo mechanic", "test suite name"), "Travo mechanic", suite,
        { tr("Reopen"), tr("Home position test"), tr("Move test"), tr("Position test"),
            tr("Electrostatic foil test") })
{
}
