#pragma once

#include "Tests/TableResultDisposer.h"

#include <QCoreApplication>

class NyvelSingleTest;

// The result disposer of the Travo tests: the Orvo SDK's texts of a code; the tips of the
// table's mechanical failures and the white-tile diagnostic when a calibration is refused for
// lack of the white tile.
class NyvelResultDisposer : public TableResultDisposer<NyvelSingleTest>
{
    Q_DECLARE_TR_FUNCTIONS(NyvelResultDisposer)

public:
    NyvelResultDisposer(NyvelSingleTest* test, bool recordAlways);

protected:
    void Consequences(unsigned int result) override;

private:
    QString WhiteTileDiagnostic() const;
};
