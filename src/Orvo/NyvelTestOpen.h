#pragma once

#include "Orvo/DeviceDataFileOrvo.h"
#include "Orvo/NyvelInspection.h"
#include "Orvo/NyvelSingleTest.h"
#include "Tests/HandheldOpen.h"

#include <cstdint>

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

    static constexpr auto GetConnectionStatus = &NYVEL_GetConnectionStatus;
    static constexpr auto OpenDevice = &NYVEL_OpenDevice;
    static constexpr auto CloseDevice = &NYVEL_CloseDevice;
    static constexpr std::uint32_t cStatusConnected = NYVEL_STATUS_CONNECTED;
    static constexpr std::uint32_t cStatusOpen = NYVEL_STATUS_OPEN;
    static constexpr std::uint32_t cSuccess = NYVEL_OK;
    static constexpr std::uint32_t cCorrupted = NYVEL_ERR_CORRUPTED;
    static constexpr std::uint32_t cInUse = NYVEL_ERR_IN_USE;

    explicit NyvelTestOpen(NyvelSuite* suite);

    static QString LastError();
    // Refuses a revision the program does not support, else gives the suite the revision.
    void Opened();
};
