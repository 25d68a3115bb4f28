#pragma once

#include "Tests/TableWhiteTransferSuite.h"
#include "Travo/TravoTable.h"
#include "Travo/TravoWhiteTransfer.h"

// The white transfer of a Travo table: a freshly calibrated Orvo measures the table's white
// reference, and the table keeps the spectrum as its new white base.
class TravoSuiteWhiteTransfer : public TableWhiteTransferSuite<TravoTable, TravoWhiteTransfer>
{
    Q_OBJECT

public:
    // path: the table's USB path.
    TravoSuiteWhiteTransfer(QWidget* parent, const QString& path);
};
