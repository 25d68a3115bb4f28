#pragma once

#include "Glimo2/Glimo2SingleTest.h"
#include "Tests/EmissionTest.h"

#include <memory>

class EmissionDialogUIHelper;

// The colorimeter's screen test: asks whether the screen is an LCD or a CRT, calibrates the
// colorimeter as its version and the screen need, and measures the six colour patches that the
// emission sheet shows under it; the shared colour check judges them.
class Glimo2Emission : public Glimo2SingleTest
{
    Q_OBJECT

public:
    explicit Glimo2Emission(Glimo2Suite* suite);
    ~Glimo2Emission() override;

    bool AllowsRetry() const override;
    void CreateTests() override;
    void TearDown() override;

private:
    bool AskForScreenType();
    bool CalibrateOnSurface();
    bool PlaceInstrumentOnDisplay();
    bool CalibrateOnCRT();
    bool Measure(int index);
    // The sheet that the placement showed; a step without one fails.
    EmissionDialogUIHelper& Sheet() const;

    EmissionTest mEmission;
    std::unique_ptr<EmissionDialogUIHelper> mDialog;
    bool mLcd = true;
};
