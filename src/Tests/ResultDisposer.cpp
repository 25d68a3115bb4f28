/*
 * Collects the outcome of a step's SDK calls and writes it once, on destruction. Evaluate asks the
 * derived class for a failure's texts and effects at the time of the call, because the derived
 * part no longer exists when the base destructor writes. One failure fixes the verdict; later
 * successes do not lift it.
 */
#include "Tests/ResultDisposer.h"

#include "Tests/SingleTest.h"

#include <QLoggingCategory>

#include <exception>

namespace {

Q_LOGGING_CATEGORY(lcResultDisposer, "quillon.tests.resultdisposer")

} // namespace

ResultDisposer::ResultDisposer(SingleTest* test, bool recordAlways)
    : mTest(test)
    , mRecordAlways(recordAlways)
{
}

ResultDisposer::~ResultDisposer()
{
    // Runs while a step returns or throws: an exception here would end the program.
    try {
        Write();
    } catch (const std::exception& e) {
        qCWarning(lcResultDisposer) << "step line not written:" << e.what();
    } catch (...) {
        qCWarning(lcResultDisposer) << "step line not written";
    }
}

void ResultDisposer::Write()
{
    // The verdict goes before the bracketed details, giving for example ": Fail (text)".
    if (mRecordAlways || !mResult)
        mTest->AppendStepResult(mResult);
    const QString user
        = mUserAdditional.isEmpty() ? QString() : QLatin1String(" (") + mUserAdditional + ')';
    const QString developer = mDeveloperAdditional.isEmpty()
        ? QString()
        : QLatin1String(" (") + mDeveloperAdditional + ')';
    // With an empty developer text, AppendStepString puts the user text into that channel too.
    mTest->AppendStepString(user, developer);
}

bool ResultDisposer::Evaluate(unsigned int result)
{
    if (result == 0)
        return true;
    const Failure failure = Describe(result);
    mUserAdditional += failure.user;
    // Developer text "Open", error text "timeout" and number "5" give "Open - 'timeout' - 5".
    // Texts of several failures follow each other without a separator.
    mDeveloperAdditional += failure.developer + QLatin1String(" - '") + failure.errorText
        + QLatin1String("' - ") + failure.errorNumber;
    Consequences(result);
    mResult = false;
    return false;
}

void ResultDisposer::AndResult(bool value)
{
    mResult = mResult && value;
}

bool ResultDisposer::operator()() const
{
    return mResult;
}

void ResultDisposer::AddUserAdditional(const QString& text)
{
    mUserAdditional += text;
}

void ResultDisposer::AddDeveloperAdditional(const QString& text)
{
    mDeveloperAdditional += text;
}
