/*
 * Checks how device records are written into log text as Base64 blocks between begin and end
 * markers, and how they are read back. Writing is compared with literal texts and line lengths;
 * reading is fed blocks mixed with noise, cut-off markers, stray characters and bad Base64. Most
 * reading tests build their input with CreateDeviceData, so they rest on the format that the
 * blockText rows pin down. One test bounds the real time that reading may take, and the last one
 * calls the marker and data helpers directly with known positions.
 */
#include "Tests/DeviceDataFile.h"
#include "Utilities/System/KorvelException.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>

using Korvel::Utilities::KorvelException;

using Bytes = std::vector<unsigned char>;
// QTest columns carry their values as QVariant, so both types must be declared before addColumn
// and QFETCH can use them.
Q_DECLARE_METATYPE(Bytes)
Q_DECLARE_METATYPE(DeviceDataFile::DeviceType)

namespace {

// The callers seed the generator with a constant, so a failing record comes back unchanged in the
// next run.
Bytes RandomBytes(QRandomGenerator& random, size_t count)
{
    Bytes bytes(count);
    for (unsigned char& byte : bytes)
        byte = static_cast<unsigned char>(random.bounded(256));
    return bytes;
}

// Text around and between blocks as a log holds it: lines that look like Base64, markers of
// other kinds, angle brackets.
const char* const cNoise = "PASS Orvo information <serial 1234>\n"
                           "YWJjZGVm Zm9v== <not a marker>\r\n"
                           "<DEVICE_DATA Orvo 1>\n";

// Turns the QString into UTF-8 bytes, the form in which GetDumps takes the log.
QList<DeviceDataFile::Dump> Dumps(DeviceDataFile::DeviceType type, const QString& text)
{
    return DeviceDataFile::GetDumps(type, text.toUtf8());
}

} // namespace

class tst_DeviceDataFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void blockText_data()
    {
        QTest::addColumn<DeviceDataFile::DeviceType>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<Bytes>("record");
        QTest::addColumn<QString>("text");
        QTest::newRow("abc") << DeviceDataFile::Orvo << "123" << Bytes { 'a', 'b', 'c' }
                             << "<DEVICE_DATA_BEGIN Orvo 123>\nYWJj\n<DEVICE_DATA_END Orvo 123>\n";
        // An empty record still has its data line, which shows as two line breaks in a row.
        QTest::newRow("empty record") << DeviceDataFile::Orvo << "0" << Bytes()
                                      << "<DEVICE_DATA_BEGIN Orvo 0>\n\n<DEVICE_DATA_END Orvo 0>\n";
        // Base64 makes 4 characters of 3 bytes, so 54 zero bytes give 54 / 3 * 4 = 72 times 'A':
        // exactly one full line, with no empty line after it.
        QTest::newRow("54 bytes, one line")
            << DeviceDataFile::Orvo3 << "9" << Bytes(54, 0)
            << "<DEVICE_DATA_BEGIN Orvo3 9>\n" + QString(72, 'A') + "\n<DEVICE_DATA_END Orvo3 9>\n";
        // One byte more starts a second line: the 55th byte alone becomes "AA==". The name holds a
        // space, which must come through unchanged in both markers.
        QTest::newRow("55 bytes, two lines") << DeviceDataFile::Travo << "x y" << Bytes(55, 0)
                                             << "<DEVICE_DATA_BEGIN Travo x y>\n" + QString(72, 'A')
                + "\nAA==\n"
                  "<DEVICE_DATA_END Travo x y>\n";
        // The value 6 lies just past the last known type; the block is still written, under the
        // name Unknown.
        QTest::newRow("unknown type") << DeviceDataFile::DeviceType(6) << "1" << Bytes { 0xFF }
                                      << "<DEVICE_DATA_BEGIN Unknown 1>\n/w==\n"
                                         "<DEVICE_DATA_END Unknown 1>\n";
    }

    void blockText()
    {
        QFETCH(DeviceDataFile::DeviceType, type);
        QFETCH(QString, name);
        QFETCH(Bytes, record);
        QFETCH(QString, text);
        QCOMPARE(DeviceDataFile::CreateDeviceData(type, name, record), text);
    }

    void longRecordLines()
    {
        QRandomGenerator random(72);
        const QString block = DeviceDataFile::CreateDeviceData(
            DeviceDataFile::Dablo, "7", RandomBytes(random, 1000));
        // The block ends with a line break, so the split leaves an empty last entry. Once that and
        // the two marker lines are gone, just the data lines remain.
        QStringList lines = block.split('\n');
        QCOMPARE(lines.takeLast(), QString());
        lines.removeFirst();
        lines.removeLast();
        // 1000 bytes make 334 groups of 4 characters, 1336 in all: 18 full lines of 72 take 1296,
        // and the 19th holds the other 40.
        QCOMPARE(lines.size(), 19); // 1336 characters
        for (int i = 0; i < lines.size() - 1; ++i)
            QCOMPARE(lines[i].size(), 72);
        QCOMPARE(lines.last().size(), 1336 - 18 * 72);
    }

    void typeTexts()
    {
        // The position in the list is the type's number; 0 and 6, on either side of the known
        // range, both read Unknown.
        const QStringList texts { "Unknown", "Orvo", "Travo", "Dablo", "Orvo3", "Travo3",
            "Unknown" };
        for (int type = 0; type < texts.size(); ++type)
            QCOMPARE(DeviceDataFile::Type2String(DeviceDataFile::DeviceType(type)), texts[type]);
        for (int type = 1; type <= 5; ++type)
            QCOMPARE(int(DeviceDataFile::String2Type(texts[type])), type);
        // The text must match exactly: other case, a trailing space or another digit gives type 0,
        // as does "Unknown" itself.
        for (const char* other : { "Unknown", "orvo", "", "Orvo ", "Orvo4" })
            QCOMPARE(int(DeviceDataFile::String2Type(other)), 0);
    }

    // Every type's blocks come back from a text with other blocks and noise around them.
    void roundTripInNoise()
    {
        QRandomGenerator random(3101);
        QString text = cNoise;
        QList<QPair<int, DeviceDataFile::Dump>> written;
        for (int i = 0; i < 15; ++i) {
            // Cycles through the types 1 to 5, so 15 blocks give three of each type, with blocks
            // of the other four in between.
            const auto type = DeviceDataFile::DeviceType(1 + i % 5);
            // Lengths run from 0 to 199 bytes, which covers one-line and multi-line blocks and all
            // three kinds of Base64 padding.
            const DeviceDataFile::Dump dump(
                QString::number(1000 + i), RandomBytes(random, random.bounded(200)));
            written.append({ type, dump });
            text += DeviceDataFile::CreateDeviceData(type, dump.first, dump.second);
            text += cNoise;
        }
        for (int type = 1; type <= 5; ++type) {
            // Collected in the order of writing, so the comparison also requires that the dumps
            // come back in the order of the text.
            QList<DeviceDataFile::Dump> expected;
            for (const auto& entry : written)
                if (entry.first == type)
                    expected.append(entry.second);
            QCOMPARE(Dumps(DeviceDataFile::DeviceType(type), text), expected);
        }
    }

    void strayCharactersInData()
    {
        const Bytes record { 'f', 'o', 'o', 'b', 'a', 'r' };
        QString block = DeviceDataFile::CreateDeviceData(DeviceDataFile::Orvo, "5", record);
        // Splits the data with blanks, line breaks, a tab and a '*', none of them in the Base64
        // alphabet. The decoder must drop them and still read "foobar".
        block.replace("Zm9vYmFy", "Zm9v \r\n\tYm*Fy\r\n");
        const QList<DeviceDataFile::Dump> dumps = Dumps(DeviceDataFile::Orvo, block);
        QCOMPARE(dumps.size(), 1);
        QCOMPARE(dumps[0].second, record);
    }

    void typeSelection()
    {
        // "Orvo" is the beginning of "Orvo3", so a search that compared just the start of the type
        // would return both blocks for Orvo.
        const QString text = DeviceDataFile::CreateDeviceData(DeviceDataFile::Orvo, "1", { 1 })
            + DeviceDataFile::CreateDeviceData(DeviceDataFile::Orvo3, "2", { 2 });
        QCOMPARE(
            Dumps(DeviceDataFile::Orvo, text), (QList<DeviceDataFile::Dump> { { "1", { 1 } } }));
        QCOMPARE(
            Dumps(DeviceDataFile::Orvo3, text), (QList<DeviceDataFile::Dump> { { "2", { 2 } } }));
        QVERIFY(Dumps(DeviceDataFile::Travo, text).isEmpty());
    }

    void skippedBlocks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");
        const QString valid = DeviceDataFile::CreateDeviceData(DeviceDataFile::Orvo, "9", { 9 });
        QTest::newRow("no block") << QString(cNoise) << QStringList();
        // The end marker names another block, so the first one is dropped, but the valid block
        // behind it must still be found.
        QTest::newRow("names differ, reading goes on")
            << "<DEVICE_DATA_BEGIN Orvo 7>\nAQ==\n<DEVICE_DATA_END Orvo 8>\n" + valid
            << QStringList { "9" };
        QTest::newRow("begin without end") << "<DEVICE_DATA_BEGIN Orvo 7>\nAQ==\n" << QStringList();
        QTest::newRow("marker without >") << "<DEVICE_DATA_BEGIN Orvo 7\nAQ==\n" << QStringList();
        // A block whose end line was cut off must not swallow the block behind it.
        QTest::newRow("end cut off, other name")
            << "<DEVICE_DATA_BEGIN Orvo 7>\nAQ==\n" + valid << QStringList { "9" };
        // The cut block has the same name as the next one, so its begin marker could be paired
        // with that block's end. Two dumps are expected: the two complete blocks.
        QTest::newRow("end cut off, same name")
            << "<DEVICE_DATA_BEGIN Orvo 9>\nAQ==\n" + valid + valid << QStringList { "9", "9" };
        QTest::newRow("end cut off twice")
            << "<DEVICE_DATA_BEGIN Orvo 9>\nAQ\n<DEVICE_DATA_BEGIN Orvo 3>\n" + valid
            << QStringList { "9" };
    }

    void skippedBlocks()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        QStringList found;
        for (const DeviceDataFile::Dump& dump : Dumps(DeviceDataFile::Orvo, text)) {
            // The broken blocks carry "AQ==", the byte 1, and the valid one the byte 9. A dump put
            // together from the wrong begin marker would show here even if its name were right.
            QCOMPARE(dump.second, Bytes { 9 });
            found.append(dump.first);
        }
        QCOMPARE(found, names);
    }

    void badBase64FailsTheCall()
    {
        // "AQ=" lacks the last character of its group of four. The good block in front does not
        // help: the call throws instead of returning what it has read so far.
        const QString text = DeviceDataFile::CreateDeviceData(DeviceDataFile::Orvo, "1", { 1 })
            + "<DEVICE_DATA_BEGIN Orvo 2>\nAQ=\n<DEVICE_DATA_END Orvo 2>\n";
        try {
            Dumps(DeviceDataFile::Orvo, text);
            QFAIL("no exception");
        } catch (const KorvelException& error) {
            QCOMPARE(error.GetCode(), 0x1002009);
            QCOMPARE(QString(error.what()), QString("Base64 dec error"));
        }
    }

    // Lines that open a block and are never closed, as a fuzzed or cut log holds them: reading
    // takes time in proportion to the text, not to the square of its begin lines.
    void manyBeginLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("begin lines") << QString("<DEVICE_DATA_BEGIN Orvo 1>\n");
        // No line break and no '>' here: the repeated keys run on in one line, and the first '>'
        // in the whole text belongs to the valid block at the end.
        QTest::newRow("begin keys without their closing bracket")
            << QString("<DEVICE_DATA_BEGIN Orvo ");
        QTest::newRow("begin lines of another type") << QString("<DEVICE_DATA_BEGIN Dablo 3>\n");
    }

    void manyBeginLines()
    {
        QFETCH(QString, line);
        // 2 << 20 is 2097152 bytes; with the 27 characters of the first row's line that makes
        // 77672 begin lines.
        constexpr int cTextBytes = 2 << 20;
        const QString block
            = DeviceDataFile::CreateDeviceData(DeviceDataFile::Orvo, "9", Bytes(5, 7));
        // The added line break puts the valid block on a line of its own, also after the row whose
        // text has none.
        const QString text = line.repeated(cTextBytes / line.size()) + "\n" + block;
        // Far above the milliseconds that reading takes, far below the minutes of reading the
        // text once for every begin line.
        constexpr qint64 cRealLimitMs = 5000;
        QElapsedTimer timer;
        timer.start();
        const QList<DeviceDataFile::Dump> dumps = Dumps(DeviceDataFile::Orvo, text);
        QVERIFY2(timer.elapsed() < cRealLimitMs, qPrintable(QString::number(timer.elapsed())));
        // Speed alone is not enough: the one complete block behind all the unclosed ones must
        // still be found.
        QCOMPARE(dumps.size(), 1);
        QCOMPARE(dumps[0].first, QString("9"));
        QCOMPARE(dumps[0].second, Bytes(5, 7));
    }

    void markersAndDataPart()
    {
        // The positions used below: '<' of KEY at 2, its '>' at 10, "data" from 11 to 14, '<' of
        // END at 15.
        const QString text = "ab<KEY x y>data<END x y>";
        QString attributes;
        QCOMPARE(DeviceDataFile::GetMarker(text, "KEY", attributes, 0), 2);
        QCOMPARE(attributes, QString("x y"));
        // Starting at 3, the search is already past the '<' at 2 and finds nothing.
        QCOMPARE(DeviceDataFile::GetMarker(text, "KEY", attributes, 3), -1);
        QCOMPARE(DeviceDataFile::GetMarker("<KEY open", "KEY", attributes, 0), -1);
        QCOMPARE(DeviceDataFile::GetMarker(text, "END", attributes, 0), 15);
        QCOMPARE(DeviceDataFile::GetDumpData(text, 2, 15).toString(), QString("data"));
        // An end at 11 directly follows the '>' and leaves no data; an end at 10 lies inside the
        // begin marker and must give an empty result too, not a negative length.
        QVERIFY(DeviceDataFile::GetDumpData(text, 2, 11).isEmpty());
        QVERIFY(DeviceDataFile::GetDumpData(text, 2, 10).isEmpty());
    }
};

// No application object is created, as these tests need neither an event loop nor widgets.
QTEST_APPLESS_MAIN(tst_DeviceDataFile)
#include "tst_DeviceDataFile.moc"
