#pragma once

#include <QString>
#include <utility>

// A test of a scanning table with the texts its family gives it: the titles, help and remarks
// its steps show the user. Table holds the family's SDK calls, codes and types.
template <class Table, class Texts> class TableTest : public Table::SingleTest
{
protected:
    TableTest(const QString& userName, const QString& developerName, typename Table::Suite* suite,
        Texts texts)
        : Table::SingleTest(userName, developerName, suite)
        , mTexts(std::move(texts))
    {
    }

    const Texts mTexts;
};
