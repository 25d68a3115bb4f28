#pragma once

#include "Tests/TableWhiteTransfer.h"
#include "Travo3/Travo3Table.h"

// Guides the user through the white transfer of a Travo3 table in one instruction sheet: the
// Orvo3 on its own at the computer, calibrated on its tile, measuring the table's white
// reference, then plugged into the table again, which stores the measured spectrum as its new
// white base.
class Travo3WhiteTransfer : public TableWhiteTransfer<Travo3Table>
{
    Q_OBJECT

public:
    explicit Travo3WhiteTransfer(Orvo3Suite* suite);

private:
    static WhiteTransferTexts Texts();
};
