/*
 * Passes the Travo 3 titles, the receiver and the path to TableSuite.
 */
#include "Travo3/Travo3Suite.h"

Travo3Suite::Travo3Suite(QWidget* uiReceiver, const QString& path)
    : TableSuite(tr("Travo 3 Tests"), "Travo 3 Tests", "Travo 3", uiReceiver, path)
{
}
