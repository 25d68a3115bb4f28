#pragma once

#include "Tests/TableInformation.h"

#include <QString>

// Logs a scanning table's identity and usage counters, hands its serial number to the suite for
// the log title, and dumps the table's internal parameters for the developer. Never fails.
// Table holds the family's SDK types; the family's named class gives the serial number's title.
template <class Table> class TableTestInfo : public Table::SingleTest
{
public:
    bool AllowsRetry() const override { return false; }
    QString FailTip() const override { return this->DefaultFailTip(); }

    void CreateTests() override
    {
        for (const unsigned int id : TableInformation::InfoIds())
            this->AddStep([this, id] { return InfoStep(id); });
        this->AddStep([this] { return QueryInternalParameters(); });
    }

    void TearDown() override { }

protected:
    // serialUser, serialDeveloper: the title of the table's serial number.
    TableTestInfo(const QString& userName, const QString& developerName,
        typename Table::Suite* suite, QString serialUser, QString serialDeveloper)
        : Table::SingleTest(userName, developerName, suite)
        , mSerialUser(std::move(serialUser))
        , mSerialDeveloper(std::move(serialDeveloper))
    {
    }

private:
    static constexpr int cOptionBuffer = 1024;

    bool InfoStep(unsigned int id)
    {
        const bool serial = id == TableInformation::cSerialNumber;
        return TableInformation::InfoStep(*this, id,
            serial ? mSerialUser : TableInformation::TitleUser(id),
            serial ? mSerialDeveloper : TableInformation::Title(id), Reader());
    }

    bool QueryInternalParameters() { return TableInformation::InternalParameters(*this, Reader()); }

    TableInformation::Reader Reader() const
    {
        return [this](unsigned int id) { return this->GetOption(int(id), cOptionBuffer); };
    }

    const QString mSerialUser;
    const QString mSerialDeveloper;
};
