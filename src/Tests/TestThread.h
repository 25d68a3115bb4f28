#pragma once

#include "Tests/SuiteRunner.h"

#include <QString>

class QWidget;
struct InstrumentFamily;

// The worker: the run loop with the start slots that choose each family's
// suite.
class TestThread : public SuiteRunner
{
    Q_OBJECT

public:
    explicit TestThread(QWidget* xUiParent);
    ~TestThread() override;

public Q_SLOTS:
    // Start slots, one per instrument family, invoked queued: each runs the
    // family's suite for the instrument at xPath (the first one connected when
    // xPath is empty), or the missing-device report when that instrument is not
    // connected; they return when the run is over.
    void StartTestOrvo(QString xPath);
    void StartTestOrvo3(QString xPath);
    void StartTestTravo(QString xPath);
    void StartTestTravo3(QString xPath);
    void StartTestStrel(QString xPath);
    void StartTestDablo(QString xPath);
    void StartTestGlimo2(QString xPath);
    // Service functions: the emergency restore runs only for a connected Orvo at
    // xPath.
    void StartEmergencyRestoreOrvo(QString xPath);
    // The white transfer and the lamp test run for the table or Orvo at xPath
    // without checking that it is connected.
    void StartTravoWhiteTransfer(QString xPath);
    void StartOrvoLongTermLampTest(QString xPath);

private:
    static void InitializeSDKs();
    static void CleanupSDKs();
    void StartTest(const QString& xPath, const InstrumentFamily& xFamily);
};
