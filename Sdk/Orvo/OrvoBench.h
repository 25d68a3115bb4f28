#pragma once

#include "Sdk/Bench/BenchControl.h"
#include "Sdk/Bench/BusMonitor.h"
#include "Sdk/Bench/ScanningTable.h"
#include "Sdk/Bench/UsbInstrument.h"
#include "Sdk/Orvo/NyvelDevice.h"
#include "Sdk/Orvo/OrvoInstrument.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Korvel::Sdk::Orvo {

// Where the simulated Orvos and Travo tables are: the handles handed out, the instruments' state
// and which Orvo sits on which table. An Orvo sits on the table on its hub, unless the knob
// cKnobPlacement of its path says otherwise (the hands mount it that way). Not thread-safe: the
// simulator serialises every use.
class OrvoBench
{
public:
    // A handle as the bus shows it now.
    struct View
    {
        NYVEL_Device_* device = nullptr;
        bool present = false;
        OrvoInstrument* orvo = nullptr; // the standalone Orvo, or the one on the table
        Bench::ScanningTable* table = nullptr;
    };

    explicit OrvoBench(Bench::BenchControl& control);

    bool Known(const NYVEL_Device_* device) const;
    NYVEL_Device_* DeviceFor(const QString& path, bool table);
    View Look(NYVEL_Device_* device);
    // What the SDK lists: the tables and the standalone Orvos on the bus, by path.
    std::vector<NYVEL_Device_*> Listed();
    // Every handle handed out so far.
    std::vector<NYVEL_Device_*> Devices() const;
    QStringList TablePaths() const;
    // The table the Orvo at the path sits on; empty when it stands alone or is gone.
    QString TableOf(const QString& orvoPath) const;
    // The handle that reports the events of the instrument at the path.
    NYVEL_Device_* Reporter(const QString& path);
    // An instrument arrived or left: the handle and event that report it. An unplugged
    // instrument forgets its state.
    std::pair<NYVEL_Device_*, unsigned int> Change(const Bench::UsbInstrument& usb, bool arrived);
    // The ids of the Orvos and tables, whose arrivals and removals Change takes.
    static Bench::BusMonitor::Watched Watched();
    // The hands move the Orvo onto the table (an empty path: off it, standing alone).
    void Place(const QString& orvoPath, const QString& tablePath);
    void ForgetAll();

private:
    QList<Bench::UsbInstrument> Orvos() const;
    QList<Bench::UsbInstrument> Tables() const;
    QString Placement(
        const Bench::UsbInstrument& orvo, const QList<Bench::UsbInstrument>& tables) const;
    OrvoInstrument& InstrumentFor(const Bench::UsbInstrument& usb);
    Bench::ScanningTable& TableFor(const Bench::UsbInstrument& usb);

    Bench::BenchControl& mControl;
    std::map<QString, std::unique_ptr<NYVEL_Device_>> mDevices[2]; // standalone, table
    std::map<QString, std::unique_ptr<OrvoInstrument>> mInstruments;
    std::map<QString, std::unique_ptr<Bench::ScanningTable>> mTables;
};

} // namespace Korvel::Sdk::Orvo
