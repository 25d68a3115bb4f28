#include "Travo3/Travo3SuiteWhiteTransfer.h"

#include "Tests/TestIntro.h"
#include "Travo3/Travo3WhiteTransfer.h"

Travo3SuiteWhiteTransfer::Travo3SuiteWhiteTransfer(QWidget* parent, const QString& path)
    : Orvo3Suite(
        tr("Travo 3 White Transfer"), QStringLiteral("Travo 3 White Transfer"), parent, path)
    , mPathTravo(path)
{
}

QString Travo3SuiteWhiteTransfer::GetPathTravo() const
{
    return mPathTravo;
}

void Travo3SuiteWhiteTransfer::SetupSuite()
{
    AddTest(std::make_shared<TestIntro>(this));
    AddTest(std::make_shared<Travo3WhiteTransfer>(this));
}

void Travo3SuiteWhiteTransfer::TearDownSuite()
{
    Orvo3Suite::TearDownSuite();
}
