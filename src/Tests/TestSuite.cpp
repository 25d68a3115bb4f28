/*
 * Keeps the tests of one run in the order they were added, together with the names and instrument
 * data that the run reports. Tests are shared, so a caller that got one from GetTest keeps it
 * alive even after the suite has cleared its own list. The serial and the device data start empty
 * and are filled through their setters.
 */
#include "Tests/TestSuite.h"

#include "Tests/CheckerException.h"
#include "Tests/SingleTest.h"

TestSuite::TestSuite(const QString& xUserName, const QString& xDeveloperName,
    const QString& xDeviceTypeName, QWidget* xUiReceiver)
    : mUserName(xUserName)
    , mDeveloperName(xDeveloperName)
    , mDeviceTypeName(xDeviceTypeName)
    , mUiReceiver(xUiReceiver)
{
}

TestSuite::~TestSuite()
{
    // The tests go first, while the suite they point to is still whole.
    mTests.clear();
}

int TestSuite::NumberOfTests()
{
    return static_cast<int>(mTests.size());
}

std::shared_ptr<SingleTest> TestSuite::GetTest(int xIndex) const
{
    // The range is checked before the cast to size_t, which would turn -1 into a huge index. With
    // two tests, 0 and 1 pass and 2 throws.
    if (xIndex < 0 || xIndex >= static_cast<int>(mTests.size()))
        throw CheckerException("invalid test access");
    return mTests[static_cast<size_t>(xIndex)];
}

const QString& TestSuite::GetUserName() const
{
    return mUserName;
}

const QString& TestSuite::GetDeveloperName() const
{
    return mDeveloperName;
}

void TestSuite::AddTest(std::shared_ptr<SingleTest> xTest)
{
    mTests.push_back(std::move(xTest));
}

void TestSuite::SetSerial(const QString& xSerial)
{
    mSerial = xSerial;
}

QString TestSuite::GetSerial() const
{
    return mSerial;
}

QString TestSuite::GetDeviceTypeName() const
{
    return mDeviceTypeName;
}

void TestSuite::AddDeviceData(const QString& xBlock)
{
    mDeviceData.append(xBlock);
}

QStringList TestSuite::GetDeviceData() const
{
    return mDeviceData;
}

QWidget* TestSuite::GetUiReceiver() const
{
    return mUiReceiver;
}
