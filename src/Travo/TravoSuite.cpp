/*
 * Passes the Travo's titles, device type name and table path to TableSuite.
 */
#include "Travo/TravoSuite.h"

TravoSuite::TravoSuite(QWidget* uiReceiver, const QString& path)
    : TableSuite(tr("Travo Tests"), "Travo Tests", "Travo", uiReceiver, path)
{
}
