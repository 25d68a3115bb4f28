#pragma once

#include "Tests/EmissionTest.h"
#include "Tests/SingleTest.h"

#include <memory>

class EmissionDialogUIHelper;

// The Dablo measures six colour patches that the emission sheet shows on the screen, with its
// dial down, and the shared colour check judges them.
class DabloEmission : public SingleTest
{
    Q_OBJECT

public:
    explicit DabloEmission(TestSuite* suite);
    ~DabloEmission() override;

    bool AllowsRetry() const override;
    void CreateTests() override;
    void TearDown() override;

private:
    bool PlaceDabloOnDisplay();
    bool PrepareMeasurement();
    bool Measure(int index);
    // The failed verdict with the SDK's last error text; returns false.
    bool SdkFailure();

    EmissionTest mEmission;
    std::unique_ptr<EmissionDialogUIHelper> mDialog;
};
