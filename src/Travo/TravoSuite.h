#pragma once

#include "Orvo/NyvelSuite.h"

#include <QStringList>

// The suite of a Travo table with the Orvo it carries, driven through the Orvo SDK's table
// extension.
class TravoSuite : public NyvelSuite
{
    Q_OBJECT

public:
    // path: the table's path; the suite takes the device that sits on that table.
    TravoSuite(QWidget* uiReceiver, const QString& path);

    void SetupSuite() override;
    void TearDownSuite() override;

    static QStringList UsbConnectionNames();
    static QString SDKVersion();
};
