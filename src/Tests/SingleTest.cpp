/*
 * Runs the steps of a test one at a time and keeps the verdict and the two log texts of the latest
 * one. RunStep clears the texts, calls the step, which appends to them, and turns an exception
 * into a failure; GetLastTestResult then hands out the result. Stop and skip requests come from
 * another thread through atomic flags, and a stop also wakes the test's wait. The texts and the
 * verdict have no lock, so they are to be read between steps.
 */
#include "Tests/SingleTest.h"

#include "Gui/KorvelMessageBoxSheet.h"
#include "Tests/TestSuite.h"
#include "Tests/TestWait.h"

#include <exception>

namespace {

// Indents every line of a step text by two blanks and ends it with a line break.
QString IndentForLog(QString xText)
{
    // An empty text stays empty, so a step without output adds no blank line to the log.
    if (xText.isEmpty())
        return xText;
    // "a\nb" becomes "  a\n  b\n": the replacement indents the later lines, the prefix the first
    // one.
    xText.replace(QLatin1String("\n"), QLatin1String("\n  "));
    return QLatin1String("  ") + xText + QLatin1Char('\n');
}

} // namespace

// The wait is made together with the test, so forwarders and callbacks can share it before a step
// runs.
SingleTest::SingleTest(
    const QString& xUserName, const QString& xDeveloperName, TestSuite* xParentSuite)
    : mParentSuite(xParentSuite)
    , mUserName(xUserName)
    , mDeveloperName(xDeveloperName)
    , mWait(std::make_shared<TestWait>())
{
}

SingleTest::~SingleTest() = default;

void SingleTest::Abort()
{
    // The flag goes up before the wait is stopped, so a step woken by the stop already sees
    // IsAborting as true.
    mAborting = true;
    mWait->RequestStop();
}

// Raises a flag that RunStep takes at the next start; a step already running has to ask IsSkipping
// itself.
void SingleTest::Skip()
{
    mSkipping = true;
}

QString SingleTest::FailTip() const
{
    return mCustomFailTip;
}

void SingleTest::Setup() { }

void SingleTest::TearDown() { }

TestSuite* SingleTest::GetParentSuite() const
{
    return mParentSuite;
}

void SingleTest::AddStep(const Step& xStep)
{
    mSteps.push_back(xStep);
}

int SingleTest::NumberOfSteps() const
{
    return static_cast<int>(mSteps.size());
}

void SingleTest::ExecuteStep(int xIndex)
{
    // With a skip pending no step will run, so an earlier stop stays visible.
    if (!mSkipping)
        ClearAborting();
    RunStep(xIndex);
}

void SingleTest::ClearAborting()
{
    mAborting = false;
}

void SingleTest::RunStep(int xIndex)
{
    // Reads and lowers the flag in one operation, so a request skips one step and none that
    // arrives in between is lost.
    const bool skipped = mSkipping.exchange(false);
    // Comes before the return, so a skipped step leaves empty texts instead of those of the step
    // before. The verdict is not touched then.
    ClearStepStrings();
    if (skipped)
        return;
    // Set before the range check, so an index of -1 or one equal to the number of steps counts as
    // failed.
    mStepResult = false;
    if (xIndex < 0 || xIndex >= NumberOfSteps())
        return;
    try {
        // An exception must not leave the step, or it would end the run. What the step wrote
        // before throwing is kept, and the handlers append the failure to it.
        mStepResult = mSteps[static_cast<size_t>(xIndex)]();
    } catch (const std::exception& e) {
        AppendStepResult(false);
        // The exception's text goes to the developer channel alone; the user just sees the
        // failure.
        mStepDeveloper += QLatin1String(" (") + QString::fromUtf8(e.what()) + QLatin1Char(')');
        mStepResult = false;
    } catch (...) {
        AppendStepResult(false);
        mStepDeveloper += QLatin1String(" (Unknown excpt)");
        mStepResult = false;
    }
}

void SingleTest::ClearStepStrings()
{
    mStepUser.clear();
    mStepDeveloper.clear();
}

void SingleTest::SetStepResult(bool xResult)
{
    mStepResult = xResult;
}

void SingleTest::SetTitleString(const QString& xUser, const QString& xDeveloper)
{
    AppendStepString(xUser, xDeveloper);
}

void SingleTest::AppendStepString(const QString& xUser, const QString& xDeveloper)
{
    mStepUser += xUser;
    // Callers with one text for both channels can leave the developer text empty.
    mStepDeveloper += xDeveloper.isEmpty() ? xUser : xDeveloper;
}

void SingleTest::AppendStepResult(bool xResult)
{
    mStepUser += tr(": ") + (xResult ? tr("Successful") : tr("Fail"));
    mStepDeveloper += xResult ? QLatin1String(": Successful") : QLatin1String(": Fail");
}

bool SingleTest::GetLastTestResult(QString& xUser, QString& xDeveloper) const
{
    xUser = IndentForLog(mStepUser);
    xDeveloper = IndentForLog(mStepDeveloper);
    return mStepResult;
}

const QString& SingleTest::GetUserName() const
{
    return mUserName;
}

const QString& SingleTest::GetDeveloperName() const
{
    return mDeveloperName;
}

int SingleTest::GetRetry() const
{
    return mRetry;
}

void SingleTest::SetRetry()
{
    ++mRetry;
}

QString SingleTest::CustomFailTip() const
{
    return mCustomFailTip;
}

QString SingleTest::DefaultFailTip(const QString& xStandard) const
{
    return mCustomFailTip.isEmpty() ? xStandard : mCustomFailTip;
}

void SingleTest::SetCustomFailTip(const QString& xTip)
{
    mCustomFailTip = xTip;
}

bool SingleTest::IsAborting()
{
    return mAborting;
}

const std::shared_ptr<TestWait>& SingleTest::Wait() const
{
    return mWait;
}

bool SingleTest::IsSkipping()
{
    return mSkipping;
}

QWidget* SingleTest::GetUiReceiver() const
{
    const TestSuite* suite = GetParentSuite();
    // A test without a suite has no receiver; SheetOpener then uses the application's thread.
    return suite ? suite->GetUiReceiver() : nullptr;
}

QString SingleTest::DisReconnectMsg()
{
    return tr("Please disconnect the instrument, reconnect it and try again. Contact Korvel "
              "Customer Service if this doesn't solve the issue.");
}

// The box opens on the GUI thread, where a stop closes the boxes shown: a stopped test opens
// none.
int SingleTest::ShowMessage(const QString& xTitle, const QString& xText)
{
    return KorvelMessageBoxSheet::Ask([&](KorvelMessageBoxSheet& sheet, QWidget* parent) {
        if (!IsAborting())
            sheet.ShowOk(parent, xTitle, xText);
    });
}

int SingleTest::ShowQuestion(
    const QString& xTitle, const QString& xText, const QString& xYes, const QString& xNo)
{
    return KorvelMessageBoxSheet::Ask([&](KorvelMessageBoxSheet& sheet, QWidget* parent) {
        // The flag is read inside the call and not before Ask, so a stop that comes while the
        // request is on its way still keeps the box from opening.
        if (!IsAborting())
            sheet.ShowQuestion(parent, xTitle, xText, xYes, xNo);
    });
}
