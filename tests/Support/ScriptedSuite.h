#pragma once

#include "Tests/TestSuite.h"

#include <atomic>
#include <functional>

namespace QuillonTest {

// A suite whose set-up is given by the test code; counts its set-up and tear-down.
class ScriptedSuite : public TestSuite
{
    Q_OBJECT

public:
    explicit ScriptedSuite(const QString& xName = QStringLiteral("Scripted suite"),
        const QString& xDeviceTypeName = QStringLiteral("Scripted"),
        QWidget* xUiReceiver = nullptr);

    std::function<void(ScriptedSuite&)> onSetup;
    std::atomic_int setupCalls { 0 };
    std::atomic_int tearDownCalls { 0 };

    void SetupSuite() override;
    void TearDownSuite() override;
};

} // namespace QuillonTest
