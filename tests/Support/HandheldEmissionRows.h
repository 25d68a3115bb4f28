/*
 * Gives Qt Test the slots of the shared emission rows, each of which only passes its Row value to
 * the pure virtual Run. Qt's moc does not support Q_OBJECT in class templates, so the slots live
 * in this plain class, and the derived test links them to the templated checks.
 */
#pragma once

#include <QObject>

namespace QuillonTest {

// The rows of the emission test that both handheld families share, as the slots of a test
// object; a family's test derives from it and runs each row against its own bench.
class HandheldEmissionRows : public QObject
{
    Q_OBJECT

public:
    // A check with a table has two values, as Qt Test calls the "_data" slot before the check
    // itself.
    enum class Row {
        MeasuresTheShownPatchesData,
        MeasuresTheShownPatches,
        WrongPatchFailsData,
        WrongPatchFails,
        RepetitionKeepsTheCalibrationData,
        RepetitionKeepsTheCalibration,
        NotOnTheWhiteTile,
        SdkFailureFailsTheStepData,
        SdkFailureFailsTheStep,
        WithoutEmissionMode,
        RetryNeedsCalibrationTimeLeftData,
        RetryNeedsCalibrationTimeLeft,
        StopWhileWaiting,
        UnpluggedWhileWaiting
    };

protected:
    // Called once per slot call; an override has to handle the Data values too, or the checks find
    // no columns to fetch.
    virtual void Run(Row row) = 0;

private Q_SLOTS:
    void cleanup();

    void measuresTheShownPatches_data() { Run(Row::MeasuresTheShownPatchesData); }
    void measuresTheShownPatches() { Run(Row::MeasuresTheShownPatches); }
    void wrongPatchFails_data() { Run(Row::WrongPatchFailsData); }
    void wrongPatchFails() { Run(Row::WrongPatchFails); }
    void repetitionKeepsTheCalibration_data() { Run(Row::RepetitionKeepsTheCalibrationData); }
    void repetitionKeepsTheCalibration() { Run(Row::RepetitionKeepsTheCalibration); }
    void notOnTheWhiteTile() { Run(Row::NotOnTheWhiteTile); }
    void sdkFailureFailsTheStep_data() { Run(Row::SdkFailureFailsTheStepData); }
    void sdkFailureFailsTheStep() { Run(Row::SdkFailureFailsTheStep); }
    void withoutEmissionMode() { Run(Row::WithoutEmissionMode); }
    void retryNeedsCalibrationTimeLeft_data() { Run(Row::RetryNeedsCalibrationTimeLeftData); }
    void retryNeedsCalibrationTimeLeft() { Run(Row::RetryNeedsCalibrationTimeLeft); }
    void stopWhileWaiting() { Run(Row::StopWhileWaiting); }
    void unpluggedWhileWaiting() { Run(Row::UnpluggedWhileWaiting); }
};

} // namespace QuillonTest
