#pragma once

#include "Orvo/NyvelHandheld.h"
#include "Tests/HandheldEmission.h"

// The Orvo's screen test: calibrated for emission on its white tile, the instrument measures
// six colour patches that the emission sheet shows under it, and the shared colour check
// judges them.
class NyvelTestEmission : public NyvelSingleTest
{
    Q_OBJECT

public:
    explicit NyvelTestEmission(NyvelSuite* suite);
    ~NyvelTestEmission() override;

    bool AllowsRetry() const override;
    void CreateTests() override;
    void TearDown() override;

private:
    HandheldEmission<NyvelHandheld> mEmission;
};
