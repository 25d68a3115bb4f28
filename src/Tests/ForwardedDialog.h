#pragma once

class QDialog;
class QObject;

// How a dialog forwarder lets its dialog go. On the GUI thread and in one go it cuts the
// dialog's signals off from the forwarder, closes the dialog by accepting it (a rejection would
// post the stop request) and schedules its deletion; so no click can come in between, and once
// Release returns nothing the dialog emits reaches the forwarder. Called by the forwarders'
// destructors on the test's thread, where it waits for the GUI thread.
class ForwardedDialog
{
public:
    static void Release(QObject* forwarder, QDialog* dialog);
};
