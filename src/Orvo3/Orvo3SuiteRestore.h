#pragma once

#include "Orvo3/Orvo3Suite.h"

// The Orvo3 family's restore suite: the instrument opened and described.
class Orvo3SuiteRestore : public Orvo3Suite
{
    Q_OBJECT

public:
    Orvo3SuiteRestore(QWidget* parent, const QString& path);

    void SetupSuite() override;
};
