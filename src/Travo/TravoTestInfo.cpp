#include "Travo/TravoTestInfo.h"

#include "Tests/TableInformation.h"

namespace {

constexpr int cOptionBuffer = 1024;

} // namespace

TravoTestInfo::TravoTestInfo(NyvelSuite* suite)
    : NyvelSingleTest(tr("Open Travo instrument"), "Open Travo instrument", suite)
{
}

bool TravoTestInfo::AllowsRetry() const
{
    return false;
}

QString TravoTestInfo::FailTip() const
{
    return DefaultFailTip();
}

void TravoTestInfo::CreateTests()
{
    for (const unsigned int id : TableInformation::InfoIds())
        AddStep([this, id] { return InfoStep(id); });
    AddStep([this] { return QueryInternalParameters(); });
}

void TravoTestInfo::TearDown() { }

QString TravoTestInfo::KeyStringUser(unsigned int id)
{
    return id == TableInformation::cSerialNumber ? tr("Serial number Travo")
                                                 : TableInformation::TitleUser(id);
}

QString TravoTestInfo::KeyString(unsigned int id)
{
    return id == TableInformation::cSerialNumber ? QStringLiteral("Serial number Travo")
                                                 : TableInformation::Title(id);
}

bool TravoTestInfo::InfoStep(unsigned int id)
{
    return TableInformation::InfoStep(*this, id, KeyStringUser(id), KeyString(id), Reader());
}

bool TravoTestInfo::QueryInternalParameters()
{
    return TableInformation::InternalParameters(*this, Reader());
}

TableInformation::Reader TravoTestInfo::Reader() const
{
    return [this](unsigned int id) { return GetOption(int(id), cOptionBuffer); };
}
