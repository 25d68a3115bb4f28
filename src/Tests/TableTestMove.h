#pragma once

#include "Tests/TableMechanicsTest.h"
#include "Tests/TablePositions.h"

#include <QString>

// The titles the mechanics steps show the user.
struct TableMoveTexts
{
    QString reopen;
    QString home;
    QString move;
    QString position;
    QString foil;
};

// Exercises a scanning table's mechanics: reopens the instrument through the table, drives
// home, moves to the white tile, visits five targets within a tolerance, and switches the
// electrostatic foil on. Table holds the family's SDK calls, codes and types; the family's named
// class gives its texts.
template <class Table> class TableTestMove : public TableMechanicsTest<Table, TableMoveTexts>
{
    using Base = TableMechanicsTest<Table, TableMoveTexts>;
    using Base::mTexts;

public:
    void CreateTests() override
    {
        this->AddStep([this] { return Reopen(); });
        this->AddStep([this] { return MoveHome(); });
        this->AddStep([this] { return MoveAway(); });
        this->AddStep([this] { return PositionTolerance(); });
        this->AddStep([this] { return ElectroStaticFoil(); });
    }

    void TearDown() override
    {
        this->SetOption(Table::cFoilKey, "0");
        Base::TearDown();
    }

protected:
    using Base::Base;

private:
    using Disposer = typename Table::Disposer;
    using Point = typename Table::Point;
    // The table option that keeps the instrument on the table while the table is opened.
    static constexpr int cOpenThroughTable = 44022;

    bool Reopen()
    {
        this->SetTitleString(mTexts.reopen, "Reopen test");
        const std::string key = Table::SingleTest::OptionKey(cOpenThroughTable);
        Table::SetGlobalOption(key.c_str(), "1");
        Table::CloseDevice(this->Dev());
        Disposer result(this, true);
        result.Evaluate(Table::OpenDevice(this->Dev()));
        Table::SetGlobalOption(key.c_str(), "0");
        return result();
    }

    bool MoveHome()
    {
        this->SetTitleString(mTexts.home, "Home position test");
        Disposer result(this, true);
        return result.Evaluate(Table::MoveToHomePosition(this->Dev()));
    }

    bool MoveAway()
    {
        this->SetTitleString(mTexts.move, "Move test");
        Disposer result(this, true);
        return result.Evaluate(Table::SetPosition(this->Dev(), TablePositions::cWhiteTile<Point>));
    }

    bool PositionTolerance()
    {
        this->SetTitleString(mTexts.position, "Position test");
        Disposer result(this, true);
        TablePositions::CheckTargets<Point>(
            result, [this](Point target) { return Table::SetPosition(this->Dev(), target); },
            [this](Point& at) { return Table::GetPosition(this->Dev(), &at); });
        return result();
    }

    bool ElectroStaticFoil()
    {
        this->SetTitleString(mTexts.foil, "Electrostatic foil test");
        Disposer result(this, true);
        return result.Evaluate(this->SetOption(Table::cFoilKey, "1"));
    }
};
