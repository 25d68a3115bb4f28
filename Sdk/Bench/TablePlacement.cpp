/*
 * Works out an instrument's table from the placement knob first and the shared hub second. Place
 * writes the knob that both lookups read. TableOf returns only a table from the given list,
 * whereas LastTable returns a knob's path without looking it up.
 */
#include "Sdk/Bench/TablePlacement.h"

#include <algorithm>

namespace Korvel::Sdk::Bench {

QString TablePlacement::TableOf(const BenchControl& control, const UsbInstrument& instrument,
    const QList<UsbInstrument>& tables)
{
    const QString placed = control.Knob(instrument.path, cKnob, QString()).toString();
    const auto onTable = [&tables](const auto& matches) {
        const auto table = std::find_if(tables.cbegin(), tables.cend(), matches);
        return table == tables.cend() ? QString() : table->path;
    };
    // A set knob is final: cStandalone, or a table that is not in the list, matches nothing and
    // gives an empty path instead of falling back to the hub.
    if (!placed.isEmpty())
        return onTable([&placed](const UsbInstrument& table) { return table.path == placed; });
    // Devices at root ports all have an empty hubPath and would otherwise match one another.
    if (instrument.hubPath.isEmpty())
        return QString();
    return onTable(
        [&instrument](const UsbInstrument& table) { return table.hubPath == instrument.hubPath; });
}

QString TablePlacement::LastTable(const BenchControl& control, const UsbInstrument& instrument,
    const std::map<QString, std::unique_ptr<ScanningTable>>& tables)
{
    QString table = control.Knob(instrument.path, cKnob, QString()).toString();
    for (const auto& entry : tables) {
        // Once a table is known the condition fails, so a knob blocks the hub search and the first
        // match in path order wins.
        if (table.isEmpty() && !instrument.hubPath.isEmpty()
            && entry.second->Usb().hubPath == instrument.hubPath)
            table = entry.first;
    }
    return table == QLatin1String(cStandalone) ? QString() : table;
}

void TablePlacement::Place(BenchControl& control, const QString& path, const QString& tablePath)
{
    // An empty knob would let the hub decide again, so standing alone needs its own value.
    control.SetKnob(path, cKnob, tablePath.isEmpty() ? QString(cStandalone) : tablePath);
}

} // namespace Korvel::Sdk::Bench
