#pragma once

#include <QHash>
#include <QString>

#include <initializer_list>
#include <optional>
#include <utility>

namespace Korvel::Sdk::Bench {

// The option defaults of a simulated handheld instrument: the rows every handheld shares, with
// the family's own rows added. A value the program set wins over its default.
class OptionDefaults
{
public:
    using Row = std::pair<const char*, const char*>;

    explicit OptionDefaults(std::initializer_list<Row> familyRows = {});

    // What the program set for the key, else its default; nothing for a key with neither.
    std::optional<QString> Value(const QHash<QString, QString>& settings, const QString& key) const;

private:
    QHash<QString, QString> mDefaults;
};

} // namespace Korvel::Sdk::Bench
