#pragma once

#include "Orvo/NyvelSuite.h"

// The emergency restore: the restore library writes a restore file back into the Orvo, and
// the open and information tests then show whether the instrument works again.
class NyvelSuiteRestore : public NyvelSuite
{
    Q_OBJECT

public:
    NyvelSuiteRestore(QWidget* parent, const QString& path);

    void SetupSuite() override;
};
