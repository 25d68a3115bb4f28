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
    SetTitleString(KeyStringUser(id), KeyString(id));
    const QString value = GetOption(int(id), cOptionBuffer);
    if (id == TableInformation::cSerialNumber)
        GetParentSuite()->SetSerial(value);
    const TableInformation::Shown shown = TableInformation::Show(id, value);
    AppendStepString(tr(": ") + shown.user, ": " + shown.developer);
    return true;
}

bool TravoTestInfo::QueryInternalParameters()
{
    SetTitleString(tr("Internal instrument parameters"), "Internal instrument parameters");
    for (const unsigned int id : TableInformation::InternalIds())
        CreateInternalInfo(id);
    AppendStepResult(true);
    return true;
}

void TravoTestInfo::CreateInternalInfo(unsigned int id)
{
    AppendStepString(
        QString(), TableInformation::InternalLine(id, GetOption(int(id), cOptionBuffer)));
}
