#pragma once

#include "Tests/TestSuite.h"

#include <QStringList>
#include <memory>

class Glimo2;

// The suite of a Glimo colorimeter; it owns the run's colorimeter and lends it to its tests.
class Glimo2Suite : public TestSuite
{
    Q_OBJECT

public:
    // The path is not used: the colorimeter is opened by its USB ids.
    Glimo2Suite(QWidget* uiReceiver, const QString& path);
    ~Glimo2Suite() override;

    void SetupSuite() override;
    void TearDownSuite() override;

    std::shared_ptr<Glimo2> GetGlimo2() const;
    void SetGlimo2(std::shared_ptr<Glimo2> glimo2);

    static void InitializeSDK();
    static void CleanupSDK();
    static QString SDKVersion();
    static QStringList UsbConnectionNames();

private:
    std::shared_ptr<Glimo2> mGlimo2;
};
