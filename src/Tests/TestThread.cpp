#include "Tests/TestThread.h"

#include "Gui/KorvelMessageBoxSheet.h"
#include "Orvo/NyvelSuiteProLamp.h"
#include "Orvo/NyvelSuiteRestore.h"
#include "Orvo3/Orvo3Suite.h"
#include "Tests/CheckerException.h"
#include "Tests/InstrumentModels.h"
#include "Tests/SingleTest.h"
#include "Tests/TestSuite.h"
#include "Tests/TestSuiteMissingDevice.h"
#include "Travo/TravoSuiteWhiteTransfer.h"

#include <QLoggingCategory>
#include <QMessageBox>
#include <QMutexLocker>
#include <exception>

Q_LOGGING_CATEGORY(lcRunner, "quillon.runner")

namespace {

// A test's name as the header of its attempt in one log channel.
QString TestHeader(const QString& xName)
{
    return xName.isEmpty() ? QString() : QLatin1Char('\n') + xName + QLatin1Char('\n');
}

QString TipParagraph(const QString& xTip)
{
    return TestThread::tr("Tip:\n%1", "Dialog message. Eg: 'Tip: put instrument on white tile'")
        .arg(xTip);
}

QString DeviceName(const InstrumentFamily& xFamily)
{
    return TestThread::tr(xFamily.name.source, xFamily.name.comment);
}

} // namespace

void TestThread::BeginRun()
{
    QMutexLocker lock(&mMutex);
    mAbortRequested = false;
}

TestThread::TestThread(QWidget* xUiParent)
    : mUiParent(xUiParent)
{
    InstrumentModels::IntroduceFamilies();
    InitializeSDKs();
}

TestThread::~TestThread()
{
    try {
        QMutexLocker lock(&mMutex);
        mCurrentTest.reset();
        mSuite.reset();
    } catch (...) {
        // Releasing an instrument must not keep the SDKs from being reset.
    }
    CleanupSDKs();
}

void TestThread::InitializeSDKs()
{
    for (const InstrumentFamily* family : InstrumentModels::Families()) {
        if (family->initializeSdk)
            family->initializeSdk();
    }
}

void TestThread::CleanupSDKs()
{
    for (const InstrumentFamily* family : InstrumentModels::Families()) {
        if (family->cleanupSdk)
            family->cleanupSdk();
    }
}

void TestThread::StartTestOrvo(QString xPath)
{
    StartTest(xPath, InstrumentModels::Orvo);
}

void TestThread::StartTestOrvo3(QString xPath)
{
    StartTest(xPath, InstrumentModels::Orvo3);
}

void TestThread::StartTestTravo(QString xPath)
{
    StartTest(xPath, InstrumentModels::Travo);
}

void TestThread::StartTestTravo3(QString xPath)
{
    // The table is driven through the Orvo3 SDK, which starts again for its run.
    Orvo3Suite::InitializeSDK();
    StartTest(xPath, InstrumentModels::Travo3);
}

void TestThread::StartTestStrel(QString xPath)
{
    StartTest(xPath, InstrumentModels::Strel);
}

void TestThread::StartTestDablo(QString xPath)
{
    StartTest(xPath, InstrumentModels::Dablo);
}

void TestThread::StartTestGlimo2(QString xPath)
{
    StartTest(xPath, InstrumentModels::Glimo2);
}

void TestThread::StartEmergencyRestoreOrvo(QString xPath)
{
    // An empty path names no instrument to restore.
    const InstrumentFamily& orvo = InstrumentModels::Orvo;
    if (!xPath.isEmpty() && orvo.connectedPaths().contains(xPath))
        RunSuite(std::make_shared<NyvelSuiteRestore>(mUiParent, xPath));
    else
        RunSuite(std::make_shared<TestSuiteMissingDevice>(mUiParent, DeviceName(orvo)));
}

void TestThread::StartTravoWhiteTransfer(QString xPath)
{
    RunSuite(std::make_shared<TravoSuiteWhiteTransfer>(mUiParent, xPath));
}

void TestThread::StartOrvoLongTermLampTest(QString xPath)
{
    RunSuite(std::make_shared<NyvelSuiteProLamp>(mUiParent, xPath));
}

void TestThread::StartTest(const QString& xPath, const InstrumentFamily& xFamily)
{
    const QStringList names = xFamily.connectedPaths();
    const int index = xPath.isEmpty() ? 0 : names.indexOf(xPath);
    if (index >= 0 && index < names.size())
        RunSuite(xFamily.makeSuite(mUiParent, names.at(index)));
    else
        RunSuite(std::make_shared<TestSuiteMissingDevice>(mUiParent, DeviceName(xFamily)));
}

QString TestThread::GetTestTitle() const
{
    return mSuite ? mSuite->GetUserName() : tr("Unknown Test");
}

void TestThread::Abort()
{
    QMutexLocker lock(&mMutex);
    mAbortRequested = true;
    if (mCurrentTest)
        mCurrentTest->Abort();
}

void TestThread::RunSuite(std::shared_ptr<TestSuite> xSuite)
{
    {
        QMutexLocker lock(&mMutex);
        mSuite = std::move(xSuite);
    }
    run();
}

void TestThread::run()
{
    if (!mSuite) {
        FinishTests(Quillon::TestFail, QString());
        return;
    }
    emit suiteName(mSuite->GetUserName(), mSuite->GetDeveloperName());
    try {
        mSuite->SetupSuite();
        emit progressOverallMaximum(mSuite->NumberOfTests());
        for (int i = 0; i < mSuite->NumberOfTests() && !mAbortRequested; ++i) {
            {
                QMutexLocker lock(&mMutex);
                mCurrentTest = mSuite->GetTest(i);
            }
            // Outside the lock: creating the steps may ask the SDK, and Stop takes the lock.
            mCurrentTest->CreateTests();
            emit progressOverallMaximum(mSuite->NumberOfTests());
            emit progressOverallValue(i);
            RunSingleTest();
        }
    } catch (const std::exception& e) {
        if (mAbortRequested)
            FinishTests(Quillon::TestAbort, QString());
        else
            FinishTests(Quillon::TestFail, QString::fromUtf8(e.what()));
        return;
    } catch (...) {
        FinishTests(mAbortRequested ? Quillon::TestAbort : Quillon::TestFail, QString());
        return;
    }
    FinishTests(mAbortRequested ? Quillon::TestAbort : Quillon::TestPass, QString());
}

void TestThread::RunSingleTest()
{
    const std::shared_ptr<SingleTest> test = mCurrentTest;
    const int steps = test->NumberOfSteps();
    if (steps < 1) {
        test->TearDown();
        return;
    }
    emit progressSingleMaximum(steps);
    emit singleStepName(test->GetUserName());
    for (;;) {
        try {
            emit log(TestHeader(test->GetUserName()), TestHeader(test->GetDeveloperName()));
            emit progressSingleValue(0);
            test->SetCustomFailTip(QString());
            test->Setup();
            for (int s = 0; s < test->NumberOfSteps() && PrepareStep(*test); ++s) {
                emit progressSingleValue(s);
                test->RunStep(s);
                EvaluateStepResult(test);
            }
        } catch (...) {
            // One tear-down per attempt; one that fails does not keep the question away.
            try {
                test->TearDown();
            } catch (...) {
                qCWarning(lcRunner) << "the tear-down of" << test->GetDeveloperName() << "failed";
            }
            if (!AskForRetry())
                throw;
            if (mAbortRequested)
                return;
            test->SetRetry();
            emit log(QLatin1Char('\n') + tr("Repeating test..."),
                QStringLiteral("\nRepeating test %1...").arg(test->GetRetry() + 1));
            continue;
        }
        test->TearDown();
        return;
    }
}

bool TestThread::PrepareStep(SingleTest& xTest)
{
    QMutexLocker lock(&mMutex);
    if (mAbortRequested)
        return false;
    // A skipped step leaves the flag alone, as it runs nothing.
    if (!xTest.IsSkipping())
        xTest.ClearAborting();
    return true;
}

void TestThread::EvaluateStepResult(std::shared_ptr<SingleTest> xTest)
{
    QString user;
    QString developer;
    const bool ok = xTest->GetLastTestResult(user, developer);
    if (!ok && !xTest->IsAborting()) {
        const QString tip = xTest->FailTip();
        if (!tip.isEmpty()) {
            user += QLatin1String("\n\n") + TipParagraph(tip);
            if (!user.endsWith(QLatin1Char('\n')))
                user += QLatin1Char('\n');
        }
    }
    emit log(user, developer);
    if (!ok)
        throw CheckerException("");
}

bool TestThread::AskForRetry()
{
    if (!mCurrentTest->AllowsRetry() || mAbortRequested)
        return false;
    QString text = tr("Do you want to repeat this test?");
    const QString tip = mCurrentTest->FailTip();
    if (!tip.isEmpty())
        text += QLatin1String("\n\n") + TipParagraph(tip);
    const QString title = tr("Test failed");
    // The question opens on the GUI thread, where a stop closes the boxes shown: after a stop
    // it opens none.
    const int answer = KorvelMessageBoxSheet::Ask([&](KorvelMessageBoxSheet& sheet,
                                                      QWidget* parent) {
        if (!mAbortRequested)
            sheet.Show(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    });
    return answer == QMessageBox::Yes;
}

void TestThread::FinishTests(Quillon::TestExitStatus xStatus, const QString& xMessage)
{
    QString user = QStringLiteral("\n*** ");
    QString developer = user;
    switch (xStatus) {
    case Quillon::TestPass:
        user += tr("PASS");
        developer += QLatin1String("PASS");
        break;
    case Quillon::TestFail:
        user += tr("FAIL");
        developer += xMessage.isEmpty()
            ? QStringLiteral("FAIL")
            : QLatin1String("FAILED with '") + xMessage + QLatin1Char('\'');
        break;
    case Quillon::TestAbort:
        user += tr("ABORT");
        developer += QLatin1String("ABORT");
        break;
    }
    user += QLatin1String(" ***\n");
    developer += QLatin1String(" ***\n");
    if (mSuite && !mSuite->GetDeviceData().isEmpty())
        developer += QLatin1Char('\n') + mSuite->GetDeviceData().join(QLatin1String("\n\n"));
    emit log(user, developer);
    if (mSuite) {
        const QString serial = mSuite->GetSerial();
        emit logTitle(serial.isEmpty() ? mSuite->GetDeviceTypeName()
                                       : mSuite->GetDeviceTypeName() + QLatin1Char(' ') + serial);
        try {
            mSuite->TearDownSuite();
        } catch (...) {
            // A suite that cannot release its instrument does not change the outcome.
        }
    }
    emit finished(xStatus, GetTestTitle());
}
