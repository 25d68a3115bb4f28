#pragma once

#include "Tests/TableResultDisposer.h"

class Orvo3SingleTest;

// The result disposer of the Travo3 tests and the white transfer: the Orvo3 SDK's texts of a
// code, the tips of the table's mechanical failures, and the instrument's white-tile value when
// a calibration is refused for lack of the white tile.
class Orvo3ResultDisposer : public TableResultDisposer<Orvo3SingleTest>
{
public:
    Orvo3ResultDisposer(Orvo3SingleTest* test, bool recordAlways);

protected:
    void Consequences(unsigned int result) override;
};
