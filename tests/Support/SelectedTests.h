#pragma once

#include "Tests/SingleTest.h"

#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QWidget;

namespace QuillonTest {

// A family suite with the given tests only, for the tests of one behaviour: the family's suite
// finds the instrument at the path, and each factory makes one test of the family (whose tests
// take a Family*) for it.
template <class Suite, class Family = Suite> class SelectedTests : public Suite
{
public:
    using Factory = std::function<std::shared_ptr<SingleTest>(Family*)>;

    SelectedTests(QWidget* window, const QString& path, std::vector<Factory> factories)
        : Suite(window, path)
        , mFactories(std::move(factories))
    {
    }

    void SetupSuite() override
    {
        for (const Factory& factory : mFactories)
            this->AddTest(factory(this));
    }

    template <class Test> static Factory Make()
    {
        return [](Family* suite) { return std::make_shared<Test>(suite); };
    }

private:
    std::vector<Factory> mFactories;
};

} // namespace QuillonTest
