#pragma once

#include "Orvo/NyvelSuiteSdk.h"
#include "Tests/HandheldSuite.h"

#include <QString>

class QWidget;

// The suite of the Orvo handheld spectrophotometer and the base of the family's other suites:
// finds the chosen instrument among the Orvo SDK's devices and keeps its handle and revision.
// Its statics start and reset the SDK and list the connected instruments.
class NyvelSuite : public HandheldSuite<NyvelSuiteSdk>
{
    Q_OBJECT

public:
    NyvelSuite(QWidget* parent, const QString& path);
    NyvelSuite(const QString& userName, const QString& developerName, QWidget* parent,
        const QString& path);
    using HandheldSuite::HandheldSuite;

    void SetupSuite() override;

    static void InitializeSDK();
};
