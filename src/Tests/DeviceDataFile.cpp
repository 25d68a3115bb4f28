#include "Tests/DeviceDataFile.h"

#include "Utilities/Crypto/Base64.h"

#include <string>

namespace {

const QString cBeginMarker = QStringLiteral("DEVICE_DATA_BEGIN");
const QString cEndMarker = QStringLiteral("DEVICE_DATA_END");
constexpr int cLineLength = 72;

struct TypeText
{
    DeviceDataFile::DeviceType type;
    const char* text;
};

constexpr TypeText cTypeTexts[] = {
    { DeviceDataFile::Orvo, "Orvo" },
    { DeviceDataFile::Travo, "Travo" },
    { DeviceDataFile::Dablo, "Dablo" },
    { DeviceDataFile::Orvo3, "Orvo3" },
    { DeviceDataFile::Travo3, "Travo3" },
};

QString MarkerLine(const QString& marker, const QString& attributes)
{
    return QLatin1Char('<') + marker + QLatin1Char(' ') + attributes + QStringLiteral(">\n");
}

// Finds the lines of one marker in a text. The closing ">" found for one line serves every
// later line before it, so that searches moving forward read the text only about once, however
// many lines it holds.
class MarkerSearch
{
public:
    MarkerSearch(const QString& text, const QString& marker)
        : mText(text)
        , mKey(QLatin1Char('<') + marker + QLatin1Char(' '))
    {
    }

    // The position of the first line at or after from, or -1; its attributes as a view of the
    // text.
    qsizetype Find(qsizetype from, QStringView& attributes)
    {
        const qsizetype position = mText.indexOf(mKey, from);
        if (position < 0)
            return -1;
        const qsizetype close = Close(position);
        if (close < 0)
            return -1;
        const qsizetype start = position + mKey.size();
        attributes = QStringView(mText).mid(start, close - start);
        return position;
    }

private:
    // The first ">" at or after from; -1 when there is none.
    qsizetype Close(qsizetype from)
    {
        if (mSearchedFrom < 0 || from < mSearchedFrom || (mClose >= 0 && from > mClose)) {
            mSearchedFrom = from;
            mClose = mText.indexOf(QLatin1Char('>'), from);
        }
        return mClose;
    }

    const QString& mText;
    const QString mKey;
    qsizetype mSearchedFrom = -1;
    qsizetype mClose = -1;
};

} // namespace

// A block of the type between these lines joins the dumps.
void DeviceDataFile::AppendDump(QList<Dump>& dumps, DeviceType type, const QString& text,
    QStringView attributes, qsizetype begin, qsizetype end)
{
    const qsizetype blank = attributes.indexOf(QLatin1Char(' '));
    const QString typeText = (blank < 0 ? attributes : attributes.left(blank)).toString();
    if (String2Type(typeText) != type)
        return;
    const QString name = blank < 0 ? QString() : attributes.mid(blank + 1).toString();
    std::string data = GetDumpData(text, static_cast<int>(begin), static_cast<int>(end))
                           .toLatin1()
                           .toStdString();
    Korvel::Utilities::Crypto::Base64::CleanUpBase64(data);
    dumps.append(Dump(name, Korvel::Utilities::Crypto::Base64::b64_pton(data.c_str())));
}

QString DeviceDataFile::CreateDeviceData(
    DeviceType type, const QString& name, const std::vector<unsigned char>& record)
{
    const std::string encoded
        = Korvel::Utilities::Crypto::Base64::b64_ntop(record.data(), record.size());
    const QString attributes = Type2String(type) + QLatin1Char(' ') + name;
    QString block = MarkerLine(cBeginMarker, attributes);
    for (size_t offset = 0; offset < encoded.size(); offset += cLineLength) {
        if (offset > 0)
            block += QLatin1Char('\n');
        block += QString::fromLatin1(encoded.substr(offset, cLineLength));
    }
    block += QLatin1Char('\n');
    block += MarkerLine(cEndMarker, attributes);
    return block;
}

QString DeviceDataFile::Type2String(DeviceType type)
{
    for (const TypeText& entry : cTypeTexts)
        if (entry.type == type)
            return QString::fromLatin1(entry.text);
    return QStringLiteral("Unknown");
}

DeviceDataFile::DeviceType DeviceDataFile::String2Type(const QString& text)
{
    for (const TypeText& entry : cTypeTexts)
        if (text == QLatin1String(entry.text))
            return entry.type;
    return Unknown;
}

QList<DeviceDataFile::Dump> DeviceDataFile::GetDumps(DeviceType type, const QByteArray& text)
{
    const QString content = QString::fromUtf8(text);
    MarkerSearch begins(content, cBeginMarker);
    MarkerSearch ends(content, cEndMarker);
    QList<Dump> dumps;
    QStringView beginAttributes;
    QStringView endAttributes;
    qsizetype begin = begins.Find(0, beginAttributes);
    // The first end line at or after the begin line; it stays the same while begin lines
    // without an end line of their own are passed over.
    qsizetype end = -1;
    while (begin >= 0) {
        if (end < begin) {
            end = ends.Find(begin, endAttributes);
            if (end < 0)
                break;
        }
        // A block whose end line was cut off ends at the next begin line, so that it cannot
        // swallow the block behind it.
        QStringView nextAttributes;
        const qsizetype next = begins.Find(begin + 1, nextAttributes);
        if (next < 0 || next > end) {
            if (endAttributes == beginAttributes)
                AppendDump(dumps, type, content, beginAttributes, begin, end);
        }
        begin = next;
        beginAttributes = nextAttributes;
    }
    return dumps;
}

int DeviceDataFile::GetMarker(
    const QString& text, const QString& marker, QString& attributes, int startPosition)
{
    QStringView found;
    const qsizetype position = MarkerSearch(text, marker).Find(startPosition, found);
    if (position >= 0)
        attributes = found.toString();
    return static_cast<int>(position);
}

QStringView DeviceDataFile::GetDumpData(const QString& text, int beginPosition, int endPosition)
{
    const qsizetype close = text.indexOf(QLatin1Char('>'), beginPosition);
    if (close < 0)
        return QStringView();
    const qsizetype start = close + 1;
    if (start >= endPosition)
        return QStringView();
    return QStringView(text).mid(start, endPosition - start);
}
