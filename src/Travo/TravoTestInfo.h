#pragma once

#include "Tests/TableTestInfo.h"
#include "Travo/TravoTable.h"

// Logs the Travo table's identity and usage counters, hands its serial number to the suite for
// the log title, and dumps the table's internal parameters for the developer. Never fails.
class TravoTestInfo : public TableTestInfo<TravoTable>
{
    Q_OBJECT

public:
    explicit TravoTestInfo(NyvelSuite* suite);
};
