#pragma once

#include "Tests/TestSuite.h"

#include <QStringList>

#include <atomic>

struct ORVO3_Device_;

// The suite of an Orvo3 and the base of the Orvo3 family's suites: the one SDK device of the run
// and what the open test learns of the instrument.
class Orvo3Suite : public TestSuite
{
    Q_OBJECT

public:
    Orvo3Suite(QWidget* parent, const QString& path);
    Orvo3Suite(const QString& userName, const QString& developerName, QWidget* parent,
        const QString& path);
    Orvo3Suite(const QString& userName, const QString& developerName, const QString& deviceTypeName,
        QWidget* parent, const QString& path);

    // Takes the first listed device whose "DevicePath" is the path; keeps the handle otherwise.
    void SetDev(const QString& path);
    void SetDev(ORVO3_Device_* device);
    ORVO3_Device_*& Dev();

    char DeviceRevision() const;
    void SetDeviceRevision(char revision);
    bool DeviceM3() const;
    void SetDeviceM3(bool present);
    bool DeviceAmbient() const;
    void SetDeviceAmbient(bool present);

    void SetupSuite() override;
    void TearDownSuite() override;

    static void InitializeSDK();
    static void CleanupSDK();
    // Paths of the connected Orvo3s that no program holds open.
    static QStringList UsbConnectionNames();
    static QString SDKVersion();

private:
    ORVO3_Device_* mDevice = nullptr;
    char mDeviceRevision = 0;
    // Cleared by a button test's sheet on the GUI thread while the test thread reads them.
    std::atomic_bool mDeviceM3 { false };
    std::atomic_bool mDeviceAmbient { false };
};
