#pragma once

#include <functional>

// Runs the program's body; an exception that escapes it becomes one line on standard output
// and the exit status 1.
int RunGuarded(const std::function<int()>& xBody);
