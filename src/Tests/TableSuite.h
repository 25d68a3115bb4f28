#pragma once

#include "Tests/TestIntro.h"

#include <QString>
#include <QStringList>
#include <memory>

// The suite of a scanning table with the instrument it carries: it takes the device that sits
// on the table at the path and runs the introductory test, then Tests in their order, each with
// this suite. Table holds the family's SDK calls, codes and types.
template <class Table, class... Tests> class TableSuite : public Table::Suite
{
public:
    void SetupSuite() override
    {
        this->AddTest(std::make_shared<TestIntro>(this));
        (this->AddTest(std::make_shared<Tests>(this)), ...);
    }

    // The paths of the connected tables.
    static QStringList UsbConnectionNames()
    {
        // Read with the growing reader, so that a long list of tables is never cut.
        const std::string key = Table::SingleTest::OptionKey(cTablePathsOption);
        return Table::SingleTest::GetGlobalOption(key.c_str()).split(';', Qt::SkipEmptyParts);
    }
    static QString SDKVersion()
    {
        return Table::SingleTest::GetGlobalOption(Table::cSdkVersionKey);
    }

protected:
    // path: the table's path.
    TableSuite(const QString& userName, const QString& developerName, const QString& typeName,
        QWidget* uiReceiver, const QString& path)
        : Table::Suite(userName, developerName, typeName, uiReceiver, path)
    {
        typename Table::Device** devices = nullptr;
        std::uint32_t count = 0;
        Table::GetDevices(&devices, &count);
        for (std::uint32_t i = 0; i < count; ++i) {
            if (Table::SingleTest::GetOption(Table::cTablePathKey, devices[i]) == path) {
                this->SetDev(devices[i]);
                return;
            }
        }
    }

private:
    // The table option that lists the connected tables' paths, separated by ";".
    static constexpr int cTablePathsOption = 44012;
};
