/*
 * Chooses the thread for a sheet, falling back on the application object's.
 */
#include "Tests/SheetOpener.h"

#include <QCoreApplication>
#include <QThread>
#include <QWidget>

QThread* SheetOpener::GuiThread(QWidget* xReceiver)
{
    return xReceiver ? xReceiver->thread() : QCoreApplication::instance()->thread();
}
