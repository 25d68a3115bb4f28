#pragma once

#include "Orvo3/Orvo3SingleTest.h"

#include <memory>
#include <vector>

class Orvo3DialogUIHelper;

// The positioning-sensor test: the user slides the Orvo3 along the aluminium ruler to its right
// end and back with the button held; the instrument must have moved more than 20 cm forth and
// more than 20 cm back.
class Orvo3TestZebra : public Orvo3SingleTest
{
    Q_OBJECT

public:
    static constexpr unsigned int NoScan = 99999;
    static constexpr std::uint32_t PositionCapacity = 12000;

    explicit Orvo3TestZebra(Orvo3Suite* suite);
    ~Orvo3TestZebra() override;

    bool AllowsRetry() const override;
    void CreateTests() override;
    void TearDown() override;

    bool InitTest();
    bool ZebraScanTest();
    // The positions the instrument recorded during the scan; returns the SDK's result.
    unsigned int DoZebraScan(std::vector<float>& positions);
    // Sends the request with the instrument's option 30013 at 0 meanwhile; when the option
    // cannot be read, returns that result and sends nothing.
    unsigned int measureRawWithoutThrownSamples(ORVO3_PRI_RawMeasure& request);

private:
    std::unique_ptr<Orvo3DialogUIHelper> mDialog;
};
