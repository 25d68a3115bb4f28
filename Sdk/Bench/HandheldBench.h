#pragma once

#include "Sdk/Bench/BenchControl.h"
#include "Sdk/Bench/BusMonitor.h"
#include "Sdk/Bench/ScanningTable.h"
#include "Sdk/Bench/TablePlacement.h"
#include "Sdk/Bench/UsbBus.h"
#include "Sdk/Bench/UsbInstrument.h"
#include "Utilities/USB/USBIdentifiers.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace Korvel::Sdk::Bench {

// Where the simulated handhelds and their scanning tables are: the handles handed out, the
// instruments' state and which handheld sits on which table: the one on the table's hub, unless
// the knob of its path says otherwise (the hands mount it that way). Traits name the family's
// handle and instrument, the device types of its handhelds and table, its bus events, the
// order of its list and what a handle of a table that left still shows. Not thread-safe: the
// simulator serialises every use.
template <typename BenchTraits> class HandheldBench
{
public:
    using Traits = BenchTraits;
    using Device = typename Traits::Device;
    using Instrument = typename Traits::Instrument;

    // A handle as the bus shows it now.
    struct View
    {
        Device* device = nullptr;
        bool present = false; // the standalone handheld, or the table, is on the bus
        Instrument* orvo = nullptr; // the standalone handheld, or the one on the table
        ScanningTable* table = nullptr;
    };

    explicit HandheldBench(BenchControl& control)
        : mControl(control)
    {
    }

    // Only a handle handed out is known; nothing else is read through the pointer.
    bool Known(const Device* device) const { return device && mHandles.count(device) != 0; }

    Device* DeviceFor(const QString& path, bool table)
    {
        std::unique_ptr<Device>& device = mDevices[table ? 1 : 0][path];
        if (!device) {
            device = std::make_unique<Device>();
            device->path = path;
            device->table = table;
            mHandles.insert(device.get());
        }
        return device.get();
    }

    View Look(Device* device)
    {
        View view;
        view.device = device;
        const auto usb = UsbBus::Lookup(device->path);
        const QList<UsbInstrument> tables = Tables();
        if (!device->table) {
            view.present = usb && Placement(*usb, tables).isEmpty();
            if (view.present) {
                view.orvo = &InstrumentFor(*usb);
                Traits::Seat(*view.orvo, QString());
            } else if (mInstruments.count(device->path)) {
                view.orvo = mInstruments.at(device->path).get();
            }
            return view;
        }
        view.present = usb.has_value();
        if (!view.present) {
            if (Traits::cKeepsLeftTable && mTables.count(device->path))
                view.table = mTables.at(device->path).get();
            return view;
        }
        view.table = &TableFor(*usb);
        for (const UsbInstrument& orvo : Handhelds()) {
            if (Placement(orvo, tables) == device->path) {
                view.orvo = &InstrumentFor(orvo);
                Traits::Seat(*view.orvo, device->path);
                break;
            }
        }
        return view;
    }

    // What the SDK lists: the standalone handhelds, then the tables, each in the order of the
    // bus, or all by path where the family lists so.
    std::vector<Device*> Listed()
    {
        std::vector<std::pair<QString, Device*>> found;
        const QList<UsbInstrument> tables = Tables();
        for (const UsbInstrument& orvo : Handhelds()) {
            if (!Placement(orvo, tables).isEmpty())
                continue;
            InstrumentFor(orvo);
            found.emplace_back(orvo.path, DeviceFor(orvo.path, false));
        }
        for (const UsbInstrument& table : tables) {
            TableFor(table);
            found.emplace_back(table.path, DeviceFor(table.path, true));
        }
        if (Traits::cListedByPath)
            std::sort(found.begin(), found.end(),
                [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<Device*> listed;
        for (const auto& entry : found)
            listed.push_back(entry.second);
        return listed;
    }

    // Every handle handed out so far.
    std::vector<Device*> Devices() const
    {
        std::vector<Device*> devices;
        for (const auto& kind : mDevices) {
            for (const auto& entry : kind)
                devices.push_back(entry.second.get());
        }
        return devices;
    }

    QStringList TablePaths() const
    {
        QStringList paths;
        for (const UsbInstrument& table : Tables())
            paths.append(table.path);
        return paths;
    }

    // The table the handheld at the path sits on; empty when it stands alone or is gone.
    QString TableOf(const QString& orvoPath) const
    {
        const auto orvo = UsbBus::Lookup(orvoPath);
        return orvo ? Placement(*orvo, Tables()) : QString();
    }

    // The handle that reports the events of the instrument at the path.
    Device* Reporter(const QString& path)
    {
        if (mDevices[1].count(path))
            return mDevices[1].at(path).get();
        const auto usb = UsbBus::Lookup(path);
        if (usb && IsType(*usb, Traits::cTableType))
            return DeviceFor(path, true);
        const QString table = usb ? Placement(*usb, Tables()) : QString();
        return table.isEmpty() ? DeviceFor(path, false) : DeviceFor(table, true);
    }

    // An instrument arrived or left: the handle and event that report it. An unplugged
    // instrument forgets its state.
    std::pair<Device*, unsigned int> Change(const UsbInstrument& usb, bool arrived)
    {
        // An instrument forgets when it is unplugged, not when it arrives: the program may have
        // opened it before its arrival is reported.
        if (IsType(usb, Traits::cTableType) || mTables.count(usb.path)
            || mDevices[1].count(usb.path)) {
            if (!arrived)
                TableFor(usb).Forget();
            return { DeviceFor(usb.path, true),
                arrived ? Traits::cTableAttached : Traits::cTableDisconnected };
        }
        if (!IsHandheld(usb) && !mInstruments.count(usb.path))
            return { nullptr, 0 };
        Instrument& orvo = InstrumentFor(usb);
        if (!arrived)
            orvo.Forget();
        const QString table = arrived ? Placement(usb, Tables())
                                      : TablePlacement::LastTable(mControl, orvo.Usb(), mTables);
        return { table.isEmpty() ? DeviceFor(usb.path, false) : DeviceFor(table, true),
            arrived ? Traits::cAttached : Traits::cDisconnected };
    }

    // The ids of the handhelds and tables, whose arrivals and removals Change takes.
    static BusMonitor::Watched Watched()
    {
        BusMonitor::Watched watched;
        for (const int type : Types()) {
            const auto id = Utilities::USB::IdentifierOfType(type);
            watched.emplace_back(id.vendorId, id.productId);
        }
        return watched;
    }

    // The hands move the handheld onto the table (an empty path: off it, standing alone).
    void Place(const QString& orvoPath, const QString& tablePath)
    {
        TablePlacement::Place(mControl, orvoPath, tablePath);
    }

    void ForgetAll()
    {
        for (auto& orvo : mInstruments)
            orvo.second->Forget();
        for (auto& table : mTables)
            table.second->Forget();
    }

private:
    static std::vector<int> Types()
    {
        std::vector<int> types(
            std::begin(Traits::cHandheldTypes), std::end(Traits::cHandheldTypes));
        types.push_back(Traits::cTableType);
        return types;
    }

    static bool IsType(const UsbInstrument& usb, int type)
    {
        const auto id = Utilities::USB::IdentifierOfType(type);
        return usb.vendorId == id.vendorId && usb.productId == id.productId;
    }

    static bool IsHandheld(const UsbInstrument& usb)
    {
        return std::any_of(std::begin(Traits::cHandheldTypes), std::end(Traits::cHandheldTypes),
            [&usb](int type) { return IsType(usb, type); });
    }

    static QList<UsbInstrument> OfType(int type)
    {
        const auto id = Utilities::USB::IdentifierOfType(type);
        return UsbBus::Find(id.vendorId, id.productId);
    }

    static QList<UsbInstrument> Handhelds()
    {
        QList<UsbInstrument> found;
        for (const int type : Traits::cHandheldTypes)
            found.append(OfType(type));
        return found;
    }

    static QList<UsbInstrument> Tables() { return OfType(Traits::cTableType); }

    QString Placement(const UsbInstrument& orvo, const QList<UsbInstrument>& tables) const
    {
        return TablePlacement::TableOf(mControl, orvo, tables);
    }

    // A removal tells no serial: the instrument keeps what the bus showed while it was there.
    Instrument& InstrumentFor(const UsbInstrument& usb)
    {
        std::unique_ptr<Instrument>& orvo = mInstruments[usb.path];
        if (!orvo)
            orvo = Traits::Make(usb, mControl);
        else if (!usb.serial.isEmpty())
            orvo->SetUsb(usb);
        return *orvo;
    }

    ScanningTable& TableFor(const UsbInstrument& usb)
    {
        std::unique_ptr<ScanningTable>& table = mTables[usb.path];
        if (!table)
            table = std::make_unique<ScanningTable>(usb);
        else if (!usb.serial.isEmpty())
            table->SetUsb(usb);
        return *table;
    }

    BenchControl& mControl;
    std::map<QString, std::unique_ptr<Device>> mDevices[2]; // standalone, table
    std::set<const Device*> mHandles;
    std::map<QString, std::unique_ptr<Instrument>> mInstruments;
    std::map<QString, std::unique_ptr<ScanningTable>> mTables;
};

} // namespace Korvel::Sdk::Bench
