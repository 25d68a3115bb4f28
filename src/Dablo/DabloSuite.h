#pragma once

#include "Tests/TestSuite.h"

#include <QStringList>

class SingleTest;

// The suite of a Dablo, with what its tests learn of the instrument: the chip identifier and
// the colour of its housing.
class DabloSuite : public TestSuite
{
    Q_OBJECT

public:
    // The path is not used: the Dablo SDK works on the one connected instrument.
    DabloSuite(QWidget* uiReceiver, const QString& path);

    void SetupSuite() override;
    void TearDownSuite() override;

    QString GetChipID() const;
    void SetChipID(const QString& chipId);
    bool IsWhiteDevice() const;
    void SetWhiteDevice(bool white);

    static unsigned int InitializeSDK();
    static void CleanupSDK();
    static QStringList UsbConnectionNames();
    static QString SDKVersion();

    // What the family's tests share: the suite of a test (null for a suite of another family),
    // an SDK option's text, whether the instrument lists a measurement mode, and " (" + the
    // SDK's last error text + ")" for the developer.
    static DabloSuite* Of(const SingleTest& test);
    static QString Option(const char* key);
    static bool HasMode(const char* mode);
    static QString ErrorSuffix();

private:
    QString mChipId;
    bool mWhiteDevice = true;
};
