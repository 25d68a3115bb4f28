#pragma once

#include "Orvo/NyvelSingleTest.h"

// Exercises the Travo table's mechanics: reopens the Orvo through the table, drives home, moves
// to the white tile, visits five targets within a tolerance, and switches the electrostatic foil
// on.
class TravoTestMove : public NyvelSingleTest
{
    Q_OBJECT

public:
    explicit TravoTestMove(NyvelSuite* suite);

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
