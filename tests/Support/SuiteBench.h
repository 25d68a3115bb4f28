#pragma once

#include "Support/BenchWindow.h"
#include "Support/PartSuite.h"

#include <QString>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace QuillonTest {

// A family's bench window for the tests of one behaviour: it runs a part suite of the family (a
// PartSuite of FamilySuite whose tests take a Family*) with the given tests only.
template <class FamilySuite, class Family = FamilySuite> class SuiteBench : public BenchWindow
{
public:
    using Part = PartSuite<FamilySuite, Family>;
    using Factory = typename Part::Factory;

    template <class Test> static Factory Make() { return Part::template Make<Test>(); }
    // A test made with one argument beside its suite, such as its type.
    template <class Test, class Argument> static Factory Make(Argument argument)
    {
        return [argument](Family* suite) { return std::make_shared<Test>(suite, argument); };
    }

    // Starts a part suite of the given tests for the instrument at the path; its log and
    // outcome are the harness's.
    void Start(std::vector<Factory> factories, const QString& path)
    {
        mSuite = std::make_shared<Part>(this, path, std::move(factories));
        BenchWindow::Start(mSuite);
    }
    std::shared_ptr<Part> Suite() const { return mSuite; }

private:
    std::shared_ptr<Part> mSuite;
};

} // namespace QuillonTest
