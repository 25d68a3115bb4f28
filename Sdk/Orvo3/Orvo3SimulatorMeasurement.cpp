/*
 * Calibrates a device, triggers its measurements and copies out the results. Each call takes the
 * mutex and passes Enter, which fills a view of the device. A trigger obtains a colour, has the
 * simulated Orvo3 measure it and then takes the result over; the two getters share Readout and
 * start no measurement themselves. Calibration and trigger both look the device up again after
 * their slow step, because the view from Enter may be outdated by then.
 */
#include "Sdk/Orvo3/Orvo3Simulator.h"

#include "Sdk/Orvo3/Orvo3Control.h"

// The simulator's calibration and measurement.
namespace Korvel::Sdk::Orvo3 {

ORVO3_ResultType Orvo3Simulator::Calibrate(ORVO3_Device_* device)
{
    Lock lock(mMutex);
    View view;
    if (const auto code = Enter(device, QStringLiteral("ORVO3_Calibrate"), view, true))
        return *code;
    // Checked before the wait, so a refused calibration costs no clock time. An Orvo3 without a
    // table passes this test wherever it is.
    if (!Travo3Carriage::OnWhiteTile(view))
        return Fail(ORVO3_NotOnWhiteTile, ErrorText(ORVO3_NotOnWhiteTile));
    const QString path = view.orvo->Usb().path;
    Bench::SdkCalls::Busy(lock, mControl.Knob(path, cKnobCalibrationMilliseconds, 300).toUInt());
    // Busy lets go of the mutex while the time passes, so the Orvo3 may have been closed,
    // unplugged or moved; the pointers in the old view must not be used any more.
    view = mBench.Look(device);
    if (!view.present || !view.orvo || !view.orvo->IsOpen())
        return Fail(ORVO3_DeviceNotConnected, ErrorText(ORVO3_DeviceNotConnected));
    const ORVO3_ResultType code = view.orvo->Calibrate();
    if (code == ORVO3_Success)
        mHands.Calibrated(device);
    return Fail(code, ErrorText(code));
}

ORVO3_ResultType Orvo3Simulator::Trigger(ORVO3_Device_* device)
{
    Lock lock(mMutex);
    View view;
    if (const auto code = Enter(device, QStringLiteral("ORVO3_TriggerMeasurement"), view, true))
        return *code;
    const QString path = view.orvo->Usb().path;
    // The path and the mode are read before Measure, which gets the lock, and the path outlives
    // the view that is replaced below.
    const bool emission = view.orvo->IsEmissionMode();
    const QColor shown = Measure(lock, path, emission);
    view = mBench.Look(device);
    if (!view.present || !view.orvo || !view.orvo->IsOpen())
        return Fail(ORVO3_DeviceNotConnected, ErrorText(ORVO3_DeviceNotConnected));
    const ORVO3_ResultType code = view.orvo->Measure(shown);
    if (code != ORVO3_Success)
        return Fail(code, ErrorText(code));
    TakeMeasurement(path, *view.orvo);
    return ORVO3_Success;
}

ORVO3_ResultType Orvo3Simulator::GetTriStimulus(
    ORVO3_Device_* device, float* values, std::uint32_t index)
{
    return Readout(device, QStringLiteral("ORVO3_GetTriStimulus"), values, index, false);
}

ORVO3_ResultType Orvo3Simulator::GetSpectrum(
    ORVO3_Device_* device, float* spectrum, std::uint32_t index)
{
    return Readout(device, QStringLiteral("ORVO3_GetSpectrum"), spectrum, index, true);
}

ORVO3_ResultType Orvo3Simulator::Readout(ORVO3_Device_* device, const QString& function,
    float* values, std::uint32_t index, bool spectrum)
{
    Lock lock(mMutex);
    View view;
    if (const auto code = Enter(device, function, view, true, { QString::number(index) }))
        return *code;
    // Index 0 is the one accepted: index 1 ends here, though the call has passed Enter with its
    // index as an argument.
    if (!values || index != 0)
        return Fail(ORVO3_InvalidArgument, ErrorText(ORVO3_InvalidArgument));
    return CopyMeasured(*view.orvo, spectrum, values);
}

} // namespace Korvel::Sdk::Orvo3
