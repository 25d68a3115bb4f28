#pragma once

#include "Gui/InstructionSheet.h"

// The instruction sheet of the Orvo and Travo tests: a picture of what to do, a help text, a
// bar that fills during a time-out, Abort and an optional Continue.
class NyvelDialog : public InstructionSheet
{
    Q_OBJECT

public:
    explicit NyvelDialog(QWidget* parent);
};
