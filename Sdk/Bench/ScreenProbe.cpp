/*
 * Grabs a one-pixel image of the screen beneath the program's window and returns its colour,
 * whichever thread asks.
 */
#include "Sdk/Bench/ScreenProbe.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QWindow>

namespace Korvel::Sdk::Bench {

QColor ScreenProbe::ColourAt(const QPoint& spot)
{
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!application)
        return QColor();
    QColor colour;
    const auto read = [&colour, spot] {
        QWindow* window = QGuiApplication::modalWindow();
        if (!window)
            window = QGuiApplication::focusWindow();
        if (!window || !window->isVisible() || !window->screen())
            return;
        QScreen* screen = window->screen();
        // With window id 0 the grab counts from the screen's own corner: a window at (2000, 100)
        // on a screen starting at (1920, 0) turns spot (250, 299) into (330, 399).
        const QPoint onScreen = window->mapToGlobal(spot) - screen->geometry().topLeft();
        const QImage pixel = screen->grabWindow(0, onScreen.x(), onScreen.y(), 1, 1).toImage();
        if (!pixel.isNull())
            colour = pixel.pixelColor(0, 0);
    };
    // A blocking queued call to one's own thread would deadlock, so the GUI thread reads directly.
    // For other threads the blocking keeps the captured colour alive until it is written.
    if (QThread::currentThread() == application->thread())
        read();
    else
        QMetaObject::invokeMethod(application, read, Qt::BlockingQueuedConnection);
    return colour;
}

} // namespace Korvel::Sdk::Bench
