#pragma once

#include "Tests/CheckerException.h"

// An instrument's answer the program cannot use (a memory size no instrument has), as against
// a call the SDK refused: a test that would let a refusal pass fails on this one.
class UnusableAnswer : public CheckerException
{
public:
    using CheckerException::CheckerException;
};
