/*
 * Gives TableTestMove its titles and five step names by position: reopen, home, move, position,
 * foil.
 */
#include "Travo3/Travo3TestMove.h"

Travo3TestMove::Travo3TestMove(Orvo3Suite* suite)
    : TableTestMove(tr("Travo 3 mechanics", "test suite name"), "Travo 3 mechanics", suite,
        { tr("Reopen"), tr("Home position test"), tr("Move test"), tr("Position test"),
            tr("Electrostatic foil test") })
{
}
