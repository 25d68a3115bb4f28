#pragma once

#include "Orvo3/Orvo3SingleTest.h"
#include "Tests/SpotStatistics.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <QMap>
#include <QString>

#include <vector>

// The Orvo3's reflectance test through one of its heads on the white tile: the head's spot mode
// calibrated (D50, 2 degrees, CIELab), ten spots at least three seconds apart, the lamp judged
// by their lightness and their repeatability by their colour differences, then the head's scan
// mode calibrated. Its steps are also the building blocks of the long-term lamp test.
class Orvo3TestReflectance : public Orvo3SingleTest
{
    Q_OBJECT

public:
    using SpotList = SpotStatistics::SpotList;

    static constexpr int NumberOfSpots = 10;

    // The English titles by head: true the standard head, false the M3 head.
    static QMap<bool, QString> mTitles;

    Orvo3TestReflectance(Orvo3Suite* suite, bool standard);
    // For derived tests: the standard head's modes.
    Orvo3TestReflectance(
        const QString& userTitle, const QString& developerTitle, Orvo3Suite* suite);

    bool AllowsRetry() const override;
    QString FailTip() const override;
    void CreateTests() override;
    void Setup() override;
    void TearDown() override;

    // Stores both English titles.
    static void StoreTitles();

    bool CalibrateSpot();
    bool Spot(int index, SpotList& list);
    bool CheckLamp(const SpotList& list);
    bool CheckDrift(const SpotList& list, double limit);
    bool CalibrateScan();
    bool Scan();
    void CalibrationReport();

    static std::vector<double> MeanSpec(const SpotList& list);
    template <typename T, typename U>
    static double CalculateDelta(const std::vector<T>& a, const std::vector<U>& b)
    {
        return SpotStatistics::Delta(a, b);
    }

private:
    const char* SpotMode() const;
    const char* ScanMode() const;

    SpotList mSpots;
    boost::posix_time::ptime mLastMeasurement;
    bool mStandard = true;
};
