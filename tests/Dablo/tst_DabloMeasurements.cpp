/*
 * Scripts instrument options and simulated readout settings, runs the measurement test once per
 * row, and checks the developer line of one step together with the final status. The rows sit on
 * both sides of each limit, so they record whether a bound is included. The noise check has its
 * own case because its readings vary: it extracts the numbers from the log and compares them with
 * the ranges. A run with nothing scripted shows that a healthy instrument passes all six steps.
 */
#include "Dablo/DabloMeasurements.h"
#include "DabloBench.h"

#include <QtTest>

#include <algorithm>

using Korvel::Sdk::Bench::BenchControl;
namespace DabloSdk = Korvel::Sdk::Dablo;
using Settings = QMap<QString, QVariant>;

// The measurement test over scripted instrument parameters and raw readouts: the failing step
// and its developer line.
class tst_DabloMeasurements : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Empty settings leave the bench's values alone, so each row changes only what it is about.
    // The title picks the step whose line is compared.
    void measurements_data()
    {
        QTest::addColumn<Settings>("options");
        QTest::addColumn<Settings>("knobs");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("developer");
        // An SDK call refused after the given number of its calls passed.
        QTest::addColumn<QString>("refused");
        // With passing 1, the first call succeeds and the second is refused. It has no effect
        // while the refused column is empty.
        QTest::addColumn<int>("passing");

        // The values are passed as text, as SDK options are, so that a row can also script
        // something that isn't a number.
        const auto parameters = [](const char* lt, const char* mlt, const char* dc,
                                    const char* adf) {
            return Settings({ { "LEDTemperatureRange", lt }, { "MeasuredLEDTemperature", mlt },
                { "DutyCycle", dc }, { "ADFeedback", adf } });
        };
        // With the next row this shows that the limits themselves pass: LT 0 to 3, MLT 499 to
        // 3800, DC 8 to 31 and ADF 3200 to 4000.
        QTest::newRow("the lower bounds")
            << parameters("0", "499", "8", "3200") << Settings() << "Instrument Data"
            << "Instrument Data: Successful (LT: 0  MLT: 499  DC: 8  ADF: 3200)" << QString() << 0;
        QTest::newRow("the upper bounds")
            << parameters("3", "3800", "31", "4000") << Settings() << "Instrument Data"
            << "Instrument Data: Successful (LT: 3  MLT: 3800  DC: 31  ADF: 4000)" << QString()
            << 0;
        // From here on, four rows move one value one step past its limit and keep the other three
        // inside, so only that value can cause the failure. LT 4 is just above 3.
        QTest::newRow("LT 4") << parameters("4", "1000", "12", "3500") << Settings()
                              << "Instrument Data"
                              << "Instrument Data: Fail (LT: 4  MLT: 1000  DC: 12  ADF: 3500)"
                              << QString() << 0;
        QTest::newRow("MLT 498") << parameters("1", "498", "12", "3500") << Settings()
                                 << "Instrument Data"
                                 << "Instrument Data: Fail (LT: 1  MLT: 498  DC: 12  ADF: 3500)"
                                 << QString() << 0;
        QTest::newRow("DC 32") << parameters("1", "1000", "32", "3500") << Settings()
                               << "Instrument Data"
                               << "Instrument Data: Fail (LT: 1  MLT: 1000  DC: 32  ADF: 3500)"
                               << QString() << 0;
        // The lower limit of ADF is 3200, so 3199 is the first value to fail.
        QTest::newRow("ADF 3199") << parameters("1", "1000", "12", "3199") << Settings()
                                  << "Instrument Data"
                                  << "Instrument Data: Fail (LT: 1  MLT: 1000  DC: 12  ADF: 3199)"
                                  << QString() << 0;
        // "12a" isn't cut to 12: it reads as 0, which lies below the minimum of 8 and fails the
        // step.
        QTest::newRow("DC no number")
            << parameters("1", "1000", "12a", "3500") << Settings() << "Instrument Data"
            << "Instrument Data: Fail (LT: 1  MLT: 1000  DC: 0  ADF: 3500)" << QString() << 0;
        // A burst that delivers too few rows is not evaluated in part. The step reports sizes 0/0.
        QTest::newRow("a short burst")
            << Settings() << Settings({ { DabloSdk::cKnobDeliveredRows, 19 } })
            << "Dark measurement"
            << "Dark measurement: Fail (Size: 0/0)" << QString() << 0;
        // A zero duration has to end as an ordinary failed step with sizes 0/0, not disturb the
        // run.
        QTest::newRow("a tick duration of zero")
            << Settings({ { "TickDuration", "0" } }) << Settings() << "Dark measurement"
            << "Dark measurement: Fail (Size: 0/0)" << QString() << 0;
        QTest::newRow("timing that is no number")
            << Settings({ { "MinimalIntegrationTickCount", "x" } }) << Settings()
            << "Dark measurement"
            << "Dark measurement: Fail (bad lexical cast: source type value could not be "
               "interpreted as target)"
            << QString() << 0;
        // -1 is a number, but a tick count can't be negative, so it must give the same conversion
        // error as "x".
        QTest::newRow("a negative minimal tick count")
            << Settings({ { "MinimalIntegrationTickCount", "-1" } }) << Settings()
            << "Dark measurement"
            << "Dark measurement: Fail (bad lexical cast: source type value could not be "
               "interpreted as target)"
            << QString() << 0;
        // The dark burst uses the first call and passes, then the second call is refused, so the
        // failure shows in the bright step.
        QTest::newRow("a failed bright burst") << Settings() << Settings() << "Bright measurement"
                                               << "Bright measurement: Fail (Size: 0/0)"
                                               << "WEMBA_Private:2" << 1;
        // The noise is zero so that the span equals the rise exactly: a start of 1000 and a rise
        // of 20 give 1000/1020.
        const auto led = [](int start, int rise) {
            return Settings({ { DabloSdk::cKnobLedNoise, 0.0 },
                { DabloSdk::cKnobLedTemperature, start }, { DabloSdk::cKnobLedRise, rise } });
        };
        // The smallest span that passes. The next row, one lower, fails, so readings that hardly
        // move are rejected.
        QTest::newRow("a span of 20")
            << Settings() << led(1000, 20) << "Reflectance drift"
            << "Reflectance drift: Successful (LedTemp spawn: 1000/1020)" << QString() << 0;
        QTest::newRow("a span of 19")
            << Settings() << led(1000, 19) << "Reflectance drift"
            << "Reflectance drift: Fail (LedTemp spawn: 1000/1019)" << QString() << 0;
        // The largest span that passes: 5096 - 1000 = 4096. One more, 5097, fails in the next row.
        QTest::newRow("a span of 4096")
            << Settings() << led(1000, 4096) << "Reflectance drift"
            << "Reflectance drift: Successful (LedTemp spawn: 1000/5096)" << QString() << 0;
        QTest::newRow("a span of 4097")
            << Settings() << led(1000, 4097) << "Reflectance drift"
            << "Reflectance drift: Fail (LedTemp spawn: 1000/5097)" << QString() << 0;
        // Constant readings fail however high they are.
        QTest::newRow("constant above 100000")
            << Settings() << led(101000, 0) << "Reflectance drift"
            << "Reflectance drift: Fail (LedTemp spawn: 101000/101000)" << QString() << 0;
    }

    void measurements()
    {
        QFETCH(Settings, options);
        QFETCH(Settings, knobs);
        QFETCH(QString, title);
        QFETCH(QString, developer);
        QFETCH(QString, refused);
        QFETCH(int, passing);
        DabloBench bench;
        // The refusal is set before Start, since the calls that may pass are counted from the
        // run's beginning.
        if (!refused.isEmpty())
            bench.Control().SetResult(BenchControl::cGlobal, refused, DABLO_CommunicationError,
                Korvel::Sdk::Bench::Repeat::Once, passing);
        for (auto option = options.cbegin(); option != options.cend(); ++option)
            bench.Control().SetOption(
                BenchControl::cGlobal, option.key(), option.value().toString());
        for (auto knob = knobs.cbegin(); knob != knobs.cend(); ++knob)
            bench.Control().SetKnob(bench.DabloPath(), knob.key(), knob.value());
        bench.Start({ DabloBench::Make<DabloMeasurements>() });
        QVERIFY(bench.WaitFinished());
        const QString log = bench.Harness().DeveloperLog();
        const QString entry = DabloBench::Entry(log, title);
        // On a mismatch the whole entry is printed, as a plain check would only say that the
        // comparison was false.
        QVERIFY2(entry.startsWith(developer), qPrintable(entry));
        QCOMPARE(bench.Harness().status, developer.contains(": Fail") ? 1 : 0);
        // A failed measurement test is never repeated.
        QVERIFY(!QuillonTest::MessageBoxAnswerer::WaitForBox(0));
    }

    // The two flags say which limit should hold. At least one is false in each row, so each run
    // must fail, and the flags tell for which reason.
    void electronicNoise_data()
    {
        QTest::addColumn<Settings>("knobs");
        QTest::addColumn<bool>("meanInside");
        QTest::addColumn<bool>("pairsInside");
        // Readings without noise are a fault too: their mean deviation falls below 0.3, while the
        // reference pairs stay within 6.
        QTest::newRow("no noise") << Settings({ { DabloSdk::cKnobDarkNoise, 0.0 } }) << false
                                  << true;
        QTest::newRow("too much noise")
            << Settings({ { DabloSdk::cKnobDarkNoise, 3.0 } }) << false << true;
        // Noise on the reference values alone breaks the pair limit and must leave the mean inside
        // its range.
        QTest::newRow("noisy reference values")
            << Settings({ { DabloSdk::cKnobReferenceNoise, 20.0 } }) << true << false;
    }

    // The noise check fails on the limit that the readings break: the mean deviation of the
    // noise values (0.3 to 1.2) or the deviation of a reference pair (up to 6).
    void electronicNoise()
    {
        QFETCH(Settings, knobs);
        QFETCH(bool, meanInside);
        QFETCH(bool, pairsInside);
        DabloBench bench;
        for (auto knob = knobs.cbegin(); knob != knobs.cend(); ++knob)
            bench.Control().SetKnob(bench.DabloPath(), knob.key(), knob.value());
        bench.Start({ DabloBench::Make<DabloMeasurements>() });
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 1);
        const QString entry = bench.DeveloperEntry("Check electronic noise");
        // The readings are random, so the line can't be compared as fixed text. The pattern fixes
        // its wording and captures the three deviations, with no space between "Fail" and the
        // bracket.
        const QRegularExpressionMatch match
            = QRegularExpression("^Check electronic noise: Fail\\(Standard Deviation size = 128 / "
                                 "2 - bright: ([0-9.]+)  dark 3: ([0-9.]+)  dark 4: ([0-9.]+)\\)$")
                  .match(entry);
        QVERIFY2(match.hasMatch(), qPrintable(entry));
        const double mean = match.captured(1).toDouble();
        // The larger of the two pairs counts, so a single pair above 6 is enough to break the
        // limit.
        const double pairs = std::max(match.captured(2).toDouble(), match.captured(3).toDouble());
        // Both comparisons include their bounds, and each result must equal its flag: a failure
        // for the other reason is also an error here.
        QCOMPARE(mean >= 0.3 && mean <= 1.2, meanInside);
        QCOMPARE(pairs <= 6.0, pairsInside);
    }

    // Nothing is scripted, so the bench's own values must satisfy all the limits tested above.
    void healthy()
    {
        DabloBench bench;
        bench.Start({ DabloBench::Make<DabloMeasurements>() });
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 0);
        // The status alone wouldn't reveal a skipped step. Counting six successes does.
        QCOMPARE(bench.Harness().DeveloperLog().count(": Successful"), 6);
    }
};

QTEST_MAIN(tst_DabloMeasurements)
#include "tst_DabloMeasurements.moc"
