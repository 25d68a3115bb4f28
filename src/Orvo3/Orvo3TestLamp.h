#pragma once

#include "Orvo3/Orvo3DialogUIHelper.h"
#include "Orvo3/Orvo3TestReflectance.h"
#include "Tests/HandheldLamp.h"
#include "Tests/TranslatableText.h"

class Orvo3TestLamp;
using Orvo3Lamp = HandheldLamp<Orvo3TestLamp, Orvo3TestReflectance>;

// The Orvo3's long-term lamp test: one calibration on the white tile, a series of ten spots
// judged like the reflectance test's, ten minutes of rest on the tile, a second series judged the
// same way, and the colour difference of the two series' means.
class Orvo3TestLamp : public Orvo3Lamp
{
    Q_OBJECT

public:
    using Sheet = Orvo3DialogUIHelper;

    static constexpr double SeriesDriftLimit = 0.05;

    // The English titles and texts, translated in this test's context.
    static constexpr const char* cWaitTitle = QT_TR_NOOP("Wait for %1 minutes");
    static constexpr const char* cLongTermDrift = QT_TR_NOOP("Reflectance long-term drift test");
    static constexpr TranslatableText cAborted
        = QT_TRANSLATE_NOOP3("Orvo3TestLamp", "Aborted", "test aborted");

    explicit Orvo3TestLamp(Orvo3Suite* suite);

    // Without the spot mode no steps can be built: the run fails.
    void CreateTests() override;

    // The rest's picture by the instrument's revision.
    QString TimerPicture() const;
    static QString HelpText();
    void AppendDisconnected();
};
