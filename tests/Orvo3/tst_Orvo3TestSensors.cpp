/*
 * Checks a sensors step twice over. The limits rows hand it made-up values and compare its verdict
 * and failure lines, with no measurement involved. The run rows and measurementFails send the
 * whole step through a simulated bench, with a knob or an injected error set before Start, and
 * then read the exit status and the developer log. A failing run puts up a message box, which has
 * to be answered before the bench can be waited for.
 */
#include "OpenedOrvo3.h"
#include "Orvo3/Orvo3TestSensors.h"
#include "Support/MessageBoxAnswerer.h"
#include "Tests/TestExitStatus.h"

#include <QTest>

#include <limits>

using QuillonTest::MessageBoxAnswerer;
using Values = std::vector<double>;

// The sensors test: its limits, and a run over the stand-in's supply, thermistor and sensors.
class tst_Orvo3TestSensors : public QObject
{
    Q_OBJECT

private slots:
    // A failed QVERIFY leaves its function at once, so a box may still be open here; closing it
    // keeps it out of the next row.
    void cleanup() { MessageBoxAnswerer::CloseAll(); }

    void limits_data()
    {
        QTest::addColumn<double>("temperature");
        QTest::addColumn<double>("voltage");
        QTest::addColumn<Values>("sensors");
        QTest::addColumn<QString>("lines");
        const Values low { 430, 590, 860, 1046, 1170, 430 };
        const Values high { 3900, 9030, 12450, 18060, 22020, 24600 };
        // Values equal to a limit pass: both ends of each range are inclusive.
        QTest::newRow("at the lower limits") << -5.0 << 1.0 << low << QString();
        QTest::newRow("at the upper limits") << 50.0 << 6.0 << high << QString();
        QTest::newRow("no thermistor")
            << -273.15 << 3.3 << low << "  Temperature too low (is: -273.15, limit: -5.00)\n";
        // NaN compares false with everything, so a bare "less than the limit" check would let it
        // through; it has to be reported as too low.
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 3.3 << low
                                      << "  Temperature too low (is: nan, limit: -5.00)\n";
        Values sixth = low;
        sixth[5] = 429.99;
        QTest::newRow("sixth sensor just low")
            << 20.0 << 3.3 << sixth << "  Sensor value 6 too low (is: 429.99, limit: 430.00)\n";
        // Four faults at once fix the order of the lines: temperature, voltage, then sensors by
        // number. Numbers count from 1, so index 3 is reported as sensor 4.
        Values several = high;
        several[0] = 3900.01;
        several[3] = 1045.0;
        QTest::newRow("in order") << 50.5 << 0.99 << several
                                  << "  Temperature too high (is: 50.50, limit: 50.00)\n"
                                     "  Voltage too low (is: 0.99, limit: 1.00)\n"
                                     "  Sensor value 1 too high (is: 3900.01, limit: 3900.00)\n"
                                     "  Sensor value 4 too low (is: 1045.00, limit: 1046.00)\n";
        QTest::newRow("voltage high")
            << 20.0 << 6.01 << low << "  Voltage too high (is: 6.01, limit: 6.00)\n";
    }
    void limits()
    {
        QFETCH(double, temperature);
        QFETCH(double, voltage);
        QFETCH(Values, sensors);
        QFETCH(QString, lines);
        Orvo3TestBench bench;
        Orvo3TestBench::Selected suite(&bench, Orvo3TestBench::Orvo3Path(), {});
        Orvo3TestSensors test(&suite);
        // Voltage comes before temperature here, unlike in the columns; both are doubles, so a
        // swap would still compile.
        test.SetValues(voltage, temperature, sensors);
        QCOMPARE(test.evaluateResults(), lines.isEmpty());
        QString user;
        QString developer;
        test.GetLastTestResult(user, developer);
        // A failure text ends with an extra line of two spaces, while a pass leaves both texts
        // empty.
        QCOMPARE(developer, lines.isEmpty() ? QString() : lines + "  \n");
        QCOMPARE(user, developer);
    }

    void run_data()
    {
        QTest::addColumn<QString>("knob");
        QTest::addColumn<int>("reading");
        QTest::addColumn<QString>("expected");
        QTest::newRow("healthy") << QString() << 0 << "  Sensors: Successful\n";
        // A negative raw reading has no temperature and converts to NaN.
        QTest::newRow("thermistor broken") << "ThermistorReading" << -5
                                           << "  Temperature too low (is: nan, limit: -5.00)\n"
                                              "  Sensors: Fail\n";
        // 859 is one count below the lower limit of 860, so the slightest change to the reading
        // would spoil this row.
        QTest::newRow("sensor 3 dark") << "SensorReading3" << 859
                                       << "  Sensor value 3 too low (is: 859.00, limit: 860.00)\n"
                                          "  Sensors: Fail\n";
    }
    void run()
    {
        QFETCH(QString, knob);
        QFETCH(int, reading);
        QFETCH(QString, expected);
        Orvo3TestBench bench;
        ExactRawReadings();
        if (!knob.isEmpty())
            bench.Control().SetKnob(Orvo3TestBench::Orvo3Path(), knob, reading);
        bench.Start({ OpenedOrvo3().Make<Orvo3TestSensors>() });
        const bool passed = expected.contains("Successful");
        if (!passed)
            QVERIFY(MessageBoxAnswerer::Click(QMessageBox::No, 20000));
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, int(passed ? Quillon::TestPass : Quillon::TestFail));
        const QString log = bench.Harness().DeveloperLog();
        // The letters n and a are allowed in the temperature so that the "nan" of the broken
        // thermistor matches too. The values must be logged on a pass and on a fail.
        QRegularExpression values("  Temperature: [0-9.na-]+\n  Voltage: 3\\.[0-9]+\n"
                                  "(  Sensor [1-6]: [0-9]+\n){6}");
        QVERIFY2(values.match(log).hasMatch(), qPrintable(log));
        QVERIFY2(log.contains(expected), qPrintable(log));
    }

    void measurementFails()
    {
        Orvo3TestBench bench;
        bench.Control().SetResult(Orvo3TestBench::Orvo3Path(), "ORVO3_Private:3", 52);
        bench.Start({ OpenedOrvo3().Make<Orvo3TestSensors>() });
        QVERIFY(MessageBoxAnswerer::Click(QMessageBox::No, 20000));
        QVERIFY(bench.WaitFinished());
        const QString log = bench.Harness().DeveloperLog();
        // No line break separates the error text from the verdict, so both are matched as one
        // string.
        QVERIFY2(log.contains("  (communication error - 'ORVO3_Private failed (Error 52)' - 52 - "
                              "Event: '0')Sensors: Fail\n"),
            qPrintable(log));
        QVERIFY(!log.contains("Temperature"));
    }
};

QTEST_MAIN(tst_Orvo3TestSensors)
#include "tst_Orvo3TestSensors.moc"
