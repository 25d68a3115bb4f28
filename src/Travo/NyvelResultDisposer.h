#pragma once

#include <QCoreApplication>
#include <QString>

class NyvelSingleTest;

// Judges the SDK results of one step of a Travo test and, when it goes out of scope (also
// through an exception), writes the verdict and the gathered failure texts to the step's line.
// It sets the tips of the table's mechanical failures and adds the white-tile diagnostic when a
// calibration is refused for lack of the white tile.
class NyvelResultDisposer
{
    Q_DECLARE_TR_FUNCTIONS(NyvelResultDisposer)

public:
    // recordAlways: the verdict is written even when every call passed.
    NyvelResultDisposer(NyvelSingleTest* test, bool recordAlways);
    virtual ~NyvelResultDisposer();
    NyvelResultDisposer(const NyvelResultDisposer&) = delete;
    NyvelResultDisposer& operator=(const NyvelResultDisposer&) = delete;

    // True when result is 0; otherwise gathers the result's texts and fails the step.
    bool Evaluate(unsigned int result);
    void AndResult(bool value);
    bool operator()() const;
    void AddUserAdditional(const QString& text);
    void AddDeveloperAdditional(const QString& text);

private:
    QString WhiteTileDiagnostic() const;

    NyvelSingleTest* mTest;
    bool mResult = true;
    bool mRecordAlways;
    QString mUser;
    QString mUserAdditional;
    QString mDeveloper;
    QString mDeveloperAdditional;
};
