/*
 * Runs the shared emission rows on a simulated Orvo3 and adds a case with two instruments on the
 * bus. The base class passes its rows to Run(), which forwards them to the checks, and these call
 * back into EmissionRig for the Orvo3 texts, the start and the retry question.
 */
#include "OpenedOrvo3.h"
#include "Orvo3/Orvo3TestEmission.h"
#include "Orvo3Rig.h"
#include "Support/HandheldEmissionChecks.h"

#include <QtTest>

namespace {

// The Orvo3's side of the emission rows both handheld families share.
struct EmissionRig : Orvo3Rig
{
    static constexpr bool VerdictBeforeError = false;
    static constexpr const char* WhiteTileTip = "Check if the Orvo 3 is positioned properly on the "
                                                "white tile!\nIs the protection slider of the "
                                                "white tile open?";
    static constexpr const char* UnpluggedSerial = "3100778";

    static void Start(Orvo3TestBench& bench, const QString& path)
    {
        bench.Start({ OpenedOrvo3().Make<Orvo3TestEmission>() }, path);
    }
    // Asks the test of an open instrument once set has given the stand-in its answers.
    template <class Set> static bool AllowsRetry(Orvo3TestBench& bench, Set set)
    {
        // The device is opened before set() runs, so the prepared answers cannot disturb the
        // opening. The result is kept in a local so that the device can be closed before
        // returning.
        Orvo3TestBench::Selected suite(&bench, Path(), {});
        ORVO3_OpenDevice(suite.Dev());
        Orvo3TestEmission test(&suite);
        set();
        const bool allowed = test.AllowsRetry();
        ORVO3_CloseDevice(suite.Dev());
        return allowed;
    }
};

using Checks = QuillonTest::HandheldEmissionChecks<EmissionRig>;

} // namespace

class tst_Orvo3TestEmission : public QuillonTest::HandheldEmissionRows
{
    Q_OBJECT

protected:
    void Run(Row row) override { Checks::Run(row); }

private Q_SLOTS:
    void anotherInstrumentsButton();
};

void tst_Orvo3TestEmission::anotherInstrumentsButton()
{
    Orvo3TestBench bench;
    const QString other = EmissionRig::AddInstrument("1-3", "3100777");
    bench.Control().SetHands(Orvo3TestBench::Orvo3Path(), false);
    bench.Control().SetHands(other, false);
    EmissionRig::Start(bench, EmissionRig::Path());
    QVERIFY(Checks::Listening(bench));
    // The press comes from the wrong instrument, the readiness from the right one. A test that
    // ignored the sender would now trigger.
    bench.Control().FireEvent(other, ORVO3_EventButtonPressed);
    bench.Control().FireEvent(Orvo3TestBench::Orvo3Path(), ORVO3_EventReadyToScan);
    // Gives a wrong trigger time to reach the call list; a check straight after the events could
    // pass too early.
    QTest::qWait(100);
    QVERIFY(!bench.Control()
                 .CallNames(Orvo3TestBench::Orvo3Path())
                 .contains("ORVO3_TriggerMeasurement"));
    bench.Control().FireEvent(Orvo3TestBench::Orvo3Path(), ORVO3_EventButtonPressed);
    QVERIFY(bench.WaitFinished());
    QCOMPARE(bench.Harness().status, int(Quillon::TestPass));
    // The bus is reached through the class, not through this bench, so the extra instrument is
    // taken off again.
    Orvo3TestBench::Bus().Remove(other);
}

QTEST_MAIN(tst_Orvo3TestEmission)
#include "tst_Orvo3TestEmission.moc"
