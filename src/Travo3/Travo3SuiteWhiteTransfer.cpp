/*
 * Passes the title, translated and untranslated, the parent and the table's path to
 * TableWhiteTransferSuite.
 */
#include "Travo3/Travo3SuiteWhiteTransfer.h"

Travo3SuiteWhiteTransfer::Travo3SuiteWhiteTransfer(QWidget* parent, const QString& path)
    : TableWhiteTransferSuite(
        tr("Travo 3 White Transfer"), QStringLiteral("Travo 3 White Transfer"), parent, path)
{
}
