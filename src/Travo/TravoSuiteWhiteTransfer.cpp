/*
 * Passes the title, translated and in English, and the table path to TableWhiteTransferSuite.
 */
#include "Travo/TravoSuiteWhiteTransfer.h"

TravoSuiteWhiteTransfer::TravoSuiteWhiteTransfer(QWidget* parent, const QString& path)
    : TableWhiteTransferSuite(
        tr("Travo White Transfer"), QStringLiteral("Travo White Transfer"), parent, path)
{
}
