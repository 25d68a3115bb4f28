#pragma once

#include "Orvo3/Orvo3SingleTest.h"

// Exercises the Travo3 table's mechanics: reopens the mounted Orvo3, drives home, moves to the
// white tile, visits five targets within a tolerance, and switches the electrostatic foil on.
class Travo3TestMove : public Orvo3SingleTest
{
    Q_OBJECT

public:
    explicit Travo3TestMove(Orvo3Suite* suite);

    bool AllowsRetry() const override;
    QString FailTip() const override;
    void CreateTests() override;
    void TearDown() override;

private:
    bool Reopen();
    bool MoveHome();
    bool MoveAway();
    bool PositionTolerance();
    bool ElectroStaticFoil();
};
