#pragma once

#include "Tests/TableTestMove.h"
#include "Travo/TravoTable.h"

// Exercises the Travo table's mechanics: reopens the Orvo through the table, drives home, moves
// to the white tile, visits five targets within a tolerance, and switches the electrostatic foil
// on.
class TravoTestMove : public TableTestMove<TravoTable>
{
    Q_OBJECT

public:
    explicit TravoTestMove(NyvelSuite* suite);
};
