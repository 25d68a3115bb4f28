#pragma once

#include "Orvo/NyvelSuite.h"

// The white transfer of a Travo table: a freshly calibrated Orvo measures the table's white
// reference, and the table keeps the spectrum as its new white base.
class TravoSuiteWhiteTransfer : public NyvelSuite
{
    Q_OBJECT

public:
    // path: the table's USB path.
    TravoSuiteWhiteTransfer(QWidget* parent, const QString& path);

    QString GetPathTravo() const;

    void SetupSuite() override;
    void TearDownSuite() override;

private:
    QString mPathTravo;
};
