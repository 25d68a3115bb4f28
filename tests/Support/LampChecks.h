#pragma once

#include "Tests/CheckerException.h"

#include <QString>
#include <QtTest>

namespace QuillonTest {

// The long-term lamp test's rows and checks that both handheld families share. Family names the
// family's Bench and Lamp test and Path().
template <class Family> class LampChecks
{
public:
    // The means of two series differ by d; below 1.0 passes, 1.0 itself fails.
    static void DriftData()
    {
        QTest::addColumn<float>("second");
        QTest::addColumn<bool>("passed");
        QTest::addColumn<QString>("developer");
        QTest::newRow("identical series") << 90.0f << true << ": Successful (0.000)";
        QTest::newRow("just below the limit") << 90.999f << true << ": Successful (0.999)";
        QTest::newRow("at the limit") << 91.0f << false << ": Fail (1.000)";
        QTest::newRow("beyond the limit") << 88.5f << false << ": Fail (1.500)";
    }

    static void Drift()
    {
        using Lamp = typename Family::Lamp;
        QFETCH(float, second);
        QFETCH(bool, passed);
        QFETCH(QString, developer);
        typename Family::Bench bench;
        typename Family::Bench::Selected suite(&bench, Family::Path(), {});
        Lamp lamp(&suite);
        QCOMPARE(lamp.CheckLongTermDrift(Series(90.0f), Series(second), Lamp::LongTermDriftLimit),
            passed);
        QString user;
        QString developerText;
        lamp.SetStepResult(passed);
        lamp.GetLastTestResult(user, developerText);
        QCOMPARE(developerText, "  Reflectance long-term drift test" + developer + "\n");
        // The user channel gets the verdict only.
        QCOMPARE(user,
            QString("  Reflectance long-term drift test: ") + (passed ? "Successful" : "Fail")
                + "\n");
    }

    // The step list by the instrument's modes (a substring search); -1: no steps can be built.
    static void StepsData()
    {
        QTest::addColumn<QString>("modes");
        QTest::addColumn<int>("steps");
        QTest::newRow("spot among others") << "ReflectanceScan;ReflectanceSpot" << 27;
    }

    static void Steps()
    {
        QFETCH(QString, modes);
        QFETCH(int, steps);
        typename Family::Bench bench;
        bench.Control().SetOption(Family::Path(), "AvailableMeasurementModes", modes);
        typename Family::Bench::Selected suite(&bench, Family::Path(), {});
        QVERIFY(suite.Dev());
        typename Family::Lamp lamp(&suite);
        if (steps < 0) {
            QVERIFY_THROWS_EXCEPTION(CheckerException, lamp.CreateTests());
            return;
        }
        lamp.CreateTests();
        QCOMPARE(lamp.NumberOfSteps(), steps);
        QVERIFY(!lamp.AllowsRetry());
    }

    static void NoDevice()
    {
        typename Family::Bench bench;
        typename Family::Bench::Selected suite(&bench, "/sys/devices/none", {});
        typename Family::Lamp lamp(&suite);
        QVERIFY_THROWS_EXCEPTION(CheckerException, lamp.CreateTests());
    }

private:
    static typename Family::Lamp::SpotList Series(float lightness)
    {
        return typename Family::Lamp::SpotList(
            Family::Lamp::NumberOfSpots, { lightness, -0.5f, 1.25f });
    }
};

} // namespace QuillonTest
