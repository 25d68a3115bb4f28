#pragma once

#include "Tests/TableMechanicsTest.h"
#include "Tests/TablePositions.h"

#include <QString>

// The titles the measuring steps show the user.
struct TableMeasureTexts
{
    QString calibration;
    QString spot;
    QString scan;
};

// Calibrates the instrument mounted on a scanning table on the table's white tile, takes a spot
// there and runs one scan along a fixed line; judges only the SDK's results. Table holds the
// family's SDK calls, codes and types; the family's named class gives its texts.
template <class Table> class TableTestMeasure : public TableMechanicsTest<Table, TableMeasureTexts>
{
    using Base = TableMechanicsTest<Table, TableMeasureTexts>;
    using Base::mTexts;

public:
    void CreateTests() override
    {
        this->AddStep([this] { return Calibration(cCalibrations); });
        this->AddStep([this] { return ReflSpotMeasurement(); });
        this->AddStep([this] { return ReflScanMeasurement(); });
    }

protected:
    using Base::Base;

private:
    using Disposer = typename Table::Disposer;
    using Point = typename Table::Point;
    static constexpr int cCalibrations = 3;
    static constexpr Point cWhiteTile = TablePositions::cWhiteTile<Point>;

    bool Calibration(int count)
    {
        this->SetTitleString(mTexts.calibration, "Calibration test");
        Disposer result(this, true);
        if (!result.Evaluate(this->SetOption("MeasurementMode", "ReflectanceSpot")))
            return false;
        for (int i = 0; i < count; ++i) {
            if (!result.Evaluate(Table::SetPosition(this->Dev(), cWhiteTile))
                || !result.Evaluate(Table::Calibrate(this->Dev())))
                return false;
        }
        return result();
    }

    bool ReflSpotMeasurement()
    {
        this->SetTitleString(mTexts.spot, "Spot measurement test");
        Disposer result(this, true);
        return result.Evaluate(this->SetOption("MeasurementMode", "ReflectanceSpot"))
            && result.Evaluate(Table::SetPosition(this->Dev(), cWhiteTile))
            && result.Evaluate(Table::TriggerMeasurement(this->Dev()));
    }

    bool ReflScanMeasurement()
    {
        this->SetTitleString(mTexts.scan, "Scan measurement test");
        Disposer result(this, true);
        if (!result.Evaluate(this->SetOption("MeasurementMode", "ReflectanceScan"))
            || !result.Evaluate(Table::SetPosition(this->Dev(), cWhiteTile)))
            return false;
        this->SetOption("RecognitionKey", "RecognitionDisabled");
        return result.Evaluate(Table::Scan(
            this->Dev(), TablePositions::cScanStart<Point>, TablePositions::cScanEnd<Point>));
    }
};
