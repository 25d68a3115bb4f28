#pragma once

#include <QString>
#include <QtTest>

namespace QuillonTest {

// The long-term lamp test's drift rows that both handheld families share, and their run: the
// means of two series differ by d; below 1.0 passes, 1.0 itself fails. Family names the family's
// Bench and Lamp test and Path().
template <class Family> class LongTermDriftRows
{
public:
    static void Data()
    {
        QTest::addColumn<float>("second");
        QTest::addColumn<bool>("passed");
        QTest::addColumn<QString>("developer");
        QTest::newRow("identical series") << 90.0f << true << ": Successful (0.000)";
        QTest::newRow("just below the limit") << 90.999f << true << ": Successful (0.999)";
        QTest::newRow("at the limit") << 91.0f << false << ": Fail (1.000)";
        QTest::newRow("beyond the limit") << 88.5f << false << ": Fail (1.500)";
    }

    static void Run()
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

private:
    static typename Family::Lamp::SpotList Series(float lightness)
    {
        return typename Family::Lamp::SpotList(
            Family::Lamp::NumberOfSpots, { lightness, -0.5f, 1.25f });
    }
};

} // namespace QuillonTest
