#pragma once

#include "Orvo/NyvelSuite.h"

// The long-term lamp test of an Orvo, after the instrument was opened, read and its button
// checked.
class NyvelSuiteProLamp : public NyvelSuite
{
    Q_OBJECT

public:
    NyvelSuiteProLamp(QWidget* parent, const QString& path);

    void SetupSuite() override;
};
