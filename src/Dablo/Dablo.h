#pragma once

#include "Sdk/Dablo/DabloSDK.h"

#include <QObject>
#include <QString>
#include <QVector>

#include <cstdint>
#include <optional>

// The Dablo's raw sensor readings through the SDK's private raw-data access, with the timing
// parameters and chip identifier they need, and the texts of the SDK's result codes.
class Dablo : public QObject
{
    Q_OBJECT

public:
    // Reads the timing parameters and the chip identifier, then resets the SDK's options; a
    // timing parameter that is not a number throws the conversion's error.
    explicit Dablo(int device);
    ~Dablo() override;

    // count rows of DABLO_RawValues values, or an empty table on any failure: the SDK refusing,
    // another instrument (or none) answering, a row count other than asked for, or an
    // integration time that gives no valid tick count.
    QVector<QVector<long>> TriggerRawMeasurement(
        unsigned int count, double integrationTime, bool flag);
    // The chip identifier as "01-23456789abcdef"; empty when the SDK refuses. Needs the raw-data
    // access open.
    QString GetChipID();

    // Ticks for an integration time in milliseconds with ticks of tickDuration microseconds, at
    // least the minimal count; none for a tick duration that is not positive or a count that
    // does not fit 32 bits.
    static std::optional<std::uint32_t> Ticks(
        double integrationTime, double tickDuration, std::uint64_t minimalTicks);

    static QString ResultString(DABLO_ResultType code);
    static QString ResultStringUser(DABLO_ResultType code);

private:
    double mTickDuration;
    std::uint64_t mMinimalIntegrationTickCount;
    QString mChipId;
    int mDevice;
};
