#pragma once

#include <QString>

class SingleTest;

// Judges the SDK results of one step of a table test and, when it goes out of scope (also
// through an exception), writes the verdict and the gathered failure texts to the step's line.
// A family gives the texts of its result codes and what a code adds (a tip, a diagnostic).
class ResultDisposer
{
public:
    // recordAlways: the verdict is written even when every call passed.
    ResultDisposer(SingleTest* test, bool recordAlways);
    // Never throws: a text that cannot be written is left out.
    virtual ~ResultDisposer();
    ResultDisposer(const ResultDisposer&) = delete;
    ResultDisposer& operator=(const ResultDisposer&) = delete;

    // True when result is 0; otherwise gathers the result's texts and fails the step.
    bool Evaluate(unsigned int result);
    void AndResult(bool value);
    bool operator()() const;
    void AddUserAdditional(const QString& text);
    void AddDeveloperAdditional(const QString& text);

protected:
    // What the family's SDK says of a failed code.
    struct Failure
    {
        QString user; // the code's user text, empty when it has none
        QString developer; // the code's developer text
        QString errorText; // the SDK's last error
        QString errorNumber;
    };

    virtual Failure Describe(unsigned int result) const = 0;
    // What the code adds beyond its texts: a tip for the test, a diagnostic for the developer.
    virtual void Consequences(unsigned int result) = 0;

private:
    void Write();

    SingleTest* mTest;
    bool mResult = true;
    bool mRecordAlways;
    QString mUserAdditional;
    QString mDeveloperAdditional;
};
