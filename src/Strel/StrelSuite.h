#pragma once

#include "Tests/TestSuite.h"

#include <QStringList>

// The suite of a Strel chart reader. The SDK works on the one connected instrument without a
// handle, so the suite opens and holds nothing.
class StrelSuite : public TestSuite
{
    Q_OBJECT

public:
    StrelSuite(QWidget* uiReceiver, const QString& path);
    StrelSuite(const QString& userName, const QString& developerName, QWidget* uiReceiver,
        const QString& path);

    void SetupSuite() override;
    void TearDownSuite() override;

    static void InitializeSDK();
    static void CleanupSDK();
    static QString SDKVersion();
    static QStringList UsbConnectionNames();
};
