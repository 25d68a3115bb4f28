/*
 * Checks the EEPROM container in both directions against a second implementation built on OpenSSL
 * and zlib. The helpers build the same layers as the program: an image, optionally compressed, is
 * framed with its CRC and length, enciphered under a key made from chip ID and serial number, and
 * wrapped in a header and a trailing CRC. Tests then let one side read what the other wrote, or
 * damage a container and compare the refusal. Damage meant for a deeper check needs FixCrc
 * afterwards, since the outer CRC would otherwise refuse the file first.
 */
#include "DeviceDriver/Orvo/src/LowLevel/EepromFile.h"
#include "DeviceDriver/Orvo/src/LowLevel/OrvoException.h"

#include "tests/Utilities/Crypto/OracleSupport.h"

#include <QRegularExpression>
#include <QThread>

#include <openssl/evp.h>
#include <zlib.h>

#include <functional>
#include <set>

using Korvel::DeviceDriver::Nyvel::OrvoException;
using namespace Korvel::DeviceDriver::Nyvel::LowLevel::Tools;

Q_DECLARE_METATYPE(std::function<void(Bytes&)>)

namespace {

using Mutation = std::function<void(Bytes&)>;

const Bytes cChip { 0x02, 0x1C, 0xB8, 0x01, 0x00, 0x00, 0x00, 0xA2 };
constexpr unsigned int cSerial = 123456;

// The container's format written out once more, independently of the program's code.
unsigned int ReferenceCrc32C(const unsigned char* data, size_t length)
{
    unsigned int crc = 0xFFFFFFFF;
    for (size_t i = 0; i < length; ++i) {
        // Each byte enters at the low end, as 0x82F63B78 is the CRC-32C polynomial with its bits
        // reversed.
        crc ^= data[i];
        // 0u - (crc & 1) is all ones when the bit shifted out is 1 and zero otherwise, so the
        // polynomial is applied without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0x82F63B78 & (0u - (crc & 1)));
    }
    return ~crc;
}

unsigned int Be32(const Bytes& bytes, size_t offset)
{
    return unsigned(bytes[offset]) << 24 | unsigned(bytes[offset + 1]) << 16
        | unsigned(bytes[offset + 2]) << 8 | bytes[offset + 3];
}

void PutBe32(Bytes& bytes, size_t offset, unsigned int value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<unsigned char>(value >> (24 - 8 * i));
}

void AppendBe32(Bytes& bytes, unsigned int value)
{
    bytes.resize(bytes.size() + 4);
    PutBe32(bytes, bytes.size() - 4, value);
}

// Recomputes the trailing CRC over everything before it, so that a changed file passes the outer
// check and reaches the one under test. The file needs at least four bytes.
void FixCrc(Bytes& file)
{
    PutBe32(file, file.size() - 4, ReferenceCrc32C(file.data(), file.size() - 4));
}

// The chip ID is the password and the serial number, as four big-endian bytes, the salt. The
// reader takes both from the header, so a change to either there gives another key.
Bytes OracleKey(const Bytes& chip, unsigned int serial)
{
    Bytes salt;
    AppendBe32(salt, serial);
    Bytes key(16);
    PKCS5_PBKDF2_HMAC_SHA1(reinterpret_cast<const char*>(chip.data()), int(chip.size()),
        salt.data(), int(salt.size()), 1024, 16, key.data());
    return key;
}

Bytes Iv()
{
    return Bytes(cIV.begin(), cIV.end());
}

// The enciphered frame: data, CRC-32C, zero fill, length.
Bytes OracleFrame(const Bytes& data, unsigned int length, unsigned int crc)
{
    // Length and CRC come from the caller, so that a test can put wrong ones into an otherwise
    // sound frame.
    Bytes frame = data;
    AppendBe32(frame, crc);
    // The CRC and the length add 8 bytes, and the fill brings the sum to a multiple of 16. For 20
    // data bytes it is (40 - 4) % 16 = 4, so 20 + 4 + 4 + 4 = 32; for 8 it is 0 and the frame is
    // 16.
    frame.resize(frame.size() + (8 + 16 * 2 - data.size() % 16) % 16, 0);
    AppendBe32(frame, length);
    return frame;
}

Bytes OracleEncipher(const Bytes& frame, const Bytes& chip, unsigned int serial)
{
    return OracleAes(EVP_aes_128_cbc(), OracleKey(chip, serial), Iv(), frame, true);
}

// Lays the header out byte by byte: magic at 0, version at 4, restrictions at 8, serial number at
// 12, firmware version at 16, chip ID at 18, four parameters from 26, package format at 42,
// payload length at 43 and payload from 47. With the trailing CRC that is 51 bytes more than the
// payload. The payload goes in as given, so the caller enciphers it first where the format says
// so.
Bytes OracleContainer(const Bytes& payload, unsigned char format, unsigned int serial,
    const Bytes& chip, unsigned int version = 1)
{
    Bytes file;
    AppendBe32(file, 0x07122011);
    AppendBe32(file, version);
    AppendBe32(file, 0xA5A5A5A5); // restrictions
    AppendBe32(file, serial);
    file.push_back(0x12);
    file.push_back(0x34);
    file.insert(file.end(), chip.begin(), chip.end());
    for (unsigned int parameter : { 11u, 22u, 33u, 44u })
        AppendBe32(file, parameter);
    file.push_back(format);
    AppendBe32(file, unsigned(payload.size()));
    file.insert(file.end(), payload.begin(), payload.end());
    AppendBe32(file, 0);
    FixCrc(file);
    return file;
}

// Four bytes of image size and then a zlib stream, the form qUncompress reads.
Bytes OracleCompress(const Bytes& image)
{
    // The largest size the stream can need; compress2 replaces it with the size used, and the
    // buffer is cut to that.
    uLongf length = compressBound(uLong(image.size()));
    Bytes out(4 + length);
    PutBe32(out, 0, unsigned(image.size()));
    compress2(out.data() + 4, &length, image.data(), uLong(image.size()), Z_DEFAULT_COMPRESSION);
    out.resize(4 + length);
    return out;
}

Bytes Image(size_t size, unsigned int seed)
{
    QRandomGenerator random(seed);
    Bytes image(size);
    // Compressible, as EEPROM images are: runs of a few values.
    for (size_t i = 0; i < size; ++i)
        image[i]
            = static_cast<unsigned char>(random.bounded(4) == 0 ? random.bounded(256) : i / 64);
    return image;
}

// Compress puts the compressed image into the file, which then has package format 3. Each firmware
// parameter gets its own value, so that a swapped one shows.
EepromFile Filled(const Bytes& image)
{
    EepromFile file;
    Compress(file, image);
    file.SetSerial(cSerial);
    file.SetChipId(cChip);
    file.SetFWVersion(0x0203);
    file.SetFirmwareParametersE(1, 2, 3, 4);
    file.SetRestrictions(0);
    return file;
}

// Gives the message of the refusal, or an empty string when the file is accepted. A caller that
// wants to see what a failed parse leaves behind passes its own target. A code other than 999
// yields a text no row expects, so it fails the comparison.
QString ParseError(const Bytes& file, EepromFile* target = nullptr)
{
    EepromFile fresh;
    try {
        (target ? *target : fresh).ParseFile(file);
    } catch (const OrvoException& error) {
        return error.GetCode() == 999 ? QString::fromUtf8(error.what()) : QStringLiteral("code?");
    }
    return QString();
}

QString BuildError(const EepromFile& file)
{
    try {
        file.BuildFile();
    } catch (const OrvoException& error) {
        return QString::fromUtf8(error.what());
    }
    return QString();
}

} // namespace

class tst_EepromFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buildRefusals()
    {
        EepromFile file;
        file.SetChipId(Bytes(7, 1));
        // Both the image and the chip ID are wrong, and the image is reported first.
        QCOMPARE(BuildError(file), QString("Invalid Eeprom size"));
        file.SetEeprom(Bytes(10, 1), false);
        QCOMPARE(BuildError(file), QString("Invalid ChipId size"));
        file.SetChipId(cChip);
        QCOMPARE(BuildError(file), QString());
    }

    void layout()
    {
        EepromFile file;
        file.SetEeprom(Bytes(10, 0x5A), false);
        file.SetSerial(cSerial);
        file.SetChipId(cChip);
        const Bytes built = file.BuildFile();
        // 10 data bytes, 4 of CRC, 14 of fill and 4 of length make a frame of 32, and 51 bytes
        // surround it.
        QCOMPARE(built.size(), size_t(83));
        QCOMPARE(ToHex(Bytes(built.begin(), built.begin() + 8)), QByteArray("0712201100000001"));
        QCOMPARE(Be32(built, 12), cSerial);
        QCOMPARE(Bytes(built.begin() + 18, built.begin() + 26), cChip);
        QCOMPARE(built[42], 0x01);
        QCOMPARE(Be32(built, 43), 0x20u);
        QCOMPARE(Be32(built, 79), ReferenceCrc32C(built.data(), 79));
    }

    void frameLengths_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("frame");
        // The frame is the data plus 8, rounded up to a multiple of 16: 8 bytes still fit one
        // block, 9 need two, and 25 make 33 and so need three.
        QTest::newRow("0") << 0 << 16;
        QTest::newRow("1") << 1 << 16;
        QTest::newRow("8") << 8 << 16;
        QTest::newRow("9") << 9 << 32;
        QTest::newRow("16") << 16 << 32;
        QTest::newRow("24") << 24 << 32;
        QTest::newRow("25") << 25 << 48;
    }

    void frameLengths()
    {
        QFETCH(int, length);
        QFETCH(int, frame);
        const Bytes data = Image(size_t(length), 7);
        const EepromFile file;
        const Bytes enciphered = file.Encrypt(data, cSerial, cChip);
        QCOMPARE(int(enciphered.size()), frame);
        // The independent reading: data, its CRC, zero fill, its length.
        const Bytes plain
            = OracleAes(EVP_aes_128_cbc(), OracleKey(cChip, cSerial), Iv(), enciphered, false);
        QCOMPARE(
            plain, OracleFrame(data, unsigned(length), ReferenceCrc32C(data.data(), data.size())));
        QCOMPARE(file.Decrypt(enciphered, cSerial, cChip), data);
    }

    void oracleReadsContainer()
    {
        const Bytes image = Image(9000, 1);
        const EepromFile file = Filled(image);
        const Bytes built = file.BuildFile();
        QCOMPARE(Be32(built, built.size() - 4), ReferenceCrc32C(built.data(), built.size() - 4));
        QCOMPARE(built[42], 0x03);
        const size_t length = Be32(built, 43);
        QCOMPARE(built.size(), length + 51);

        const Bytes enciphered(built.begin() + 47, built.begin() + 47 + long(length));
        const Bytes frame
            = OracleAes(EVP_aes_128_cbc(), OracleKey(cChip, cSerial), Iv(), enciphered, false);
        const unsigned int inner = Be32(frame, frame.size() - 4);
        // The frame's last four bytes tell where the data ends and its CRC begins, so they are
        // checked against the frame size before they serve as an offset.
        QVERIFY(inner + 8 <= frame.size());
        QCOMPARE(Be32(frame, inner), ReferenceCrc32C(frame.data(), inner));
        QVERIFY(std::all_of(
            frame.begin() + inner + 4, frame.end() - 4, [](unsigned char b) { return b == 0; }));

        QCOMPARE(Be32(frame, 0), unsigned(image.size()));
        uLongf imageLength = uLongf(image.size());
        Bytes inflated(image.size());
        QCOMPARE(uncompress(inflated.data(), &imageLength, frame.data() + 4, inner - 4), Z_OK);
        QCOMPARE(inflated, image);
    }

    void oracleWritesContainer()
    {
        const Bytes image = Image(5000, 2);
        const Bytes compressed = OracleCompress(image);
        const Bytes frame = OracleFrame(compressed, unsigned(compressed.size()),
            ReferenceCrc32C(compressed.data(), compressed.size()));
        const Bytes container
            = OracleContainer(OracleEncipher(frame, cChip, cSerial), 3, cSerial, cChip);

        EepromFile file;
        file.ParseFile(container);
        QCOMPARE(file.GetSerial(), cSerial);
        QCOMPARE(file.GetChipId(), cChip);
        QCOMPARE(file.GetFWVersion(), 0x1234);
        QCOMPARE(file.GetTickDuration(), 11u);
        QCOMPARE(file.GetDarkPixels(), 22u);
        QCOMPARE(file.GetBrightPixels(), 33u);
        QCOMPARE(file.GetMinimalIntegrationTickCount(), 44u);
        QCOMPARE(file.GetRestrictions(), 0xA5A5A5A5u);
        QCOMPARE(file.GetEepromPackageFormat(), 3u);
        QVERIFY(file.IsEepromCompressedExternally());
        // Reading undoes only the enciphering; the image stays compressed until
        // UncompressIfRequired.
        QCOMPARE(file.GetEeprom(), compressed);
        QCOMPARE(UncompressIfRequired(file), image);
    }

    void roundTrip()
    {
        const Bytes image = Image(3000, 3);
        EepromFile source = Filled(image);
        source.SetRestrictions(77);
        EepromFile copy;
        copy.ParseFile(source.BuildFile());
        QCOMPARE(copy.GetEeprom(), source.GetEeprom());
        QCOMPARE(UncompressIfRequired(copy), image);
        QCOMPARE(copy.GetEepromPackageFormat(), 3u);
        QCOMPARE(copy.GetSerial(), cSerial);
        QCOMPARE(copy.GetChipId(), cChip);
        QCOMPARE(copy.GetFWVersion(), 0x0203);
        QCOMPARE(copy.GetTickDuration(), 1u);
        QCOMPARE(copy.GetDarkPixels(), 2u);
        QCOMPARE(copy.GetBrightPixels(), 3u);
        QCOMPARE(copy.GetMinimalIntegrationTickCount(), 4u);
        QCOMPARE(copy.GetRestrictions(), 77u);

        // Without compression the package format is 1, and UncompressIfRequired hands the image
        // back as it is.
        EepromFile plain;
        plain.SetEeprom(image, false);
        plain.SetChipId(cChip);
        QCOMPARE(plain.GetEepromPackageFormat(), 1u);
        QVERIFY(!plain.IsEepromCompressedExternally());
        EepromFile plainCopy;
        plainCopy.ParseFile(plain.BuildFile());
        QCOMPARE(UncompressIfRequired(plainCopy), image);
        QCOMPARE(EepromFile::ChipIdAsHex(cChip), std::string("02-1cb801000000a2"));
    }

    void zeroChipIdIsReplaced()
    {
        const Bytes image = Image(2000, 4);
        EepromFile source = Filled(image);
        source.SetChipId(Bytes(8, 0));
        // An all-zero chip ID is replaced in the file but not in the object, so two builds of one
        // object differ.
        const Bytes first = source.BuildFile();
        const Bytes second = source.BuildFile();
        QCOMPARE(source.GetChipId(), Bytes(8, 0));
        const Bytes firstChip(first.begin() + 18, first.begin() + 26);
        const Bytes secondChip(second.begin() + 18, second.begin() + 26);
        QCOMPARE(firstChip[0], 0);
        QCOMPARE(secondChip[0], 0);
        QVERIFY(firstChip != secondChip);
        QVERIFY(first != second);
        // The replacement went into the key too, so the reader can decipher with the ID it finds
        // in the header.
        for (const Bytes& built : { first, second }) {
            EepromFile copy;
            copy.ParseFile(built);
            QCOMPARE(UncompressIfRequired(copy), image);
            QCOMPARE(copy.GetChipId(), Bytes(built.begin() + 18, built.begin() + 26));
        }
    }

    // Replacements are drawn from one generator for the whole process, from many threads.
    void zeroChipIdFromThreads()
    {
        EepromFile source = Filled(Image(100, 5));
        source.SetChipId(Bytes(8, 0));
        constexpr int cThreads = 6;
        constexpr int cBuilds = 40;
        // Sized before the threads start. Each thread appends to its own list only, so the lists
        // need no lock.
        std::vector<std::vector<Bytes>> chips(cThreads);
        std::vector<QThread*> threads;
        for (int t = 0; t < cThreads; ++t) {
            threads.push_back(QThread::create([&source, &chips, t] {
                for (int i = 0; i < cBuilds; ++i) {
                    const Bytes built = source.BuildFile();
                    EepromFile copy;
                    copy.ParseFile(built);
                    chips[t].push_back(copy.GetChipId());
                }
            }));
            threads.back()->start();
        }
        for (QThread* thread : threads) {
            QVERIFY(thread->wait(60000));
            delete thread;
        }
        std::set<Bytes> distinct;
        for (const std::vector<Bytes>& list : chips) {
            QCOMPARE(int(list.size()), cBuilds);
            distinct.insert(list.begin(), list.end());
        }
        QCOMPARE(int(distinct.size()), cThreads * cBuilds);
    }

    void corrupted_data()
    {
        QTest::addColumn<Mutation>("mutation");
        QTest::addColumn<QString>("message");
        // Wraps a frame in a container that is sound outside, so that only the checks on the
        // deciphered data can refuse it. The frame is copied into the mutation, which runs after
        // this function has returned.
        const auto enciphered = [](const Bytes& frame) {
            return [frame](Bytes& file) {
                file = OracleContainer(OracleEncipher(frame, cChip, cSerial), 1, cSerial, cChip);
            };
        };
        const Bytes data = Image(20, 6);
        const unsigned int crc = ReferenceCrc32C(data.data(), data.size());

        QTest::newRow("50 bytes") << Mutation([](Bytes& f) { f.resize(50); }) << "Corrupt file";
        QTest::newRow("empty") << Mutation([](Bytes& f) { f.clear(); }) << "Corrupt file";
        // No FixCrc is needed here, as the magic is checked before the CRC.
        QTest::newRow("magic") << Mutation([](Bytes& f) { f[3] = 0x12; }) << "Invalid file format";
        QTest::newRow("version 0") << Mutation([](Bytes& f) {
            PutBe32(f, 4, 0);
            FixCrc(f);
        }) << "Invalid file version (0000)";
        QTest::newRow("payload length 0")
            << Mutation([](Bytes& f) { f = OracleContainer(Bytes(), 0, cSerial, cChip); })
            << "Corrupt file (eeprom length)";
        QTest::newRow("payload length above the largest") << Mutation([](Bytes& f) {
            f = OracleContainer(Bytes(EepromFile::cMaxPayloadSize + 1, 1), 0, cSerial, cChip);
        }) << "Corrupt file (eeprom length)";
        // In 32 bits 0xFFFFFFF0 + 51 would wrap to 35. The expected message shows that the length
        // is refused by its range, before it is compared with the file size.
        QTest::newRow("huge payload length") << Mutation([](Bytes& f) {
            PutBe32(f, 43, 0xFFFFFFF0);
            FixCrc(f);
        }) << "Corrupt file (eeprom length)";
        QTest::newRow("one byte more") << Mutation([](Bytes& f) {
            f.push_back(0);
            FixCrc(f);
        }) << "Corrupt file (inconsistent length)";
        QTest::newRow("one byte less") << Mutation([](Bytes& f) {
            f.pop_back();
            FixCrc(f);
        }) << "Corrupt file (inconsistent length)";
        QTest::newRow("trailer") << Mutation([](Bytes& f) { f.back() ^= 1; })
                                 << "Corrupt file (crc)";
        QTest::newRow("payload byte")
            << Mutation([](Bytes& f) { f[50] ^= 0x80; }) << "Corrupt file (crc)";
        QTest::newRow("package format 2") << Mutation([](Bytes& f) {
            f[42] = 2;
            FixCrc(f);
        }) << "Unknown EE package format";
        // Less than one 16-byte block counts as empty, while 24 bytes, a block and a half, count
        // as corrupt.
        QTest::newRow("enciphered, 8 bytes")
            << Mutation([](Bytes& f) { f = OracleContainer(Bytes(8, 1), 1, cSerial, cChip); })
            << "Empty eeprom";
        QTest::newRow("enciphered, 24 bytes")
            << Mutation([](Bytes& f) { f = OracleContainer(Bytes(24, 1), 1, cSerial, cChip); })
            << "Corrupt eeprom data";
        // 29 data bytes with CRC and length would need 37 bytes, but the frame of 20 has 32.
        QTest::newRow("inner length too large")
            << Mutation(enciphered(OracleFrame(data, 29, crc))) << "Corrupt eeprom data";
        // Adding 8 to this length in 32 bits would wrap to 7.
        QTest::newRow("inner length 0xFFFFFFFF")
            << Mutation(enciphered(OracleFrame(data, 0xFFFFFFFF, crc))) << "Corrupt eeprom data";
        QTest::newRow("inner CRC")
            << Mutation(enciphered(OracleFrame(data, 20, crc ^ 1))) << "CRC eeprom";
        // 19 fits the frame, so only the CRC can tell: it is then computed over one byte less and
        // looked for one byte early.
        QTest::newRow("inner length short")
            << Mutation(enciphered(OracleFrame(data, 19, crc))) << "CRC eeprom";
    }

    void corrupted()
    {
        QFETCH(Mutation, mutation);
        QFETCH(QString, message);
        Bytes file = Filled(Image(500, 8)).BuildFile();
        mutation(file);
        QCOMPARE(ParseError(file), message);
    }

    void otherSerialInHeader()
    {
        Bytes file = Filled(Image(500, 9)).BuildFile();
        // The key is now made from the wrong serial number and the frame deciphers to noise.
        // Whether its length field or its CRC fails depends on that noise, so either message will
        // do.
        PutBe32(file, 12, cSerial + 1);
        FixCrc(file);
        const QString error = ParseError(file);
        QVERIFY2(error == "Corrupt eeprom data" || error == "CRC eeprom", qPrintable(error));
    }

    void acceptedVariants()
    {
        // Version 7 is accepted as well as 1, and format 0 takes the payload as it stands, without
        // a frame.
        QCOMPARE(ParseError(OracleContainer(Bytes(10, 1), 0, cSerial, cChip, 7)), QString());
        QCOMPARE(ParseError(OracleContainer(Bytes(0x3FFFF, 1), 0, cSerial, cChip)), QString());

        // The limit itself is allowed; one byte more is refused in the corrupted rows.
        QCOMPARE(
            ParseError(OracleContainer(Bytes(EepromFile::cMaxPayloadSize, 1), 0, cSerial, cChip)),
            QString());
    }

    // The writer refuses what the reader would refuse, and what it writes reads back, up to an
    // image as large as an inspection reads that does not compress at all.
    void largestPayloads()
    {
        EepromFile large;
        large.SetEeprom(Bytes(EepromFile::cMaxPayloadSize + 1, 1), false);
        large.SetChipId(cChip);
        QCOMPARE(BuildError(large), QString("Invalid Eeprom size"));

        // Random bytes leave zlib nothing to save, so the stored payload is larger than the image
        // and must still fit the limit.
        QRandomGenerator random(11);
        const Bytes image = RandomBytes(random, EepromFile::cMaxInspectedImageSize);
        EepromFile source = Filled(image);
        EepromFile copy;
        copy.ParseFile(source.BuildFile());
        QCOMPARE(UncompressIfRequired(copy), image);
    }

    void failedParseKeepsObject()
    {
        EepromFile target = Filled(Image(300, 10));
        const Bytes before = target.GetEeprom();
        Bytes file = OracleContainer(Bytes(10, 1), 2, cSerial + 5, Bytes(8, 7));
        QCOMPARE(ParseError(file, &target), QString("Unknown EE package format"));
        // The package format is taken over before it is judged, so it changes although the parse
        // fails. Serial number, chip ID and image do not.
        QCOMPARE(target.GetEepromPackageFormat(), 2u);
        QCOMPARE(target.GetSerial(), cSerial);
        QCOMPARE(target.GetChipId(), cChip);
        QCOMPARE(target.GetEeprom(), before);

        EepromFile early = Filled(Image(300, 10));
        // A wrong magic ends the parse earlier, with the format still untouched.
        file[0] = 0;
        QCOMPARE(ParseError(file, &early), QString("Invalid file format"));
        QCOMPARE(early.GetEepromPackageFormat(), 3u);
    }

    void singleBitFlips()
    {
        EepromFile source;
        source.SetEeprom(Bytes { 1, 2, 3, 4, 5 }, false);
        source.SetSerial(cSerial);
        source.SetChipId(cChip);
        const Bytes file = source.BuildFile();
        QCOMPARE(ParseError(file), QString());
        // Five data bytes make a 16-byte frame and a file of 67 bytes, so 536 flips are tried.
        for (size_t byte = 0; byte < file.size(); ++byte) {
            for (int bit = 0; bit < 8; ++bit) {
                Bytes flipped = file;
                flipped[byte] ^= static_cast<unsigned char>(1 << bit);
                QVERIFY2(!ParseError(flipped).isEmpty(),
                    qPrintable(QString("byte %1 bit %2 accepted").arg(byte).arg(bit)));
            }
        }
    }

    void uncompressRefusals_data()
    {
        QTest::addColumn<Bytes>("payload");
        QTest::addColumn<Bytes>("image");
        QTest::addColumn<bool>("warns");
        const Bytes valid = OracleCompress(Bytes(100, 1));
        // Keeps the valid stream and changes only the size declared in front of it.
        const auto declaring = [&valid](unsigned int size) {
            Bytes payload = valid;
            PutBe32(payload, 0, size);
            return payload;
        };
        QTest::newRow("declares 4 GiB") << declaring(0xFFFFFFFF) << Bytes() << false;
        QTest::newRow("declares 2 GiB") << declaring(0x7FFFFFFF) << Bytes() << false;
        // Still easy to allocate, but far more than any instrument's memory.
        QTest::newRow("declares 20 MiB") << declaring(20 * 1024 * 1024) << Bytes() << false;
        QTest::newRow("not zlib") << Bytes { 0, 0, 0, 4, 1, 2, 3, 4 } << Bytes() << true;
        QTest::newRow("not zlib, no image") << Bytes { 0, 0, 0, 0, 1 } << Bytes() << true;
        QTest::newRow("too short") << Bytes { 0, 0 } << Bytes() << false;
        QTest::newRow("valid") << valid << Bytes(100, 1) << false;
    }

    void uncompressRefusals()
    {
        QFETCH(Bytes, payload);
        QFETCH(Bytes, image);
        QFETCH(bool, warns);
        EepromFile file;
        file.SetEeprom(payload, true);
        // ignoreMessage also demands the message: the row fails if the warning stays away.
        if (warns)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^qUncompress"));
        QCOMPARE(UncompressIfRequired(file), image);
    }
};

QTEST_APPLESS_MAIN(tst_EepromFile)
#include "tst_EepromFile.moc"
