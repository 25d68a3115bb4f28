#pragma once

#include "Tests/TestIntro.h"

#include <QString>
#include <memory>

// The white transfer of a scanning table: a freshly calibrated instrument measures the table's
// white reference, and the table keeps the spectrum as its new white base. Runs the
// introductory test, then Test with this suite. Table holds the family's types.
template <class Table, class Test> class TableWhiteTransferSuite : public Table::Suite
{
public:
    QString GetPathTravo() const { return mPathTravo; }

    void SetupSuite() override
    {
        this->AddTest(std::make_shared<TestIntro>(this));
        this->AddTest(std::make_shared<Test>(this));
    }

protected:
    // path: the table's USB path.
    TableWhiteTransferSuite(
        const QString& userName, const QString& developerName, QWidget* parent, const QString& path)
        : Table::Suite(userName, developerName, parent, path)
        , mPathTravo(path)
    {
    }

private:
    QString mPathTravo;
};
