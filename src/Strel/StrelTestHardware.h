#pragma once

#include "Strel/StrelSingleTest.h"

#include <memory>

class StrelPrintDialogUIHelper;

// The chart reader's self-diagnosis of illumination, motors and sensors, then the test chart:
// printed or at hand, inserted, detected and read. A failed attempt may be repeated.
class StrelTestHardware : public StrelSingleTest
{
    Q_OBJECT

public:
    explicit StrelTestHardware(StrelSuite* suite);
    ~StrelTestHardware() override;

    bool AllowsRetry() const override;
    void CreateTests() override;
    // Every attempt starts from a reset SDK.
    void Setup() override;
    // Sends the mechanics home and closes the print sheet.
    void TearDown() override;

private:
    bool IlluminationLED();
    bool XMotor();
    bool HomeSensor();
    bool LineSensor();
    bool SpectralSensor();
    bool NoPaperInDevice();
    bool PrintChartDlg();
    bool PaperDetection();
    bool YMotor();
    bool xyScale();

    // Runs the step; the step's texts say " (Aborted)" when the run was stopped meanwhile.
    bool Run(bool (StrelTestHardware::*step)());

    // A self-diagnosis step: the title and the check of the option.
    bool CheckStep(const QString& title, const char* developerTitle, const char* key);
    // A check of the inserted chart; a failure sends the mechanics home at once.
    bool ChartCheck(const QString& title, const char* developerTitle, const char* key,
        const QString& failure, const char* developerFailure);
    // The sheet's next state, or the outcome that ended the wait for it, in the step's texts.
    bool NextSheetState(int& state);
    void AppendAborted();

    std::unique_ptr<StrelPrintDialogUIHelper> mDialog;
    // The running step's texts say " (Aborted)" already.
    bool mAbortedWritten = false;
};
