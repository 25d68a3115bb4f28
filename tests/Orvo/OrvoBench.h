#pragma once

#include "Orvo/NyvelSuite.h"
#include "Sdk/Orvo/OrvoControl.h"
#include "Support/MessageBoxAnswerer.h"
#include "Support/SuiteBench.h"
#include "Utilities/System/Timing.h"
#include "tests/Sdk/SimulatedBus.h"

#include <QList>
#include <QTest>

#include <vector>

// The smallest world in which Orvo tests run as in the program: one Orvo on the simulated
// bus (made once per test program), with the window and runner of the shared bench. The
// clock runs 100 times faster, so the button test's 30 seconds take 0.3.
class OrvoBench : public QuillonTest::SuiteBench<NyvelSuite>
{
public:
    static SimulatedBus& Bus()
    {
        static SimulatedBus bus;
        return bus;
    }
    static QString OrvoPath()
    {
        static const QString path = Bus().AddInstrument(1, "1-1", Bus().Root(), "1000124");
        return path;
    }
    static Korvel::Sdk::Bench::BenchControl& Control() { return Korvel::Sdk::Orvo::Control(); }

    OrvoBench()
    {
        OrvoPath();
        Control().Reset();
    }

    // Fires the events at path and returns once the program has taken them in: the callback
    // has returned for each (they come in order), and a waiting test that checks the connection
    // of checkPath has looked at its state twice since. False after ten seconds.
    static bool FireAndSettle(const QString& path, const QList<unsigned int>& events,
        const QString& checkPath = QString())
    {
        const QString last = QStringLiteral("DeviceEvent(%1)").arg(events.last());
        const auto delivered = [&] { return Control().Calls(path).count(last); };
        const auto checks
            = [&] { return Control().CallNames(checkPath).count("NYVEL_GetConnectionStatus"); };
        const int before = delivered();
        for (unsigned int event : events)
            Control().FireEvent(path, event);
        if (!QTest::qWaitFor([&] { return delivered() > before; }, 10000))
            return false;
        if (checkPath.isEmpty())
            return true;
        const int checked = checks();
        return QTest::qWaitFor([&] { return checks() >= checked + 2; }, 10000);
    }

    // Starts a suite of the given tests on the runner, for the bench's Orvo or another.
    void Start(std::vector<Factory> factories, const QString& path = OrvoPath())
    {
        SuiteBench::Start(std::move(factories), path);
    }
};
