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

} // namespace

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
    QList<Dump> dumps;
    QString beginAttributes;
    int begin = GetMarker(content, cBeginMarker, beginAttributes, 0);
    while (begin >= 0) {
        QString endAttributes;
        const int end = GetMarker(content, cEndMarker, endAttributes, begin);
        if (end < 0)
            break;
        // A block whose end line was cut off ends at the next begin line, so that it cannot
        // swallow the block behind it.
        QString nextAttributes;
        const int next = GetMarker(content, cBeginMarker, nextAttributes, begin + 1);
        if (next >= 0 && next < end) {
            begin = next;
            beginAttributes = nextAttributes;
            continue;
        }
        if (endAttributes == beginAttributes) {
            const int blank = beginAttributes.indexOf(QLatin1Char(' '));
            const QString typeText = blank < 0 ? beginAttributes : beginAttributes.left(blank);
            const QString name = blank < 0 ? QString() : beginAttributes.mid(blank + 1);
            if (String2Type(typeText) == type) {
                std::string data = GetDumpData(content, begin, end).toLatin1().toStdString();
                Korvel::Utilities::Crypto::Base64::CleanUpBase64(data);
                dumps.append(Dump(name, Korvel::Utilities::Crypto::Base64::b64_pton(data.c_str())));
            }
        }
        begin = GetMarker(content, cBeginMarker, beginAttributes, end);
    }
    return dumps;
}

int DeviceDataFile::GetMarker(
    const QString& text, const QString& marker, QString& attributes, int startPosition)
{
    const QString key = QLatin1Char('<') + marker + QLatin1Char(' ');
    const qsizetype position = text.indexOf(key, startPosition);
    if (position < 0)
        return -1;
    const qsizetype close = text.indexOf(QLatin1Char('>'), position);
    if (close < 0)
        return -1;
    const qsizetype attributesStart = position + key.size();
    attributes = text.mid(attributesStart, close - attributesStart);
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
