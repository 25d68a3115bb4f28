/*
 * Runs the shared packer checks on the Orvo's packer and tests how the serial number is found in a
 * memory image. Image() builds such an image from a version, a length and directory entries, using
 * big-endian writers. The rows of serialNumber_data() then move one value at a time across its
 * limit, and serialNumber() compares both the number and the success flag. The tests need no
 * application object.
 */
#include "Orvo/DeviceDataFileOrvo.h"
#include "Tests/DeviceDataRecordFile.h"

#include "Orvo/NyvelInspection.h"
#include "tests/Orvo/PackerChecks.h"

using Bytes = std::vector<unsigned char>;
// Lets a whole image be a column of the test table; addColumn() and QFETCH need the type
// registered.
Q_DECLARE_METATYPE(Bytes)

namespace {

// High byte first: 1211 is written as 0x04, 0xBB. The offset is not checked, so two bytes must be
// left in the image.
void PutBe16(Bytes& image, size_t offset, unsigned int value)
{
    image[offset] = static_cast<unsigned char>(value >> 8);
    image[offset + 1] = static_cast<unsigned char>(value);
}

void PutBe32(Bytes& image, size_t offset, unsigned int value)
{
    PutBe16(image, offset, value >> 16);
    PutBe16(image, offset + 2, value & 0xFFFF);
}

// One directory entry takes six bytes, a 2-byte tag and a 4-byte address, which is why the rows
// place entries at 4, 10 and 16. The offset counts from 0x1000, where version and length fill the
// first four bytes.
struct Entry
{
    unsigned int directoryOffset;
    unsigned int tag;
    unsigned int address;
};

// An image with a directory at 0x1000: version, length and the given entries; every address
// named by an entry holds the given value.
Bytes Image(size_t size, unsigned int version, unsigned int length, QList<Entry> entries,
    unsigned int value)
{
    Bytes image(size, 0);
    if (size < 0x1000 + 4)
        return image;
    PutBe16(image, 0x1000, version);
    PutBe16(image, 0x1002, length);
    for (const Entry& entry : entries) {
        PutBe16(image, 0x1000 + entry.directoryOffset, entry.tag);
        PutBe32(image, 0x1000 + entry.directoryOffset + 2, entry.address);
        // The sum is made in size_t because 0xFFFFFFFF + 4 in 32 bits would wrap to 3 and pass the
        // check.
        if (size_t(entry.address) + 4 <= size)
            PutBe32(image, entry.address, value);
    }
    return image;
}

} // namespace

class tst_DeviceDataFileOrvo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void blockLines() { PackerChecks::BlockLines<DeviceDataFileOrvo>("Orvo"); }
    // The Orvo3's blocks as the framework packs them for that family.
    void roundTrip()
    {
        PackerChecks::RoundTrip<DeviceDataFileOrvo, DeviceDataRecordFile<DeviceDataFile::Orvo3>>();
    }
    void refusals() { PackerChecks::Refusals<DeviceDataFileOrvo>(); }
    void zeroChipId() { PackerChecks::ZeroChipId<DeviceDataFileOrvo>(); }
    void largestImage()
    {
        PackerChecks::LargestImage<DeviceDataFileOrvo>(NyvelInspection::MaximumMemorySize);
    }

    void serialNumber_data()
    {
        QTest::addColumn<Bytes>("image");
        QTest::addColumn<unsigned int>("serial");
        QTest::addColumn<bool>("found");
        // The entry most rows share: 512 is also the lowest address accepted, as the row with 511
        // shows.
        const QList<Entry> one { { 4, 1211, 512 } };
        QTest::newRow("found") << Image(8192, 1, 300, one, 123) << 123u << true;
        QTest::newRow("8191 bytes") << Image(8191, 1, 300, one, 123) << 0u << false;
        QTest::newRow("empty") << Bytes() << 0u << false;
        QTest::newRow("version 2") << Image(8192, 2, 300, one, 123) << 0u << false;
        QTest::newRow("length 299") << Image(8192, 1, 299, one, 123) << 0u << false;
        QTest::newRow("length 512") << Image(8192, 1, 512, one, 123) << 123u << true;
        QTest::newRow("length 513") << Image(8192, 1, 513, one, 123) << 0u << false;
        QTest::newRow("address 8187")
            << Image(8192, 1, 300, { { 4, 1211, 8187 } }, 55) << 55u << true;
        // The value does fit here, as 8188 + 4 is 8192, and Image() writes it; the address is
        // refused all the same.
        QTest::newRow("address 8188")
            << Image(8192, 1, 300, { { 4, 1211, 8188 } }, 55) << 0u << false;
        QTest::newRow("address 511")
            << Image(8192, 1, 300, { { 4, 1211, 511 } }, 55) << 0u << false;
        QTest::newRow("address beyond a 4 GiB image")
            << Image(8192, 1, 300, { { 4, 1211, 0xFFFFFFFF } }, 55) << 0u << false;
        QTest::newRow("value 0") << Image(8192, 1, 300, one, 0) << 0u << false;
        QTest::newRow("value 10000000") << Image(8192, 1, 300, one, 10000000) << 10000000u << true;
        QTest::newRow("value 10000001") << Image(8192, 1, 300, one, 10000001) << 0u << false;
        // Only the start of an entry has to lie below the length: 304 is below 305, although the
        // entry reaches to 309.
        QTest::newRow("last entry below the length")
            << Image(8192, 1, 305, { { 304, 1211, 600 } }, 77) << 77u << true;
        QTest::newRow("entry at the length")
            << Image(8192, 1, 304, { { 304, 1211, 600 } }, 77) << 0u << false;
        QTest::newRow("other tags first")
            << Image(8192, 1, 300, { { 4, 1, 700 }, { 10, 1210, 700 }, { 16, 1211, 600 } }, 88)
            << 88u << true;
        // The first entry points to 100, below the limit of 512, and the search does not go on to
        // the second, valid one.
        QTest::newRow("only the first tag counts")
            << Image(8192, 1, 300, { { 4, 1211, 100 }, { 10, 1211, 600 } }, 99) << 0u << false;
        QTest::newRow("no tag") << Image(8192, 1, 300, { { 4, 1212, 600 } }, 99) << 0u << false;
        QTest::newRow("large image") << Image(65536, 1, 300, one, 4711) << 4711u << true;
    }

    void serialNumber()
    {
        QFETCH(Bytes, image);
        QFETCH(unsigned int, serial);
        QFETCH(bool, found);
        // Starts as the opposite of the expected flag, so the test fails if the function leaves it
        // untouched.
        bool ok = !found;
        QCOMPARE(DeviceDataFileOrvo::ExtractSerialNumber(image, ok), serial);
        QCOMPARE(ok, found);
    }
};

QTEST_APPLESS_MAIN(tst_DeviceDataFileOrvo)
#include "tst_DeviceDataFileOrvo.moc"
