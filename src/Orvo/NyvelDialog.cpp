/*
 * Gives the instruction sheet its translated Abort and Continue captions.
 */
#include "Orvo/NyvelDialog.h"

NyvelDialog::NyvelDialog(QWidget* parent)
    : InstructionSheet(parent, tr("Abort", "buttontext"), tr("Continue"))
{
}
