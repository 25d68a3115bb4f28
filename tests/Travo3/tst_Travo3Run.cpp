#include "Travo3Bench.h"

#include <QtTest>

namespace {

const QStringList cSuccessful { "Connection", "Open instrument", "Reopen test",
    "Home position test", "Move test", "Position test", "Electrostatic foil test",
    "Calibration test", "Spot measurement test", "Scan measurement test" };

} // namespace

// The Travo3 suite through the runner's start slot, as the main window starts it.
class tst_Travo3Run : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void orvo3OnTravo3()
    {
        Travo3Bench bench;
        bench.StartTravo3(QString());
        QVERIFY(bench.WaitFinished());
        QVERIFY2(bench.Harness().status == 0, qPrintable(bench.Harness().DeveloperLog()));
        for (const QString& title : cSuccessful)
            QVERIFY2(bench.DeveloperEntry(title).startsWith(title + ": Successful"),
                qPrintable(bench.DeveloperEntry(title)));
        QCOMPARE(bench.Harness().title, "Travo 3 4000321");
    }
};

QTEST_MAIN(tst_Travo3Run)
#include "tst_Travo3Run.moc"
