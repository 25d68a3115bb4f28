#pragma once

#include "Orvo3/Orvo3SuiteSdk.h"
#include "Tests/HandheldSuite.h"

#include <atomic>

// The suite of an Orvo3 and the base of the Orvo3 family's suites: the one SDK device of the run
// and what the open test learns of the instrument.
class Orvo3Suite : public HandheldSuite<Orvo3SuiteSdk>
{
    Q_OBJECT

public:
    Orvo3Suite(QWidget* parent, const QString& path);
    Orvo3Suite(const QString& userName, const QString& developerName, QWidget* parent,
        const QString& path);
    using HandheldSuite::HandheldSuite;

    bool DeviceM3() const;
    void SetDeviceM3(bool present);
    bool DeviceAmbient() const;
    void SetDeviceAmbient(bool present);

    void SetupSuite() override;

    static void InitializeSDK();

private:
    // Cleared by a button test's sheet on the GUI thread while the test thread reads them.
    std::atomic_bool mDeviceM3 { false };
    std::atomic_bool mDeviceAmbient { false };
};
