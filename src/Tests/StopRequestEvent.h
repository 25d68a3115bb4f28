#pragma once

#include <QEvent>

namespace Quillon {

// The custom event that Stop Test and the tests' dialogs post to the main window, which stops
// the run.
constexpr QEvent::Type StopRequestEvent = QEvent::Type(1005);

} // namespace Quillon
