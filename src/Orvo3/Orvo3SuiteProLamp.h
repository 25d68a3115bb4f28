#pragma once

#include "Orvo3/Orvo3Suite.h"

// The long-term lamp test of an Orvo3, after the instrument was opened, read and its button
// checked.
class Orvo3SuiteProLamp : public Orvo3Suite
{
    Q_OBJECT

public:
    Orvo3SuiteProLamp(QWidget* parent, const QString& path);

    void SetupSuite() override;
};
