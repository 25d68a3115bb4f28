#pragma once

#include "Tests/TableTest.h"

#include <QString>

// What the table tests that drive the table share: they run once, give the default tip, and end
// with the table at home and the instrument let go.
template <class Table, class Texts> class TableMechanicsTest : public TableTest<Table, Texts>
{
public:
    bool AllowsRetry() const override { return false; }
    QString FailTip() const override { return this->DefaultFailTip(); }

    void TearDown() override
    {
        Table::MoveToHomePosition(this->Dev());
        this->SetOption(Table::cHoldKey, "0");
    }

protected:
    using TableTest<Table, Texts>::TableTest;
};
