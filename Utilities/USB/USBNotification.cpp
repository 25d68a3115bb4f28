/*
 * Holds the common base of the notifiers: its Loggable name and its destructor.
 */
#include "Utilities/USB/USBNotification.h"

namespace Korvel::Utilities::USB {

USBNotification::USBNotification()
    : Loggable("Korvel.Utilities.USBNotification")
{
}

USBNotification::~USBNotification() = default;

} // namespace Korvel::Utilities::USB
