#pragma once

#include "Tests/TableTestMeasure.h"
#include "Travo/TravoTable.h"

// Calibrates the mounted Orvo on the Travo table's white tile, takes a spot there and runs one
// scan along a fixed line; judges only the SDK's results.
class TravoTestMeasure : public TableTestMeasure<TravoTable>
{
    Q_OBJECT

public:
    explicit TravoTestMeasure(NyvelSuite* suite);
};
