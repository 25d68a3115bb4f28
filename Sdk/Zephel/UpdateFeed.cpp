/*
 * Finds the highest version in a feed in one pass over its XML. Version, title and link are
 * gathered while inside an <item> and compared with the best so far at its end tag, so the order
 * of the items does not matter. Names are matched without their namespace prefix.
 */
#include "UpdateFeed.h"

#include <QXmlStreamReader>

namespace Korvel::Sdk::Zephel {

namespace {

// Only digits and dots: "4.2.6.390".
QVersionNumber ReadVersion(QStringView text)
{
    // Receives the position where the number ends: "4.2.6b" stops at 5 of 6 characters and is
    // refused as a whole.
    qsizetype suffix = 0;
    const QString trimmed = text.trimmed().toString();
    const QVersionNumber version = QVersionNumber::fromString(trimmed, &suffix);
    if (version.isNull() || suffix != trimmed.size())
        return {};
    return version;
}

} // namespace

bool UpdateFeed::Parse(const QByteArray& feed)
{
    // Clears the results of an earlier call, so one object can parse several feeds.
    mNewest = {};
    mTitle.clear();
    mLink.clear();
    mError.clear();

    QXmlStreamReader xml(feed);
    bool inItem = false;
    QVersionNumber version;
    QString title;
    QString link;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringView name = xml.name();
            if (name == QLatin1String("item")) {
                inItem = true;
                version = {};
                title.clear();
                link.clear();
            } else if (inItem && name == QLatin1String("enclosure")) {
                // The url only fills a gap: a link read earlier stays, and a <link> element that
                // follows overwrites it.
                for (const auto& attribute : xml.attributes()) {
                    if (attribute.name() == QLatin1String("version"))
                        version = ReadVersion(attribute.value());
                    else if (attribute.name() == QLatin1String("url") && link.isEmpty())
                        link = attribute.value().toString();
                }
            } else if (inItem && name == QLatin1String("version")) {
                // Reads on past the end tag; a nested element here is an XML error and fails the
                // whole feed.
                version = ReadVersion(xml.readElementText());
            } else if (inItem && name == QLatin1String("title")) {
                title = xml.readElementText().trimmed();
            } else if (inItem && name == QLatin1String("link")) {
                link = xml.readElementText().trimmed();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("item")) {
            inItem = false;
            // Of two items with the same version the first one stays.
            if (!version.isNull() && version > mNewest) {
                mNewest = version;
                mTitle = title;
                mLink = link;
            }
        }
    }
    if (xml.hasError()) {
        // Versions read before the error do not count, as the rest of the feed is unknown.
        mNewest = {};
        mError = QStringLiteral("feed is not well-formed: %1 (line %2)")
                     .arg(xml.errorString())
                     .arg(xml.lineNumber());
        return false;
    }
    if (mNewest.isNull()) {
        mError = QStringLiteral("feed names no version");
        return false;
    }
    return true;
}

} // namespace Korvel::Sdk::Zephel
