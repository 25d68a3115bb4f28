#pragma once

#include "Sdk/Bench/BenchControl.h"
#include "Sdk/Bench/BusMonitor.h"
#include "Sdk/Bench/ScanningTable.h"
#include "Sdk/Bench/UsbInstrument.h"
#include "Sdk/Orvo3/Orvo3Device.h"
#include "Sdk/Orvo3/Orvo3Instrument.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Korvel::Sdk::Orvo3 {

// Where the simulated Orvo3s and Travo3 tables are: the handles handed out, the instruments'
// state and which Orvo3 sits on which table: the one on the table's hub, unless the knob
// cKnobPlacement of its path says otherwise (the hands mount it that way). Not thread-safe: the
// simulator serialises every use.
class Orvo3Bench
{
public:
    // A handle as the bus shows it now.
    struct View
    {
        ORVO3_Device_* device = nullptr;
        bool present = false; // the standalone Orvo3, or the table, is on the bus
        Orvo3Instrument* orvo = nullptr; // the standalone Orvo3, or the one on the table
        Bench::ScanningTable* table = nullptr; // the table, while it is on the bus
    };

    explicit Orvo3Bench(Bench::BenchControl& control);

    bool Known(const ORVO3_Device_* device) const;
    ORVO3_Device_* DeviceFor(const QString& path, bool table);
    View Look(ORVO3_Device_* device);
    // What the SDK lists: the standalone Orvo3s, then the tables, each in the order of the bus.
    std::vector<ORVO3_Device_*> Listed();
    // Every handle handed out so far.
    std::vector<ORVO3_Device_*> Devices() const;
    QStringList TablePaths() const;
    // The table the Orvo3 at the path sits on; empty when it stands alone or is gone.
    QString TableOf(const QString& orvoPath) const;
    // The hands move the Orvo3 onto the table (an empty path: off it, standing alone).
    void Place(const QString& orvoPath, const QString& tablePath);
    // The handle that reports the events of the instrument at the path.
    ORVO3_Device_* Reporter(const QString& path);
    // An instrument arrived or left: the handle and event that report it. An unplugged
    // instrument forgets its state.
    std::pair<ORVO3_Device_*, unsigned int> Change(const Bench::UsbInstrument& usb, bool arrived);
    // The ids of the Orvo3s and tables, whose arrivals and removals Change takes.
    static Bench::BusMonitor::Watched Watched();
    void ForgetAll();

private:
    static QList<Bench::UsbInstrument> Orvo3s();
    static QList<Bench::UsbInstrument> Tables();
    // The table the Orvo3 sits on; empty for a standalone one.
    QString TableOf(
        const Bench::UsbInstrument& orvo, const QList<Bench::UsbInstrument>& tables) const;
    Orvo3Instrument& InstrumentFor(const Bench::UsbInstrument& usb);
    Bench::ScanningTable& TableFor(const Bench::UsbInstrument& usb);

    Bench::BenchControl& mControl;
    std::map<QString, std::unique_ptr<ORVO3_Device_>> mDevices[2]; // standalone, table
    std::map<QString, std::unique_ptr<Orvo3Instrument>> mInstruments;
    std::map<QString, std::unique_ptr<Bench::ScanningTable>> mTables;
};

} // namespace Korvel::Sdk::Orvo3
