/*
 * Looks up an option in the program's settings first and in a table of defaults second. The table
 * is filled once, in the constructor, and the settings are passed in by the caller, so clearing
 * them brings the defaults back.
 */
#include "Sdk/Bench/OptionDefaults.h"

namespace Korvel::Sdk::Bench {

OptionDefaults::OptionDefaults(std::initializer_list<Row> familyRows)
    : mDefaults {
        { QStringLiteral("MeasurementMode"), QString() },
        { QStringLiteral("Colorimetric.Illumination"), QStringLiteral("D50") },
        { QStringLiteral("Colorimetric.Observer"), QStringLiteral("TwoDegree") },
        { QStringLiteral("ColorSpaceDescription.Type"), QStringLiteral("CIELab") },
        { QStringLiteral("PrecisionCalibration"), QStringLiteral("0") },
        { QStringLiteral("RecognitionKey"), QStringLiteral("RecognitionEnabled") },
        { QStringLiteral("IndicatorLedKey"), QStringLiteral("IndicatorLedOff") },
        { QStringLiteral("32004"), QStringLiteral("1") },
        { QStringLiteral("30080"), QStringLiteral("100") },
    }
{
    // Inserted after the shared rows, so a family row with the same key replaces the shared one.
    for (const Row& row : familyRows)
        mDefaults.insert(QString::fromLatin1(row.first), QString::fromLatin1(row.second));
}

std::optional<QString> OptionDefaults::Value(
    const QHash<QString, QString>& settings, const QString& key) const
{
    const auto set = settings.constFind(key);
    // A setting of empty text still wins. Likewise the empty default of MeasurementMode comes back
    // as a known, empty value, not as nullopt.
    if (set != settings.cend())
        return *set;
    const auto fallback = mDefaults.constFind(key);
    if (fallback != mDefaults.cend())
        return *fallback;
    return std::nullopt;
}

} // namespace Korvel::Sdk::Bench
