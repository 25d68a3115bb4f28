#pragma once

#include "Tests/TableTestMove.h"
#include "Travo3/Travo3Table.h"

// Exercises the Travo3 table's mechanics: reopens the mounted Orvo3, drives home, moves to the
// white tile, visits five targets within a tolerance, and switches the electrostatic foil on.
class Travo3TestMove : public TableTestMove<Travo3Table>
{
    Q_OBJECT

public:
    explicit Travo3TestMove(Orvo3Suite* suite);
};
