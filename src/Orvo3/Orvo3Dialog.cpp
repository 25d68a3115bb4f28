/*
 * Fixes the sheet's three button labels and exposes the base class's Skip button controls as
 * slots.
 */
#include "Orvo3/Orvo3Dialog.h"

Orvo3Dialog::Orvo3Dialog(QWidget* parent)
    : InstructionSheet(parent, tr("Abort", "buttontext"), tr("Continue"), tr("Skip", "buttontext"))
{
}

void Orvo3Dialog::SetEnableSkipButton(bool xEnable)
{
    EnableSkipButton(xEnable);
}

void Orvo3Dialog::SetVisibleSkipButton(bool xVisible)
{
    ShowSkipButton(xVisible);
}
