#pragma once

#include "Tests/TestSuite.h"

#include "Sdk/Orvo/NyvelSDK.h"

#include <QString>
#include <QStringList>

class QWidget;

// The suite of the Orvo handheld spectrophotometer and the base of the family's other suites:
// finds the chosen instrument among the Orvo SDK's devices and keeps its handle and revision.
// Its statics start and reset the SDK and list the connected instruments.
class NyvelSuite : public TestSuite
{
    Q_OBJECT

public:
    NyvelSuite(QWidget* parent, const QString& path);
    NyvelSuite(const QString& userName, const QString& developerName, QWidget* parent,
        const QString& path);
    NyvelSuite(const QString& userName, const QString& developerName, const QString& deviceTypeName,
        QWidget* parent, const QString& path);

    // The device whose "DevicePath" is the path; none when no device has it.
    void SetDev(const QString& path);
    void SetDev(NYVEL_Device_* device);
    NYVEL_Device_*& Dev();
    NYVEL_Device_* Dev() const;
    char DeviceRevision() const;
    void SetDeviceRevision(char revision);

    void SetupSuite() override;
    void TearDownSuite() override;

    static void InitializeSDK();
    static void CleanupSDK();
    // The paths of the connected Orvos that are not open, in the SDK's order.
    static QStringList UsbConnectionNames();
    static QString SDKVersion();

private:
    NYVEL_Device_* mDevice = nullptr;
    char mDeviceRevision = 0;
};
