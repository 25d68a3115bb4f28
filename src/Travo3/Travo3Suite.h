#pragma once

#include "Tests/TableSuite.h"
#include "Travo3/Travo3Table.h"
#include "Travo3/Travo3TestInfo.h"
#include "Travo3/Travo3TestMeasure.h"
#include "Travo3/Travo3TestMount.h"
#include "Travo3/Travo3TestMove.h"
#include "Travo3/Travo3TestOpen.h"

// The suite of a Travo3 table with the Orvo3 it carries, driven through the Orvo3 SDK's table
// extension.
class Travo3Suite : public TableSuite<Travo3Table, Travo3TestOpen, Travo3TestInfo, Travo3TestMount,
                        Travo3TestMove, Travo3TestMeasure>
{
    Q_OBJECT

public:
    // path: the table's path; the suite takes the device that sits on that table.
    Travo3Suite(QWidget* uiReceiver, const QString& path);
};
