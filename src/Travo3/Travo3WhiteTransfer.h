#pragma once

#include "Orvo3/Orvo3SingleTest.h"

#include "Tests/OpenedDevices.h"

#include <memory>
#include <optional>

class Orvo3DialogUIHelper;

// Guides the user through the white transfer of a Travo3 table in one instruction sheet: the
// Orvo3 on its own at the computer, calibrated on its tile, measuring the table's white
// reference, then plugged into the table again, which stores the measured spectrum as its new
// white base.
class Travo3WhiteTransfer : public Orvo3SingleTest
{
    Q_OBJECT

public:
    explicit Travo3WhiteTransfer(Orvo3Suite* suite);
    ~Travo3WhiteTransfer() override;

    bool AllowsRetry() const override;
    void CreateTests() override;
    void TearDown() override;

    static void DeviceEventFunction(ORVO3_Device_* device, unsigned int event, void* context);

private:
    bool CheckTravo3();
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
    void AppendAborted();

    std::unique_ptr<Orvo3DialogUIHelper> mDialog;
    // The callback from connecting the standalone Orvo3 on, until the test's tear-down.
    std::optional<DeviceEventGuard> mEvents;
    QString mTravoSerial;
    QString mOrvoSerial;
    char mRevision = 'A';
    ORVO3_Device_* mTravo = nullptr;
    ORVO3_Device_* mOrvo = nullptr;
    float mWhiteSpectrum[ORVO3_SpectrumValues] = {};
    OpenedDevices<ORVO3_Device_> mOpened { ORVO3_OpenDevice, ORVO3_CloseDevice };
};
