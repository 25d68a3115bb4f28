#pragma once

#include "Gui/InstructionSheet.h"

// The instruction sheet of the Orvo3 and Travo3 tests: a picture of what to do, a help text, a
// bar that fills during a time-out, Abort, and Continue and Skip when a test shows them.
class Orvo3Dialog : public InstructionSheet
{
    Q_OBJECT

public:
    explicit Orvo3Dialog(QWidget* parent);

public Q_SLOTS:
    void SetEnableSkipButton(bool xEnable);
    void SetVisibleSkipButton(bool xVisible);
};
