/*
 * Binds the shared mount test to the Travo through the calls and codes in TravoTable.
 */
#pragma once

#include "Tests/TableTestMount.h"
#include "Travo/TravoTable.h"

class TravoTestMount : public TableTestMount<TravoTable>
{
    Q_OBJECT

public:
    explicit TravoTestMount(NyvelSuite* suite);
};
