#pragma once

#include "Orvo/NyvelSingleTest.h"

#include <memory>
#include <vector>

class NyvelDialogUIHelper;

// The positioning-sensor test: the user slides the Orvo along the aluminium ruler and back
// with its button held; the distance between the extreme positions the sensor recorded must
// lie between 0.2 and 1.0 metres.
class NyvelTestZebra : public NyvelSingleTest
{
    Q_OBJECT

public:
    static constexpr unsigned int NoScan = 99999;

    explicit NyvelTestZebra(NyvelSuite* suite);
    ~NyvelTestZebra() override;

    bool AllowsRetry() const override;
    void CreateTests() override;
    void TearDown() override;

    bool InitTest();
    bool ZebraScanTest();
    // The positions the instrument recorded during the scan; returns the SDK's result.
    unsigned int DoZebraScan(std::vector<float>& positions);


private:
    std::unique_ptr<NyvelDialogUIHelper> mDialog;
};
