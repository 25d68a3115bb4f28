#pragma once

#include "Orvo3/Orvo3SingleTest.h"

#include <QMap>
#include <QString>

#include <memory>

class Orvo3DialogUIHelper;

// Asks the user, on the instruction sheet, to prepare the Orvo3 (mount a head, for the head
// types) and press its measurement button, and waits for the SDK to report the press. For the
// M3 and ambient light heads the sheet offers Skip: the instrument has no such head, and the
// later tests of that head have no steps.
class Orvo3TestButton : public Orvo3SingleTest
{
    Q_OBJECT

public:
    // What the user prepares before pressing; orders by value, so that it keys a map.
    class TestType
    {
    public:
        enum TestTypeIntern { Generic = 0, M3Head = 1, StandardHead = 2, AmbientHead = 3 };

        TestType(TestTypeIntern type)
            : mType(type)
        {
        }
        operator const TestTypeIntern&() const { return mType; }
        bool operator<(const TestType& other) const { return mType < other.mType; }

    private:
        TestTypeIntern mType;
    };

    // The English titles by type; the suite fills them before it makes its tests.
    static QMap<TestType, QString> mTitles;

    explicit Orvo3TestButton(Orvo3Suite* suite, TestType type = TestType::Generic);
    ~Orvo3TestButton() override;

    bool AllowsRetry() const override;
    QString FailTip() const override;
    void CreateTests() override;
    void TearDown() override;

    // Stores the four English titles.
    static void StoreTitles();
    // The sheet's Skip: the head is not there.
    static void DialogEvent(int event, void* context);

private:
    bool Init();
    bool ButtonTest();
    QString HelpText() const;

    std::unique_ptr<Orvo3DialogUIHelper> mDialog;
    const TestType mType;
};
