#pragma once

#include <QString>
#include <utility>

// What the table tests that drive the table share: they run once, give the default tip, keep
// the titles their steps show the user, and end with the table at home and the instrument let
// go. Table holds the family's SDK calls, codes and types.
template <class Table, class Texts> class TableMechanicsTest : public Table::SingleTest
{
public:
    bool AllowsRetry() const override { return false; }
    QString FailTip() const override { return this->DefaultFailTip(); }

    void TearDown() override
    {
        Table::MoveToHomePosition(this->Dev());
        this->SetOption(Table::cHoldKey, "0");
    }

protected:
    TableMechanicsTest(const QString& userName, const QString& developerName,
        typename Table::Suite* suite, Texts texts)
        : Table::SingleTest(userName, developerName, suite)
        , mTexts(std::move(texts))
    {
    }

    const Texts mTexts;
};
