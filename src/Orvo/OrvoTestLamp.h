#pragma once

#include "Orvo/NyvelDialogUIHelper.h"
#include "Orvo/NyvelTestReflectance.h"
#include "Tests/HandheldLamp.h"
#include "Tests/TranslatableText.h"

class OrvoTestLamp;
using OrvoLamp = HandheldLamp<OrvoTestLamp, NyvelTestReflectance>;

// The long-term lamp test: one calibration on the white tile, a series of ten spots judged like
// the reflectance test's, ten minutes of rest on the tile, a second series judged the same way,
// and the colour difference of the two series' means.
class OrvoTestLamp : public OrvoLamp
{
    Q_OBJECT

public:
    using Sheet = NyvelDialogUIHelper;

    static constexpr double SeriesDriftLimit = 0.1;

    // The English titles and texts, translated in this test's context.
    static constexpr const char* cWaitTitle = QT_TR_NOOP("Wait for %1 minutes");
    static constexpr const char* cLongTermDrift = QT_TR_NOOP("Reflectance long-term drift test");
    static constexpr TranslatableText cAborted
        = QT_TRANSLATE_NOOP3("OrvoTestLamp", "Aborted", "test aborted");

    explicit OrvoTestLamp(NyvelSuite* suite);

    // Without the spot mode the test has no steps.
    void CreateTests() override;

    QString TimerPicture() const;
    static QString HelpText();
    void AppendDisconnected();
};
