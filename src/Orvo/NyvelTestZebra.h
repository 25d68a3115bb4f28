#pragma once

#include "Orvo/NyvelDialogUIHelper.h"
#include "Orvo/NyvelHandheld.h"
#include "Tests/HandheldPositioningTest.h"
#include "Tests/TranslatableText.h"

#include <vector>

class NyvelTestZebra;
using NyvelPositioning
    = HandheldPositioningTest<NyvelTestZebra, NyvelHandheld, NyvelDialogUIHelper>;

// The positioning-sensor test: the user slides the Orvo along the aluminium ruler and back
// with its button held; the distance between the extreme positions the sensor recorded must
// lie between 0.2 and 1.0 metres.
class NyvelTestZebra : public NyvelPositioning
{
    Q_OBJECT

public:
    // The English titles and texts, translated in this test's context.
    static constexpr const char* cPicture = "NyvelZebraTest.png";
    static constexpr const char* cScanTitle = QT_TR_NOOP("Scan with positioning sensors");
    static constexpr const char* cTooFast = QT_TR_NOOP("Instrument moved too fast");
    static constexpr TranslatableText cMoveTip = QT_TRANSLATE_NOOP3("NyvelTestZebra",
        "Move your Orvo from one end to the other end of the ruler and back.",
        "help after test failed");
    static constexpr TranslatableText cNotMovedTip = QT_TRANSLATE_NOOP3("NyvelTestZebra",
        "No movement of your Orvo detected. Make sure you placed your Orvo on the aluminum "
        "ruler.",
        "help after test failed");
    static constexpr TranslatableText cAborted
        = QT_TRANSLATE_NOOP3("NyvelTestZebra", "Aborted", "test aborted");

    explicit NyvelTestZebra(NyvelSuite* suite);

    // The dual scan mode; false when it is refused, with the step failed.
    bool PrepareScan();
    QString HelpText() const;
    // The positions the instrument recorded during the scan; returns the SDK's result.
    unsigned int DoZebraScan(std::vector<float>& positions);
    // The distance between the extreme positions, the last one left out.
    bool JudgeScan(const std::vector<float>& positions);
};
