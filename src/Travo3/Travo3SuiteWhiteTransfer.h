#pragma once

#include "Tests/TableWhiteTransferSuite.h"
#include "Travo3/Travo3Table.h"
#include "Travo3/Travo3WhiteTransfer.h"

// The white transfer of a Travo3 table: a freshly calibrated standalone Orvo3 measures the
// table's white reference, and the table keeps the spectrum as its new white base.
class Travo3SuiteWhiteTransfer : public TableWhiteTransferSuite<Travo3Table, Travo3WhiteTransfer>
{
    Q_OBJECT

public:
    // path: the table's USB path.
    Travo3SuiteWhiteTransfer(QWidget* parent, const QString& path);
};
