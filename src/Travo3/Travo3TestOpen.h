#pragma once

#include "Tests/TableTestOpen.h"
#include "Travo3/Travo3Table.h"

// Checks that the suite's device reports a Travo3 table, logs the paths of the mounted Orvo3
// and of the table, and opens the device for the tests that follow.
class Travo3TestOpen : public TableTestOpen<Travo3Table>
{
    Q_OBJECT

public:
    explicit Travo3TestOpen(Orvo3Suite* suite);

protected:
    void AppendConnection(
        std::uint32_t status, const QString& orvoPath, const QString& travoPath) override;
};
