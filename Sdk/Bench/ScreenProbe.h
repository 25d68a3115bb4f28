#pragma once

#include <QColor>
#include <QPoint>

namespace Korvel::Sdk::Bench {

// What a simulated instrument held against the screen sees: the colour the screen shows at the
// measuring spot, given relative to the window the program shows its measuring dialog in (the
// modal window, else the focus window). An invalid colour when there is no such window or no
// GUI. Callable from any thread; the screen is read on the GUI thread.
class ScreenProbe
{
public:
    static QColor ColourAt(const QPoint& spot);
};

} // namespace Korvel::Sdk::Bench
