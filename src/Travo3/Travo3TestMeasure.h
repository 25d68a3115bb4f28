#pragma once

#include "Tests/TableTestMeasure.h"
#include "Travo3/Travo3Table.h"

// Checks that the Orvo3 calibrates and measures while the Travo3 table positions it: three
// calibrations on the table's white tile, one spot measurement there and one scan along the
// table. Only the SDK's results are judged.
class Travo3TestMeasure : public TableTestMeasure<Travo3Table>
{
    Q_OBJECT

public:
    explicit Travo3TestMeasure(Orvo3Suite* suite);
};
