#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

namespace QuillonTest {

// Presses a button of the shown dialogs as a user would, whenever one shows it, for as long as
// it lives: for a run that passes a sheet on its way (Skip on the Strel's print sheet) while
// the test waits for the run's end. Works on the GUI thread's event loop.
class ButtonPresser : public QObject
{
public:
    explicit ButtonPresser(const QString& xText);

    int Presses() const;

private:
    void Look();

    QString mText;
    QTimer mTimer;
    int mPresses = 0;
};

} // namespace QuillonTest
