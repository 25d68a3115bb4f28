#include "Travo3/Travo3TestInfo.h"

#include "Tests/TableInformation.h"

namespace {

constexpr int cOptionBuffer = 1024;

} // namespace

// A title of its own: the log would otherwise show the open test's name twice.
Travo3TestInfo::Travo3TestInfo(Orvo3Suite* suite)
    : Orvo3SingleTest(tr("Travo 3 information"), "Travo 3 information", suite)
{
}

bool Travo3TestInfo::AllowsRetry() const
{
    return false;
}

QString Travo3TestInfo::FailTip() const
{
    return DefaultFailTip();
}

void Travo3TestInfo::CreateTests()
{
    for (const unsigned int id : TableInformation::InfoIds())
        AddStep([this, id] { return InfoStep(id); });
    AddStep([this] { return QueryInternalParameters(); });
}

void Travo3TestInfo::TearDown() { }

QString Travo3TestInfo::KeyStringUser(unsigned int id)
{
    return id == TableInformation::cSerialNumber ? tr("Serial number Travo3")
                                                 : TableInformation::TitleUser(id);
}

QString Travo3TestInfo::KeyString(unsigned int id)
{
    return id == TableInformation::cSerialNumber ? QStringLiteral("Serial number Travo3")
                                                 : TableInformation::Title(id);
}

bool Travo3TestInfo::InfoStep(unsigned int id)
{
    return TableInformation::InfoStep(*this, id, KeyStringUser(id), KeyString(id), Reader());
}

bool Travo3TestInfo::QueryInternalParameters()
{
    return TableInformation::InternalParameters(*this, Reader());
}

TableInformation::Reader Travo3TestInfo::Reader() const
{
    return [this](unsigned int id) { return GetOption(int(id), cOptionBuffer); };
}
