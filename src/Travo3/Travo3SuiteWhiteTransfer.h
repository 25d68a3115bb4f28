#pragma once

#include "Orvo3/Orvo3Suite.h"

// The white transfer of a Travo3 table: a freshly calibrated standalone Orvo3 measures the
// table's white reference, and the table keeps the spectrum as its new white base.
class Travo3SuiteWhiteTransfer : public Orvo3Suite
{
    Q_OBJECT

public:
    // path: the table's USB path.
    Travo3SuiteWhiteTransfer(QWidget* parent, const QString& path);

    QString GetPathTravo() const;

    void SetupSuite() override;
    void TearDownSuite() override;

private:
    QString mPathTravo;
};
