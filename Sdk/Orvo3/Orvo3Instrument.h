#pragma once

#include "Sdk/Bench/BenchControl.h"
#include "Sdk/Bench/HandheldInstrument.h"
#include "Sdk/Bench/UsbInstrument.h"
#include "Sdk/Orvo3/Orvo3SDK.h"

#include <QByteArray>
#include <QColor>
#include <QString>

#include <cstdint>

namespace Korvel::Sdk::Orvo3 {

// One simulated Orvo3 with its measuring heads. Knobs and options of the control interface are
// read at the instrument's own path.
class Orvo3Instrument : public Bench::HandheldInstrument
{
public:
    Orvo3Instrument(const Bench::UsbInstrument& usb, const Bench::BenchControl& control);

    bool HasM3Head() const;
    bool HasAmbientHead() const;

    // Device options; ORVO3_InvalidArgument for a key the instrument does not know.
    ORVO3_ResultType GetOption(const QString& key, QString& value) const;
    ORVO3_ResultType SetOption(const QString& key, const QString& value);

    ORVO3_ResultType Calibrate();
    // A measurement in the current mode; emission modes measure the colour the screen shows.
    ORVO3_ResultType Measure(const QColor& shown);
    bool IsEmissionMode() const;

    void FillInformation(ORVO3_PRI_Information& information, std::uint32_t memorySize) const;
    QByteArray MemoryImage(int size) const;

private:
    QString FixedOption(const QString& key) const override;
    QString Modes() const;
    bool HeadFor(const QString& mode) const;
    void MeasureWhiteTile();

    const Bench::BenchControl& mControl;
};

} // namespace Korvel::Sdk::Orvo3
