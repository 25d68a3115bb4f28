#pragma once

#include "Orvo3/Orvo3DialogUIHelper.h"
#include "Orvo3/Orvo3Handheld.h"
#include "Tests/HandheldPositioningTest.h"
#include "Tests/TranslatableText.h"

#include <cstdint>
#include <vector>

class Orvo3TestZebra;
using Orvo3Positioning
    = HandheldPositioningTest<Orvo3TestZebra, Orvo3Handheld, Orvo3DialogUIHelper>;

// The positioning-sensor test: the user slides the Orvo3 along the aluminium ruler to its right
// end and back with the button held; the instrument must have moved more than 20 cm forth and
// more than 20 cm back.
class Orvo3TestZebra : public Orvo3Positioning
{
    Q_OBJECT

public:
    // The English titles and texts, translated in this test's context.
    static constexpr const char* cPicture = "orvo-3-ruler.png";
    static constexpr const char* cScanTitle = QT_TR_NOOP("Scan with positioning sensors");
    static constexpr const char* cTooFast = QT_TR_NOOP("Instrument moved too fast");
    static constexpr TranslatableText cMoveTip = QT_TRANSLATE_NOOP3("Orvo3TestZebra",
        "Move your Orvo 3 from left end to the right end of the ruler and back.",
        "help after test failed");
    static constexpr TranslatableText cNotMovedTip = QT_TRANSLATE_NOOP3("Orvo3TestZebra",
        "No movement of your Orvo 3 detected. Make sure you placed your Orvo 3 on the aluminum "
        "ruler.",
        "help after test failed");
    static constexpr TranslatableText cAborted
        = QT_TRANSLATE_NOOP3("Orvo3TestZebra", "Aborted", "test aborted");

    static constexpr std::uint32_t PositionCapacity = 12000;

    explicit Orvo3TestZebra(Orvo3Suite* suite);

    // The scan needs no preparation before the wait.
    bool PrepareScan();
    QString HelpText() const;
    // The handler goes with the test.
    void TearDown() override;

    // The positions the instrument recorded during the scan; returns the SDK's result.
    unsigned int DoZebraScan(std::vector<float>& positions);
    // Sends the request with the instrument's option 30013 at 0 meanwhile; when the option
    // cannot be read, returns that result and sends nothing.
    unsigned int measureRawWithoutThrownSamples(ORVO3_PRI_RawMeasure& request);
    // Forth from the start to the farthest position and back from it to the end.
    bool JudgeScan(const std::vector<float>& positions);
};
