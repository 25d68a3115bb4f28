#pragma once

#include "Tests/TableTestOpen.h"
#include "Travo/TravoTable.h"

// Checks that the suite's device reports a Travo table, logs the paths of the mounted Orvo and
// of the table, closes a device left open, and opens it for the tests that follow.
class TravoTestOpen : public TableTestOpen<TravoTable>
{
    Q_OBJECT

public:
    explicit TravoTestOpen(NyvelSuite* suite);

protected:
    void AppendConnection(
        std::uint32_t status, const QString& orvoPath, const QString& travoPath) override;
};
