#include "Gui/TimedBar.h"
#include "Utilities/System/Timing.h"

#include <QSignalSpy>
#include <QtTest>

using Korvel::Utilities::Time::Timing;

class tst_TimedBar : public QObject
{
    Q_OBJECT

private slots:
    void init() { Timing::SetSpeedFactor(100.0); }
    void cleanup() { Timing::SetSpeedFactor(1.0); }

    // The seconds go on once the bar is full; a stopped bar is silent, a new start counts anew.
    void secondsPassed()
    {
        TimedBar bar;
        bar.SetSeconds(2);
        QSignalSpy seconds(&bar, &TimedBar::SecondPassed);
        bar.Start();
        QTRY_VERIFY(seconds.size() >= 3);
        QCOMPARE(seconds.at(0).at(0).toInt(), 1);
        QCOMPARE(seconds.at(2).at(0).toInt(), 3);
        QCOMPARE(bar.value(), bar.maximum());
        bar.Stop();
        seconds.clear();
        QTest::qWait(50);
        QVERIFY(seconds.isEmpty());
        bar.Start();
        QTRY_VERIFY(!seconds.isEmpty());
        QCOMPARE(seconds.at(0).at(0).toInt(), 1);
    }
};

QTEST_MAIN(tst_TimedBar)
#include "tst_TimedBar.moc"
