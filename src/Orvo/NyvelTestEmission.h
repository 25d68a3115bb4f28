#pragma once

#include "Orvo/NyvelSingleTest.h"
#include "Tests/EmissionTest.h"

#include <memory>

class EmissionDialogUIHelper;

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

    static void DeviceEventFunction(NYVEL_Device_* device, unsigned int event, void* context);

private:
    bool Calibrate();
    bool PlaceNYVELOnScreen();
    bool Measure(int index);

    EmissionTest mEmission;
    std::unique_ptr<EmissionDialogUIHelper> mDialog;
};
