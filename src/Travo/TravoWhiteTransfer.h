#pragma once

#include "Orvo/NyvelSingleTest.h"

#include "Tests/OpenedDevices.h"

#include <memory>
#include <optional>

class InstructionSheetForwarder;
class NyvelDialogUIHelper;

// Guides the user through the white transfer in one instruction sheet: the Orvo on its own at
// the computer, calibrated on its tile, measuring the table's white base, then plugged into the
// table, which stores the measured spectrum as its new white base.
class TravoWhiteTransfer : public NyvelSingleTest
{
    Q_OBJECT

public:
    explicit TravoWhiteTransfer(NyvelSuite* suite);
    ~TravoWhiteTransfer() override;

    bool AllowsRetry() const override;
    void CreateTests() override;
    void TearDown() override;

    static void DeviceEventFunction(NYVEL_Device_* device, unsigned int event, void* context);

private:
    bool CheckTravo();
    bool Init();
    bool ConnectStandaloneOrvo();
    bool CalibrateOrvo();
    bool MeasureTravoWhite();
    bool ReplugOrvoToTravo();
    bool SaveWhiteBase();

    bool Stopping();
    // Waits for a wake-up and takes the instrument's last event (0 when there was none).
    unsigned int TakeInstrumentEvent();
    // The white spectrum can serve as a white base: every value a finite number (the scale of
    // an instrument's values is its own).
    bool CheckWhiteSpectrum();
    bool FailWithLastError();
    void AppendAborted();
    void AppendWaitEnd(unsigned int lastEvent);
    // The sheet's setter with the value, while the sheet is there.
    template <class Value>
    void Dialog(void (InstructionSheetForwarder::*xSet)(Value), const Value& xValue);

    std::unique_ptr<NyvelDialogUIHelper> mDialog;
    // The callback from connecting the standalone Orvo on, until the test's tear-down.
    std::optional<DeviceEventGuard> mEvents;
    QString mTravoSerial;
    QString mOrvoSerial;
    char mRevision = 'A';
    NYVEL_Device_* mTravo = nullptr;
    NYVEL_Device_* mOrvo = nullptr;
    float mWhiteSpectrum[NYVEL_SPECTRUM_VALUES] = {};
    OpenedDevices<NYVEL_Device_> mOpened { NYVEL_OpenDevice, NYVEL_CloseDevice };
};
