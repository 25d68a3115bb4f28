#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QWidget;
class SingleTest;

// A named, ordered list of tests for one kind of instrument, with what the run reports at its
// end: the log title (device type name and serial) and the device-data blocks.
class TestSuite : public QObject
{
    Q_OBJECT

public:
    TestSuite(const QString& xUserName, const QString& xDeveloperName,
        const QString& xDeviceTypeName, QWidget* xUiReceiver);
    ~TestSuite() override;

    virtual int NumberOfTests();
    virtual std::shared_ptr<SingleTest> GetTest(int xIndex) const;
    virtual const QString& GetUserName() const;
    virtual const QString& GetDeveloperName() const;
    virtual void SetupSuite() = 0;
    virtual void TearDownSuite() = 0;
    virtual void AddTest(std::shared_ptr<SingleTest> xTest);

    void SetSerial(const QString& xSerial);
    QString GetSerial() const;
    QString GetDeviceTypeName() const;
    void AddDeviceData(const QString& xBlock);
    QStringList GetDeviceData() const;
    QWidget* GetUiReceiver() const;

private:
    QString mUserName;
    QString mDeveloperName;
    QString mDeviceTypeName;
    QString mSerial;
    QWidget* mUiReceiver;
    std::vector<std::shared_ptr<SingleTest>> mTests;
    QStringList mDeviceData;
};
