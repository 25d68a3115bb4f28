#pragma once

#include "Orvo/NyvelHandheld.h"
#include "Tests/HandheldReflectance.h"
#include "Tests/ProgressDialogHelper.h"
#include "Tests/TranslatableText.h"

#include <QMutex>

#include <atomic>
#include <memory>

class ProgressDialogUIHelper;
class NyvelTestReflectance;
using NyvelReflectance = HandheldReflectance<NyvelTestReflectance, NyvelHandheld>;

// The Orvo's reflectance test on its white tile: every reflectance mode calibrated (with the
// lamp-restore progress and the calibration report), ten spots measured at least three seconds
// apart, the lamp judged from their brightness and from its integration times, and their
// repeatability judged. Its steps are also the building blocks of the long-term lamp test.
class NyvelTestReflectance : public NyvelReflectance
{
    Q_OBJECT

public:
    // The English titles and texts, translated in this test's context.
    static constexpr const char* cFailTip[] = {
        QT_TR_NOOP("Are the measurement head and the white tile clean?"),
        QT_TR_NOOP("Is the protective slider for the white tile open?"),
        QT_TR_NOOP("Is the Orvo placed on the white tile?"),
        QT_TR_NOOP("Try the following steps and repeat the test"),
        QT_TR_NOOP("Close all other applications."),
        QT_TR_NOOP("Disable the sleep mode."),
        QT_TR_NOOP("Connect laptop to power."),
        QT_TR_NOOP("Remove unused PCMCIA cards."),
        QT_TR_NOOP("Please connect the Orvo directly to a main USB port. Do not connect it to the "
                   "keyboard or a non powered USB hub."),
    };
    static constexpr const char* cUsbTip
        = QT_TR_NOOP("Please connect the Orvo directly to a main USB port. Do not connect it to "
                     "the keyboard or a non powered USB hub.");
    static constexpr const char* cSpotCalibration = QT_TR_NOOP("Reflectance Spot calibration");
    static constexpr TranslatableText cSpotTitle = QT_TRANSLATE_NOOP3(
        "NyvelTestReflectance", "Reflectance Spot measurement %1", "number, eg 3");
    static constexpr const char* cLampTitle = QT_TR_NOOP("Lamp test");
    static constexpr const char* cDriftTitle = QT_TR_NOOP("Reflectance drift test");
    static constexpr const char* cScanCalibration = QT_TR_NOOP("Reflectance Scan calibration");
    static constexpr const char* cScanTitle = QT_TR_NOOP("Reflectance Scan test");
    // A drift without spots is judged as any other: no number, no pass.
    static constexpr bool NamesMissingSpots = false;

    explicit NyvelTestReflectance(NyvelSuite* suite);
    NyvelTestReflectance(const QString& userName, const QString& developerName, NyvelSuite* suite);
    ~NyvelTestReflectance() override;

    void CreateTests() override;
    void TearDown() override;

    bool CalibrateDualSpot();
    bool DualSpot();
    bool CalibrateDualScan();

    const char* SpotMode() const;
    const char* ScanMode() const;
    bool PrepareSpot();
    // The lamp-restore progress shows while the instrument calibrates.
    ProgressDialogHelper CalibrationGuard();
    // What the instrument says about its lamp after a calibration; modeRestored tells whether
    // it went back to the measurement mode it was in.
    QString CalibrationReport(bool& modeRestored);
    // Bright enough and its integration time within what the lamp's age admits.
    bool JudgeLamp(float minL, float meanL, bool bright);

    static void DeviceEventFunction(NYVEL_Device_* device, unsigned int event, void* context);

private:
    void ShowLampProgress();
    void CloseLampProgress();
    ProgressDialogUIHelper* LampProgress();

    // Written by the SDK's event thread during a calibration, read by the worker after it.
    QMutex mProgressMutex;
    std::unique_ptr<ProgressDialogUIHelper> mProgress;
    std::atomic_bool mLampRestored { false };
};
