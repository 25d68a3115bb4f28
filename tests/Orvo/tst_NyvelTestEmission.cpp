/*
 * Runs the emission checks shared by both handheld families on the Orvo, and adds one row for a
 * button pressed on another instrument. The shared rows arrive through Run(), which passes them to
 * the Checks built on EmissionRig. The rig supplies the texts, the serial number and the way to
 * start a bench.
 */
#include "Orvo/NyvelTestEmission.h"
#include "Orvo/NyvelTestOpen.h"
#include "OrvoRig.h"
#include "Support/HandheldEmissionChecks.h"

#include <QtTest>

namespace {

// The Orvo's side of the emission rows both handheld families share.
struct EmissionRig : OrvoRig
{
    static constexpr bool VerdictBeforeError = true;
    static constexpr const char* WhiteTileTip = "Check if the Orvo is positioned properly on the "
                                                "white tile!\nIs the protection slider of the "
                                                "white tile open?";
    static constexpr const char* UnpluggedSerial = "1000778";

    static void Start(OrvoBench& bench, const QString& path)
    {
        bench.Start(
            { OrvoBench::Make<NyvelTestOpen>(), OrvoBench::Make<NyvelTestEmission>() }, path);
    }
    // Asks the test of an open instrument once set has given the stand-in its answers.
    template <class Set> static bool AllowsRetry(OrvoBench& bench, Set set)
    {
        // The suite gets no tests of its own; the emission test is built beside it and asked
        // directly, without running a step.
        OrvoBench::Selected suite(&bench, Path(), {});
        NYVEL_OpenDevice(suite.Dev());
        NyvelTestEmission test(&suite);
        set();
        const bool allowed = test.AllowsRetry();
        NYVEL_CloseDevice(suite.Dev());
        return allowed;
    }
};

using Checks = QuillonTest::HandheldEmissionChecks<EmissionRig>;

} // namespace

class tst_NyvelTestEmission : public QuillonTest::HandheldEmissionRows
{
    Q_OBJECT

protected:
    void Run(Row row) override { Checks::Run(row); }

private Q_SLOTS:
    void anotherInstrumentsButton();
};

void tst_NyvelTestEmission::anotherInstrumentsButton()
{
    OrvoBench bench;
    const QString other = EmissionRig::AddInstrument("1-3", "1000777");
    bench.Control().SetHands(OrvoBench::OrvoPath(), false);
    bench.Control().SetHands(other, false);
    EmissionRig::Start(bench, EmissionRig::Path());
    // The presses must wait until the test is listening, or ignoring the other one would prove
    // nothing.
    QVERIFY(Checks::Listening(bench));
    bench.Control().FireEvent(other, NYVEL_EVENT_BUTTON_PRESSED);
    // Delivered after the other's press, the own Orvo's event shows that it was taken in.
    QVERIFY(OrvoBench::FireAndSettle(
        OrvoBench::OrvoPath(), { NYVEL_EVENT_READY_TO_SCAN }, OrvoBench::OrvoPath()));
    QVERIFY(!bench.Control().CallNames(OrvoBench::OrvoPath()).contains("NYVEL_TriggerMeasurement"));
    // The own button has to work still after the foreign press, and it lets the run end with a
    // pass.
    bench.Control().FireEvent(OrvoBench::OrvoPath(), NYVEL_EVENT_BUTTON_PRESSED);
    QVERIFY(bench.WaitFinished());
    QCOMPARE(bench.Harness().status, int(Quillon::TestPass));
    OrvoBench::Bus().Remove(other);
}

QTEST_MAIN(tst_NyvelTestEmission)
#include "tst_NyvelTestEmission.moc"
