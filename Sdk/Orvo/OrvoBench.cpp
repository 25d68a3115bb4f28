/*
 * Matches what is on the USB bus to the device handles the program holds and to the simulated
 * instruments behind them. Handles, Orvos and tables are created on first use and kept by USB
 * path, so a handle outlives the unplugging of its instrument. Lookups ask the bus afresh, then
 * let the placement decide whether an Orvo speaks through its own handle or through that of its
 * table. Bus changes take the same route in Change, which yields the handle and event to report.
 */
#include "Sdk/Orvo/OrvoBench.h"

#include "Sdk/Bench/TablePlacement.h"
#include "Sdk/Bench/UsbBus.h"
#include "Sdk/Orvo/OrvoControl.h"
#include "Utilities/USB/USBIdentifiers.h"

#include <algorithm>

namespace Korvel::Sdk::Orvo {

using Bench::UsbBus;
using Bench::UsbInstrument;
using Korvel::Utilities::USB::IdentifierOfType;

namespace {

constexpr int cOrvoType = 1;
constexpr int cVeskType = 2;
constexpr int cTravoType = 3;

// Both identifiers must match, so another product of the same vendor is not taken for this type.
bool IsType(const UsbInstrument& usb, int type)
{
    const auto id = IdentifierOfType(type);
    return usb.vendorId == id.vendorId && usb.productId == id.productId;
}

} // namespace

OrvoBench::OrvoBench(Bench::BenchControl& control)
    : mControl(control)
{
}

// Compares addresses only and does not dereference the argument, so a pointer that came from
// elsewhere can be tested too.
bool OrvoBench::Known(const NYVEL_Device_* device) const
{
    if (!device)
        return false;
    for (const auto& devices : mDevices) {
        for (const auto& entry : devices) {
            if (entry.second.get() == device)
                return true;
        }
    }
    return false;
}

// Tables and Orvos have separate maps, so one path can have a handle of each kind. The same path
// and kind give the same pointer again.
NYVEL_Device_* OrvoBench::DeviceFor(const QString& path, bool table)
{
    std::unique_ptr<NYVEL_Device_>& device = mDevices[table ? 1 : 0][path];
    if (!device) {
        device = std::make_unique<NYVEL_Device_>();
        device->path = path;
        device->table = table;
    }
    return device.get();
}

OrvoInstrument& OrvoBench::InstrumentFor(const UsbInstrument& usb)
{
    std::unique_ptr<OrvoInstrument>& orvo = mInstruments[usb.path];
    // A record with neither serial nor vendor identifier carries just the path. It must not
    // overwrite the identity stored earlier, which Change still needs when an instrument has left.
    if (!orvo)
        orvo = std::make_unique<OrvoInstrument>(usb);
    else if (!usb.serial.isEmpty() || usb.vendorId != 0)
        orvo->SetUsb(usb);
    return *orvo;
}

Bench::ScanningTable& OrvoBench::TableFor(const UsbInstrument& usb)
{
    std::unique_ptr<Bench::ScanningTable>& table = mTables[usb.path];
    if (!table)
        table = std::make_unique<Bench::ScanningTable>(usb);
    else if (!usb.serial.isEmpty() || usb.vendorId != 0)
        table->SetUsb(usb);
    return *table;
}

// Type 1 comes before type 2. Look stops at the first match, so this order decides which one a
// table shows if both are placed on it.
QList<UsbInstrument> OrvoBench::Orvos() const
{
    QList<UsbInstrument> orvos;
    for (const int type : { cOrvoType, cVeskType }) {
        const auto id = IdentifierOfType(type);
        orvos.append(UsbBus::Find(id.vendorId, id.productId));
    }
    return orvos;
}

QList<UsbInstrument> OrvoBench::Tables() const
{
    const auto id = IdentifierOfType(cTravoType);
    return UsbBus::Find(id.vendorId, id.productId);
}

// An empty result means that the Orvo stands on its own; the callers here rely on that.
QString OrvoBench::Placement(const UsbInstrument& orvo, const QList<UsbInstrument>& tables) const
{
    return Bench::TablePlacement::TableOf(mControl, orvo, tables);
}

OrvoBench::View OrvoBench::Look(NYVEL_Device_* device)
{
    View view;
    view.device = device;
    const auto usb = UsbBus::Lookup(device->path);
    if (!device->table) {
        // An Orvo that sits on a table counts as absent under its own handle, although it is on
        // the bus.
        view.present = usb && Placement(*usb, Tables()).isEmpty();
        if (view.present) {
            view.orvo = &InstrumentFor(*usb);
            // Seating it on the empty path makes it forget its state if it was on a table before.
            view.orvo->SeatOn(QString());
        } else if (mInstruments.count(device->path))
            view.orvo = mInstruments.at(device->path).get();
        return view;
    }
    view.present = usb.has_value();
    if (!view.present) {
        // Checked with count first, because operator[] would insert a null entry that ForgetAll
        // would then dereference.
        if (mTables.count(device->path))
            view.table = mTables.at(device->path).get();
        return view;
    }
    view.table = &TableFor(*usb);
    const QList<UsbInstrument> tables = Tables();
    for (const UsbInstrument& orvo : Orvos()) {
        // A table without an Orvo is still present; its view just has a null orvo.
        if (Placement(orvo, tables) == device->path) {
            view.orvo = &InstrumentFor(orvo);
            view.orvo->SeatOn(device->path);
            break;
        }
    }
    return view;
}

// Lists tables and the Orvos that stand alone; a seated Orvo is reached through its table's
// handle. The order is that of QString comparison, so a path ending in "1-10" comes before one
// ending in "1-2".
std::vector<NYVEL_Device_*> OrvoBench::Listed()
{
    std::vector<std::pair<QString, NYVEL_Device_*>> found;
    const QList<UsbInstrument> tables = Tables();
    for (const UsbInstrument& table : tables) {
        // Called for its effect: it creates the table's state or refreshes its USB record.
        TableFor(table);
        found.emplace_back(table.path, DeviceFor(table.path, true));
    }
    for (const UsbInstrument& orvo : Orvos()) {
        if (!Placement(orvo, tables).isEmpty())
            continue;
        InstrumentFor(orvo);
        found.emplace_back(orvo.path, DeviceFor(orvo.path, false));
    }
    std::sort(
        found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<NYVEL_Device_*> listed;
    for (const auto& entry : found)
        listed.push_back(entry.second);
    return listed;
}

// Unlike Listed, this includes handles whose instruments have left, standalone ones first. Callers
// must check presence through Look.
std::vector<NYVEL_Device_*> OrvoBench::Devices() const
{
    std::vector<NYVEL_Device_*> devices;
    for (const auto& kind : mDevices) {
        for (const auto& entry : kind)
            devices.push_back(entry.second.get());
    }
    return devices;
}

QStringList OrvoBench::TablePaths() const
{
    QStringList paths;
    for (const UsbInstrument& table : Tables())
        paths.append(table.path);
    return paths;
}

// Empty both when the Orvo stands alone and when nothing is on the bus at that path.
QString OrvoBench::TableOf(const QString& orvoPath) const
{
    const auto orvo = UsbBus::Lookup(orvoPath);
    return orvo ? Placement(*orvo, Tables()) : QString();
}

NYVEL_Device_* OrvoBench::Reporter(const QString& path)
{
    // A known table is answered without asking the bus, so its handle is still found after it was
    // unplugged.
    if (mDevices[1].count(path))
        return mDevices[1].at(path).get();
    const auto usb = UsbBus::Lookup(path);
    if (usb && IsType(*usb, cTravoType))
        return DeviceFor(path, true);
    const QString table = TableOf(path);
    // A path that is not on the bus ends here with a standalone handle, created if need be.
    return table.isEmpty() ? DeviceFor(path, false) : DeviceFor(table, true);
}

std::pair<NYVEL_Device_*, unsigned int> OrvoBench::Change(const UsbInstrument& usb, bool arrived)
{
    // An instrument forgets when it is unplugged, not when it arrives: the program may have
    // opened it before its arrival is reported.
    if (IsType(usb, cTravoType) || mTables.count(usb.path)) {
        if (!arrived)
            TableFor(usb).Forget();
        return { DeviceFor(usb.path, true),
            arrived ? NYVEL_EVENT_TABLE_ATTACHED : NYVEL_EVENT_TABLE_DISCONNECTED };
    }
    // A null device with event 0 tells the caller that the change concerns none of these
    // instruments.
    if (!IsType(usb, cOrvoType) && !IsType(usb, cVeskType) && !mInstruments.count(usb.path))
        return { nullptr, 0 };
    OrvoInstrument& orvo = InstrumentFor(usb);
    QString table;
    if (arrived) {
        table = Placement(usb, Tables());
    } else {
        orvo.Forget();
        // The stored record is passed instead of the reported one, since it keeps the identity
        // when the report has only a path.
        table = Bench::TablePlacement::LastTable(mControl, orvo.Usb(), mTables);
    }
    // A seated Orvo reports through its table: arriving on table T gives T's handle with the
    // Orvo's attached event, not the table's.
    return { table.isEmpty() ? DeviceFor(usb.path, false) : DeviceFor(table, true),
        arrived ? NYVEL_EVENT_ORVO_ATTACHED : NYVEL_EVENT_ORVO_DISCONNECTED };
}

Bench::BusMonitor::Watched OrvoBench::Watched()
{
    Bench::BusMonitor::Watched watched;
    for (const int type : { cOrvoType, cVeskType, cTravoType }) {
        const auto id = IdentifierOfType(type);
        watched.emplace_back(id.vendorId, id.productId);
    }
    return watched;
}

void OrvoBench::Place(const QString& orvoPath, const QString& tablePath)
{
    Bench::TablePlacement::Place(mControl, orvoPath, tablePath);
}

// The objects stay in the maps and lose only their state, so pointers taken from a View remain
// valid.
void OrvoBench::ForgetAll()
{
    for (auto& orvo : mInstruments)
        orvo.second->Forget();
    for (auto& table : mTables)
        table.second->Forget();
}

} // namespace Korvel::Sdk::Orvo
