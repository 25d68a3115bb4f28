/*
 * Adds to an SDK result code what helps to explain it. Two mechanical errors set a tip for the
 * user, two calibration errors give the developer a dump of option values read through the test,
 * and other codes add nothing.
 */
#include "Travo/NyvelResultDisposer.h"

#include "Orvo/NyvelSingleTest.h"

#include "Sdk/Orvo/NyvelSDK.h"

namespace {

constexpr int cOptionBuffer = 1024;

} // namespace

NyvelResultDisposer::NyvelResultDisposer(NyvelSingleTest* test, bool recordAlways)
    : TableResultDisposer(test, recordAlways)
{
}

void NyvelResultDisposer::Consequences(unsigned int result)
{
    switch (result) {
    case NYVEL_ERR_POSITION_NOT_REACHED:
        mTest->SetCustomFailTip(
            tr("Please make sure that no objects are leaning or resting on the Travo table."));
        break;
    case NYVEL_ERR_NOT_MOUNTED:
        mTest->SetCustomFailTip(
            tr("Please make sure that the Orvo is correctly mounted on the Travo table."));
        break;
    case NYVEL_ERR_NOT_CALIBRATED:
    case NYVEL_ERR_NOT_ON_WHITE_TILE:
        AddDeveloperAdditional(WhiteTileDiagnostic());
        break;
    default:
        break;
    }
}

// The values the SDK judges the white tile by, read as it gives them.
QString NyvelResultDisposer::WhiteTileDiagnostic() const
{
    const auto option = [this](int id) { return mTest->GetOption(id, cOptionBuffer); };
    const QString line = QStringLiteral("\n    ");
    QString text = line + QLatin1String("int: ") + option(30002) + QLatin1String(", sint: ")
        + option(3003) + QLatin1String(", tol: ") + option(44351);
    // Any answer but "1", an empty one included, leaves the dirt values out.
    if (option(44352) == QLatin1String("1"))
        text += line + QLatin1String("dirt dE: ") + option(44355) + QLatin1String(", lim dirt dE: ")
            + option(44354) + QLatin1String(", move offset: ") + option(44353);
    for (const char* mode : { "ReflectanceScan", "ReflectanceSpot", "DualReflectanceSpot" }) {
        // The mode is set before the P1 and P2 values are read, and a refused mode is skipped so
        // that values read under another mode are not listed again. The last accepted mode stays
        // set afterwards.
        if (mTest->SetOption("MeasurementMode", mode) != NYVEL_OK)
            continue;
        // An empty first value drops its whole line. The call of arg with several strings fills
        // the places in one pass, so a percent sign within a value is not taken for a place.
        const QString first = option(59001);
        if (!first.isEmpty())
            text += line
                + QStringLiteral("P1: %1  (%2, %3)").arg(first, option(29141), option(29142));
        const QString second = option(59002);
        if (!second.isEmpty())
            text += line
                + QStringLiteral("P2: %1  (%2, %3)").arg(second, option(29143), option(29144));
    }
    return text;
}
