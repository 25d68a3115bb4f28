#pragma once

#include "Dablo/DabloDeviceDialog.h"
#include "Sdk/Dablo/DabloSDK.h"
#include "Tests/DeviceEventGuard.h"
#include "Tests/SingleTest.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <QReadWriteLock>

#include <functional>
#include <memory>
#include <optional>

class DabloDeviceDialogUIHelper;

// Checks with the user's help that the Dablo's button and the position sensor of its dial
// work: press and release the button, then turn the dial to each position in turn and confirm
// it with the button; the dial sheet shows what to do. It ends with the dial at the
// calibration position, where the later tests want it.
class DabloButtonPosition : public SingleTest
{
    Q_OBJECT

public:
    explicit DabloButtonPosition(TestSuite* suite);
    ~DabloButtonPosition() override;

    bool AllowsRetry() const override;
    void CreateTests() override;
    void TearDown() override;

    static QString PositionNameUser(int position);
    static QString PositionNameDeveloper(int position);
    static void MyDeviceMessageFunction(
        DABLO_DeviceMessage message, const char* serialNumber, void* context);

private:
    bool Init();
    bool ButtonTest();
    bool SubstratePosition();
    bool WhiteTilePosition();
    bool ProjectorPosition();
    bool AmbientPosition();
    bool PositionTest(int position);
    bool Position(int position);

    // Registers the message callback anew: only messages from now on wake the wait.
    void ListenForMessages();
    // A new phase: its own 15 seconds, and no message of an earlier phase counts.
    boost::posix_time::ptime BeginPhase();
    // Waits for the instrument's next message, or until the phase's time is up; true when the
    // time ran out.
    bool WaitCycle(const boost::posix_time::ptime& phaseStart);
    // " (Timeout)" for the user and the phase's text for the developer; returns false.
    bool Timeout(const QString& developer);
    // The failed verdict with a developer text; returns false.
    bool Failure(const QString& developer);
    void OnSheet(std::function<void(DabloDeviceDialogUIHelper&)> call, Qt::ConnectionType type);

    std::unique_ptr<DabloDeviceDialogUIHelper> mDialog;
    std::unique_ptr<QReadWriteLock> mPositionLock;
    int mExpectedPosition = -1;
    int mCurrentPosition = -1;
    std::optional<DeviceEventGuard> mMessages;
};
