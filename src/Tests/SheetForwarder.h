#pragma once

#include <QObject>
#include <QPointer>
#include <QThread>

#include <memory>

class QDialog;
class TestWait;

// The base of a dialog forwarder: lives on the GUI thread and drives one sheet for a test on
// another thread. It holds the test's wait from its construction on, before its sheet exists,
// so a press, a chosen file or a stop always reaches the waiting test. The sheet is created on
// the GUI thread (by the forwarder's CreateDlg, see SheetOpener) and released there.
class SheetForwarder : public QObject
{
    Q_OBJECT

public:
    // Without a wait of the test's own it makes one; GetWait hands it to the test.
    explicit SheetForwarder(std::shared_ptr<TestWait> xWait = {});
    // Must run on a thread other than the GUI thread: the sheet closes there meanwhile.
    ~SheetForwarder() override;

    std::shared_ptr<TestWait> GetWait() const;

protected:
    // On the GUI thread, once the sheet is created.
    void SetDialog(QDialog* xDialog);
    template <class Dialog> Dialog* GetDialog() const
    {
        return static_cast<Dialog*>(mDialog.data());
    }
    // Cuts the sheet's signals off from this forwarder, closes it and schedules its deletion;
    // once it returns no click reaches the forwarder. A forwarder whose own slots take the
    // sheet's signals calls it first in its destructor.
    void ReleaseDialog();
    // Runs xCall on this forwarder's thread and waits for it; directly when already there.
    template <class Call> void OnOwnThread(Call xCall)
    {
        if (QThread::currentThread() == thread())
            xCall();
        else
            QMetaObject::invokeMethod(this, xCall, Qt::BlockingQueuedConnection);
    }
    // From any thread: xCall(dialog) on the GUI thread while the sheet exists, waiting for it.
    template <class Dialog, class Call> void WithDialog(Call xCall)
    {
        OnOwnThread([this, &xCall] {
            if (auto* dialog = GetDialog<Dialog>())
                xCall(*dialog);
        });
    }

private:
    QPointer<QDialog> mDialog;
    std::shared_ptr<TestWait> mWait;
};
