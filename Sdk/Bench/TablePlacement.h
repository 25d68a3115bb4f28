#pragma once

#include "Sdk/Bench/BenchControl.h"
#include "Sdk/Bench/ScanningTable.h"
#include "Sdk/Bench/UsbInstrument.h"

#include <QList>
#include <QString>

#include <map>
#include <memory>

namespace Korvel::Sdk::Bench {

// Which scanning table a handheld instrument sits on, for both table families: the table on its
// hub, unless the knob cKnob of its path names another table or cStandalone (the hands mount it
// that way).
class TablePlacement
{
public:
    static constexpr char cKnob[] = "Placement";
    static constexpr char cStandalone[] = "standalone";

    // The path of the table among those on the bus; empty when the instrument stands alone.
    static QString TableOf(const BenchControl& control, const UsbInstrument& instrument,
        const QList<UsbInstrument>& tables);
    // Where an instrument that has just left sat: where it was placed, or on the table of its
    // hub (a removed instrument still shows its hub); empty when it stood alone.
    static QString LastTable(const BenchControl& control, const UsbInstrument& instrument,
        const std::map<QString, std::unique_ptr<ScanningTable>>& tables);
    // The hands move the instrument onto the table (an empty path: off it, standing alone).
    static void Place(BenchControl& control, const QString& path, const QString& tablePath);
};

} // namespace Korvel::Sdk::Bench
