/*
 * Queues the shared reflectance steps and then the dual-mode steps that the instrument lists as
 * available. This class supplies the mode names, the lamp verdict, the calibration report and a
 * guard for the calibration. Meanwhile the SDK's event thread may report a lamp restore, which
 * sets mLampRestored and shows a progress dialog; the report reads the flag afterwards. The dialog
 * pointer is guarded by mProgressMutex and is released in TearDown.
 */
#include "Orvo/NyvelTestReflectance.h"

#include "Gui/ProgressDialogUIHelper.h"
#include "Orvo/NyvelSuite.h"
#include "Tests/CheckerException.h"
#include "Tests/SheetOpener.h"

#include <QStringList>

namespace {

constexpr int cLampRestoreSeconds = 120;
// Lamp burning seconds (100 hours) over which the admitted integration time grows.
constexpr float cLampAgeSeconds = 360000.0f;

const char* const cModeKey = "MeasurementMode";

} // namespace

NyvelTestReflectance::NyvelTestReflectance(NyvelSuite* suite)
    : NyvelTestReflectance(tr("Reflectance test"), QStringLiteral("Reflectance test"), suite)
{
}

NyvelTestReflectance::NyvelTestReflectance(
    const QString& userName, const QString& developerName, NyvelSuite* suite)
    : NyvelReflectance(userName, developerName, suite)
{
}

NyvelTestReflectance::~NyvelTestReflectance() = default;

void NyvelTestReflectance::CreateTests()
{
    if (!IsDevValid())
        throw CheckerException("Device not opened in previous test");
    const QString modes = GetOption("AvailableMeasurementModes");
    AddReflectanceSteps(modes);
    // The mode list decides: with "DualReflectanceSpot" but no "DualReflectanceScan" in it, two
    // steps are added here and not the third.
    if (modes.contains(QLatin1String("DualReflectanceSpot"))) {
        AddStep([this] { return CalibrateDualSpot(); });
        AddStep([this] { return DualSpot(); });
    }
    if (modes.contains(QLatin1String("DualReflectanceScan")))
        AddStep([this] { return CalibrateDualScan(); });
}

void NyvelTestReflectance::TearDown()
{
    // Moving the pointer out under the lock leaves mProgress empty, so LampProgress returns null
    // from then on.
    std::unique_ptr<ProgressDialogUIHelper> progress;
    {
        QMutexLocker lock(&mProgressMutex);
        progress = std::move(mProgress);
    }
    // Closed outside the lock: closing waits for the GUI thread.
    progress.reset();
    NyvelReflectance::TearDown();
}

const char* NyvelTestReflectance::SpotMode() const
{
    return "ReflectanceSpot";
}

const char* NyvelTestReflectance::ScanMode() const
{
    return "ReflectanceScan";
}

bool NyvelTestReflectance::PrepareSpot()
{
    return true;
}

ProgressDialogHelper NyvelTestReflectance::CalibrationGuard()
{
    // Hands over this test's lamp-restore handler together with the function that closes the
    // progress dialog.
    return ProgressDialogHelper([this] { CloseLampProgress(); }, *this,
        &NyvelTestReflectance::DeviceEventFunction, &NYVEL_SetOption);
}

// Reads the three options even when the lamp is too dim, so that the developer text has them; a
// dim lamp fails without a look at the limit.
bool NyvelTestReflectance::JudgeLamp(float minL, float meanL, bool bright)
{
    const QString mit = GetOption(30002, 1024);
    const QString cit = GetOption(3014, 1024);
    const QString lot = GetOption(10004, 1024);
    const QString developer = QStringLiteral(" (minL=%1 meanL=%2 MIT=%3 CIT=%4 LOT=%5)")
                                  .arg(minL, 0, 'f', 3)
                                  .arg(meanL, 0, 'f', 3)
                                  .arg(mit, cit, lot);
    bool passed = false;
    if (bright) {
        const float integration = float(mit.toInt());
        const float current = float(cit.toInt());
        const float age = float(lot.toInt());
        // The limit grows linearly with age and then stays flat. With current 100, age 0 gives
        // 120, age 180000 gives about 160, and from 360000 on it is about 200, so both branches
        // meet at the boundary.
        const float limit = age <= cLampAgeSeconds
            ? current * (1.0f + (0.6667f * age) / cLampAgeSeconds) * 1.2f
            : current * 1.6667f * 1.2f;
        passed = limit >= integration;
    }
    AppendStepResult(passed);
    AppendStepString(QString(), developer);
    return passed;
}

bool NyvelTestReflectance::CalibrateDualSpot()
{
    SetTitleString(tr("Dual Reflectance Spot calibration"),
        QStringLiteral("Dual Reflectance Spot calibration"));
    return CalibrateMode("DualReflectanceSpot");
}

bool NyvelTestReflectance::DualSpot()
{
    SetTitleString(tr("Dual Reflectance Spot test"), QStringLiteral("Dual Reflectance Spot test"));
    // The order matters: if the mode can't be set, || skips the trigger, so nothing is measured in
    // another mode.
    if (SetOption(cModeKey, "DualReflectanceSpot") != NYVEL_OK
        || NYVEL_TriggerMeasurement(Dev()) != NYVEL_OK)
        return SdkFailure();
    AppendStepResult(true);
    return true;
}

bool NyvelTestReflectance::CalibrateDualScan()
{
    SetTitleString(tr("Dual Reflectance Scan calibration"),
        QStringLiteral("Dual Reflectance Scan calibration"));
    if (!IsDevValid())
        throw CheckerException("Device not opened in previous test");
    if (SetOption(cModeKey, "DualReflectanceScan") != NYVEL_OK
        || NYVEL_Calibrate(Dev()) != NYVEL_OK)
        return SdkFailure();
    AppendStepResult(true);
    Calibration::AppendReport(*this, Calibration::WavelengthShift(*this));
    return true;
}

QString NyvelTestReflectance::CalibrationReport(bool& modeRestored)
{
    QStringList parts;
    if (mLampRestored)
        parts << QStringLiteral("Restored standard lamp conditions");
    // Cleared after reading, so that one restore shows up in one report only.
    mLampRestored = false;
    const QByteArray mode = GetOption(cModeKey).toLatin1();
    SetOption(cModeKey, "LampDrift");
    // Read while LampDrift is set, so these lines must stay between the two mode changes.
    const QString slope = GetOption(30253, 1024);
    const QString slopeError = GetOption(30254, 1024);
    // Left in the lamp-drift mode, the instrument would measure the next spots wrongly.
    modeRestored = SetOption(cModeKey, mode.constData()) == NYVEL_OK;
    if (!slope.isEmpty() && !slopeError.isEmpty())
        parts << QStringLiteral("slope=%1 (%2)").arg(slope, slopeError);
    const QString shift = Calibration::WavelengthShift(*this);
    if (!shift.isEmpty())
        parts << shift;
    // A lost connection also makes the switch back fail, so it is told apart from a mode refused
    // by a connected instrument.
    if (!modeRestored && !IsOrvoOpen())
        parts << QStringLiteral("Orvo disconnected");
    else if (!modeRestored)
        parts
            << QStringLiteral("measurement mode '%1' not restored").arg(QString::fromLatin1(mode));
    return parts.join(QStringLiteral(", "));
}

void NyvelTestReflectance::DeviceEventFunction(
    NYVEL_Device_* device, unsigned int event, void* context)
{
    // A void pointer has to be cast back to the type it was passed as, NyvelSingleTest, before it
    // can be cast down.
    auto* test = static_cast<NyvelTestReflectance*>(static_cast<NyvelSingleTest*>(context));
    if (event != NYVEL_EVENT_LAMP_RESTORE || !test || !test->GetParentSuite()
        || device != test->GetParentSuite()->Dev())
        return;
    test->mLampRestored = true;
    test->ShowLampProgress();
}

// On the SDK's event thread, while the worker waits inside the calibration. One dialog per
// test: a second restore shows the same dialog again and restarts its bar. The dialog is taken
// under the lock and driven outside it, since each call waits for the GUI thread; the calls
// never overlap with closing it, which comes only after the callback is taken back.
void NyvelTestReflectance::ShowLampProgress()
{
    ProgressDialogUIHelper* progress = LampProgress();
    if (progress) {
        progress->Show();
    } else {
        auto created
            = SheetOpener::Open(*this, &ProgressDialogUIHelper::CreateDlg, tr("Orvo Calibration"),
                tr("Restoring standard lamp conditions. This is infrequently necessary. Please "
                   "leave the instrument on the white tile during the process."),
                cLampRestoreSeconds);
        // Taken before the move, which leaves created empty but the dialog at the same address.
        progress = created.get();
        QMutexLocker lock(&mProgressMutex);
        mProgress = std::move(created);
    }
    progress->StartProgressTimer();
}

void NyvelTestReflectance::CloseLampProgress()
{
    // Closes but keeps the dialog, so that a later restore can show it again.
    if (ProgressDialogUIHelper* progress = LampProgress())
        progress->Close();
}

// The pointer is used after the lock is released; it stays valid until TearDown takes the dialog
// away or the test is destroyed.
ProgressDialogUIHelper* NyvelTestReflectance::LampProgress()
{
    QMutexLocker lock(&mProgressMutex);
    return mProgress.get();
}
