#pragma once

#include "Orvo3/Orvo3Handheld.h"
#include "Tests/HandheldReflectance.h"
#include "Tests/ProgressDialogHelper.h"
#include "Tests/TranslatableText.h"

#include <QMap>
#include <QString>

class Orvo3TestReflectance;
using Orvo3Reflectance = HandheldReflectance<Orvo3TestReflectance, Orvo3Handheld>;

// The Orvo3's reflectance test through one of its heads on the white tile: the head's spot mode
// calibrated (D50, 2 degrees, CIELab), ten spots at least three seconds apart, the lamp judged
// by their lightness and their repeatability by their colour differences, then the head's scan
// mode calibrated. Its steps are also the building blocks of the long-term lamp test.
class Orvo3TestReflectance : public Orvo3Reflectance
{
    Q_OBJECT

public:
    // The English titles and texts, translated in this test's context.
    static constexpr const char* cFailTip[] = {
        QT_TR_NOOP("Are the measurement head and the white tile clean?"),
        QT_TR_NOOP("Is the protective slider for the white tile open?"),
        QT_TR_NOOP("Is the right head mounted (Standard or M3)?"),
        QT_TR_NOOP("Is the Orvo 3 placed on the white tile?"),
        QT_TR_NOOP("Try the following steps and repeat the test"),
        QT_TR_NOOP("Close all other applications."),
        QT_TR_NOOP("Disable the sleep mode."),
        QT_TR_NOOP("Connect laptop to power."),
        QT_TR_NOOP("Remove unused PCMCIA cards."),
        QT_TR_NOOP("Please connect the Orvo 3 directly to a main USB port. Do not connect it to "
                   "the keyboard or a non powered USB hub."),
    };
    static constexpr const char* cUsbTip
        = QT_TR_NOOP("Please connect the Orvo 3 directly to a main USB port. Do not connect it "
                     "to the keyboard or a non powered USB hub.");
    static constexpr const char* cSpotCalibration = QT_TR_NOOP("Reflectance Spot calibration");
    static constexpr TranslatableText cSpotTitle = QT_TRANSLATE_NOOP3(
        "Orvo3TestReflectance", "Reflectance Spot measurement %1", "number, eg 3");
    static constexpr const char* cLampTitle = QT_TR_NOOP("Illumination test");
    static constexpr const char* cDriftTitle = QT_TR_NOOP("Reflectance drift test");
    static constexpr const char* cScanCalibration = QT_TR_NOOP("Reflectance Scan calibration");
    static constexpr const char* cScanTitle = QT_TR_NOOP("Reflectance Scan test");
    // A drift without spots fails and says so.
    static constexpr bool NamesMissingSpots = true;

    // The English titles by head: true the standard head, false the M3 head.
    static QMap<bool, QString> mTitles;

    Orvo3TestReflectance(Orvo3Suite* suite, bool standard);
    // For derived tests: the standard head's modes.
    Orvo3TestReflectance(
        const QString& userTitle, const QString& developerTitle, Orvo3Suite* suite);

    void CreateTests() override;

    // Stores both English titles.
    static void StoreTitles();

    // The head's modes.
    const char* SpotMode() const;
    const char* ScanMode() const;
    // Each spot in the head's spot mode.
    bool PrepareSpot();
    ProgressDialogHelper CalibrationGuard();
    // The wavelength shift, when the instrument has the LED; the mode is never left.
    QString CalibrationReport(bool& modeRestored);
    // Bright enough is all the lamp needs.
    bool JudgeLamp(float minL, float meanL, bool bright);

private:
    bool mStandard = true;
};
