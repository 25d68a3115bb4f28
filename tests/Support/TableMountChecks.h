#pragma once

#include "Sdk/Bench/BenchControl.h"
#include "Support/InstructionSheetUser.h"
#include "Support/MessageBoxAnswerer.h"
#include "Support/VisibleSheet.h"

#include <QPushButton>
#include <QString>
#include <QtTest>

namespace QuillonTest {

// The mount test's rows and checks that both table families share. Rig names the family's
// Bench, Sheet and its Open and Mount tests, its SDK's prefix (Sdk), the titles of the mount
// and of the instrument's open (cMountTitle, cOpenTitle), and the texts of an instrument that
// is not mounted (cNotMountedDeveloper, and the SDK's own, cNoneMounted).
template <class Rig> class TableMountChecks
{
public:
    using Bench = typename Rig::Bench;

    static QString Sdk(const char* call) { return QLatin1String(Rig::Sdk) + QLatin1String(call); }

    static void Start(Bench& bench)
    {
        bench.Start({ Bench::template Make<typename Rig::Open>(),
            Bench::template Make<typename Rig::Mount>() });
    }

    // The mounted instrument opened through the table: already open counts as opened, any
    // other refusal is written with the recorder's texts.
    static void MountedInstrumentOpensData()
    {
        QTest::addColumn<unsigned int>("code");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("developer");
        const QString open = QString::fromLatin1(Rig::cOpenTitle);
        QTest::newRow("already open") << 20u << 0 << open + ": Successful";
        // A refused open fails the step, whatever the status afterwards.
        QTest::newRow("communication error") << 52u << 1
                                             << open + ": Fail (communication error - '"
                + Sdk("OpenDevice") + " failed (Error 52)' - 52)";
        QTest::newRow("not mounted properly")
            << 2004u << 1
            << QString("%1: Fail (%2 - '%3 failed (%4)' - 2004)")
                   .arg(open, Rig::cNotMountedDeveloper, Sdk("OpenDevice"), Rig::cNoneMounted);
    }
    static void MountedInstrumentOpens()
    {
        QFETCH(unsigned int, code);
        Bench bench;
        // The first open is the open test's, the second the mount's.
        Bench::Control().SetResult(
            bench.TablePath(), Sdk("OpenDevice"), code, Korvel::Sdk::Bench::Repeat::Once, 1);
        Start(bench);
        QVERIFY(bench.WaitFinished());
        QTEST(bench.Harness().status, "status");
        QTEST(bench.DeveloperEntry(Rig::cOpenTitle), "developer");
        QVERIFY(!MessageBoxAnswerer::WaitForBox(0));
    }

    // A table without an instrument, perhaps one beside it: unplugged while the test waits for
    // the instrument, or stopped while it waits for Continue.
    static void EndsTheWaitData()
    {
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("entry");
        const QString mount = QString::fromLatin1(Rig::cMountTitle);
        QTest::newRow("table unplugged") << false << 1 << mount + ": Fail (Aborted)";
        QTest::newRow("stop before Continue") << true << 2 << mount + ": Successful (Aborted)";
    }
    static void EndsTheWait()
    {
        QFETCH(bool, found);
        Bench bench(false, found);
        Start(bench);
        if (found) {
            InstructionSheetUser user(bench);
            QTRY_VERIFY(user.Button("Continue"));
            bench.Harness().Abort();
        } else {
            QTRY_VERIFY(VisibleSheet<typename Rig::Sheet>(bench));
            Bench::Bus().Remove(bench.TablePath());
        }
        QVERIFY(bench.WaitFinished());
        QTEST(bench.Harness().status, "status");
        QTEST(bench.DeveloperEntry(Rig::cMountTitle), "entry");
        QTEST(bench.UserEntry(Rig::cMountTitle), "entry");
        QVERIFY(!bench.Harness().DeveloperLog().contains(Rig::cOpenTitle));
        QTRY_VERIFY(bench.template findChildren<typename Rig::Sheet*>().isEmpty());
    }
};

} // namespace QuillonTest
