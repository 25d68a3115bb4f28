#pragma once

#include "Orvo/DeviceDataFileOrvo.h"
#include "Orvo/NyvelInspection.h"
#include "Orvo/NyvelSingleTest.h"
#include "Tests/HandheldOpen.h"

class NyvelTestOpen;
using NyvelOpen = HandheldOpen<NyvelTestOpen, NyvelSingleTest>;

// Opens the chosen Orvo for the rest of the run, refuses unsupported revisions, and leaves the
// memory image of an instrument that cannot be opened in the log.
class NyvelTestOpen : public NyvelOpen
{
    Q_OBJECT

public:
    using Inspection = NyvelInspection;
    using DataFile = DeviceDataFileOrvo;

    // The English titles and texts, translated in this test's context.
    static constexpr const char* cConnection = QT_TR_NOOP("Connection");
    static constexpr const char* cOpen = QT_TR_NOOP("Open instrument");
    static constexpr const char* cDisconnected = QT_TR_NOOP("Instrument disconnected");
    static constexpr const char* cCorruptedTitle = QT_TR_NOOP("Instrument corrupted");
    static constexpr const char* cCorruptedTip
        = QT_TR_NOOP("This instrument is corrupted.\nPlease contact Korvel Customer Service.");
    static constexpr const char* cInUseTitle = QT_TR_NOOP("Instrument is already in use");
    static constexpr const char* cInUseTip = QT_TR_NOOP(
        "This instrument is already in use.\nPlease quit all Nyvel applications first.");

    explicit NyvelTestOpen(NyvelSuite* suite);

    // Refuses a revision the program does not support, else gives the suite the revision.
    void Opened();
};
