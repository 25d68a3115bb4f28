#pragma once

#include "Tests/TableWhiteTransfer.h"
#include "Travo/TravoTable.h"

// Guides the user through the white transfer in one instruction sheet: the Orvo on its own at
// the computer, calibrated on its tile, measuring the table's white base, then plugged into the
// table, which stores the measured spectrum as its new white base.
class TravoWhiteTransfer : public TableWhiteTransfer<TravoTable>
{
    Q_OBJECT

public:
    explicit TravoWhiteTransfer(NyvelSuite* suite);

private:
    static WhiteTransferTexts Texts();
};
