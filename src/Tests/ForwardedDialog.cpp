/*
 * Closes and deletes a dialog on the thread it lives in.
 */
#include "Tests/ForwardedDialog.h"

#include <QDialog>
#include <QThread>

void ForwardedDialog::Release(QObject* forwarder, QDialog* dialog)
{
    if (!dialog)
        return;
    const auto release = [forwarder, dialog] {
        QObject::disconnect(dialog, nullptr, forwarder, nullptr);
        dialog->accept();
        dialog->deleteLater();
    };
    // A blocking queued call to the current thread would deadlock, so there the lambda runs
    // directly.
    if (QThread::currentThread() == dialog->thread())
        release();
    else
        QMetaObject::invokeMethod(dialog, release, Qt::BlockingQueuedConnection);
}
