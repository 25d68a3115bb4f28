#include "Orvo3/Orvo3Dialog.h"
#include "Sdk/Orvo3/Orvo3Control.h"
#include "Support/TableMountChecks.h"
#include "Support/VisibleSheet.h"
#include "Travo3/Travo3TestMount.h"
#include "Travo3/Travo3TestOpen.h"
#include "Travo3Rig.h"
#include "Utilities/System/ClockHold.h"

#include <QMutex>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

Orvo3Dialog* Sheet(QWidget& window)
{
    return QuillonTest::VisibleSheet<Orvo3Dialog>(window);
}

QPushButton* Button(QWidget& window, const QString& text)
{
    return Sheet(window) ? QuillonTest::InstructionSheetUser(window).Button(text) : nullptr;
}

// The Travo3's side of the mount rows both table families share.
struct MountRig : Travo3Rig
{
    using Mount = Travo3TestMount;
};
using MountChecks = QuillonTest::TableMountChecks<MountRig>;

// What happens at the bench while the mount test waits.
enum class Scene {
    MountedByHands, // the hands mount the standalone Orvo3; the user confirms
    MountedUnseen, // the Orvo3 is placed on the table without any event
    AbortBeforeFound, // the user aborts the sheet with the Orvo3 not yet there
    AbortAfterFound, // the user aborts instead of confirming
    TableUnplugged, // the table is pulled while the test waits
    TableGoneAtContinue, // the table is pulled while Continue is offered
    OpenRefused // mounted and confirmed, but the Orvo3 does not open
};

// Holds the clock from the moment the mount test begins to wait for the Orvo3, before the hands
// plan to mount it, until the test has looked at the sheet: the hands cannot act before the
// look, however slowly the test's thread runs.
class MountWaitHold
{
public:
    MountWaitHold()
        : mState(std::make_shared<State>())
    {
        Travo3Bench::Control().SetCallWatcher(
            [state = mState](const QString&, const QString& call) {
                if (call != QLatin1String("ORVO3_RegisterDeviceEventHandler(handler)"))
                    return;
                QMutexLocker lock(&state->mutex);
                if (!state->placed)
                    state->hold = Korvel::Utilities::Time::ClockHold::Now();
                state->placed = true;
            });
    }
    ~MountWaitHold() { Travo3Bench::Control().SetCallWatcher(nullptr); }

    bool Placed() const
    {
        QMutexLocker lock(&mState->mutex);
        return mState->placed;
    }
    void Release()
    {
        QMutexLocker lock(&mState->mutex);
        mState->hold.Release();
    }

private:
    struct State
    {
        QMutex mutex;
        bool placed = false;
        Korvel::Utilities::Time::ClockHold hold;
    };
    std::shared_ptr<State> mState;
};

} // namespace

Q_DECLARE_METATYPE(Scene)

// The Travo3 mount test on a table without an Orvo3, a standalone Orvo3 beside it.
class tst_Travo3Mount : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void alreadyMounted()
    {
        Travo3Bench bench;
        bench.Start({ Travo3Bench::Make<Travo3TestOpen>(), Travo3Bench::Make<Travo3TestMount>() });
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 0);
        QVERIFY(bench.Harness().DeveloperLog().contains("\n  Mount Orvo 3 on Travo 3\n"));
        QCOMPARE(bench.DeveloperEntry("Open Orvo 3"), "Open Orvo 3: Successful");
        QVERIFY(!bench.findChild<Orvo3Dialog*>());
    }

    void waitsForTheOrvo3_data()
    {
        QTest::addColumn<Scene>("scene");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("mount");
        QTest::addColumn<QString>("open");

        QTest::newRow("mounted by the hands")
            << Scene::MountedByHands << 0 << "Mount Orvo 3 on Travo 3: Successful"
            << "Open Orvo 3: Successful";
        QTest::newRow("mounted without an event")
            << Scene::MountedUnseen << 0 << "Mount Orvo 3 on Travo 3: Successful"
            << "Open Orvo 3: Successful";
        QTest::newRow("aborted before it was found")
            << Scene::AbortBeforeFound << 2 << "Mount Orvo 3 on Travo 3: Fail (Aborted)"
            << QString();
        QTest::newRow("aborted after it was found")
            << Scene::AbortAfterFound << 2 << "Mount Orvo 3 on Travo 3: Successful (Aborted)"
            << QString();
        QTest::newRow("table unplugged")
            << Scene::TableUnplugged << 1 << "Mount Orvo 3 on Travo 3: Fail (Aborted)" << QString();
        QTest::newRow("table unplugged at Continue")
            << Scene::TableGoneAtContinue << 1 << "Mount Orvo 3 on Travo 3: Successful (Aborted)"
            << QString();
        QTest::newRow("open refused")
            << Scene::OpenRefused << 1 << "Mount Orvo 3 on Travo 3: Successful"
            << "Open Orvo 3: Fail (device is already in use - 'ORVO3_OpenDevice failed (Device is "
               "used by another application)' - 51)";
    }
    void waitsForTheOrvo3()
    {
        QFETCH(Scene, scene);
        QFETCH(QString, open);

        Travo3Bench bench(false, true);
        const bool hands = scene != Scene::MountedUnseen && scene != Scene::AbortBeforeFound
            && scene != Scene::TableUnplugged;
        Travo3Bench::Control().SetHands(bench.StandalonePath(), hands);
        Travo3Bench::Control().SetHandsDelay(300);
        if (scene == Scene::OpenRefused)
            Travo3Bench::Control().SetResult(
                bench.TablePath(), "ORVO3_OpenDevice", 51, Korvel::Sdk::Bench::Repeat::Once, 1);
        MountWaitHold held;
        bench.Start({ Travo3Bench::Make<Travo3TestOpen>(), Travo3Bench::Make<Travo3TestMount>() });
        QTRY_VERIFY_WITH_TIMEOUT(Button(bench, "Abort"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(held.Placed(), 10000);
        // Until the Orvo3 is there the user can only abort.
        QVERIFY(!Button(bench, "Continue"));
        held.Release();
        switch (scene) {
        case Scene::MountedUnseen:
            Travo3Bench::Control().SetKnob(
                bench.StandalonePath(), Korvel::Sdk::Orvo3::cKnobPlacement, bench.TablePath());
            [[fallthrough]];
        case Scene::MountedByHands:
        case Scene::OpenRefused:
            QTRY_VERIFY_WITH_TIMEOUT(Button(bench, "Continue"), 10000);
            QTest::mouseClick(Button(bench, "Continue"), Qt::LeftButton);
            break;
        case Scene::AbortAfterFound:
            QTRY_VERIFY_WITH_TIMEOUT(Button(bench, "Continue"), 10000);
            [[fallthrough]];
        case Scene::AbortBeforeFound:
            QTest::mouseClick(Button(bench, "Abort"), Qt::LeftButton);
            break;
        case Scene::TableGoneAtContinue:
            QTRY_VERIFY_WITH_TIMEOUT(Button(bench, "Continue"), 10000);
            [[fallthrough]];
        case Scene::TableUnplugged:
            Travo3Bench::Bus().Remove(bench.TablePath());
            break;
        }
        QVERIFY(bench.WaitFinished());
        QTEST(bench.Harness().status, "status");
        QTEST(bench.DeveloperEntry("Mount Orvo 3 on Travo 3"), "mount");
        QTEST(bench.UserEntry("Mount Orvo 3 on Travo 3"), "mount");
        QCOMPARE(bench.DeveloperEntry("Open Orvo 3"), open);
        if (scene == Scene::OpenRefused)
            QVERIFY(bench.Harness().UserLog().contains(
                "Tip:\nInsert your Orvo into your Travo 3 instrument."));
        QTRY_VERIFY(bench.findChildren<Orvo3Dialog*>().isEmpty());
    }

    void mountedOrvo3Opens_data() { MountChecks::MountedInstrumentOpensData(); }
    void mountedOrvo3Opens() { MountChecks::MountedInstrumentOpens(); }
    void endsTheWait_data() { MountChecks::EndsTheWaitData(); }
    void endsTheWait() { MountChecks::EndsTheWait(); }

    // The open through the table succeeds, but the Orvo3 on it does not show as open.
    void openedButNotMounted()
    {
        Travo3Bench bench;
        Travo3Bench::Control().SetResult(
            bench.TablePath(), "ORVO3_GetConnectionStatus", 13, Korvel::Sdk::Bench::Repeat::Always);
        bench.Start({ Travo3Bench::Make<Travo3TestMount>() });
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 1);
        QCOMPARE(bench.UserEntry("Open Orvo 3"), "Open Orvo 3: Fail (Orvo 3 not mounted and open)");
        QCOMPARE(bench.DeveloperEntry("Open Orvo 3"), "Open Orvo 3: Fail (connection status 13)");
    }
};

QTEST_MAIN(tst_Travo3Mount)
#include "tst_Travo3Mount.moc"
