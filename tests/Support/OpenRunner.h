#pragma once

#include <memory>

class TestSuite;

namespace QuillonTest {

// A runner (the framework's run loop, or the program's worker above it) with its run loop open
// to tests, which build their own suites.
template <class Runner> class OpenRunner : public Runner
{
public:
    using Runner::Runner;
    using Runner::RunSuite;
};

} // namespace QuillonTest
