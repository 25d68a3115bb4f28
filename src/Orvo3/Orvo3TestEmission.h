#pragma once

#include "Orvo3/Orvo3SingleTest.h"
#include "Tests/EmissionTest.h"

#include <memory>

class EmissionDialogUIHelper;

// The Orvo3's screen test: calibrated for emission on its white tile, the instrument measures
// six colour patches that the emission sheet shows under it, and the shared colour check
// judges them.
class Orvo3TestEmission : public Orvo3SingleTest
{
    Q_OBJECT

public:
    explicit Orvo3TestEmission(Orvo3Suite* suite);
    ~Orvo3TestEmission() override;

    bool AllowsRetry() const override;
    void CreateTests() override;
    void TearDown() override;

    static void DeviceEventFunction(ORVO3_Device_* device, unsigned int event, void* context);

private:
    bool Calibrate();
    bool PlaceNYVELOnScreen();
    bool Measure(int index);

    EmissionTest mEmission;
    std::unique_ptr<EmissionDialogUIHelper> mDialog;
};
