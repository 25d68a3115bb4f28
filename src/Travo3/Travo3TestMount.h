/*
 * Asks the user to mount the Orvo 3, then opens it.
 */
#pragma once

#include "Tests/TableTestMount.h"
#include "Travo3/Travo3Table.h"

class Travo3TestMount : public TableTestMount<Travo3Table>
{
    Q_OBJECT

public:
    explicit Travo3TestMount(Orvo3Suite* suite);
};
