#pragma once

#include <QByteArray>
#include <QString>
#include <QVersionNumber>

namespace Korvel::Sdk::Zephel {

// The newest release announced by an appcast-style RSS feed: one <item> per release, its
// version in the "version" attribute of its <enclosure> or in a <version> element.
class UpdateFeed
{
public:
    // False when the text is not well-formed XML or names no readable version.
    bool Parse(const QByteArray& feed);

    const QVersionNumber& NewestVersion() const { return mNewest; }
    const QString& NewestTitle() const { return mTitle; }
    const QString& NewestLink() const { return mLink; }
    const QString& Error() const { return mError; }

private:
    QVersionNumber mNewest;
    QString mTitle;
    QString mLink;
    QString mError;
};

} // namespace Korvel::Sdk::Zephel
