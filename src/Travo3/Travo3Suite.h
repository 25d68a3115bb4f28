#pragma once

#include "Orvo3/Orvo3Suite.h"

// The suite of a Travo3 table with the Orvo3 it carries, driven through the Orvo3 SDK's table
// extension.
class Travo3Suite : public Orvo3Suite
{
    Q_OBJECT

public:
    // path: the table's path; the suite takes the device that sits on that table.
    Travo3Suite(QWidget* uiReceiver, const QString& path);

    void SetupSuite() override;
    void TearDownSuite() override;

    static QStringList UsbConnectionNames();
    static QString SDKVersion();
};
