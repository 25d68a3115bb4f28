#pragma once

#include "Tests/SingleTest.h"

#include <QMetaObject>
#include <QObject>
#include <memory>

class QThread;
class QWidget;

// Opens a test's sheet from the test's thread: creates the forwarder with the test's wait,
// moves it to the GUI thread and has it create its dialog there, waiting until the dialog
// shows. The forwarder's destructor closes the sheet again.
class SheetOpener
{
public:
    // The thread a sheet for xReceiver lives on: the receiver's, or the application's.
    static QThread* GuiThread(QWidget* xReceiver);

    // xCreate is the forwarder's CreateDlg; it gets the test's receiver and then xArgs.
    template <class Forwarder, class... Params, class... Args>
    static std::unique_ptr<Forwarder> Open(
        const SingleTest& xTest, void (Forwarder::*xCreate)(QWidget*, Params...), Args&&... xArgs)
    {
        auto forwarder = std::make_unique<Forwarder>(xTest.Wait());
        QWidget* receiver = xTest.GetUiReceiver();
        forwarder->moveToThread(GuiThread(receiver));
        Forwarder* raw = forwarder.get();
        QMetaObject::invokeMethod(
            raw, [=] { (raw->*xCreate)(receiver, xArgs...); }, Qt::BlockingQueuedConnection);
        return forwarder;
    }
};
