#pragma once

#include "Support/BenchWindow.h"
#include "Support/SelectedTests.h"

#include <QString>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace QuillonTest {

// A family's bench window for the tests of one behaviour: it runs a suite of the family (a
// SelectedTests of FamilySuite whose tests take a Family*) with the given tests only.
template <class FamilySuite, class Family = FamilySuite> class SuiteBench : public BenchWindow
{
public:
    using Selected = SelectedTests<FamilySuite, Family>;
    using Factory = typename Selected::Factory;
    using BenchWindow::BenchWindow;

    template <class Test> static Factory Make() { return Selected::template Make<Test>(); }
    // A test made with one argument beside its suite, such as its type.
    template <class Test, class Argument> static Factory Make(Argument argument)
    {
        return [argument](Family* suite) { return std::make_shared<Test>(suite, argument); };
    }

    // Starts a suite of the given tests for the instrument at the path; its log and
    // outcome are the harness's. The preparation gives the suite what its own set-up would
    // have made before the tests.
    void Start(std::vector<Factory> factories, const QString& path,
        const std::function<void(Selected&)>& prepare = {})
    {
        mSuite = std::make_shared<Selected>(this, path, std::move(factories));
        if (prepare)
            prepare(*mSuite);
        BenchWindow::Start(mSuite);
    }
    std::shared_ptr<Selected> Suite() const { return mSuite; }

private:
    std::shared_ptr<Selected> mSuite;
};

} // namespace QuillonTest
