#pragma once

#include "Tests/TableTestInfo.h"
#include "Travo3/Travo3Table.h"

// Logs the Travo3 table's identity and usage counters, hands its serial number to the suite for
// the log title, and dumps the table's internal parameters for the developer. Never fails.
class Travo3TestInfo : public TableTestInfo<Travo3Table>
{
    Q_OBJECT

public:
    explicit Travo3TestInfo(Orvo3Suite* suite);
};
