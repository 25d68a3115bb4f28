#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class QWidget;
class TestSuite;
class TestWait;

// A test of a suite: an ordered list of steps, each returning its verdict and writing one log
// entry in two channels (translated user text, English developer text).
class SingleTest : public QObject
{
    Q_OBJECT

public:
    using Step = std::function<bool()>;

    SingleTest(const QString& xUserName, const QString& xDeveloperName, TestSuite* xParentSuite);
    ~SingleTest() override;

    // Called from the GUI thread while the runner holds its mutex; it also stops the test's
    // Wait(). Tests that wait on anything else override it to call the base and wake that.
    virtual void Abort();
    virtual void Skip();
    virtual bool AllowsRetry() const = 0;
    virtual QString FailTip() const;
    virtual void CreateTests() = 0;
    virtual void Setup();
    virtual void TearDown();
    virtual TestSuite* GetParentSuite() const;

    void AddStep(const Step& xStep);
    int NumberOfSteps() const;
    void ExecuteStep(int xIndex);

    void ClearStepStrings();
    void SetStepResult(bool xResult);
    void SetTitleString(const QString& xUser, const QString& xDeveloper);
    void AppendStepString(const QString& xUser, const QString& xDeveloper);
    void AppendStepResult(bool xResult);
    bool GetLastTestResult(QString& xUser, QString& xDeveloper) const;

    const QString& GetUserName() const;
    const QString& GetDeveloperName() const;
    int GetRetry() const;
    void SetRetry();
    QString CustomFailTip() const;
    void SetCustomFailTip(const QString& xTip);
    // The tip of a failed step: the custom tip when the test set one, otherwise xStandard
    // (by default the tip to reconnect the instrument).
    QString DefaultFailTip(const QString& xStandard = DisReconnectMsg()) const;
    bool IsAborting();
    // The test's one wait for the user, the instrument or a time: dialog forwarders and event
    // callbacks wake it, and Abort stops it, so no press, event or stop is lost.
    const std::shared_ptr<TestWait>& Wait() const;
    bool IsSkipping();
    QWidget* GetUiReceiver() const;

    static QString DisReconnectMsg();

    // Worker thread only: show a box on the GUI thread and block until the user has closed it;
    // a stopped test gets 0 and no box.
    int ShowMessage(const QString& xTitle, const QString& xText);
    int ShowQuestion(
        const QString& xTitle, const QString& xText, const QString& xYes, const QString& xNo);

private:
    // The runner lowers the aborting flag itself, under the mutex that Abort takes, so that a
    // stop arriving while a step starts is not lost.
    friend class SuiteRunner;
    void ClearAborting();
    void RunStep(int xIndex);

    TestSuite* mParentSuite;
    bool mStepResult = false;
    std::atomic_bool mAborting { false };
    std::atomic_bool mSkipping { false };
    int mRetry = 0;
    QString mUserName;
    QString mDeveloperName;
    QString mStepUser;
    QString mStepDeveloper;
    QString mCustomFailTip;
    std::vector<Step> mSteps;
    std::shared_ptr<TestWait> mWait;
};
