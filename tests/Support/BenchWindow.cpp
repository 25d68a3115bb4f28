/*
 * Carries a suite from Start to its logged result: the old outcome is dropped, the harness runs
 * the suite, and the log entries are then looked up by title.
 */
#include "Support/BenchWindow.h"

#include "Tests/StopRequestEvent.h"
#include "Utilities/System/Timing.h"

#include <QEvent>

using Korvel::Utilities::Time::Timing;

namespace QuillonTest {

void BenchWindow::Show()
{
    // The factor is shared beyond this window, so the destructor sets it back to 1.
    Timing::SetSpeedFactor(100.0);
    resize(800, 600);
    show();
}

BenchWindow::~BenchWindow()
{
    // What the run still does on its way out runs on the sped-up clock too.
    mHarness.End();
    Timing::SetSpeedFactor(1.0);
}

void BenchWindow::Start(std::shared_ptr<TestSuite> xSuite)
{
    Forget();
    mHarness.Start(std::move(xSuite));
}

void BenchWindow::Forget()
{
    mHarness.entries.clear();
    // Differs from the 0 and 1 that tests compare a finished run with.
    mHarness.status = -1;
}

bool BenchWindow::WaitFinished()
{
    return mHarness.WaitFinished(RunnerHarness::cLongestRunMs);
}

RunnerHarness& BenchWindow::Harness()
{
    return mHarness;
}

QString BenchWindow::Entry(const QString& xLog, const QString& xTitle)
{
    const int start = xLog.indexOf("  " + xTitle + ":");
    if (start < 0)
        return QString();
    // In "  Type: A3+\n" start is 0 and the line break is at 11, so nine characters from 2 give
    // "Type: A3+".
    return xLog.mid(start + 2, xLog.indexOf('\n', start) - start - 2);
}

QString BenchWindow::UserEntry(const QString& xTitle) const
{
    return Entry(mHarness.UserLog(), xTitle);
}

QString BenchWindow::DeveloperEntry(const QString& xTitle) const
{
    return Entry(mHarness.DeveloperLog(), xTitle);
}

bool BenchWindow::event(QEvent* xEvent)
{
    if (xEvent->type() == Quillon::StopRequestEvent) {
        mHarness.Abort();
        return true;
    }
    return QWidget::event(xEvent);
}

} // namespace QuillonTest
