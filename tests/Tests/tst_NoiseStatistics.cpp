#include "Tests/CheckerException.h"
#include "Tests/NoiseStatistics.h"

#include <QTest>

#include <cmath>

using Readouts = NoiseStatistics::Readouts;
Q_DECLARE_METATYPE(Readouts)

// The mean spectrum and the mean scatter of repeated readouts, which the noise tests judge.
class tst_NoiseStatistics : public QObject
{
    Q_OBJECT

private slots:
    void statistics_data()
    {
        QTest::addColumn<Readouts>("readouts");
        QTest::addColumn<double>("firstMean");
        QTest::addColumn<double>("deviation");
        QTest::newRow("identical readouts") << Readouts(10, { 5, 7 }) << 5.0 << 0.0;
        // 10 and 20: the sample deviation of two values d apart is d / sqrt(2).
        QTest::newRow("two readouts")
            << Readouts { { 10, 0 }, { 20, 0 } } << 15.0 << 10.0 / std::sqrt(2.0) / 2.0;
        QTest::newRow("three readouts") << Readouts { { 10 }, { 20 }, { 30 } } << 20.0 << 10.0;
        // Only the first ten readouts make the mean; the scatter is taken over all of them.
        Readouts eleven(10, { 0 });
        eleven.push_back({ 110 });
        QTest::newRow("eleven readouts")
            << eleven << 0.0 << double(std::sqrt(float(110.0 * 110.0 / 10.0)));
    }
    void statistics()
    {
        QFETCH(Readouts, readouts);
        QFETCH(double, firstMean);
        QFETCH(double, deviation);
        std::vector<double> mean(readouts.front().size(), -1.0);
        NoiseStatistics::MeanSpectrum(readouts, 10, mean);
        QCOMPARE(mean.front(), firstMean);
        QVERIFY(std::abs(NoiseStatistics::MeanDeviation(readouts, mean) - deviation) < 1e-5);
    }

    void refused_data()
    {
        QTest::addColumn<Readouts>("readouts");
        QTest::addColumn<QString>("message");
        QTest::newRow("one readout")
            << Readouts { { 1, 2 } } << "Noise needs two raw measurements at least, not 1";
        QTest::newRow("a short readout")
            << Readouts { { 1, 2 }, { 1 } } << "Raw measurements of differing length";
    }
    void refused()
    {
        QFETCH(Readouts, readouts);
        QFETCH(QString, message);
        std::vector<double> mean(2, 0.0);
        try {
            NoiseStatistics::MeanDeviation(readouts, mean);
            QFAIL("no exception");
        } catch (const CheckerException& e) {
            QCOMPARE(QString(e.what()), message);
        }
    }
};

QTEST_GUILESS_MAIN(tst_NoiseStatistics)
#include "tst_NoiseStatistics.moc"
