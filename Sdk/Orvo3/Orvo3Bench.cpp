/*
 * Keeps the handles, instruments and tables of the simulated bench, all found by USB path, and
 * works out from the bus, as it is at each call, which Orvo3 sits on which table. Handles are made
 * on first use and held in two maps, standalone and table, so a path can have one of each. An
 * Orvo3 on a table is not listed by itself: the table's handle speaks for both. Look joins a
 * handle to its state, while Reporter and Change choose the handle that an event belongs to.
 */
#include "Sdk/Orvo3/Orvo3Bench.h"

#include "Sdk/Bench/TablePlacement.h"
#include "Sdk/Bench/UsbBus.h"
#include "Utilities/USB/USBDeviceType.h"
#include "Utilities/USB/USBIdentifiers.h"

#include <algorithm>

namespace Korvel::Sdk::Orvo3 {

using Bench::UsbBus;
using Bench::UsbInstrument;
using Korvel::Utilities::USB::cUSB_Orvo3;
using Korvel::Utilities::USB::cUSB_Travo3;
using Korvel::Utilities::USB::IdentifierOfType;

namespace {

QList<UsbInstrument> OfType(int type)
{
    const auto id = IdentifierOfType(type);
    return UsbBus::Find(id.vendorId, id.productId);
}

bool IsType(const UsbInstrument& usb, int type)
{
    const auto id = IdentifierOfType(type);
    return usb.vendorId == id.vendorId && usb.productId == id.productId;
}

} // namespace

Orvo3Bench::Orvo3Bench(Bench::BenchControl& control)
    : mControl(control)
{
}

// Compares the address with the stored one, so a copy of a handle with the same path and kind is
// not accepted.
bool Orvo3Bench::Known(const ORVO3_Device_* device) const
{
    if (!device)
        return false;
    const auto& devices = mDevices[device->table ? 1 : 0];
    const auto found = devices.find(device->path);
    return found != devices.end() && found->second.get() == device;
}

ORVO3_Device_* Orvo3Bench::DeviceFor(const QString& path, bool table)
{
    std::unique_ptr<ORVO3_Device_>& device = mDevices[table ? 1 : 0][path];
    if (!device) {
        device = std::make_unique<ORVO3_Device_>();
        device->path = path;
        device->table = table;
    }
    return device.get();
}

// Another device may have come to the path, so the identity is refreshed; a record without a
// serial number leaves the remembered identity in place.
Orvo3Instrument& Orvo3Bench::InstrumentFor(const UsbInstrument& usb)
{
    std::unique_ptr<Orvo3Instrument>& orvo = mInstruments[usb.path];
    if (!orvo)
        orvo = std::make_unique<Orvo3Instrument>(usb, mControl);
    else if (!usb.serial.isEmpty())
        orvo->SetUsb(usb);
    return *orvo;
}

Bench::ScanningTable& Orvo3Bench::TableFor(const UsbInstrument& usb)
{
    std::unique_ptr<Bench::ScanningTable>& table = mTables[usb.path];
    if (!table)
        table = std::make_unique<Bench::ScanningTable>(usb);
    else if (!usb.serial.isEmpty())
        table->SetUsb(usb);
    return *table;
}

QList<UsbInstrument> Orvo3Bench::Orvo3s()
{
    return OfType(cUSB_Orvo3);
}

QList<UsbInstrument> Orvo3Bench::Tables()
{
    return OfType(cUSB_Travo3);
}

QString Orvo3Bench::TableOf(const UsbInstrument& orvo, const QList<UsbInstrument>& tables) const
{
    return Bench::TablePlacement::TableOf(mControl, orvo, tables);
}

// Empty both for a standalone Orvo3 and for a path with nothing on the bus, so presence must be
// checked apart.
QString Orvo3Bench::TableOf(const QString& orvoPath) const
{
    const auto orvo = UsbBus::Lookup(orvoPath);
    return orvo ? TableOf(*orvo, Tables()) : QString();
}

void Orvo3Bench::Place(const QString& orvoPath, const QString& tablePath)
{
    Bench::TablePlacement::Place(mControl, orvoPath, tablePath);
}

Orvo3Bench::View Orvo3Bench::Look(ORVO3_Device_* device)
{
    View view;
    view.device = device;
    const auto usb = UsbBus::Lookup(device->path);
    const QList<UsbInstrument> tables = Tables();
    if (!device->table) {
        // Mounting an Orvo3 on a table makes its standalone handle not present, though the device
        // is still on the bus. The view may still carry the remembered instrument, so view.orvo
        // alone does not prove presence.
        view.present = usb && TableOf(*usb, tables).isEmpty();
        if (view.present)
            view.orvo = &InstrumentFor(*usb);
        else if (mInstruments.count(device->path))
            view.orvo = mInstruments.at(device->path).get();
        return view;
    }
    view.present = usb.has_value();
    if (usb)
        view.table = &TableFor(*usb);
    // The first Orvo3 placed on this table is the one shown. The table list was read once above,
    // so each placement is judged against the same tables.
    for (const UsbInstrument& orvo : Orvo3s()) {
        if (view.present && TableOf(orvo, tables) == device->path) {
            view.orvo = &InstrumentFor(orvo);
            break;
        }
    }
    return view;
}

std::vector<ORVO3_Device_*> Orvo3Bench::Listed()
{
    std::vector<ORVO3_Device_*> listed;
    const QList<UsbInstrument> tables = Tables();
    for (const UsbInstrument& orvo : Orvo3s()) {
        if (!TableOf(orvo, tables).isEmpty())
            continue;
        InstrumentFor(orvo);
        listed.push_back(DeviceFor(orvo.path, false));
    }
    for (const UsbInstrument& table : tables) {
        TableFor(table);
        listed.push_back(DeviceFor(table.path, true));
    }
    return listed;
}

std::vector<ORVO3_Device_*> Orvo3Bench::Devices() const
{
    std::vector<ORVO3_Device_*> devices;
    for (const auto& kind : mDevices) {
        for (const auto& entry : kind)
            devices.push_back(entry.second.get());
    }
    return devices;
}

QStringList Orvo3Bench::TablePaths() const
{
    QStringList paths;
    for (const UsbInstrument& table : Tables())
        paths.append(table.path);
    return paths;
}

ORVO3_Device_* Orvo3Bench::Reporter(const QString& path)
{
    // A path known as a table stays one after it has left the bus, when its identifiers can no
    // longer be looked up.
    if (mDevices[1].count(path))
        return mDevices[1].at(path).get();
    const auto usb = UsbBus::Lookup(path);
    if (usb && IsType(*usb, cUSB_Travo3))
        return DeviceFor(path, true);
    const QString table = usb ? TableOf(*usb, Tables()) : QString();
    return table.isEmpty() ? DeviceFor(path, false) : DeviceFor(table, true);
}

// Returns no handle and event 0 for a device of neither kind whose path was not seen before.
std::pair<ORVO3_Device_*, unsigned int> Orvo3Bench::Change(const UsbInstrument& usb, bool arrived)
{
    if (IsType(usb, cUSB_Travo3) || mDevices[1].count(usb.path)) {
        if (!arrived)
            TableFor(usb).Forget();
        return { DeviceFor(usb.path, true),
            arrived ? ORVO3_EventTableAttached : ORVO3_EventTableDisconnected };
    }
    if (!IsType(usb, cUSB_Orvo3) && !mInstruments.count(usb.path))
        return { nullptr, 0 };
    // An instrument forgets when it is unplugged, not when it arrives: the program may have
    // opened it before its arrival is reported.
    Orvo3Instrument& orvo = InstrumentFor(usb);
    if (!arrived)
        orvo.Forget();
    // A removed Orvo3 is no longer on the bus, so its last table is sought with the remembered
    // identity. If there was one, the table's handle reports the change.
    const QString table = arrived ? TableOf(usb, Tables())
                                  : Bench::TablePlacement::LastTable(mControl, orvo.Usb(), mTables);
    return { table.isEmpty() ? DeviceFor(usb.path, false) : DeviceFor(table, true),
        arrived ? ORVO3_EventAttached : ORVO3_EventDisconnected };
}

Bench::BusMonitor::Watched Orvo3Bench::Watched()
{
    Bench::BusMonitor::Watched watched;
    for (const int type : { cUSB_Orvo3, cUSB_Travo3 }) {
        const auto id = IdentifierOfType(type);
        watched.emplace_back(id.vendorId, id.productId);
    }
    return watched;
}

// The handles themselves are kept, so pointers given out earlier still pass Known.
void Orvo3Bench::ForgetAll()
{
    for (auto& orvo : mInstruments)
        orvo.second->Forget();
    for (auto& table : mTables)
        table.second->Forget();
}

} // namespace Korvel::Sdk::Orvo3
