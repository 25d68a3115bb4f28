#pragma once

#include "Orvo3/DeviceDataFileOrvo3.h"
#include "Orvo3/Orvo3Inspection.h"
#include "Orvo3/Orvo3SingleTest.h"
#include "Tests/HandheldOpen.h"

class Orvo3TestOpen;
using Orvo3Open = HandheldOpen<Orvo3TestOpen, Orvo3SingleTest>;

// Opens the chosen Orvo3 for the rest of the run, records its revision and which measuring heads
// it has, and leaves the memory image of an instrument that cannot be opened in the log.
class Orvo3TestOpen : public Orvo3Open
{
    Q_OBJECT

public:
    using Inspection = Orvo3Inspection;
    using DataFile = DeviceDataFileOrvo3;

    // The English titles and texts, translated in this test's context.
    static constexpr const char* cConnection = QT_TR_NOOP("Connection");
    static constexpr const char* cOpen = QT_TR_NOOP("Open instrument");
    static constexpr const char* cDisconnected = QT_TR_NOOP("Instrument disconnected");
    static constexpr const char* cCorruptedTitle = QT_TR_NOOP("Instrument corrupted");
    static constexpr const char* cCorruptedTip
        = QT_TR_NOOP("This instrument is corrupted.\nPlease contact Korvel Customer Service.");
    static constexpr const char* cInUseTitle = QT_TR_NOOP("Instrument is already in use");
    static constexpr const char* cInUseTip = QT_TR_NOOP(
        "This instrument is already in use.\nPlease quit all Orvo 3 applications first.");

    explicit Orvo3TestOpen(Orvo3Suite* suite);

    // Refuses a revision that is not one character, else gives the suite the revision and the
    // heads the instrument has.
    void Opened();
};
