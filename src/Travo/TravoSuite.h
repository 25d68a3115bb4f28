#pragma once

#include "Tests/TableSuite.h"
#include "Travo/TravoTable.h"
#include "Travo/TravoTestInfo.h"
#include "Travo/TravoTestMeasure.h"
#include "Travo/TravoTestMount.h"
#include "Travo/TravoTestMove.h"
#include "Travo/TravoTestOpen.h"

// The suite of a Travo table with the Orvo it carries, driven through the Orvo SDK's table
// extension.
class TravoSuite : public TableSuite<TravoTable, TravoTestOpen, TravoTestInfo, TravoTestMount,
                       TravoTestMove, TravoTestMeasure>
{
    Q_OBJECT

public:
    // path: the table's path; the suite takes the device that sits on that table.
    TravoSuite(QWidget* uiReceiver, const QString& path);
};
