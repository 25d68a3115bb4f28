#include "Travo/TravoSuiteWhiteTransfer.h"

#include "Tests/TestIntro.h"
#include "Travo/TravoWhiteTransfer.h"

TravoSuiteWhiteTransfer::TravoSuiteWhiteTransfer(QWidget* parent, const QString& path)
    : NyvelSuite(tr("Travo White Transfer"), QStringLiteral("Travo White Transfer"), parent, path)
    , mPathTravo(path)
{
}

QString TravoSuiteWhiteTransfer::GetPathTravo() const
{
    return mPathTravo;
}

void TravoSuiteWhiteTransfer::SetupSuite()
{
    AddTest(std::make_shared<TestIntro>(this));
    AddTest(std::make_shared<TravoWhiteTransfer>(this));
}

void TravoSuiteWhiteTransfer::TearDownSuite()
{
    NyvelSuite::TearDownSuite();
}
