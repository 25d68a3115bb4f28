#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringView>

#include <vector>

// A device-data block: one binary instrument record carried in plain text inside the test log,
// between a begin line and an end line that name the device type and the block.
class DeviceDataFile
{
public:
    enum DeviceType { Unknown = 0, Orvo = 1, Travo = 2, Dablo = 3, Orvo3 = 4, Travo3 = 5 };

    // A decoded block: its name and the record bytes.
    using Dump = QPair<QString, std::vector<unsigned char>>;

    static QString CreateDeviceData(
        DeviceType type, const QString& name, const std::vector<unsigned char>& record);
    static QString Type2String(DeviceType type);
    static DeviceType String2Type(const QString& text);
    // Every block of the type in the text, in text order; throws KorvelException for a block
    // whose data is not Base64.
    static QList<Dump> GetDumps(DeviceType type, const QByteArray& text);
    static int GetMarker(
        const QString& text, const QString& marker, QString& attributes, int startPosition);
    static QStringView GetDumpData(const QString& text, int beginPosition, int endPosition);

private:
    static void AppendDump(QList<Dump>& dumps, DeviceType type, const QString& text,
        QStringView attributes, qsizetype begin, qsizetype end);
};
