/*
 * Tests the restore function, which takes a serial number, a restore file's bytes and a device
 * path, and writes the file's image into the memory of the Orvo at that path. The tests build
 * files with RestoreFile, damage them or pass other arguments, then compare the result code, the
 * last error text and the memory read back through the Orvo SDK. One instrument stays plugged in
 * for the whole run, and init() resets its control so that a restore in one test does not carry
 * over into the next.
 */
#include "Sdk/Orvo/NyvelSDK.h"
#include "Sdk/Orvo/OrvoControl.h"
#include "Sdk/OrvoRestore/NyvelFun.h"
#include "Sdk/OrvoRestore/RestoreFile.h"
#include "Utilities/System/Timing.h"
#include "tests/Sdk/SimulatedBus.h"

#include <QFile>
#include <QtEndian>
#include <QtTest>

#include <functional>

using Korvel::Sdk::Orvo::Control;
using Korvel::Sdk::OrvoRestore::RestoreFile;
using Korvel::Utilities::Time::Timing;

namespace {

const char cSerial[] = "1000124";

// A healthy image of the instrument's memory size, recognisable by its bytes.
QByteArray Image(int size = 8192)
{
    // Bytes run 3, 10, 17 and so on, wrapping from 255 at index 36 to 6 at index 37. As 7 is odd,
    // the pattern goes through all 256 values before it repeats, so shifted or missing data shows
    // up in a comparison.
    QByteArray image(size, '\0');
    for (int i = 0; i < size; ++i)
        image[i] = static_cast<char>((i * 7 + 3) & 0xFF);
    return image;
}

QByteArray FileFor(std::uint32_t serial, const QByteArray& image = Image())
{
    RestoreFile file;
    file.serialNumber = serial;
    file.image = image;
    return file.ToBytes();
}

// The memory image as the instrument's memory read returns it now.
QByteArray Memory(const QString& path)
{
    // Finds the instrument by its path, asks for its memory size, and then reads that many bytes.
    // The result is cut to the bytes actually read, and is empty if no instrument has the path.
    NYVEL_Device_** devices = nullptr;
    std::uint32_t count = 0;
    NYVEL_GetDevices(&devices, &count);
    for (std::uint32_t i = 0; i < count; ++i) {
        std::vector<char> buffer(1024, 0);
        std::uint32_t size = 1024;
        NYVEL_GetOption(devices[i], "DevicePath", buffer.data(), &size);
        if (QString::fromLatin1(buffer.data()) != path)
            continue;
        NYVEL_PRI_Information information {};
        // The SDK's records carry their own size, which is filled in before the call.
        information.size = sizeof information;
        NYVEL_Private(devices[i], NYVEL_PRI_INFORMATION, &information);
        QByteArray memory(static_cast<int>(information.memorySize), '\0');
        std::uint32_t bytesRead = 0;
        NYVEL_PRI_MemoryRead read {};
        read.size = sizeof read;
        read.length = information.memorySize;
        read.buffer = reinterpret_cast<std::uint8_t*>(memory.data());
        read.bytesRead = &bytesRead;
        NYVEL_Private(devices[i], NYVEL_PRI_MEMORY_READ, &read);
        return memory.left(static_cast<int>(bytesRead));
    }
    return QByteArray();
}

QByteArray BenchFile(const char* name)
{
    QFile file(QStringLiteral(QUILLON_BENCH_DIR "/") + QLatin1String(name));
    // A file that cannot be opened gives an empty array, which benchFiles() checks for before it
    // uses the contents.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

using Change = std::function<void(QByteArray&)>;

} // namespace

// Lets Qt Test store a Change in a data column. The macro has to stand outside any namespace, and
// before the first use of the type as a column.
Q_DECLARE_METATYPE(Change)

class tst_OrvoRestore : public QObject
{
    Q_OBJECT

    SimulatedBus mBus;
    // Assigned by the bus when the instrument is plugged in, and valid for the whole run because
    // nothing here unplugs it.
    QString mPath;

    int Restore(const QByteArray& serial, const QByteArray& data, const QString& path)
    {
        // Kept in a local so that the pointer passed below stays valid during the call.
        const QByteArray pathText = path.toLatin1();
        return b936c189c9b1b0ec4(serial.constData(),
            reinterpret_cast<const unsigned char*>(data.constData()), data.size(),
            pathText.constData());
    }
    static QString LastError() { return QString::fromLatin1(b5ae189db26b2a1b("LastError")); }

private Q_SLOTS:
    void initTestCase()
    {
        Timing::SetSpeedFactor(100.0);
        mPath = mBus.AddInstrument(1, "1-1", mBus.Root(), cSerial);
    }
    void init() { Control().Reset(); }

    void answers_data()
    {
        QTest::addColumn<QByteArray>("serial");
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("lastError");
        // Each row gets a valid file for 1000124 and a change that spoils it, or this one, which
        // leaves it as it is.
        const Change none = [](QByteArray&) {};
        const auto byteAt = [](int offset, char value) {
            // Captured by value, because the change runs in answers(), after this function has
            // returned.
            return Change([offset, value](QByteArray& data) { data[offset] = value; });
        };
        QTest::newRow("matching file") << QByteArray(cSerial) << none << true << 0 << "";
        QTest::newRow("other serial number")
            << QByteArray("1000125") << none << true << 20
            << "the restore file belongs to serial number 1000124, not to '1000125'";
        QTest::newRow("serial number not a number")
            << QByteArray("10001x4") << none << true << 20
            << "the restore file belongs to serial number 1000124, not to '10001x4'";
        QTest::newRow("empty data")
            << QByteArray(cSerial) << Change([](QByteArray& data) { data.clear(); }) << true << 21
            << "the file is too short for a restore file";
        QTest::newRow("truncated")
            << QByteArray(cSerial) << Change([](QByteArray& data) { data.chop(1); }) << true << 21
            << "the restore file's length does not match its image";
        QTest::newRow("no mark") << QByteArray(cSerial) << byteAt(0, 'X') << true << 21
                                 << "the file is no restore file";
        // Byte 9 belongs to the version; the four bytes after it hold the serial number.
        QTest::newRow("other version") << QByteArray(cSerial) << byteAt(9, 2) << true << 21
                                       << "the restore file's version is unknown";
        QTest::newRow("length beyond the file")
            << QByteArray(cSerial) << byteAt(14, char(0xFF)) << true << 21
            << "the restore file's length does not match its image";
        // Image byte 100 is (100 * 7 + 3) & 0xFF = 191, so writing 0 really changes it. The length
        // still fits, which leaves the checksum to catch it.
        QTest::newRow("one image byte changed")
            << QByteArray(cSerial) << byteAt(RestoreFile::HeaderSize + 100, 0) << true << 21
            << "the restore file's checksum does not match";
        QTest::newRow("serial number changed in the file")
            << QByteArray("1000125") << byteAt(13, 0x5D) << true << 21
            << "the restore file's checksum does not match";
        // The file and the serial number match, so the path is the only reason left to fail.
        QTest::newRow("no Orvo at the path") << QByteArray(cSerial) << none << false << 1
                                             << "no Orvo is connected at '/sys/devices/none'";
    }
    void answers()
    {
        QFETCH(QByteArray, serial);
        QFETCH(Change, change);
        QFETCH(bool, connected);
        QFETCH(int, result);
        QFETCH(QString, lastError);
        QByteArray data = FileFor(1000124);
        change(data);
        // Read before the restore, as a failed one must leave exactly these bytes. Memory() always
        // looks at the real instrument, also in the row that restores to a path without one.
        const QByteArray before = Memory(mPath);
        QCOMPARE(
            Restore(serial, data, connected ? mPath : QStringLiteral("/sys/devices/none")), result);
        QCOMPARE(LastError(), lastError);
        // Only a restore that passed changes the instrument's memory.
        QCOMPARE(Memory(mPath), result == 0 ? Image() : before);
    }

    void imageOfAnotherSizeCannotBeRestored()
    {
        // The file is valid in itself and its serial number matches; only its 4096 bytes do not
        // fit a memory of 8192. The image must fill the memory exactly, so a smaller one is
        // refused too.
        QCOMPARE(Restore(cSerial, FileFor(1000124, Image(4096)), mPath), 22);
        QCOMPARE(LastError(), "the Orvo's memory holds 8192 bytes, the restore file's image 4096");
    }

    void emptyPathAndNullArguments()
    {
        // An empty path counts as a path without an Orvo and gives 1, while null arguments give 2.
        QCOMPARE(Restore(cSerial, FileFor(1000124), QString()), 1);
        QCOMPARE(b936c189c9b1b0ec4(nullptr, nullptr, 0, "x"), 2);
        QCOMPARE(b936c189c9b1b0ec4(cSerial, nullptr, 10, "x"), 2);
        QCOMPARE(LastError(), "invalid argument");
        QCOMPARE(QString::fromLatin1(b5ae189db26b2a1b("Other")), QString());
    }

    // The Orvo SDK fills the path buffer to its end without a terminating zero; the lookup
    // reads no further than the buffer and finds no Orvo at the path.
    void unterminatedDevicePathEndsAtTheBuffer()
    {
        // 1024 characters fill a buffer of that size and leave no room for a terminating zero.
        // Memory() reads the path up to such a zero, so it is not called while this option is set.
        Control().SetOption(mPath, QStringLiteral("DevicePath"), QString(1024, QLatin1Char('x')));
        Control().SetKnob(mPath, Korvel::Sdk::Orvo::cKnobUnterminatedOptions, true);
        QCOMPARE(Restore(cSerial, FileFor(1000124), mPath), 1);
    }

    // The bench's files: the restore file of the bench's Orvo, and one of another Orvo.
    void benchFiles()
    {
        const QByteArray own = BenchFile("Orvo-1000124.dump");
        const QByteArray other = BenchFile("Orvo-1000125.dump");
        QVERIFY(!own.isEmpty() && !other.isEmpty());
        // The bench's file holds the healthy memory of the simulated Orvo.
        QCOMPARE(own.mid(RestoreFile::HeaderSize, 8192), Memory(mPath));
        QCOMPARE(Restore(cSerial, other, mPath), 20);
        // The serial number is compared with the one in the file, not with the instrument's own:
        // the file of 1000125 goes onto the instrument 1000124 once the caller names 1000125.
        QCOMPARE(Restore("1000125", other, mPath), 0);
        QCOMPARE(Restore(cSerial, own, mPath), 0);
        // The last restore has replaced the other Orvo's image with the instrument's own.
        QCOMPARE(Memory(mPath), own.mid(RestoreFile::HeaderSize, 8192));
        // The serial number lies at offset 10 with its highest byte first: 1000124 is 0x000F42BC,
        // stored as 00 0F 42 BC.
        const quint32 serialInFile
            = qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(own.constData()) + 10);
        QCOMPARE(serialInFile, 1000124u);
    }
};

QTEST_GUILESS_MAIN(tst_OrvoRestore)
#include "tst_OrvoRestore.moc"
