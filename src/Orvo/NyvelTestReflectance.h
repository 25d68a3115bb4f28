#pragma once

#include "Orvo/NyvelSingleTest.h"
#include "Tests/SpotStatistics.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <QMutex>

#include <array>
#include <atomic>
#include <memory>
#include <vector>

class ProgressDialogUIHelper;

// The Orvo's reflectance test on its white tile: every reflectance mode calibrated (with the
// lamp-restore progress and the calibration report), ten spots measured at least three seconds
// apart, the lamp judged from their brightness and from its integration times, and their
// repeatability judged. Its steps are also the building blocks of the long-term lamp test.
class NyvelTestReflectance : public NyvelSingleTest
{
    Q_OBJECT

public:
    // Each spot: L*, a*, b*.
    using SpotList = std::vector<std::vector<float>>;

    static constexpr int NumberOfSpots = 10;

    explicit NyvelTestReflectance(NyvelSuite* suite);
    NyvelTestReflectance(const QString& userName, const QString& developerName, NyvelSuite* suite);
    ~NyvelTestReflectance() override;

    bool AllowsRetry() const override;
    QString FailTip() const override;
    void CreateTests() override;
    void Setup() override;
    void TearDown() override;

    bool CalibrateSpot();
    bool Spot(int index, SpotList& spots);
    bool CheckLamp(const SpotList& spots);
    bool CheckDrift(const SpotList& spots, double limit);
    bool CalibrateScan();
    bool CalibrateDualSpot();
    bool DualSpot();
    bool CalibrateDualScan();
    bool Scan();

    static std::array<double, 3> MeanSpec(const SpotList& spots);
    template <typename A, typename B> static double CalculateDelta(const A& a, const B& b)
    {
        return SpotStatistics::Delta(a, b);
    }

    static void DeviceEventFunction(NYVEL_Device_* device, unsigned int event, void* context);

private:
    bool CalibrateMode(const char* mode);
    // What the instrument says about its lamp after a calibration; modeRestored tells whether
    // it went back to the measurement mode it was in.
    QString CalibrationReport(bool& modeRestored);
    void AppendReport(const QString& report);
    void ShowLampProgress();
    void CloseLampProgress();
    ProgressDialogUIHelper* LampProgress();

    SpotList mSpots;
    boost::posix_time::ptime mTimeMark;
    // Written by the SDK's event thread during a calibration, read by the worker after it.
    QMutex mProgressMutex;
    std::unique_ptr<ProgressDialogUIHelper> mProgress;
    std::atomic_bool mLampRestored { false };
};
